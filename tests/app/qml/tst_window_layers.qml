import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The layers of the main window: the order in which they cover one another,
// the wallet flows' place and their end with the pages, the full-screen QR
// code and the window's visibility around it, and the floating bug-report
// button with its capture (never of a view holding a secret).
MainWindowCase {
    id: testCase
    name: "WindowLayers"

    function init() {
        failOnWarning(/^(?!This plugin does not support raise\(\)).*/)
        tarvel.clear()
        ui.clear()
        tarvel.answerConverted = true
        tarvel.convertedAnswers = []
    }

    function box(id) { return harness.objectById(window, id) }
    function topAt(point) {
        const item = window.contentItem.childAt(point.x, point.y)
        return item ? item.objectName : ""
    }
    function centreOf(item) {
        const p = item.mapToItem(window.contentItem, item.width / 2, item.height / 2)
        return Qt.point(Math.round(p.x), Math.round(p.y))
    }
    // Two pictures of the program for the code (the QR provider is not
    // installed here).
    readonly property string codeA: "qrc:/images/UI/Images/tarvel_logo.png"
    readonly property string codeB: "qrc:/UI/Images/bg.svg"

    function flowComponent() {
        return Qt.createComponent("qrc:/UI/TarvelPage.qml")
    }

    // --- Order ---------------------------------------------------------------------------

    function test_layersCoverOneAnotherInOrder() {
        // The waiter stays: the storage never reports itself converted.
        tarvel.answerConverted = false
        harness.clearStoredSettings()
        harness.setStoredSetting("onboard_finished", true)
        harness.setStoredSetting("bugReportEnabled", true)
        window = Qt.createComponent("qrc:/Main.qml").createObject(null)
        verify(window !== null)
        resize(1000)
        window.showVideoTutorialFor("vpn_page")
        for (const name of ["updater", "logPageLayer", "logExportPageLayer"])
            child(name).visible = true
        window.showQrFullscreen(codeA, "address", "1")
        verify(child("waiter") !== null)

        // Peeled from the top at a point of the content away from the
        // banner and the button; the pages come once the login and update
        // pages are gone.
        const point = Qt.point(600, 400)
        const peel = [
            { top: "qrFullscreenLoader", hide: () => child("qrFullscreenLoader").item.close() },
            { top: "waiter", hide: () => child("waiter").visible = false },
            // A page made when it first shows covers as its layer does, and
            // hiding the page hides the layer.
            { top: "logExportPageLayer", hide: () => child("logExportPage").visible = false },
            { top: "logPageLayer", hide: () => child("logPage").visible = false },
            { top: "updater", hide: () => child("updater").visible = false },
            { top: "loginPage", hide: () => child("loginPage").visible = false },
            { top: "videoTutorialLayer", hide: () => child("videoTutorialBox").visible = false },
            { top: "pageContainerLoader", hide: () => child("pageContainerLoader").visible = false },
            { top: "windowDragArea", hide: () => {} },
        ]
        for (const layer of peel) {
            compare(topAt(point), layer.top)
            layer.hide()
        }

        // The wallet flows lie over the pages and under the tutorial.
        child("pageContainerLoader").visible = true
        const flows = child("withdrawalLoader")
        flows.sourceComponent = flowComponent()
        flows.visible = true
        window.showVideoTutorialFor("vpn_page")
        const inFlows = centreOf(flows)
        compare(topAt(inFlows), "videoTutorialLayer")
        child("videoTutorialBox").visible = false
        compare(topAt(inFlows), "withdrawalLoader")
        flows.visible = false
        compare(topAt(inFlows), "pageContainerLoader")

        // The banner lies over the pages, under the waiter; the button over all.
        const banner = child("notificationToolTip")
        banner.showMessage("Copied", Tooltip.CopiedAddress)
        child("waiter").visible = true
        window.showQrFullscreen(codeA, "address", "1")
        const button = child("bugReportButton")
        compare(topAt(centreOf(button)), "bugReportButton", "the button over the QR code")
        child("qrFullscreenLoader").item.close()
        compare(topAt(centreOf(button)), "bugReportButton", "the button over the waiter")
        const besideButton = Qt.point(banner.x + 20, banner.y + banner.height / 2)
        compare(topAt(besideButton), "waiter", "the waiter over the banner")
        child("waiter").visible = false
        compare(topAt(besideButton), "notificationToolTip", "the banner over the pages")
    }

    // --- Wallet flows ------------------------------------------------------------------------

    function test_walletFlowsPlace_data() {
        return [ { tag: "wide", width: 1000 }, { tag: "wide, minimal", width: 450 }, { tag: "narrow", width: 440 } ]
    }

    function test_walletFlowsPlace(data) {
        open(onboarded, data.width)
        const pages = signIn()
        const flows = child("withdrawalLoader")
        flows.sourceComponent = flowComponent()
        flows.visible = true
        const content = window.contentItem
        if (data.width >= 450) {
            const menu = pages.menu_selector
            verify(menu.width > 0)
            compare(flows.x, menu.width + 36)
            compare(flows.y, 16 + window.contentTopInset)
            compare(content.width - (flows.x + flows.width), 16)
            compare(content.height - (flows.y + flows.height), 16)
        } else {
            compare(flows.x, 0)
            compare(flows.y, window.contentTopInset)
            compare(flows.width, content.width)
            compare(flows.height, content.height - window.contentTopInset)
        }
    }

    function test_walletFlowGoesWithThePages_data() {
        return [ { tag: "sign-out" }, { tag: "update page" } ]
    }

    function test_walletFlowGoesWithThePages(data) {
        open(onboarded)
        signIn()
        const flows = child("withdrawalLoader")
        flows.sourceComponent = flowComponent()
        flows.visible = true
        verify(flows.item !== null)
        if (data.tag === "sign-out")
            signOut()
        else
            child("updater").visible = true
        compare(container(), null)
        compare(flows.visible, false)
        compare(flows.item, null, "the flow is released")
        // Back on the pages: nothing of the last flow comes back.
        child("loginPage").visible = false
        child("updater").visible = false
        verify(container() !== null)
        compare(flows.visible, false)
        compare(flows.item, null)
    }

    // --- Full-screen QR code -------------------------------------------------------------------

    function showState(state) {
        if (state === Window.Maximized)
            window.showMaximized()
        else if (state === Window.FullScreen)
            window.showFullScreen()
        else
            window.showNormal()
        tryCompare(window, "visibility", state, 5000)
    }

    function test_qrFullscreen_data() {
        return [
            { tag: "from maximised", from: Window.Maximized, after: Window.Maximized },
            { tag: "from windowed", from: Window.Windowed, after: Window.Windowed },
            { tag: "from full screen", from: Window.FullScreen, after: Window.FullScreen },
            { tag: "left by the user meanwhile", from: Window.Maximized, leave: Window.Windowed, after: Window.Windowed },
        ]
    }

    function test_qrFullscreen(data) {
        open(onboarded)
        signIn()
        showState(data.from)
        const loader = child("qrFullscreenLoader")
        compare(loader.active, false, "made only when asked")
        let calls = []
        window.showQrFullscreen(codeA, "0xabc", "2.5", () => {
            calls.push({ active: loader.active, open: window.qrFullscreenOpen, visibility: window.visibility })
        })
        const overlay = loader.item
        verify(overlay !== null)
        compare(overlay.visible, true)
        compare(overlay.source, codeA)
        compare(overlay.address, "0xabc")
        compare(overlay.amount, "2.5")
        compare(window.qrFullscreenOpen, true)
        compare(screenBrightness.presenting, true)
        tryCompare(window, "visibility", Window.FullScreen, 5000)
        compare(window.qrPreviousVisibility, data.from)
        if (data.leave !== undefined)
            showState(data.leave)
        keyClick(Qt.Key_Escape)
        tryCompare(window, "qrFullscreenOpen", false, 3000)
        compare(calls.length, 1, "the callback once")
        compare(calls[0].active, false, "after the overlay is gone")
        compare(calls[0].open, false)
        compare(loader.item, null)
        compare(screenBrightness.presenting, false)
        tryCompare(window, "visibility", data.after, 5000)
        wait(100)
        compare(window.visibility, data.after)
        compare(calls.length, 1)
    }

    function test_qrFullscreenAskedAgainWhileUp() {
        open(onboarded)
        signIn()
        showState(Window.Maximized)
        let first = 0
        let second = 0
        window.showQrFullscreen(codeA, "first", "", () => ++first)
        tryCompare(window, "visibility", Window.FullScreen, 5000)
        const overlay = child("qrFullscreenLoader").item
        window.showQrFullscreen(codeB, "second", "3", () => ++second)
        compare(child("qrFullscreenLoader").item, overlay, "the same overlay")
        compare(overlay.source, codeB, "the new code shown")
        compare(overlay.address, "second")
        compare(overlay.amount, "3")
        compare(window.qrPreviousVisibility, Window.Maximized, "the visibility to return to kept")
        keyClick(Qt.Key_Escape)
        tryCompare(window, "visibility", Window.Maximized, 5000)
        compare(first, 1, "the first caller's callback runs")
        compare(second, 0)
    }

    function test_qrFullscreenWithoutCallback() {
        open(onboarded)
        window.showQrFullscreen(codeA, "addr")
        compare(child("qrFullscreenLoader").item.amount, "")
        child("qrFullscreenLoader").item.close()
        compare(child("qrFullscreenLoader").active, false)
        compare(window.qrFullscreenOnClosed, null)
    }

    // --- Bug report ------------------------------------------------------------------------------

    function test_bugReportButtonForm() {
        open({ onboard_finished: true, bugReportEnabled: false })
        const button = child("bugReportButton")
        compare(button.visible, false, "off by default")
        window.appSettings.bugReportEnabled = true
        compare(button.visible, true)
        compare(button.width, 56)
        compare(button.height, 56)
        compare(button.y, 6)
        compare(button.x, Math.round((window.contentItem.width - 56) / 2))
        compare(button.z, 9999)
        compare(button.text, "\u{1F41B}")
        compare(button.font.pixelSize, 22)
        compare(button.background.radius, 28)
        compare(button.background.color, Colors.mobile_notification_settings_box)
        compare(button.background.border.width, 1)
        compare(button.background.border.color, Colors.menu_selector.border_color)
        compare(child("qrFullscreenLoader").z, 9500)
    }

    // While reports are off, the dialog is made at the first report; once
    // they are on, in the background, so that the button finds it made.
    function test_theReportIsMadeWhenFirstNeeded() {
        open(onboarded)
        wait(200)
        compare(child("trackerDialogLoader").item, null, "nothing made while reports are off")
        window.appSettings.bugReportEnabled = true
        tryVerify(() => child("trackerDialogLoader").item !== null, 5000, "made in the background")
        compare(child("trackerDialogLoader").item.opened, false)
    }

    function test_captureTarget() {
        open(onboarded)
        compare(child("trackerDialogLoader").item, null, "the report is made at its first capture")
        compare(window.bugReportTarget.objectName, "loginPage")
        window.captureBugReport()
        const dialog = child("trackerDialogLoader").item
        verify(dialog !== null)
        compare(dialog.captureTarget.objectName, "loginPage")
        tryCompare(dialog, "opened", true, 5000)
        dialog.close()
        child("loginPage").visible = false
        child("updater").visible = true
        compare(dialog.captureTarget.objectName, "updater")
        child("updater").visible = false
        compare(dialog.captureTarget.objectName, "pageContainerLoader")
    }

    function test_captureHidesTheButtonAndOpensWithThePicture_data() {
        return [ { tag: "login page", page: "loginPage" }, { tag: "update page", page: "updater" },
                 { tag: "pages", page: "pageContainerLoader" } ]
    }

    function test_captureHidesTheButtonAndOpensWithThePicture(data) {
        open({ onboard_finished: true, bugReportEnabled: true })
        if (data.page !== "loginPage")
            signIn()
        if (data.page === "updater")
            child("updater").visible = true
        const button = child("bugReportButton")
        waitForRendering(window.contentItem)
        mouseClick(button)
        const dialog = child("trackerDialogLoader").item
        verify(dialog !== null)
        compare(dialog.captureDelayMs, 100)
        compare(dialog.captureTarget.objectName, data.page)
        compare(dialog.capturing, true)
        compare(button.visible, false, "hidden while the picture is taken")
        tryCompare(dialog, "opened", true, 5000)
        compare(dialog.capturing, false)
        verify(String(dialog.picture) !== "", "opened with the picture")
        compare(button.visible, true)
    }

    function test_noCaptureWhileASecretIsOnScreen() {
        open({ onboard_finished: true, bugReportEnabled: true })
        signIn()
        const button = child("bugReportButton")
        const banner = child("notificationToolTip")
        const secret = Qt.createQmlObject("import QtQuick; Item { visible: false }", window.contentItem)
        window.registerSecretView(secret)
        compare(button.visible, true)
        secret.visible = true
        compare(window.secretOnScreen, true)
        compare(button.visible, false, "no button while a secret shows")
        compare(window.bugReportTarget, null, "nothing to capture")
        compare(banner.visible, true, "the banner says why")
        compare(banner.message, window.secretPausesBugReport)
        // Pressed by other means meanwhile: still nothing captured.
        window.captureBugReport()
        const made = child("trackerDialogLoader").item
        verify(!made || (!made.capturing && !made.opened), "nothing captured")
        secret.visible = false
        compare(button.visible, true)
        secret.destroy()
    }

    function test_secretAppearingDuringTheCaptureLeavesThePictureOut() {
        open({ onboard_finished: true, bugReportEnabled: true })
        signIn()
        const secret = Qt.createQmlObject("import QtQuick; Item { visible: false }", window.contentItem)
        window.registerSecretView(secret)
        mouseClick(child("bugReportButton"))
        // The picture waits for its delay; no event is handled before the
        // secret shows.
        const dialog = child("trackerDialogLoader").item
        compare(dialog.capturing, true)
        secret.visible = true
        tryCompare(dialog, "opened", true, 5000)
        compare(String(dialog.picture), "", "no picture of the secret")
        secret.destroy()
    }

    function test_exportFormsCountAsSecrets_data() {
        return [
            { tag: "words, narrow", width: 440, type: 1, secret: true },
            { tag: "seed, narrow", width: 440, type: 2, secret: true },
            { tag: "file, narrow", width: 440, type: 0, secret: false },
            { tag: "words, wide", width: 1000, type: 1, secret: true },
        ]
    }

    function test_exportFormsCountAsSecrets(data) {
        open({ onboard_finished: true, bugReportEnabled: true }, data.width)
        const pages = signIn()
        const dialog = harness.objectById(pages.menu_selector, "exportDialog")
        const sheet = harness.objectById(pages.menu_selector, "exportMobileDialog")
        dialog.type = data.type
        if (data.width < 450)
            sheet.visible = true
        else
            dialog.show()
        tryCompare(window, "secretOnScreen", data.secret, 3000)
        compare(child("bugReportButton").visible, !data.secret)
        if (data.width < 450)
            sheet.visible = false
        else
            dialog.close()
        tryCompare(window, "secretOnScreen", false, 3000)
        compare(child("bugReportButton").visible, true)
    }
}
