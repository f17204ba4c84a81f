import QtQuick
import Mirelk 1.0
import App 254.0

// The export page in its least form, until the page itself lands: hidden
// at start, it hides itself again when shown while nobody is signed in.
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
