import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The update page on the client controller's mock: its own check (retried
// while the controller is missing, hourly while no newer version exists,
// never nested), the title with and without a version, the download with
// its progress and end, the link to the download page, the debug close
// button and the keyboard focus. Addresses the page opens are recorded by
// the harness's URL handler.
TestCase {
    id: testCase
    name: "Updater"
    when: windowShown
    visible: true
    width: 900
    height: 700

    readonly property string pageUrl: "https://downloads.mirelk.test/get?from=app"
    property var page: null
    property var realUi: null
    property bool debugModeBefore: false

    Item {
        id: host
        width: 900
        height: 700
        property int pressesBelow: 0
        MouseArea {
            anchors.fill: parent
            onPressed: host.pressesBelow++
        }
        TextInput {
            id: otherInput
            width: 100
            height: 20
        }
    }

    function initTestCase() {
        realUi = uiController
        debugModeBefore = UiSettings.debugMode
    }

    function init() {
        failOnWarning(/.*/)
        realUi.clear()
        realUi.checkUpdateAnswers = []
        realUi.answerCheckUpdate = ""
        realUi.answerDownloadUpdate = true
        realUi.holdCheckUpdate = false
        realUi.heldCheckUpdate = []
        tarvelController.clear()
        notificationToolTip.clear()
        etUtils.isRelease = true
        harness.clearOpenedUrls()
        harness.clearStoredSettings()
        host.pressesBelow = 0
    }

    function cleanup() {
        harness.useManualClock(false)
        if (page)
            page.destroy()
        page = null
        harness.setWindowMember("uiController", realUi)
        realUi.holdCheckUpdate = false
        realUi.heldCheckUpdate = []
        etUtils.isRelease = true
        UiSettings.debugMode = debugModeBefore
        harness.clearStoredSettings()
    }

    function make(properties) {
        const component = Qt.createComponent("qrc:/UI/Pages/Updater.qml")
        compare(component.status, Component.Ready, component.errorString())
        page = component.createObject(host, properties || {})
        verify(page)
        return page
    }

    function part(name) {
        return Controls.find(page, name)
    }

    function check() {
        return harness.objectById(page, "updateCheck")
    }

    function checks() {
        return realUi.callsOf("checkUpdate").length
    }

    // --- The check -------------------------------------------------------------------

    function test_intervalsAreTheDefaults() {
        make()
        compare(page.retryIntervalMs, 2000)
        compare(page.recheckIntervalMs, 3600000)
        compare(page.visible, false)
        compare(page.version, "")
    }

    function test_retriedEvery2sWhileTheControllerIsMissingThenTheFirstCheckDecides() {
        harness.setWindowMember("uiController", null)
        make()
        compare(page.visible, false)
        compare(check().running, true)
        tryCompare(check(), "repeat", true, 3000, "repeats while the controller is missing")
        compare(check().interval, 2000)
        page.retryIntervalMs = 100
        harness.useManualClock(true)
        harness.advanceClock(350)
        compare(page.visible, false)
        realUi.answerCheckUpdate = "0.6.0"
        harness.setWindowMember("uiController", realUi)
        compare(checks(), 0, "no check before the next retry")
        harness.advanceClock(100)
        compare(page.visible, true)
        compare(checks(), 1, "the first check after the controller exists decides")
        compare(page.version, "0.6.0")
        compare(check().running, false)
    }

    function test_noNewerVersionMeansTheNextCheckInAnHour() {
        harness.captureMessages()
        make()
        tryVerify(() => checks() === 1 && !page.checking, 3000, "checked at once and answered")
        const messages = harness.capturedMessages()
        harness.stopCapture()
        verify(messages.indexOf("[Version] Can update: false") >= 0, messages.join("\n"))
        compare(page.visible, false)
        compare(check().interval, 3600000)
        compare(check().repeat, true)
        compare(check().running, true)
        compare(check().triggeredOnStart, false, "the next check waits for the interval")
        compare(page.visible, false)
    }

    function test_oneCheckPerPeriod() {
        make({ recheckIntervalMs: 400 })
        tryVerify(() => checks() === 3, 5000)
        const times = realUi.callsOf("checkUpdate").map(call => call.time)
        // A period between checks, none at once after the first (the timer's
        // ticks may come a little early, never a period early).
        verify(times[1] - times[0] >= 300, times.join(", "))
        verify(times[2] - times[1] >= 300, times.join(", "))
    }

    function test_aNewerVersionShowsThePageWithABoldSecondLine() {
        realUi.answerCheckUpdate = "0.6.0"
        harness.captureMessages()
        make()
        tryCompare(page, "visible", true, 3000)
        const messages = harness.capturedMessages()
        harness.stopCapture()
        verify(messages.indexOf("[Version] Can update: true") >= 0, messages.join("\n"))
        compare(page.visible, true)
        compare(page.version, "0.6.0")
        compare(check().running, false, "no more checks in this run")
        const title = part("updaterTitle")
        compare(title.text, "Update required<br>to version <b>0.6.0</b>")
        compare(title.textFormat, Text.RichText)
        verify(title.height > 1.8 * title.font.pixelSize, "two lines")
    }

    function test_theServicesVersionTextIsEscaped() {
        realUi.answerCheckUpdate = "<img src=http://127.0.0.1:9/x.png>1.0&"
        make()
        tryCompare(page, "visible", true, 3000)
        compare(part("updaterTitle").text,
                "Update required<br>to version <b>&lt;img src=http://127.0.0.1:9/x.png&gt;1.0&amp;</b>")
    }

    function test_shownByTheWindowTheTitleIsOneLine() {
        make()
        tryVerify(() => checks() === 1, 3000)
        page.visible = true
        const title = part("updaterTitle")
        compare(title.text, "Update required")
        const oneLine = title.height
        verify(oneLine < 1.8 * title.font.pixelSize, "one line")
        // A later check that finds a version fills the second line in.
        realUi.answerCheckUpdate = "0.7.1"
        page.check()
        tryCompare(title, "text", "Update required<br>to version <b>0.7.1</b>", 3000)
        verify(title.height > 1.6 * oneLine)
        compare(check().running, false)
    }

    function test_checksNeverNestWhileOneWaitsForTheService() {
        harness.setWindowMember("uiController", null)
        make({ retryIntervalMs: 50 })
        realUi.holdCheckUpdate = true
        harness.setWindowMember("uiController", realUi)
        tryVerify(() => checks() === 1, 3000)
        // The page keeps running meanwhile: its timers and bindings go on.
        compare(page.checking, true)
        wait(300)
        compare(checks(), 1, "the 50 ms timer starts no check while one waits")
        compare(check().running, false)
        realUi.holdCheckUpdate = false
        compare(page.checking, false)
        compare(check().interval, 3600000)
        compare(check().running, true)
        // A stray answer, with no check waiting, changes nothing.
        realUi.updateChecked("0.9.0")
        compare(page.visible, false)
        compare(page.version, "")
    }

    // --- Download --------------------------------------------------------------------

    function shownPage(properties) {
        realUi.answerCheckUpdate = "0.6.0"
        make(properties)
        tryCompare(page, "visible", true, 3000)
        return page
    }

    function test_clickStartsTheDownloadWithAProgressBar() {
        shownPage()
        const button = part("updateNewVersionBtn")
        compare(button.text, "Update App")
        compare(part("progressBar").visible, false)
        mouseClick(button)
        compare(realUi.callsOf("downloadUpdate").length, 1)
        compare(button.text, "Downloading...")
        compare(button.enabled, false, "no second click while it downloads")
        compare(part("progressBar").visible, true)
    }

    function test_aDownloadThatDoesNotStart_data() {
        return [ { tag: "release build", release: true, text: "Error" },
                 { tag: "development build", release: false, text: "debug build" } ]
    }

    function test_aDownloadThatDoesNotStart(data) {
        etUtils.isRelease = data.release
        realUi.answerDownloadUpdate = false
        shownPage()
        const button = part("updateNewVersionBtn")
        mouseClick(button)
        compare(button.text, data.text)
        compare(button.enabled, true, "it may be tried again")
        compare(part("progressBar").visible, true)
        realUi.answerDownloadUpdate = true
        mouseClick(button)
        compare(realUi.callsOf("downloadUpdate").length, 2)
        compare(button.text, "Downloading...")
    }

    function test_progressSetsTheRangeFirst() {
        shownPage()
        mouseClick(part("updateNewVersionBtn"))
        const bar = part("progressBar")
        realUi.updaterDownloadProgress(500, 2000)
        compare(bar.to, 2000)
        compare(bar.value, 500, "not clamped to the range before")
        compare(bar.indeterminate, false)
        realUi.updaterDownloadProgress(1500, 2000)
        compare(bar.value, 1500)
        realUi.updaterDownloadProgress(1700, -1)
        compare(bar.indeterminate, true, "an unknown total shows a running bar")
        realUi.updaterDownloadProgress(1800, 4000)
        compare(bar.indeterminate, false)
        compare(bar.to, 4000)
        compare(bar.value, 1800)
    }

    function test_aFailedDownloadOpensTheDownloadPageAndQuits() {
        harness.setStoredSetting("update/downloadPageUrl", pageUrl)
        shownPage()
        mouseClick(part("updateNewVersionBtn"))
        realUi.updaterDownloadFinished(false)
        compare(part("updateNewVersionBtn").text, "Update app")
        compare(harness.openedUrls(), [pageUrl])
        compare(tarvelController.callsOf("closeApp").length, 1)
        compare(realUi.callsOf("installUpdate").length, 0)
    }

    function test_aFailedDownloadWithoutADownloadPageStays() {
        shownPage()
        const button = part("updateNewVersionBtn")
        mouseClick(button)
        realUi.updaterDownloadFinished(false)
        compare(harness.openedUrls(), [], "nothing to open")
        compare(tarvelController.callsOf("closeApp").length, 0, "the application does not quit")
        compare(page.visible, true)
        compare(button.enabled, true)
        compare(button.text, "Update app")
        const shown = notificationToolTip.lastCall("showMessage")
        verify(shown !== null)
        compare(shown.args[0], "Download failed")
        compare(shown.args[1], Tooltip.ErrorMessage)
    }

    function test_aFinishedDownloadStartsTheInstaller() {
        shownPage()
        mouseClick(part("updateNewVersionBtn"))
        realUi.updaterDownloadFinished(true)
        compare(realUi.callsOf("installUpdate").length, 1)
        compare(tarvelController.callsOf("closeApp").length, 0)
        compare(harness.openedUrls(), [])
        compare(part("updateNewVersionBtn").text, "Update app")
    }

    // --- The rest of the page -----------------------------------------------------------

    function test_downloadPageLink_data() {
        return [
            { tag: "none configured", stored: undefined, shown: false },
            { tag: "https", stored: pageUrl, shown: true, domain: "downloads.mirelk.test" },
            { tag: "plain http", stored: "http://downloads.mirelk.test/", shown: false },
            { tag: "not an address", stored: "downloads", shown: false },
        ]
    }

    function test_downloadPageLink(data) {
        if (data.stored !== undefined)
            harness.setStoredSetting("update/downloadPageUrl", data.stored)
        shownPage()
        const link = part("siteLink")
        compare(link.visible, data.shown)
        if (!data.shown)
            return
        compare(link.text, 'or download from <font color="#70cbff">' + data.domain + "</font>")
        compare(link.font.pixelSize, 13)
        // The click area reaches 16 px beyond the text.
        mouseClick(link, -10, -10)
        compare(harness.openedUrls(), [pageUrl])
    }

    function test_layout() {
        shownPage()
        const button = part("updateNewVersionBtn")
        compare(button.width, 170)
        compare(button.height, 60)
        compare(button.x, (page.width - 170) / 2)
        compare(button.y, (page.height - 60) / 2)
        const logo = part("updaterLogo")
        compare(logo.y, 150)
        compare(logo.height, 58)
        compare(logo.width, 87)
        const title = part("updaterTitle")
        compare(title.y + title.height, button.y - 20)
        const bar = part("progressBar")
        compare(bar.y, button.y + 60 + 60)
        compare(bar.width, page.width * 0.4)
        harness.setWindowMember("isMobile", true)
        compare(bar.width, page.width * 0.8)
        harness.setWindowMember("isMobile", false)
        compare(part("closeUpdaterButton").y, button.y + 60 + 100)
    }

    function test_pressesStayOnThePage() {
        shownPage()
        mousePress(page, 20, page.height - 20)
        mouseRelease(page, 20, page.height - 20)
        compare(host.pressesBelow, 0)
    }

    function test_debugCloseHidesThePageAndEnablesTheButton() {
        UiSettings.debugMode = true
        realUi.answerDownloadUpdate = false
        shownPage()
        const close = part("closeUpdaterButton")
        compare(close.visible, true)
        compare(close.text, "Close")
        const button = part("updateNewVersionBtn")
        button.enabled = false
        mouseClick(close)
        compare(page.visible, false)
        compare(button.enabled, true)
        compare(check().running, false, "a page that had shown itself checks no more")
        UiSettings.debugMode = false
        page.visible = true
        compare(close.visible, false, "no way back outside debug mode")
    }

    function test_theShownPageTakesTheFocus() {
        make()
        tryVerify(() => checks() === 1, 3000)
        otherInput.forceActiveFocus()
        verify(otherInput.activeFocus)
        page.visible = true
        verify(page.activeFocus, "key presses no longer reach what lies under it")
        verify(!otherInput.activeFocus)
    }
}
