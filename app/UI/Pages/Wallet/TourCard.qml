import QtQuick
import Mirelk 1.0
import App 254.0

// The wallet walk-through's step card between its leaders: above it in
// steps 1 and 3 (up to the figure, up to the chip), below it in step 2
// (down to the list). Placed in the page's coordinates.
Column {
    id: onborading_column
    objectName: "onboardingColumn"

    // The step, 1 to 3, the page's width and the sample figure it points at.
    required property int tourStep
    required property real pageWidth
    required property Item sampleBalance
    readonly property real centredX: (pageWidth - width) / 2
    z: visible ? 10000 : 0
    width: 340
    spacing: 4
    x: {
        if (isMobile || onborading_column.tourStep === 2)
            return centredX
        return onborading_column.tourStep === 3 ? onborading_column.pageWidth - width - 50 : 50
    }
    y: {
        if (onborading_column.tourStep === 2)
            return isMobile ? onborading_column.sampleBalance.y - 40 : 0
        if (onborading_column.tourStep === 3)
            return isMobile ? onborading_column.sampleBalance.y - 20 : 44
        return onborading_column.sampleBalance.y + onborading_column.sampleBalance.height + 15
    }

    OnboardingConnector {
        objectName: "onboardingUpperLeader"
        visible: onborading_column.tourStep !== 2
        count: 7
        dashX: isMobile ? 170 : (onborading_column.tourStep === 3 ? 280 : 50)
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

    OnboardingConnector {
        objectName: "onboardingLowerLeader"
        visible: onborading_column.tourStep === 2
        count: 21
        dashX: 170
    }
}
