import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// A red glyph-and-label row that reports clicks anywhere on it.
RowLayout {
    id: row

    required property string text
    required property string icon

    signal clicked()

    Layout.preferredWidth: implicitWidth

    IconText {
        objectName: "glyph"
        Layout.preferredWidth: 22
        Layout.preferredHeight: 22
        Layout.alignment: Qt.AlignVCenter
        text: row.icon
        font.pixelSize: 22
        color: Colors.red
    }
    ManropeText {
        objectName: "label"
        Layout.preferredWidth: paintedWidth + 20
        Layout.preferredHeight: 64
        Layout.alignment: Qt.AlignVCenter
        text: row.text
        font.pixelSize: 16
        verticalAlignment: Text.AlignVCenter
        color: Colors.red
    }

    // A handler, not an item, so that the layout does not give it a cell.
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: {
            console.log("pressed `" + row.text + "`")
            row.clicked()
        }
    }
}
