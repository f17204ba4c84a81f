import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The welcome screen: shown once, on a phone-sized layout before the first
// profile exists, in place of the card's left pane; leaving it is remembered.
TarvelPage {
    id: welcomeScreen
    objectName: "welcomeScreen"
    // The page that hosts this screen: its state and functions.
    required property Item page
    // The window's settings.
    required property QtObject appSettings
    // The height of the caption the window draws.
    required property real captionHeight

    anchors.topMargin: -welcomeScreen.captionHeight

    readonly property bool profilesListed: page._client !== null && !page._client.isProfileEmpty()

    function takeFocus() { welcomeScreen.forceActiveFocus() }

    function getStarted() {
        welcomeScreen.appSettings.mobileWelcomeSeen = true
        page.backToCard()
    }

    function alreadyHaveAProfile() {
        welcomeScreen.appSettings.mobileWelcomeSeen = true
        page.isSignInStage = page._client !== null && !page._client.isProfileEmpty()
        page.backToCard()
    }

    Keys.onReturnPressed: getStarted()
    Keys.onEnterPressed: getStarted()

    Image {
        objectName: "welcomeLogo"
        x: 24
        y: welcomeScreen.captionHeight + 28
        width: 157
        height: 157 / 8.78
        source: Colors.logo_and_text
        fillMode: Image.PreserveAspectFit
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        anchors.topMargin: 96
        anchors.bottomMargin: 32
        spacing: 0

        ManropeText {
            objectName: "welcomeHeadline"
            Layout.fillWidth: true
            text: qsTr("START EXPLORING\nTRUE PRIVACY")
            font.pixelSize: 32
            font.bold: true
            lineHeight: 0.9
            color: Colors.def_color_text
            wrapMode: Text.Wrap
        }
        ManropeText {
            Layout.fillWidth: true
            Layout.topMargin: 16
            text: qsTr("Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.")
            font.pixelSize: 14
            color: Colors.grape_gray_color
            wrapMode: Text.Wrap
        }
        Item { Layout.fillHeight: true; Layout.minimumHeight: 16 }
        Column {
            Layout.fillWidth: true
            spacing: 20
            Repeater {
                objectName: "welcomeFeatures"
                // Built again on a language switch.
                model: {
                    void welcomeScreen.appSettings.lang
                    return [
                        { icon: IcoMoon.shield, title: qsTr("Decentralized & truly anonymous"), body: qsTr("No logs, no central servers") },
                        { icon: IcoMoon.vpn, title: qsTr("Browse freely, without local restrictions"), body: qsTr("Reach any site from anywhere") },
                        { icon: IcoMoon.wallet, title: qsTr("All-in-one privacy"), body: qsTr("VPN, secure storage and private messaging") }
                    ]
                }
                delegate: Row {
                    width: parent.width
                    spacing: 14
                    IconText {
                        width: 24
                        height: 24
                        text: modelData.icon
                        font.pixelSize: 22
                        color: Colors.mining_text_color
                    }
                    Column {
                        width: parent.width - 38
                        ManropeText {
                            objectName: "welcomeFeatureTitle"
                            width: parent.width
                            text: modelData.title
                            font.pixelSize: 15
                            font.weight: 600
                            color: Colors.def_color_text
                            wrapMode: Text.Wrap
                        }
                        ManropeText {
                            width: parent.width
                            text: modelData.body
                            font.pixelSize: 13
                            color: Colors.grape_gray_color
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
        Item { Layout.fillHeight: true; Layout.minimumHeight: 24 }
        Rectangle {
            objectName: "getStarted"
            Layout.fillWidth: true
            Layout.topMargin: 24
            Layout.preferredHeight: 52
            radius: height / 2
            border.width: 1
            border.color: Colors.mining_text_color
            color: Qt.rgba(0.44, 0.78, 1.0, getStartedArea.pressed ? 0.22 : 0.10)
            Behavior on color { ColorAnimation { duration: 160 } }
            ManropeText {
                anchors.centerIn: parent
                text: qsTr("Get started")
                font.pixelSize: 16
                font.bold: true
                color: Colors.mining_text_color
            }
            MouseArea {
                id: getStartedArea
                objectName: "getStartedArea"
                anchors.fill: parent
                onClicked: welcomeScreen.getStarted()
            }
        }
        ManropeText {
            objectName: "haveAProfile"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 14
            visible: welcomeScreen.profilesListed
            text: qsTr("I already have a profile")
            font.pixelSize: 14
            color: Colors.grape_gray_color
            MouseArea {
                objectName: "haveAProfileArea"
                anchors.fill: parent
                anchors.margins: -10
                onClicked: welcomeScreen.alreadyHaveAProfile()
            }
        }
    }
}
