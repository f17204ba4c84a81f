import QtQuick
import Qt5Compat.GraphicalEffects
import Mirelk 1.0
import App 254.0

// The status line above the power button: a glowing dot and the state in
// words, coloured by the state (local filtering names its mode instead).
Item {
    id: vpnTextItem
    objectName: "vpnTextItem"
    width: statusRow.width
    height: statusText.paintedHeight

    // The connection status as a number (0 not connected, 1 connecting,
    // 2 connected).
    required property int status
    // The window's settings: texts follow its language.
    required property QtObject appSettings

    readonly property color statusColor: status === 1 ? Colors.vpn.status_connecting
                                         : status === 2 ? Colors.vpn.status_connected
                                         : Colors.vpn.status_disconnected

    Row {
        id: statusRow
        height: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Rectangle {
            id: statusDot
            objectName: "statusDot"
            width: 8
            height: 8
            radius: 4
            anchors.verticalCenter: parent.verticalCenter
            color: vpnTextItem.statusColor
            layer.enabled: !isSoftwareRendering
            layer.effect: DropShadow {
                horizontalOffset: 1
                verticalOffset: 1
                radius: 6
                samples: 16
                color: statusDot.color
            }
        }

        ManropeText {
            id: statusText
            objectName: "statusText"
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 12
            font.bold: true
            color: vpnTextItem.statusColor
            textFormat: Text.PlainText
            text: {
                void vpnTextItem.appSettings.lang
                if (connectController.localModeActive && connectController.localModeLabel !== "")
                    return connectController.localModeLabel.toUpperCase()
                switch (connectController.connectStatus) {
                case ConnectStatus.InProcess: return qsTr("CONNECTING")
                case ConnectStatus.Connected: return qsTr("VPN CONNECTED")
                }
                return qsTr("VPN NOT CONNECTED")
            }
        }
    }
}
