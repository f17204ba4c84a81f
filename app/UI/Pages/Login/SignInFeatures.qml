import QtQuick
import Mirelk 1.0
import App 254.0

// The sign-in card's left pane on a wide window: the headline, the promise
// and the three features, built again on a language switch.
Column {
    id: featurePane
    // A narrower window: the headline in a smaller size.
    required property bool compact
    // The window's settings: texts follow its language.
    required property QtObject appSettings

    spacing: 16

    ManropeText {
        objectName: "headline"
        width: parent.width
        text: qsTr("START EXPLORING\nTRUE PRIVACY")
        font.bold: true
        font.pixelSize: featurePane.compact ? 30 : 38
        lineHeight: 0.9
        color: Colors.def_color_text
        wrapMode: Text.Wrap
    }
    ManropeText {
        width: parent.width
        text: qsTr("Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.")
        font.pixelSize: 15
        color: Colors.grape_gray_color
        wrapMode: Text.Wrap
    }
    Repeater {
        objectName: "features"
        // Built again on a language switch.
        model: {
            void featurePane.appSettings.lang
            return [
                { icon: IcoMoon.shield, title: qsTr("Decentralized & truly anonymous"), body: qsTr("No logs, no central servers") },
                { icon: IcoMoon.vpn, title: qsTr("Browse freely, without local restrictions"), body: qsTr("Reach any site from anywhere") },
                { icon: IcoMoon.wallet, title: qsTr("All-in-one privacy"), body: qsTr("VPN, secure storage and private messaging") }
            ]
        }
        delegate: Row {
            spacing: 12
            width: featurePane.width
            IconText {
                width: 24
                height: 24
                text: modelData.icon
                font.pixelSize: 20
                color: Colors.mining_text_color
            }
            Column {
                width: parent.width - 36
                ManropeText {
                    objectName: "featureTitle"
                    width: parent.width
                    text: modelData.title
                    font.pixelSize: 14
                    font.weight: 600
                    color: Colors.def_color_text
                    wrapMode: Text.Wrap
                }
                ManropeText {
                    width: parent.width
                    text: modelData.body
                    font.pixelSize: 12
                    color: Colors.grape_gray_color
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
