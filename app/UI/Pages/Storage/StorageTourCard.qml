import QtQuick
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// The storage tour's step card under its dashes; on phones the last step's
// dashes hang from above the page's top down to the panel, which ends
// above the add button. The page places it beside what the step explains.
Column {
    id: onborading_column
    objectName: "onborading_column"
    width: 340
    spacing: 4

    required property int tourStep
    required property bool tourRunning
    required property bool mobileLayout
    // The top of the add button, in the page.
    required property real addButtonY

    signal closeRequested()

    function closeTour(name) {
        onboardingInformPanel.closeTour(name)
    }

    readonly property bool lastStep: tourStep === Mirelk.Onboarding.Storage_Notification_and_Settings
    readonly property bool dashesShown: !lastStep || mobileLayout
    readonly property int hangingDashes: Math.max(7, Math.floor((addButtonY - 5 + 7 - tutorialInformationBoxForAllPlatform.height
                                                                - spacing + 4) / 8))

    OnboardingConnector {
        objectName: "tourDashes"
        vertical: true
        count: onborading_column.lastStep && onborading_column.mobileLayout ? onborading_column.hangingDashes : 7
        dashX: onborading_column.lastStep && onborading_column.mobileLayout ? onborading_column.width - 25 : 170
        color: Colors.dfs_page.onboarding_box_color
        visible: onborading_column.dashesShown
    }

    Item {
        id: tutorialInformationBoxForAllPlatform
        objectName: "tutorialInformationBoxForAllPlatform"
        width: 340
        height: onboardingInformPanel._implicitHeightInfo + 32
        visible: onborading_column.tourRunning

        OnboardingInformPanel {
            id: onboardingInformPanel
            onCloseBoarding: onborading_column.closeRequested()
        }
    }
}
