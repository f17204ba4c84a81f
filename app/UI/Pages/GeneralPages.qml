import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Mirelk 1.0 as Mirelk
import App 254.0

// The content of the main window once a user is signed in: the navigation
// menu and every main page. Each page is made once, with the container, and
// shows while the main window's `sellected_window` names it; the pages move
// between the wide page area (right of the menu column) and the narrow one
// (above the menu bar) as the window crosses the narrow-form width.
//
// Mirelk is imported qualified: its enum holder `MenuSelector` would
// otherwise hide the menu component of the same name.
FocusScope {
    id: generalPages
    objectName: "generalPages"
    anchors.fill: parent

    property alias menu_selector: menu
    property alias settings_page: settingsPage
    property alias vpn_page: vpnPage
    property alias wallet_page: walletPage
    property alias export_page: exportPage
    // The menu in the form shown, whose entries the pages' tours point at.
    readonly property Item shownMenu: isMobile ? menuCl : menu

    // The values that name a page; any other shows the VPN page.
    readonly property var pageValues: [Mirelk.MenuSelector.Vpn, Mirelk.MenuSelector.Wallet,
        Mirelk.MenuSelector.Dfs, Mirelk.MenuSelector.Settings, Mirelk.MenuSelector.Locations]

    function ensurePageShown() {
        if (pageValues.indexOf(sellected_window) >= 0)
            return
        console.warn("[Pages] No page for the selection " + sellected_window + ", showing the VPN page")
        root.sellected_window = Mirelk.MenuSelector.Vpn
    }

    // The same rule as the menu's dimmer: during onboarding, on a page whose
    // tips are not done.
    readonly property bool onboardingDimmed: !appSettings.onboard_finished
        && (sellected_window === Mirelk.MenuSelector.Vpn && !appSettings.onboard_vpn_finished
            || sellected_window === Mirelk.MenuSelector.Dfs && !appSettings.onboard_dfs_finished
            || sellected_window === Mirelk.MenuSelector.Wallet && !appSettings.onboard_wallet_finished)

    Component.onCompleted: ensurePageShown()

    Connections {
        target: root
        ignoreUnknownSignals: true
        function onSellected_windowChanged() { generalPages.ensurePageShown() }
        // The export dialog does not cross the narrow-form width: the form
        // open closes, and the words or seed it held go with it.
        function onIsMobileChanged() { generalPages.closeExport() }
    }

    BlackRectangle {
        id: onboardingShadow
        objectName: "onboardingShadow"
        visible: generalPages.onboardingDimmed
    }

    RowLayout {
        id: menuRow
        objectName: "menuRow"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 20
        visible: !isMobile

        MenuSelector {
            id: menu
            objectName: "menu"
        }

        Item {
            id: mainItemRow
            objectName: "mainItemRow"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    Vpn {
        id: vpnPage
        z: 100
    }

    Wallet {
        id: walletPage
    }

    Locations {
        id: locationsPage
        z: 100
    }

    Dfs {
        id: dfsPage
    }

    ColumnLayout {
        id: menuColumn
        objectName: "menuColumnLayout"
        anchors.fill: parent
        spacing: 0
        visible: isMobile

        Item {
            id: mainItemCol
            objectName: "mainItemCol"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        MenuSelector {
            id: menuCl
            objectName: "menuCl"
            Layout.preferredHeight: 106
        }
    }

    Settings {
        id: settingsPage
    }

    Notification {
        id: notificationPage
        z: 200
        parent: isMobile ? mainItemCol : mainItemRow
        anchors.fill: parent
        visible: notificationsOpen && isMobile
    }

    NotificationPopup {
        id: notificationPopup
    }

    // --- Recovery export ---------------------------------------------------------
    function clearExport() {
        clDialog.reset()
        clDialog._phrasesModel = []
        clDialog._hex = ""
    }

    function closeExport() {
        if (exportDialog.visible)
            exportDialog.close()
        exportMobileDialog.visible = false
        clearExport()
    }

    // The wide form: a window of its own over the main window.
    Window {
        id: exportDialog
        objectName: "exportDialog"

        property int type: 0
        property bool is_new_version: false

        function dialogTitle() {
            switch (type) {
            case 1: return qsTr("Export as Phrase")
            case 2: return qsTr("Export as HEX")
            }
            return qsTr("Export as File")
        }

        // Fills the column for the type asked: the check boxes cleared, the
        // recovery words or the HEX seed read. (Not called update(): that
        // name is the window's own repaint request.)
        function updateColumn() {
            clDialog.reset()
            if (type === 1)
                clDialog._phrasesModel = uiController ? uiController.getPhrase() : []
            else if (type === 2)
                clDialog._hex = uiController ? uiController.importedHex("") : ""
        }

        flags: Qt.Dialog
        modality: Qt.ApplicationModal
        width: 450
        height: clDialog.implicitHeight + 60
        color: Mirelk.Colors.background
        title: dialogTitle()
        visible: false
        onVisibleChanged: visible ? updateColumn() : generalPages.clearExport()

        Item {
            id: exportDesktop
            objectName: "exportDesktop"
            width: 390
            height: parent.height - 30
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
        }
    }

    // The narrow form: a sheet over the whole container.
    Rectangle {
        id: exportMobileDialog
        objectName: "exportMobileDialog"
        anchors.fill: parent
        color: Mirelk.Colors.background
        visible: false
        onVisibleChanged: visible ? exportDialog.updateColumn() : generalPages.clearExport()

        Item {
            id: exportMobilItem
            anchors.fill: parent
            anchors.margins: 20
        }
    }

    ExportColumn {
        id: clDialog
        parent: isMobile ? exportMobilItem : exportDesktop
        width: parent ? parent.width : 0
    }

    ExportPage {
        id: exportPage
        anchors.fill: parent
    }

    // Catches the clicks outside the open popups, so no page gets them.
    MouseArea {
        id: clickAwayArea
        objectName: "clickAwayArea"
        anchors.fill: parent
        visible: editWalletPopup.visible || notificationPopup.visible
        onClicked: {
            editWalletPopup.close()
            notificationPopup.dismiss()
        }
    }

    WalletEditMobileMenu {
        id: editWalletPopup
        width: generalPages.width
        visible: false
    }

    states: [
        State {
            name: "mobile_state"
            when: isMobile
            ParentChange { target: vpnPage; parent: mainItemCol }
            ParentChange { target: walletPage; parent: mainItemCol }
            ParentChange { target: locationsPage; parent: mainItemCol }
            ParentChange { target: dfsPage; parent: mainItemCol }
            ParentChange { target: settingsPage; parent: mainItemCol }
        },
        State {
            name: "desktop_state"
            when: !isMobile
            ParentChange { target: vpnPage; parent: mainItemRow }
            ParentChange { target: walletPage; parent: mainItemRow }
            ParentChange { target: locationsPage; parent: mainItemRow }
            ParentChange { target: dfsPage; parent: mainItemRow }
            ParentChange { target: settingsPage; parent: mainItemRow }
        }
    ]
}
