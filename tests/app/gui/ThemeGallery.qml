import QtQuick
import QtQuick.Window
import Mirelk 1.0
import "../qml/palette_table.js" as Palette
import "../qml/glyph_table.js" as GlyphTable

// A window for a person to look at: every glyph of the icon font, then a
// swatch of every colour of the palette with its name, in the theme the test
// sets. The glyph cells lie on a fixed grid (cellSize, columns, margin); the
// cell after the last glyph is left empty for comparison.
Window {
    id: gallery
    width: 1280
    height: 800
    visible: true
    color: Colors.background
    title: "Theme gallery"

    readonly property int margin: 8
    readonly property int cellSize: 44
    readonly property int columns: 26
    readonly property int glyphCount: GlyphTable.glyphs.length
    property int framesDrawn: 0

    function setDarkTheme(dark) {
        Colors.isDarkTheme = dark
    }

    function valueOf(path) {
        let value = Colors
        for (const part of path.split("."))
            value = value[part]
        return value
    }

    readonly property var swatches: Palette.rows.filter(row => row[1] === "color"
            || (row[1] === "string" && /^(#|transparent$)/.test(String(row[2]))))

    onFrameSwapped: ++framesDrawn

    Repeater {
        model: gallery.glyphCount + 1
        delegate: Item {
            x: gallery.margin + (index % gallery.columns) * gallery.cellSize
            y: gallery.margin + Math.floor(index / gallery.columns) * gallery.cellSize
            width: gallery.cellSize
            height: gallery.cellSize
            Text {
                anchors.fill: parent
                font.family: IcoMoon.iconmoon
                font.pixelSize: 30
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Colors.def_color_text
                text: index < gallery.glyphCount ? IcoMoon[GlyphTable.glyphs[index][0]] : ""
            }
        }
    }

    Flow {
        x: gallery.margin
        y: gallery.margin + Math.ceil((gallery.glyphCount + 1) / gallery.columns) * gallery.cellSize + 12
        width: gallery.width - 2 * gallery.margin
        spacing: 4
        Repeater {
            model: gallery.swatches
            delegate: Column {
                width: 48
                Rectangle {
                    width: 48
                    height: 24
                    radius: 4
                    color: gallery.valueOf(modelData[0])
                    border.color: Colors.grape_gray_color
                    border.width: 1
                }
                Text {
                    width: 48
                    elide: Text.ElideLeft
                    font.pixelSize: 7
                    color: Colors.def_color_text
                    text: modelData[0]
                }
            }
        }
    }
}
