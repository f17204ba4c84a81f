import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// The navigation menu: in the wide form a column on the left with six
// entries and the product logo, in the narrow form a bar under the pages
// with four. It holds no state: selection, notifications and onboarding are
// the main window's and the settings object's, so two menus always agree.
Rectangle {
    id: menu

    readonly property bool onboardingTipsHighlight:
        onboarding_current_page === Mirelk.Onboarding.Notifications_And_Settings
        || onboarding_current_page === Mirelk.Onboarding.Storage_Notification_and_Settings
    // The VPN tour's step that explains the Wallet entry draws it selected.
    readonly property bool onboardingWalletHighlight:
        onboarding_current_page === Mirelk.Onboarding.Wallet_Access && !appSettings.onboard_vpn_finished
        && sellected_window === Mirelk.MenuSelector.Vpn
    // The entries the tours point at, in the form shown.
    readonly property Item tourWalletEntry: isMobile ? barWallet : columnWallet
    readonly property var tourAlertEntries: isMobile ? [] : [alertsEntry, columnSettings]
    // The same rule as the page container's dimmer.
    readonly property bool dimmed: !appSettings.onboard_finished
        && (sellected_window === Mirelk.MenuSelector.Vpn && !appSettings.onboard_vpn_finished
            || sellected_window === Mirelk.MenuSelector.Dfs && !appSettings.onboard_dfs_finished
            || sellected_window === Mirelk.MenuSelector.Wallet && !appSettings.onboard_wallet_finished)

    color: Colors.menu_selector.background
    radius: 16
    z: 1
    border.width: isMobile ? 0 : 1
    border.color: Colors.menu_selector.border_color

    // The entries both forms share, in order.
    component VpnEntry: MenuButton {
        objectName: "menuVpn"
        text: qsTr("Vpn")
        page: Mirelk.MenuSelector.Vpn
        image_activate: "qrc:/new_design/UI/Images/new_design/vpn_selected.png"
        image_inactivate: "qrc:/new_design/UI/Images/new_design/vpn_unselected.png"
        visibleNotificationRect: !appSettings.onboard_vpn_finished
    }
    component LocationsEntry: MenuButton {
        objectName: "menuLocations"
        text: qsTr("Locations")
        page: Mirelk.MenuSelector.Locations
        image_activate: "qrc:/new_design/UI/Images/new_design/locations_selected.png"
        image_inactivate: "qrc:/new_design/UI/Images/new_design/locations_unselected.png"
    }
    component StorageEntry: MenuButton {
        objectName: "menuStorage"
        text: qsTr("Storage")
        page: Mirelk.MenuSelector.Dfs
        image_activate: "qrc:/new_design/UI/Images/new_design/storage_selected.png"
        image_inactivate: "qrc:/new_design/UI/Images/new_design/storage_unselected.png"
        visibleNotificationRect: !appSettings.onboard_dfs_finished
    }
    component WalletEntry: MenuButton {
        objectName: "menuWallet"
        text: qsTr("Wallet")
        page: Mirelk.MenuSelector.Wallet
        image_activate: "qrc:/new_design/UI/Images/new_design/wallet_selected.png"
        image_inactivate: "qrc:/new_design/UI/Images/new_design/wallet_unselected.png"
        visibleNotificationRect: !appSettings.onboard_wallet_finished
        selected: sellected_window === page || menu.onboardingWalletHighlight
    }

    // The narrow bar's square top corners.
    Rectangle {
        objectName: "menuTopStrip"
        width: parent.width
        height: 16
        anchors.top: parent.top
        color: menu.color
        visible: isMobile
    }

    ColumnLayout {
        id: menuCl
        objectName: "menuColumn"
        anchors.fill: parent
        anchors.topMargin: 20
        anchors.bottomMargin: 20
        spacing: 6
        visible: !isMobile

        VpnEntry { Layout.preferredWidth: 72; Layout.preferredHeight: 72; Layout.alignment: Qt.AlignHCenter }
        LocationsEntry { Layout.preferredWidth: 72; Layout.preferredHeight: 72; Layout.alignment: Qt.AlignHCenter }
        StorageEntry { Layout.preferredWidth: 72; Layout.preferredHeight: 72; Layout.alignment: Qt.AlignHCenter }
        WalletEntry { id: columnWallet; Layout.preferredWidth: 72; Layout.preferredHeight: 72; Layout.alignment: Qt.AlignHCenter }
        Item { Layout.fillHeight: true }
        MenuButton {
            id: alertsEntry
            objectName: "menuAlerts"
            Layout.preferredWidth: 72
            Layout.preferredHeight: 72
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Alerts")
            page: Mirelk.MenuSelector.Alerts
            image_activate: "qrc:/new_design/UI/Images/new_design/alert_selected.png"
            image_inactivate: "qrc:/new_design/UI/Images/new_design/alert_unselected.png"
            selected: notificationsOpen || alertsArea.pressed || menu.onboardingTipsHighlight

            // Takes the entry's clicks: the notifications open over the page
            // shown, which stays selected.
            MouseArea {
                id: alertsArea
                objectName: "menuAlertsArea"
                anchors.fill: parent
                onClicked: {
                    alertsEntry.logSwitch("notifications")
                    root.notificationsOpen = true
                }
            }
        }
        MenuButton {
            id: columnSettings
            objectName: "menuSettings"
            Layout.preferredWidth: 72
            Layout.preferredHeight: 72
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Settings")
            page: Mirelk.MenuSelector.Settings
            image_activate: "qrc:/new_design/UI/Images/new_design/settings_selected.png"
            image_inactivate: "qrc:/new_design/UI/Images/new_design/settings_unselected.png"
            selected: sellected_window === Mirelk.MenuSelector.Settings || menu.onboardingTipsHighlight
        }
        Image {
            objectName: "menuLogo"
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            Layout.topMargin: 10
            Layout.alignment: Qt.AlignHCenter
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 32 * Screen.devicePixelRatio
            smooth: true
            source: Colors.isDarkTheme ? "qrc:/new_design/UI/Images/new_design/mirelk_white.png"
                                       : "qrc:/new_design/UI/Images/new_design/mirelk_black.png"
        }
    }

    Column {
        id: menuRl
        objectName: "menuBar"
        width: parent.width
        spacing: 0
        visible: isMobile

        Item {
            width: parent.width
            height: 72

            RowLayout {
                id: mobileMenuRow
                objectName: "mobileMenuRow"
                readonly property int buttonWidth: 72
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                spacing: 0

                Item { Layout.fillWidth: true }
                VpnEntry { Layout.preferredWidth: mobileMenuRow.buttonWidth; Layout.preferredHeight: 78 }
                Item { Layout.fillWidth: true }
                LocationsEntry { Layout.preferredWidth: mobileMenuRow.buttonWidth; Layout.preferredHeight: 78 }
                Item { Layout.fillWidth: true }
                StorageEntry { Layout.preferredWidth: mobileMenuRow.buttonWidth; Layout.preferredHeight: 78 }
                Item { Layout.fillWidth: true }
                WalletEntry { id: barWallet; Layout.preferredWidth: mobileMenuRow.buttonWidth; Layout.preferredHeight: 78 }
                Item { Layout.fillWidth: true }
            }
        }
        Item {
            width: parent.width
            height: 5
            visible: ios_platform
        }
    }

    BlackRectangle {
        id: onboardingShadow
        objectName: "menuOnboardingShadow"
        radius: menu.radius
        visible: menu.dimmed
    }

    states: [
        State {
            name: "if_not_mobile"
            when: !isMobile
            PropertyChanges {
                target: menu
                Layout.fillHeight: true
                Layout.fillWidth: false
                Layout.preferredWidth: 70
            }
        },
        State {
            name: "if_mobile"
            when: isMobile
            PropertyChanges {
                target: menu
                Layout.fillWidth: true
                Layout.fillHeight: false
                Layout.preferredHeight: menuRl.height
            }
        }
    ]
}
