import QtQuick
import Mirelk 1.0
import App 254.0
import "../../Controls/onboarding_tour.js" as Tour

// The wallet walk-through's step card between its leaders: above it in
// steps 1 and 3 (up to the figure, up to the chip), below it in step 2
// (down to the list); on the desktop step 3's leader runs across from the
// card to the chip instead, clear of the figures under the chip. Placed in
// the page's coordinates, from where the items it points at really are.
Column {
    id: onborading_column
    objectName: "onboardingColumn"

    // The step, 1 to 3, the page's width and what the steps point at: the
    // sample figure, the Wallets chip and the transactions card.
    required property int tourStep
    required property real pageWidth
    required property Item sampleBalance
    required property Item chip
    required property Item listCard
    // The window's phone layout.
    required property bool mobile
    readonly property real centredX: (pageWidth - width) / 2

    // The figure and the chip lie beside the card in the page; the list's
    // card deep in the page's list.
    readonly property var _balance: sampleBalance ? { x: sampleBalance.x, y: sampleBalance.y,
                                                      width: sampleBalance.width, height: sampleBalance.height } : null
    readonly property var _chip: chip ? { x: chip.x, y: chip.y, width: chip.width, height: chip.height } : null
    readonly property var _list: Tour.boxIn(listCard, parent)
    readonly property real _panelHeight: tutorialInformationBoxForAllPlatform.height
    // Desktop step 3: the leader goes across to the chip's side.
    readonly property bool _across: !onborading_column.mobile && tourStep === 3

    z: visible ? 10000 : 0
    width: 340
    spacing: 4
    x: {
        if (onborading_column.mobile || tourStep !== 1)
            return centredX
        return 50
    }
    // Step 2: moved down by what is left under the last whole dash, so the
    // dashes end on the card's top edge.
    readonly property real _listStepY: onborading_column.mobile && _balance ? _balance.y - 40 : 0
    readonly property real _listGap: _list ? _list.y - (_listStepY + _panelHeight + 4) : 0
    y: {
        if (tourStep === 2)
            return _listStepY + (_list && _listGap > 4 ? (_listGap + 4) % 8 : 0)
        if (tourStep === 3) {
            if (!_chip)
                return 0
            return onborading_column.mobile ? _chip.y + _chip.height : _chip.y
        }
        return _balance ? _balance.y + _balance.height : 0
    }

    OnboardingConnector {
        objectName: "onboardingUpperLeader"
        visible: onborading_column.tourStep !== 2 && !onborading_column._across
        // Up to the chip just above, or the figure further up.
        count: onborading_column.tourStep === 3 ? 2 : 7
        dashX: onborading_column.mobile ? 170 : 50
    }

    Item {
        id: tutorialInformationBoxForAllPlatform
        objectName: "tutorialInformationBoxForAllPlatform"
        width: 340
        height: onboardingInformPanel._implicitHeightInfo + 32

        OnboardingInformPanel {
            id: onboardingInformPanel
            onCloseBoarding: onboardingInformPanel.closeTour("wallet")
        }
    }

    // Down to the top of the transactions card, as many dashes as the gap
    // holds.
    OnboardingConnector {
        objectName: "onboardingLowerLeader"
        visible: onborading_column.tourStep === 2
        count: onborading_column._list
               ? Tour.dashesIn(onborading_column._list.y - (onborading_column.y + onborading_column._panelHeight + 4))
               : 21
        dashX: 170
    }

    // Across from the card's right edge to the chip, at the chip's middle.
    OnboardingConnector {
        objectName: "onboardingSideLeader"
        parent: onborading_column.parent
        z: 10000
        vertical: false
        visible: onborading_column.visible && onborading_column._across && onborading_column._chip !== null
        x: onborading_column.x + onborading_column.width
        y: onborading_column._chip ? Math.round(onborading_column._chip.y + onborading_column._chip.height / 2) - 1 : 0
        length: onborading_column._chip ? onborading_column._chip.x - x : 0
    }
}
