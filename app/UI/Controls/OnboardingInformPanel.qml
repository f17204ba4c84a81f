import QtQuick
import Mirelk 1.0
import App 254.0
import "onboarding_tour.js" as Tour

// The card of a tour step: its title and description, its place in the
// tour, "Next" and a close button. It owns the step texts and what "Next"
// does; the page owns where it sits, what it points at and what closing
// means (`closeTour`, the pages' shared close rule). It reads and writes
// only the window's current step and the four tour keys.
Rectangle {
    id: panel
    objectName: "onboardingInformPanel"

    // The three tours, each in the order of its steps.
    readonly property var tours: [
        [Onboarding.Vpn_Tab_To_Connect, Onboarding.Vpn_Connection_Status, Onboarding.Vpn_Location_Select,
         Onboarding.Wallet_Access, Onboarding.Notifications_And_Settings],
        [Onboarding.Storage_Space, Onboarding.Storage_Search, Onboarding.Storage_View_Options,
         Onboarding.Storage_Notification_and_Settings],
        [Onboarding.Wallet_Estimate_Balance, Onboarding.Wallet_Transaction_List, Onboarding.Wallet_Select]
    ]
    readonly property int currentStep: root.onboarding_current_page
    readonly property var _place: Tour.place(tours, currentStep)
    readonly property int index_page: _place ? _place.n : 0
    readonly property int count_steps: _place ? _place.m : 0
    readonly property int _implicitHeightInfo: content.implicitHeight

    // Title and description of each step, written again in a new language.
    readonly property var _texts: {
        void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
        const texts = {}
        texts[Onboarding.Vpn_Tab_To_Connect] = [qsTr("Tap to connect<br>securely to the VPN"),
                                                qsTr("Protect your data in one click")]
        texts[Onboarding.Vpn_Connection_Status] = [qsTr("Connection Status"),
                                                   qsTr("Check if you're securely connected or<br>not. Stay aware of your VPN protection")]
        texts[Onboarding.Vpn_Location_Select] = [qsTr("Location Select<br>& Connection Info"),
                                                 qsTr("To proceed, please select a location from the list of available options")]
        texts[Onboarding.Wallet_Access] = [qsTr("Wallet Access"),
                                           qsTr("Track your balance and earnings.<br>Everything you've mined in one place")]
        texts[Onboarding.Notifications_And_Settings] = [qsTr("Notifications & Settings"),
                                                        qsTr("Manage alerts and preferences here.<br>Set it once, enjoy forever.")]
        texts[Onboarding.Storage_Space] = [qsTr("Your remaining storage space<br>is shown here"), ""]
        texts[Onboarding.Storage_Search] = [qsTr("Search for files by name"), ""]
        texts[Onboarding.Storage_View_Options] = [qsTr("Tap and hold to view options"), ""]
        texts[Onboarding.Storage_Notification_and_Settings] = [qsTr("Notifications & Settings"),
                                                               qsTr("Manage alerts and preferences here.<br>Set it once, enjoy forever.")]
        texts[Onboarding.Wallet_Estimate_Balance] = [qsTr("Your estimated balance"),
                                                     qsTr("The value of crypto assets<br>changes dynamically")]
        texts[Onboarding.Wallet_Transaction_List] = [qsTr("Your recent transactions<br>appear here"), ""]
        texts[Onboarding.Wallet_Select] = [qsTr("Tap to create another wallet<br><br>"),
                                           qsTr("KELT Balances, Change active<br>wallet")]
        return texts
    }

    // The user pressed the close button, or "Next" on the last wallet step
    // handed the rest of the tours to the storage page.
    signal closeBoarding()

    function title() {
        const entry = _texts[currentStep]
        return entry ? entry[0] : ""
    }
    function description() {
        const entry = _texts[currentStep]
        return entry ? entry[1] : ""
    }

    function _write(change) {
        change.set.forEach(key => appSettings[key] = true)
        if (change.step !== null && change.step !== currentStep)
            root.onboarding_current_page = change.step
    }

    // The "Next" button.
    function next() {
        const change = Tour.next(tours, currentStep, appSettings)
        if (!change) {
            console.log("Onboarding: Next on step " + currentStep + ", which is in no tour; nothing changes")
            return
        }
        if (change.log !== "")
            console.log(change.log)
        _write(change)
        if (change.closeBoarding)
            panel.closeBoarding()
        if (Tour.allDone(appSettings) && !appSettings[Tour.allDoneKey])
            appSettings[Tour.allDoneKey] = true
    }

    // The pages' handler of closeBoarding: ends the tour of page "vpn",
    // "dfs" or "wallet" only (the wallet page also hides its dimming, which
    // follows its key).
    function closeTour(page) {
        const change = Tour.close(tours, page, appSettings)
        if (!change) {
            console.log("Onboarding: no tour of the page " + page)
            return
        }
        if (change.log !== "")
            console.log(change.log)
        _write(change)
    }

    function _styled(text) {
        return Tour.withBreaksOnly(Tour.withoutTrailingBreaks(text), Colors.richTextEscaped)
    }

    anchors.fill: parent
    implicitWidth: 340
    implicitHeight: content.implicitHeight + 32
    color: Colors.background
    radius: 8
    border.width: 1
    border.color: Colors.onboarding.border

    SquareButton {
        objectName: "onboardingCloseButton"
        anchors.top: parent.top
        anchors.right: parent.right
        width: 30
        height: 30
        size: 30
        icon: IcoMoon.close
        koef_icon_size: 1.0
        pressed_color: Colors.onboarding.close_button_pressed_color
        onClicked: {
            console.log("on_clicked")
            panel.closeBoarding()
        }
    }

    Column {
        id: content
        objectName: "onboardingContent"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 16
        width: 312

        Item {
            objectName: "titleRow"
            width: parent.width
            height: Math.max(36, titleText.implicitHeight)

            ManropeText {
                id: titleText
                objectName: "onboardingTitle"
                // Clear of the close button in the card's corner.
                width: parent.width - 22
                anchors.verticalCenter: parent.verticalCenter
                text: panel._styled(panel.title())
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                font.pixelSize: 16
                font.weight: 600
                color: Colors.onboarding.title
            }
        }

        ManropeText {
            objectName: "onboardingDescription"
            width: parent.width
            visible: panel.description() !== ""
            text: panel._styled(panel.description())
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            font.weight: 400
            color: Colors.onboarding.description
        }

        Item {
            width: parent.width
            height: 14
        }

        Rectangle {
            objectName: "onboardingRule"
            width: parent.width
            height: 1
            color: Colors.grape_gray_color
        }

        Item {
            objectName: "onboardingFooter"
            width: parent.width
            height: 46

            ManropeText {
                objectName: "onboardingStepLine"
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                height: 40
                visible: panel._place !== null
                text: {
                    void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
                    return qsTr("Step ") + panel.index_page + qsTr(" of ") + panel.count_steps
                }
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 14
                font.weight: 500
                color: Colors.onboarding.step_text
            }

            BlueButton {
                objectName: "onboardingNextButton"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 107
                height: 40
                filled: true
                // On a tour's last step the button ends the tour, and says so.
                text: {
                    void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
                    return Tour.isLast(panel.tours, panel.currentStep) ? qsTr("Done") : qsTr("Next")
                }
                onClicked: panel.next()
            }
        }
    }
}
