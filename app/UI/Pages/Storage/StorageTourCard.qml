import QtQuick
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// The storage tour's step card under its dashes; on phones the last step's
// card sits right under the header's notifications and settings buttons,
// its dashes up to their middle (a longer run would cross the usage card
// and the search field). The page places it beside what the step explains.
Column {
    id: onborading_column
    objectName: "onborading_column"
    width: 340
    spacing: 4

    required property int tourStep
    required property bool tourRunning
    required property bool mobileLayout
    // Where the last step's buttons are, in the page (null: unknown).
    property var alertBox: null
    // What the steps explain, in the page: the card goes under the usage
    // panel's, the search field's and the sample row's slots, above the add
    // button (the last step on the desktop).
    required property real pageWidth
    required property Item spaceSlot
    required property Item searchSlot
    required property Item sampleRow
    required property Item addButton

    signal closeRequested()

    function closeTour(name) {
        onboardingInformPanel.closeTour(name)
    }

    readonly property bool lastStep: tourStep === Mirelk.Onboarding.Storage_Notification_and_Settings
    readonly property bool dashesShown: !lastStep || mobileLayout
    readonly property bool _underButtons: lastStep && mobileLayout

    x: lastStep && !mobileLayout ? 100 : (pageWidth - width) / 2
    y: {
        switch (tourStep) {
        case Mirelk.Onboarding.Storage_Space:
            return spaceSlot.y + spaceSlot.height
        case Mirelk.Onboarding.Storage_Search:
            return searchSlot.y + searchSlot.height
        case Mirelk.Onboarding.Storage_View_Options:
            return sampleRow.y + sampleRow.height
        case Mirelk.Onboarding.Storage_Notification_and_Settings:
            if (mobileLayout)
                return alertBox ? alertBox.y + alertBox.height : -7
            return addButton.y - 5 - height
        }
        return 0
    }

    OnboardingConnector {
        objectName: "tourDashes"
        vertical: true
        count: onborading_column._underButtons ? 2 : 7
        dashX: !onborading_column._underButtons ? 170
               : onborading_column.alertBox
                 ? Math.max(4, Math.min(onborading_column.width - 4, onborading_column.alertBox.x
                                        + onborading_column.alertBox.width / 2 - onborading_column.x))
                 : onborading_column.width - 25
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
