import QtQuick
import Mirelk 1.0
import App 254.0

// One entry of the wallet menus: a glyph and its label in one click area,
// dimmed while pressed. `naturalWidth` is what the row needs, so that a
// menu can widen for a long translation.
MouseArea {
    id: entry

    property alias glyph: glyphText.text
    property alias text: label.text
    readonly property real naturalWidth: glyphText.width + row.spacing + label.implicitWidth

    height: 20
    opacity: pressed ? 0.7 : 1.0

    Row {
        id: row
        objectName: "entryRow"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 10

        IconText {
            id: glyphText
            objectName: "entryGlyph"
            width: 22
            height: 22
            font.pixelSize: 16
            color: Colors.def_color_text
        }

        ManropeText {
            id: label
            objectName: "entryLabel"
            width: row.width - glyphText.width - row.spacing
            height: 22
            font.pixelSize: 16
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: Colors.def_color_text
        }
    }
}
