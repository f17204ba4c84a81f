import QtQuick
import QtQuick.Window
import Mirelk 1.0
import "../qml/flag_paths.js" as FlagPaths

// A window for a person to look at: every flag picture once, under the
// first name that shows it, on a fixed grid (cellWidth, cellHeight, columns,
// margin). The cell after the last flag is left empty for comparison.
Window {
    id: sheet
    width: 1280
    height: 800
    visible: true
    color: "#1d2230"
    title: "Flag sheet"

    readonly property int margin: 10
    readonly property int cellWidth: 63
    readonly property int cellHeight: 55
    readonly property int columns: 20
    // The first name of each picture, in the order of the flag table.
    readonly property var flags: {
        const seen = new Set()
        const list = []
        for (const row of FlagPaths.paths) {
            const url = Utils.getFlagByNameCountry(row[0])
            if (!seen.has(url)) {
                seen.add(url)
                list.push({ name: row[0], url: url })
            }
        }
        return list
    }
    readonly property int flagCount: flags.length
    property int framesDrawn: 0
    readonly property bool loaded: {
        for (let i = 0; i < cells.count; ++i) {
            const cell = cells.itemAt(i)
            if (!cell || (i < flagCount && cell.status !== Image.Ready))
                return false
        }
        return cells.count === flagCount + 1
    }

    onFrameSwapped: ++framesDrawn

    Repeater {
        id: cells
        model: sheet.flagCount + 1
        delegate: Item {
            readonly property int status: picture.status
            x: sheet.margin + (index % sheet.columns) * sheet.cellWidth
            y: sheet.margin + Math.floor(index / sheet.columns) * sheet.cellHeight
            width: sheet.cellWidth
            height: sheet.cellHeight
            Image {
                id: picture
                anchors.horizontalCenter: parent.horizontalCenter
                y: 2
                width: 48
                height: 36
                source: index < sheet.flagCount ? sheet.flags[index].url : ""
            }
            Text {
                anchors.top: picture.bottom
                anchors.topMargin: 2
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.pixelSize: 8
                color: "#e8ecf4"
                textFormat: Text.PlainText
                text: index < sheet.flagCount ? sheet.flags[index].name : ""
            }
        }
    }
}
