import QtQuick
import Mirelk 1.0
import App 254.0

// The VPN tour's dots and panel over the page: each step's panel sits
// beside what the step explains (the status line, the power button, the
// location card, or the menu on the left), joined to it by a dashed line.
// Its items lie in the page's coordinates.
Item {
    id: tour

    // The step shown, -1 for none, and whether it points at the menu.
    required property int tourStep
    required property bool tourAtMenu
    // What the steps point at.
    required property Item statusItem
    required property Item locationCard
    required property Item powerItem
    required property Item walletItem
    required property real windowWidth

    signal closeRequested()

    function closeTour(name) {
        tourPanel.closeTour(name)
    }

    // Dots above the panel, the panel's place, dots under it.
    Column {
        id: tourColumn
        objectName: "tourColumn"
        width: 340
        spacing: 4
        z: 10000
        visible: tour.tourStep >= 0

        readonly property int step: tour.tourStep
        readonly property int topDots: step === Onboarding.Vpn_Tab_To_Connect ? 2
                                     : step === Onboarding.Vpn_Connection_Status ? 7
                                     : step === Onboarding.Notifications_And_Settings && isMobile ? 7 : 0
        readonly property real topDotsX: step === Onboarding.Notifications_And_Settings ? tour.windowWidth - 94 : 170
        readonly property int bottomDots: step === Onboarding.Wallet_Access && isMobile ? 7 : 0
        readonly property real _centredX: (tour.width - width) / 2
        readonly property real _rightX: tour.width - 350

        x: step === Onboarding.Vpn_Location_Select || (step === Onboarding.Wallet_Access && isMobile)
           ? _rightX : _centredX
        y: {
            switch (step) {
            case Onboarding.Vpn_Connection_Status:
                return tour.statusItem.y + tour.statusItem.height
            case Onboarding.Vpn_Location_Select:
                return Math.max(6, tour.locationCard.y - height - 60)
            case Onboarding.Wallet_Access:
                return isMobile ? tour.walletItem.y : tour.statusItem.y
            case Onboarding.Notifications_And_Settings:
                return isMobile ? 0 : tour.powerItem.y + tour.powerItem.height
            }
            return tour.powerItem.y + tour.powerItem.height
        }

        OnboardingConnector {
            objectName: "tourTopDots"
            visible: count > 0
            count: tourColumn.topDots
            dashX: tourColumn.topDotsX
        }
        Item {
            id: columnPanelBox
            objectName: "columnPanelBox"
            width: 340
            height: tour.tourAtMenu ? 0 : tourPanel._implicitHeightInfo + 32
        }
        OnboardingConnector {
            objectName: "tourBottomDots"
            visible: count > 0
            count: tourColumn.bottomDots
            dashX: 310
        }
    }

    // The location step's dots down to the card, as many as the gap holds.
    Item {
        id: tourExtension
        objectName: "tourExtension"
        x: tourColumn.x + 290
        y: tourColumn.y + tourColumn.height
        width: 2
        height: Math.max(0, tour.locationCard.y - y)
        z: 10000
        visible: tour.tourStep === Onboarding.Vpn_Location_Select

        readonly property int dots: Math.max(0, Math.floor(height / 8))

        Column {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            spacing: 4
            Repeater {
                model: tourExtension.dots
                Rectangle {
                    objectName: "dash"
                    width: 2
                    height: 4
                    color: Colors.onboarding.background
                }
            }
        }
    }

    // The desktop steps that point at the menu: a dashed line from the
    // menu to the panel.
    readonly property real _tourLineY: tour.tourStep === Onboarding.Wallet_Access ? 250 : tour.height - 120

    OnboardingConnector {
        id: tourLine
        objectName: "tourLine"
        vertical: false
        x: -15
        y: tour._tourLineY
        length: tourColumn.x + 15
        z: 10000
        visible: tour.tourAtMenu
    }

    Item {
        id: desktopPanelBox
        objectName: "desktopPanelBox"
        width: 340
        height: tourPanel._implicitHeightInfo + 32
        x: (tour.width - width) / 2
        y: tour._tourLineY - height / 2
        z: 10000
        visible: tour.tourAtMenu
    }

    OnboardingInformPanel {
        id: tourPanel
        parent: tour.tourAtMenu ? desktopPanelBox : columnPanelBox
        visible: tour.tourStep >= 0
        onCloseBoarding: tour.closeRequested()
    }
}
