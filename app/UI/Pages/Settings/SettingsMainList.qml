import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// The settings' main list: the cards of every section, grouped.
ColumnLayout {
    id: mainList
    objectName: "settingsMainList"
    // The page that hosts this screen: its state and functions.
    required property Item page
    // The settings' navigation stack: sections are pushed on it and popped.
    required property StackView stack
    // The window's settings.
    required property QtObject appSettings
    // The window's notification tooltip.
    required property QtObject toolTip
    // The window's phone layout.
    required property bool mobile
    // The window's biometric unlock: offered, and its name.
    required property bool biometricAvailable
    required property string biometricBrand
    // The sections the cards open, which the page holds.
    signal attributionRequested()
    signal accountRequested()
    signal vpnRequested()
    signal biometricRequested()
    signal languageRequested()
    signal aboutRequested()
    signal devMenuRequested()
    // The tutorial is asked for again: the window goes to its first step.
    signal tutorialRestarted()

    spacing: 28

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Flickable {
            id: mainFlick
            objectName: "mainListFlickable"
            anchors.fill: parent
            contentWidth: width
            contentHeight: cl.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            ColumnLayout {
                id: cl
                objectName: "mainListColumn"
                width: Math.min(mainFlick.width, page.columnMaxWidth)
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: mainList.mobile ? 6 : 32
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 32
                    Layout.bottomMargin: 4
                    ManropeText {
                        id: settingsTitle
                        objectName: "settingsTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Settings")
                        font.pixelSize: 24
                        font.weight: Font.DemiBold
                        color: Colors.def_color_text
                    }
                    // Over the painted word only.
                    DevActivator {
                        objectName: "settingsDevActivator"
                        x: settingsTitle.x
                        width: settingsTitle.paintedWidth
                        height: parent.height
                        onAdPatternMatched: mainList.attributionRequested()
                    }
                }
                SettingsCard {
                    objectName: "accountCard"
                    icon: IcoMoon.user
                    title: qsTr("Account")
                    subtitle: qsTr("Export, username, credentials")
                    onPicked: mainList.accountRequested()
                }
                SettingsCard {
                    objectName: "vpnCard"
                    icon: IcoMoon.shield
                    title: qsTr("VPN")
                    subtitle: qsTr("Multi-hop, DNS, content filters")
                    onPicked: mainList.vpnRequested()
                }
                SettingsCard {
                    objectName: "biometricCard"
                    visible: mainList.biometricAvailable
                    icon: IcoMoon.face_id
                    title: mainList.biometricBrand
                    subtitle: qsTr("Unlock the app without typing your password")
                    onPicked: {
                        tarvelController.logEvent2("settings_biometric_click", "Settings Biometric Click")
                        mainList.biometricRequested()
                    }
                }
                SettingsCard {
                    objectName: "languageCard"
                    icon: IcoMoon.community
                    title: qsTr("Language")
                    subtitle: qsTr("Interface language")
                    value: Utils.languageName(page.currentLanguage())
                    onPicked: mainList.languageRequested()
                }
                SettingsCard {
                    objectName: "tutorialCard"
                    icon: IcoMoon.attention
                    title: qsTr("Show tutorial")
                    subtitle: qsTr("Walk through the app again")
                    onPicked: {
                        appSettings.onboard_finished = false
                        appSettings.onboard_vpn_finished = false
                        appSettings.onboard_dfs_finished = false
                        appSettings.onboard_wallet_finished = false
                        mainList.tutorialRestarted()
                    }
                }
                SettingsCard {
                    objectName: "aboutCard"
                    icon: IcoMoon.license
                    title: qsTr("About")
                    subtitle: qsTr("Version, licenses, links")
                    onPicked: mainList.aboutRequested()
                }
                SettingsCard {
                    objectName: "devMenuCard"
                    visible: UiSettings.debugMode
                    icon: IcoMoon.circle
                    title: qsTr("Dev Menu")
                    subtitle: qsTr("Tools for testing")
                    onPicked: mainList.devMenuRequested()
                }
                SettingsCard {
                    objectName: "dataFolderCard"
                    visible: UiSettings.debugMode
                    icon: IcoMoon.folder
                    title: qsTr("Data folder")
                    subtitle: qsTr("Where the profile is stored")
                    onPicked: {
                        const path = tarvelController.changeDataFolder()
                        if (path)
                            mainList.toolTip.showMessage(
                                qsTr("Data folder changed. Restart Mirelk to apply. Existing data is not moved."),
                                Tooltip.Message)
                    }
                }
                SettingsCard {
                    objectName: "logoutCard"
                    icon: IcoMoon.logout
                    title: qsTr("Log out")
                    subtitle: qsTr("Moved to Account")
                    danger: true
                    onPicked: mainList.accountRequested()
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 8
                }
            }
        }
    }
}
