import QtQuick
import Mirelk 1.0
import App 254.0
import "../../Controls/onboarding_tour.js" as Tour

// The VPN tour's dots and panel over the page: each step's panel sits
// beside what the step explains (the status line, the power button, the
// location card, or the menu on the left), joined to it by a dashed line.
// Its items lie in the page's coordinates; panel and dashes are placed from
// where the items they point at really are, so that they meet them at any
// window size and keep clear of the location card and the "?" button.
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
    // The window's phone layout.
    required property bool mobile
    // The menu's Wallet entry and the entries or buttons of notifications
    // and settings, as the window shows them (null where the page is shown
    // without the window's menu: then the steps keep their set places).
    property Item walletEntry: null
    property var alertEntries: []
    // What the panels and dashes keep clear of.
    required property Item pageCard
    required property Item tutorialItem

    // Where things are, in the tour's coordinates.
    readonly property var _power: Tour.boxIn(powerItem, tour)
    readonly property var _status: Tour.boxIn(statusItem, tour)
    readonly property var _card: Tour.boxIn(pageCard, tour)
    readonly property var _wallet: walletEntry && walletEntry.visible ? Tour.boxIn(walletEntry, tour) : null
    readonly property var _alerts: Tour.union((alertEntries || []).filter(item => item && item.visible)
                                                 .map(item => Tour.boxIn(item, tour)))
    readonly property var _tutorial: tutorialItem && tutorialItem.visible ? Tour.boxIn(tutorialItem, tour) : null
    readonly property real _panelHeight: tourPanel._implicitHeightInfo + 32
    // The lowest a panel may end: above the location card.
    readonly property real _panelFloor: (_card ? _card.y : height) - 8
    // The first step's panel goes above the power button when there is no
    // room for it between the button and the card (in a window too low for
    // either it keeps to the page's top, over the button's bare margin).
    readonly property bool _connectAbove: tourStep === Onboarding.Vpn_Tab_To_Connect && _power !== null
                                          && _power.y + _power.height + 16 + _panelHeight > _panelFloor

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
        readonly property int topDots: step === Onboarding.Vpn_Tab_To_Connect ? (tour._connectAbove ? 0 : 2)
                                     : step === Onboarding.Vpn_Connection_Status ? 7
                                     : step === Onboarding.Notifications_And_Settings && tour.mobile ? 7 : 0
        // Over the middle of the buttons it points at.
        readonly property real topDotsX: step === Onboarding.Notifications_And_Settings
                                         ? (tour._alerts ? tour._alerts.x + tour._alerts.width / 2 - x
                                                         : tour.windowWidth - 94)
                                         : 170
        // The phone's wallet step: from the panel, which ends above the
        // location card, down to the menu bar's Wallet entry.
        readonly property real _walletPanelBottom: tour._wallet
                                                   ? Math.min(tour._wallet.y - 56, tour._panelFloor)
                                                   : tour.height - 230 + tour._panelHeight
        readonly property int bottomDots: step === Onboarding.Wallet_Access && tour.mobile
                                          ? (tour._wallet ? Tour.dashesIn(tour._wallet.y - _walletPanelBottom - 4) : 7)
                                          : tour._connectAbove ? 2 : 0
        readonly property real bottomDotsX: step === Onboarding.Wallet_Access && tour._wallet
                                            ? Math.max(4, Math.min(width - 4, tour._wallet.x + tour._wallet.width / 2 - x))
                                            : step === Onboarding.Wallet_Access ? 310 : 170
        readonly property real _centredX: (tour.width - width) / 2
        readonly property real _rightX: tour.width - 350

        x: step === Onboarding.Vpn_Location_Select || (step === Onboarding.Wallet_Access && tour.mobile)
           ? _rightX : _centredX
        y: {
            switch (step) {
            case Onboarding.Vpn_Connection_Status:
                return tour._status.y + tour._status.height
            case Onboarding.Vpn_Location_Select:
                return Math.max(6, tour.locationCard.y - height - 60)
            case Onboarding.Wallet_Access:
                if (tour.mobile)
                    return _walletPanelBottom - tour._panelHeight
                return tour._status.y
            case Onboarding.Notifications_And_Settings:
                if (tour.mobile)
                    return tour._alerts ? Math.max(0, tour._alerts.y + tour._alerts.height) : 0
                return tour._power.y + tour._power.height
            }
            if (tour._connectAbove)
                return Math.max(6, tour._power.y - height)
            return tour._power.y + tour._power.height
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
            dashX: tourColumn.bottomDotsX
        }
    }

    // The location step's dots down to the card, as many as the gap holds,
    // beside the "?" button where they would cross it.
    readonly property real _extensionX: {
        const x = tourColumn.x + 290
        const button = tour._tutorial
        if (!button || x + 2 < button.x - 6 || x > button.x + button.width + 6)
            return x
        return Math.max(tourColumn.x + 10, button.x - 12)
    }

    Item {
        id: tourExtension
        objectName: "tourExtension"
        x: tour._extensionX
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
    // entries the step explains to the panel, which sits on it and ends
    // above the location card.
    readonly property var _menuTarget: tourStep === Onboarding.Wallet_Access ? _wallet : _alerts
    readonly property real _tourLineY: _menuTarget ? Math.round(_menuTarget.y + _menuTarget.height / 2)
                                                   : tourStep === Onboarding.Wallet_Access ? 250 : height - 120
    readonly property real _tourLineX: _menuTarget ? _menuTarget.x + _menuTarget.width : -15

    OnboardingConnector {
        id: tourLine
        objectName: "tourLine"
        vertical: false
        x: tour._tourLineX
        y: tour._tourLineY
        length: desktopPanelBox.x - x
        z: 10000
        visible: tour.tourAtMenu
    }

    Item {
        id: desktopPanelBox
        objectName: "desktopPanelBox"
        width: 340
        height: tour._panelHeight
        x: (tour.width - width) / 2
        y: Math.max(6, Math.min(tour._tourLineY - height / 2, tour._panelFloor - height))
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
