import QtQuick
import Mirelk 1.0

// Stand-in for the log viewer until its own document lands.
Rectangle {
    objectName: "logPage"
    color: Colors.background

    Text {
        anchors.centerIn: parent
        color: Colors.def_color_text
        text: "LogPage"
    }
}
