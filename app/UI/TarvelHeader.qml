import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// The main window's header in the narrow form: the product logo and three
// round buttons (video-tutorial help, notifications, settings). Hidden, and
// 0 high, in the wide form, over the login and update pages and while a QR
// code is shown full-screen.
Item {
    id: header
    objectName: "tarvelHeader"

    // The page shown when the settings button was last pressed; the settings
    // page's back returns to it.
    property int prev_window: 0
    // The notifications and settings buttons the pages' tours point at.
    readonly property var tourAlertButtons: shown ? [bellButton, gearButton] : []

    readonly property bool shown: isMobile && !loginPage.visible && !updater.visible && !root.qrFullscreenOpen
    readonly property int shownHeight: ios_platform ? 114 : 86 + safeAreaMarginTop + root.windowsCaptionHeight

    visible: shown
    width: root.width
    implicitHeight: shown ? shownHeight : 0
    height: implicitHeight

    function logMenuClick(page) {
        if (tarvelController)
            tarvelController.logEvent2("main_menu_click", "Main Menu Click", { page: page })
    }

    RowLayout {
        id: contentRow
        objectName: "headerRow"
        width: header.width - 32
        height: 56
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        visible: isMobile
        spacing: 0

        Image {
            id: logo
            objectName: "headerLogo"
            Layout.preferredWidth: 157
            Layout.preferredHeight: 157 / 8.78
            Layout.alignment: Qt.AlignVCenter
            antialiasing: true
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 157 * Screen.devicePixelRatio
            source: Colors.logo_and_text

            // The light theme's logo mark over the wordmark's left end.
            Rectangle {
                objectName: "headerLightMark"
                visible: !Colors.isDarkTheme
                height: logo.height
                width: height * 1.5
                color: Colors.background
                Image {
                    anchors.centerIn: parent
                    width: 33
                    height: 24
                    sourceSize.height: 24 * Screen.devicePixelRatio
                    source: "qrc:/images/UI/Images/tarvel_logo.png"
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
        }

        Row {
            objectName: "headerButtons"
            Layout.preferredHeight: 48
            Layout.alignment: Qt.AlignVCenter
            spacing: 10

            MouseArea {
                id: helpButton
                objectName: "headerHelp"
                width: 48
                height: 48
                visible: root.sellected_window === Mirelk.MenuSelector.Vpn
                         || root.sellected_window === Mirelk.MenuSelector.Wallet
                         || root.sellected_window === Mirelk.MenuSelector.Dfs
                onClicked: {
                    console.log("show video tutorial")
                    root.visibleTutorial = true
                }
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Colors.mobile_notification_settings_box
                    IconText {
                        anchors.centerIn: parent
                        text: IcoMoon.question
                        color: Colors.mobile_notification_settings_text
                        font.pixelSize: 22
                        opacity: helpButton.pressed ? 0.8 : 1.0
                    }
                }
            }

            MouseArea {
                id: bellButton
                objectName: "headerBell"
                width: 48
                height: 48
                onClicked: {
                    console.log("show notifications")
                    if (!root.notificationsOpen)
                        header.logMenuClick("notifications")
                    root.notificationsOpen = !root.notificationsOpen
                }
                Image {
                    objectName: "headerBellImage"
                    anchors.fill: parent
                    sourceSize: Qt.size(width, height)
                    opacity: bellButton.pressed ? 0.8 : 1.0
                    source: root.notificationsOpen
                            ? "qrc:/new_design/UI/Images/new_design/bell_selected.svg"
                            : "qrc:/new_design/UI/Images/new_design/bell_unselected.svg"
                }
            }

            MouseArea {
                id: gearButton
                objectName: "headerGear"
                width: 48
                height: 48
                onClicked: {
                    console.log("show settings")
                    const onSettings = root.sellected_window === Mirelk.MenuSelector.Settings
                    if (!onSettings) {
                        header.logMenuClick("settings")
                        // Kept while on the settings page, so that its back
                        // still leads out of it.
                        header.prev_window = root.sellected_window
                    }
                    root.sellected_window = Mirelk.MenuSelector.Settings
                }
                Image {
                    objectName: "headerGearImage"
                    anchors.fill: parent
                    sourceSize: Qt.size(width, height)
                    opacity: gearButton.pressed ? 0.8 : 1.0
                    source: root.sellected_window === Mirelk.MenuSelector.Settings
                            ? "qrc:/new_design/UI/Images/new_design/gear_selected.svg"
                            : "qrc:/new_design/UI/Images/new_design/gear_unselected.svg"
                }
            }
        }
    }

    // Dims the header with the video tutorial's shade; a click closes it.
    Rectangle {
        objectName: "headerTutorialShade"
        anchors.fill: parent
        color: Colors.shade.tutorial_backdrop
        opacity: 0.8
        visible: tutorialVisible
        MouseArea {
            anchors.fill: parent
            onClicked: root.tutorialVisible = false
        }
    }
}
