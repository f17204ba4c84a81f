import QtQuick
import QtQuick.Controls
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The main window's answer to every request to close it, and its boxes:
// the running-VPN question, the VPN's permission notice, the version box
// with its way to the download section, the exit confirmation and the
// battery prompt of the phone branch. The root controller is the recording
// mock: "closed" means the window let its close go through.
MainWindowCase {
    id: testCase
    name: "ClosePath"

    readonly property var connect: connectController
    readonly property string site: "https://mirelk.test/get"

    function init() {
        failOnWarning(/^(?!This plugin does not support raise\(\)).*/)
        tarvel.clear()
        ui.clear()
        connect.clear()
        connect.connectStatus = ConnectStatus.NotConnected
        tarvel.answerBatteryOptimized = false
        harness.clearOpenedUrls()
    }

    function box(id) { return harness.objectById(window, id) }

    function closeApps() { return tarvel.callsOf("closeApp").length }

    function opened(dialog) {
        tryCompare(dialog, "opened", true, 3000)
        waitForRendering(dialog.contentItem)
    }

    function press(dialog, name) {
        const button = Controls.find(dialog.footer, name) || Controls.find(dialog.contentItem, name)
        verify(button !== null, name)
        mouseClick(button)
    }

    // --- The close request ---------------------------------------------------------

    function test_closeRequest_data() {
        return [
            { tag: "tutorial up", tutorial: true, status: ConnectStatus.Connected, force: false,
              closed: false, closeApps: 0, quitDialog: false },
            { tag: "connected", status: ConnectStatus.Connected, force: false,
              closed: false, closeApps: 0, quitDialog: true },
            { tag: "connecting", status: ConnectStatus.InProcess, force: false,
              closed: true, closeApps: 1, quitDialog: false },
            { tag: "not connected", status: ConnectStatus.NotConnected, force: false,
              closed: true, closeApps: 1, quitDialog: false },
            { tag: "connected, forced", status: ConnectStatus.Connected, force: true,
              closed: true, closeApps: 1, quitDialog: false },
            { tag: "connected, by the controller's request", status: ConnectStatus.Connected, force: false,
              request: true, closed: false, closeApps: 0, quitDialog: true },
            { tag: "idle, by the controller's request", status: ConnectStatus.NotConnected, force: false,
              request: true, closed: true, closeApps: 1, quitDialog: false },
        ]
    }

    function test_closeRequest(data) {
        open(onboarded)
        connect.connectStatus = data.status
        window.forceClose = data.force
        if (data.tutorial)
            window.showVideoTutorialFor("vpn_page")
        if (data.request)
            tarvel.closeRequested()
        else
            window.close()
        compare(window.visible, !data.closed, "closed")
        compare(closeApps(), data.closeApps, "closeApp")
        compare(box("quitVpnBox").visible, data.quitDialog, "quit dialog")
        if (data.tutorial) {
            compare(window.tutorialVisible, false, "the tutorial goes")
            // The next close is an ordinary one.
            window.close()
            compare(box("quitVpnBox").visible, true)
        }
    }

    function test_quitDialogYesEndsTheApplicationOnce() {
        open(onboarded)
        connect.connectStatus = ConnectStatus.Connected
        window.close()
        const dialog = box("quitVpnBox")
        opened(dialog)
        mouseClick(Controls.find(dialog.contentItem, "yesButton"))
        tryCompare(dialog, "visible", false, 3000)
        compare(window.forceClose, true)
        compare(closeApps(), 1)
        // closeApp closes every window: that close is part of the quit.
        window.close()
        compare(window.visible, false)
        compare(closeApps(), 1, "one closeApp per quit")
        compare(box("quitVpnBox").visible, false)
    }

    function test_quitDialogNoKeepsTheWindowAndTheTunnel() {
        open(onboarded)
        connect.connectStatus = ConnectStatus.Connected
        window.close()
        const dialog = box("quitVpnBox")
        opened(dialog)
        mouseClick(Controls.find(dialog.contentItem, "noButton"))
        tryCompare(dialog, "visible", false, 3000)
        compare(window.visible, true)
        compare(window.forceClose, false)
        compare(closeApps(), 0)
        compare(connect.callsOf("disconnectVpnServer").length + connect.callsOf("stopVpnConnection").length, 0)
        // Asked again on the next close.
        window.close()
        compare(dialog.visible, true)
    }

    function test_settingsFlowThatForcesTheCloseSkipsTheQuestion() {
        open(onboarded)
        connect.connectStatus = ConnectStatus.Connected
        window.forceClose = true
        tarvel.closeApp()
        window.close()
        compare(window.visible, false)
        compare(box("quitVpnBox").visible, false)
    }

    // --- The VPN's permission notice -------------------------------------------------------

    function test_connectorCloseAppOffersOnlyToEnd() {
        open(onboarded)
        harness.captureMessages()
        connect.closeApp()
        const notice = box("messageFromVpnBox")
        opened(notice)
        verify(harness.capturedMessages().indexOf("onCloseApp") >= 0)
        compare(notice.title, "Mirelk")
        verify(notice.info_text.startsWith("Access to the required permissions was not granted.<br>"))
        verify(notice.info_text.endsWith("The application cannot continue and will be closed."))
        compare(Controls.find(notice.contentItem, "confirmBox"), null, "no check box")
        keyClick(Qt.Key_Escape)
        verify(harness.elapse(1000))
        compare(notice.visible, true, "Escape does not leave it")
        compare(closeApps(), 0)
        press(notice, "agreeButton")
        compare(closeApps(), 1)
        tryCompare(notice, "visible", false, 3000)
    }

    // --- Version refusals --------------------------------------------------------------------

    function test_updateRequiredShowsTheUpdatePage_data() {
        return [ { tag: "too old", type: 2 }, { tag: "too new", type: 3 } ]
    }

    function test_updateRequiredShowsTheUpdatePage(data) {
        open(onboarded)
        signIn()
        tarvel.wipeData(data.type, "<b>Update Required</b>", "text")
        compare(child("updater").visible, true)
        compare(container(), null, "the pages go under the update page")
        compare(box("messageDialog").visible, false, "no box")
        compare(closeApps(), 0)
    }

    function test_versionBox_data() {
        return [
            { tag: "OK with a download page", url: site, answer: "agreeButton",
              opened: [site + "#download"], log: "pressed OK wipe data." },
            { tag: "OK with a page that has a fragment", url: site + "#top", answer: "agreeButton",
              opened: [site + "#download"], log: "pressed OK wipe data." },
            { tag: "OK without a download page", url: "", answer: "agreeButton", opened: [],
              log: "pressed OK wipe data." },
            { tag: "OK with a page that is not https", url: "http://mirelk.test/get", answer: "agreeButton",
              opened: [], log: "pressed OK wipe data." },
            { tag: "Cancel", url: site, answer: "cancelButton", opened: [], log: "pressed cancel. close app." },
            { tag: "Escape", url: site, answer: "escape", opened: [], log: "pressed cancel. close app." },
        ]
    }

    function test_versionBox(data) {
        open(data.url === "" ? onboarded : { onboard_finished: true, "update/downloadPageUrl": data.url })
        tarvel.wipeData(1, "<b>Network incompatibility</b>", "Please download the updated client.")
        const dialog = box("messageDialog")
        opened(dialog)
        compare(dialog.title, "<b>Network incompatibility</b>")
        compare(dialog.info_text, "Please download the updated client.")
        compare(Controls.find(dialog.contentItem, "confirmBox"), null, "no check box")
        compare(child("updater").visible, false)
        harness.captureMessages()
        if (data.answer === "escape")
            keyClick(Qt.Key_Escape)
        else
            press(dialog, data.answer)
        tryCompare(window, "visible", false, 3000)
        compare(harness.openedUrls(), data.opened, "opened once at most")
        compare(closeApps(), 1)
        const messages = harness.capturedMessages()
        compare(messages.filter(line => line === data.log).length, 1, messages.join("\n"))
    }

    function test_versionBoxOpensOnceForManyRefusals() {
        open(onboarded)
        const dialog = box("messageDialog")
        const shows = Controls.spy(testCase, dialog, "aboutToShow")
        tarvel.wipeData(1, "first", "first text")
        opened(dialog)
        tarvel.wipeData(1, "second", "second text")
        tarvel.wipeData(1, "third", "third text")
        verify(harness.elapse(1000))
        compare(shows.count, 1)
        compare(dialog.title, "first")
        compare(dialog.info_text, "first text")
        compare(dialog.opened, true)
    }

    // --- Error notices after sign-in --------------------------------------------------------------

    function test_errorNoticeAfterSignInIsShownByTheWindow() {
        open(onboarded)
        const warning = box("warningMessageBox")
        tarvel.showMessageErrorBox("Import error", "shown by the login page")
        verify(harness.elapse(300))
        compare(warning.visible, false, "the login page shows its own")
        signIn()
        tarvel.showMessageErrorBox("Not enough free space",
                                   "Not enough free space on the disk of the data folder: 10 bytes needed, 2 bytes free")
        opened(warning)
        compare(warning.title, "Not enough free space")
        compare(warning.info_text,
                "Not enough free space on the disk of the data folder: 10 bytes needed, 2 bytes free")
        press(warning, "agreeButton")
        tryCompare(warning, "visible", false, 3000)
    }

    // --- The phone branch (built, inert on the desktop) -------------------------------------------

    function test_exitConfirmationOnThePhone() {
        harness.setWindowMember("platformOverride", "android")
        open(onboarded)
        window.close()
        compare(window.visible, true)
        const confirm = box("messageBox")
        opened(confirm)
        compare(confirm.info_text, "Are you sure you want to exit?")
        compare(closeApps(), 0)
        press(confirm, "agreeButton")
        compare(closeApps(), 1)
        window.close()
        compare(window.visible, false, "the quit's own close goes through")
        compare(closeApps(), 1)
    }

    function test_backGestureClosesTheWalletFlowFirst() {
        harness.setWindowMember("platformOverride", "android")
        open(onboarded)
        signIn()
        const flows = child("withdrawalLoader")
        flows.sourceComponent = Qt.createComponent("qrc:/UI/TarvelPage.qml")
        flows.visible = true
        window.close()
        compare(flows.visible, false)
        compare(box("messageBox").visible, false)
        compare(window.visible, true)
    }

    function test_batteryPrompt_data() {
        return [
            { tag: "desktop", platform: "", optimized: true, shown: false },
            { tag: "phone, optimised", platform: "android", optimized: true, shown: true },
            { tag: "phone, exempt", platform: "android", optimized: false, shown: false },
            { tag: "phone, declined before", platform: "android", optimized: true, declined: true, shown: false },
        ]
    }

    function test_batteryPrompt(data) {
        harness.setWindowMember("platformOverride", data.platform)
        tarvel.answerBatteryOptimized = data.optimized
        open({ onboard_finished: true, batteryPromptDeclined: data.declined === true })
        compare(window.batteryPromptDelayMs, 3000)
        const timer = harness.objectById(window, "batteryPromptTimer")
        compare(timer.running, data.platform === "android" && !data.declined)
        window.logined = true
        if (timer.running) {
            timer.stop()
            timer.triggered()
        }
        const prompt = box("batteryOptimizationBox")
        verify(harness.elapse(1000))
        compare(prompt.visible, data.shown)
    }

    function test_batteryPromptAnswers_data() {
        return [
            { tag: "Allow", answer: "agreeButton", tick: false, declined: false, exemption: 1 },
            { tag: "Allow, don't ask again", answer: "agreeButton", tick: true, declined: true, exemption: 1 },
            { tag: "Cancel", answer: "cancelButton", tick: false, declined: false, exemption: 0 },
            { tag: "Cancel, don't ask again", answer: "cancelButton", tick: true, declined: true, exemption: 0 },
        ]
    }

    function test_batteryPromptAnswers(data) {
        open(onboarded)
        const prompt = box("batteryOptimizationBox")
        prompt.open()
        opened(prompt)
        compare(prompt.title, "Keep the VPN running")
        compare(prompt.agree_text, "Allow")
        const tick = harness.objectById(window, "batteryDontAsk")
        compare(tick.checked, false, "starts unticked")
        compare(tick.text, "Don't ask again")
        if (data.tick)
            mouseClick(tick)
        compare(tick.checked, data.tick)
        press(prompt, data.answer)
        tryCompare(prompt, "visible", false, 3000)
        compare(window.appSettings.batteryPromptDeclined, data.declined)
        compare(tarvel.callsOf("requestBatteryExemption").length, data.exemption)
    }

    function test_warningBoxClosesOnAgree() {
        open(onboarded)
        const warning = box("warningMessageBox")
        compare(warning.nameCallFunction, "")
        warning.nameCallFunction = "deleteProfile"
        warning.title = "Warning"
        warning.info_text = "Text"
        warning.open()
        opened(warning)
        press(warning, "agreeButton")
        tryCompare(warning, "visible", false, 3000)
        compare(closeApps(), 0)
    }
}
