import QtQuick

// Test stand-in of the log export page hosted by the main window.
Rectangle {
    objectName: "logExportPage"
    color: "#0D0A20"

    Text {
        anchors.centerIn: parent
        color: "#FFFFFF"
        text: "LogExportPage stand-in"
    }
}
