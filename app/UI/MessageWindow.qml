import QtQuick
import QtQuick.Window

// Shown when another instance holds the data directory.
Window {
    id: messageWindow
    objectName: "messageWindow"
    width: 420
    height: 180
    visible: true
    color: "#200a0d"
    title: "Mirelk"

    Text {
        objectName: "messageText"
        anchors.top: parent.top
        anchors.topMargin: 32
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 48
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: "#ffffff"
        font.pixelSize: 16
        text: qsTr("Mirelk is already running with this data folder.")
    }

    Rectangle {
        objectName: "okButton"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
        height: 36
        radius: 6
        color: "#3c5aff"
        Text {
            anchors.centerIn: parent
            color: "#ffffff"
            text: qsTr("OK")
        }
        MouseArea {
            anchors.fill: parent
            onClicked: Qt.quit()
        }
    }
}
