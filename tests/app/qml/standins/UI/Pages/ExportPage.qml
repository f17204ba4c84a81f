import QtQuick
import Mirelk 1.0
import App 254.0

// Test stand-in of ExportPage, hosted by the page container: the members the
// container and its tests use, and its name.
TarvelPage {
    objectName: "exportPage"
    visible: false
    onVisibleChanged: if (visible && !logined) visible = false

    ManropeText {
        anchors.centerIn: parent
        color: Colors.def_color_text
        font.pixelSize: 20
        text: "ExportPage"
    }
}
