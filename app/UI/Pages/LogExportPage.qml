import QtQuick
import Mirelk 1.0

// Stand-in for the log export page until its own document lands.
Rectangle {
    objectName: "logExportPage"
    color: Colors.background

    Text {
        anchors.centerIn: parent
        color: Colors.def_color_text
        text: "LogExportPage"
    }
}
