import QtQuick
import QtQuick.Window
import Mirelk 1.0
import App 254.0

// A window for a person to look at: a harness page dimmed for a tour step
// with its raised target, the hint panel in its holder and the step's
// connector (with and without a description, vertical and horizontal), and
// the tutorial tooltip on a desktop page, on a phone-wide page and with the
// wallet's two offers. One state at a time: the panel's step is the
// window's one value.
Window {
    id: root
    width: 1000
    height: 700
    visible: true
    color: Colors.background
    title: "Onboarding sheet"

    property int framesDrawn: 0
    onFrameSwapped: ++framesDrawn

    // The main window's members the two components read and write.
    property int onboarding_current_page: Onboarding.Vpn_Connection_Status
    property bool isMobile: false
    property int sellected_window: 0
    property bool visibleTutorial: false
    readonly property bool isOnboardingState: true

    // "vertical", "noDescription", "horizontal", "tooltipDesktop",
    // "tooltipMobile" or "tooltipWallet".
    property string shown: "vertical"
    readonly property bool panelShown: shown === "vertical" || shown === "noDescription" || shown === "horizontal"

    function show(state) {
        shown = state
        onboarding_current_page = state === "vertical" ? Onboarding.Vpn_Connection_Status
                                : state === "noDescription" ? Onboarding.Storage_Search
                                : Onboarding.Wallet_Access
        isMobile = state === "tooltipMobile"
        visibleTutorial = !panelShown
    }
    function setDarkTheme(dark) {
        Colors.isDarkTheme = dark
    }

    QtObject {
        id: appSettings
        property string lang: ""
        property bool onboard_vpn_finished: false
        property bool onboard_dfs_finished: false
        property bool onboard_wallet_finished: false
        property bool onboard_finished: false
    }

    // Sample content of a page under the tour's dimming.
    component SampleRows: Column {
        spacing: 10
        Repeater {
            model: 6
            Rectangle {
                width: 560
                height: 56
                radius: 10
                color: Colors.dfs_page.onboarding_file
                ManropeText {
                    x: 18
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Sample row " + (index + 1)
                    color: Colors.def_color_text
                    font.pixelSize: 14
                }
            }
        }
    }

    // --- The tour page -------------------------------------------------------
    Item {
        id: tourPage
        objectName: "tourPage"
        width: 800
        height: 600
        x: 100
        y: 50
        visible: root.panelShown

        Rectangle {
            anchors.fill: parent
            color: Colors.background
            border.width: 1
            border.color: Colors.menu_selector.border_color
        }
        SampleRows {
            x: 120
            y: 140
        }
        // The tour's dimming over the page content.
        Rectangle {
            objectName: "tourDimming"
            anchors.fill: parent
            color: "black"
            opacity: 0.3
        }
        // The step's target, raised above the dimming.
        Rectangle {
            id: target
            objectName: "tourTarget"
            visible: root.shown !== "horizontal"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 260
            height: 44
            radius: 22
            color: Colors.dfs_page.onboarding_file
            border.width: 1
            border.color: Colors.onboarding.background
            ManropeText {
                anchors.centerIn: parent
                text: root.shown === "vertical" ? "VPN NOT CONNECTED" : "Search"
                color: Colors.def_color_text
                font.pixelSize: 14
                font.weight: 600
            }
        }

        Column {
            objectName: "tourColumn"
            visible: root.shown !== "horizontal"
            z: 10000
            anchors.horizontalCenter: parent.horizontalCenter
            y: target.y + target.height

            OnboardingConnector {
                objectName: "verticalConnector"
                count: 7
                color: root.shown === "noDescription" ? Colors.dfs_page.onboarding_box_color : Colors.onboarding.background
            }
            Item {
                objectName: "panelHolder"
                width: 340
                height: verticalPanel._implicitHeightInfo + 32
                visible: root.shown !== "horizontal"
                OnboardingInformPanel {
                    id: verticalPanel
                }
            }
        }

        // Desktop's menu entries: the panel centred on the page on a
        // horizontal connector from 15 px left of the page.
        Item {
            objectName: "horizontalTour"
            visible: root.shown === "horizontal"
            z: 10000
            anchors.fill: parent

            Item {
                id: sideHolder
                objectName: "sidePanelHolder"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 250 - height / 2
                width: 340
                height: sidePanel._implicitHeightInfo + 32
                OnboardingInformPanel {
                    id: sidePanel
                }
            }
            OnboardingConnector {
                objectName: "horizontalConnector"
                vertical: false
                x: -15
                y: 250 - 1
                length: sideHolder.x + 15
            }
        }
    }

    // --- The tooltip pages ------------------------------------------------------
    // The page base fills its parent: a phone-wide or desktop-wide one.
    Item {
        objectName: "tooltipPage"
        width: root.shown === "tooltipMobile" ? 390 : 800
        height: 600
        visible: !root.panelShown

        TarvelPage {}

        TarvelTutorialToolTip {
            objectName: "sheetTooltip"
            visible: root.visibleTutorial
            pageName: root.shown === "tooltipWallet" ? "wallet_page" : root.shown === "tooltipMobile" ? "dfs_page" : "vpn_page"
            tooltipText: root.shown === "tooltipWallet" ? "Pssst, we’ve got a Wallet guide for you."
                       : root.shown === "tooltipMobile" ? "Hey, learn the benefits of secured storage!"
                       : "Learn about Mirelk's enhanced security in 40 seconds!"
            seconPageName: root.shown === "tooltipWallet" ? "mining_page" : ""
            secondTooltipText: root.shown === "tooltipWallet" ? "Learn about Mining." : ""
        }
    }
}
