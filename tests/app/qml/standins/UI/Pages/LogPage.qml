import QtQuick

// Test stand-in of the log viewer hosted by the main window.
Rectangle {
    objectName: "logPage"
    color: "#0D0A20"

    Text {
        anchors.centerIn: parent
        color: "#FFFFFF"
        text: "LogPage stand-in"
    }
}
