import QtQuick
import Mirelk 1.0
import App 254.0

// The note under the globe while a chain that ended without the user still
// has its device hold the traffic back: what happened, and the disconnect
// that lets the traffic go.
Column {
    id: heldTraffic
    objectName: "heldTraffic"
    spacing: 4

    // The window's settings: texts follow its language.
    required property QtObject appSettings
    // The user asks to let the traffic go.
    signal disconnectClicked()

    ManropeText {
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: 13
        color: Colors.red
        textFormat: Text.PlainText
        text: { void heldTraffic.appSettings.lang; return qsTr("Traffic blocked: the VPN connection was lost") }
    }
    ManropeText {
        objectName: "heldTrafficDisconnect"
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: 13
        font.underline: true
        color: Colors.grape_gray_color
        textFormat: Text.PlainText
        text: { void heldTraffic.appSettings.lang; return qsTr("Disconnect") }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: heldTraffic.disconnectClicked()
        }
    }
}
