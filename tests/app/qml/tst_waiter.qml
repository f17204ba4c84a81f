import QtQuick
import QtQuick.Controls
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The start-up waiter on the root controller's mock: gone at once when the
// storage is converted, else polling until it is; while it is up nothing
// below it takes a press. The main window's cases load the stand-in login
// page (MIRELK_QML_STAND_INS).
TestCase {
    id: testCase
    name: "Waiter"
    when: windowShown
    visible: true
    width: 800
    height: 600

    property var waiter: null
    property var window: null
    property var closing: null
    property var realTarvel: null

    Item {
        id: host
        width: 800
        height: 600
    }

    function initTestCase() {
        realTarvel = tarvelController
    }

    function init() {
        failOnWarning(/^(?!This plugin does not support raise\(\)).*/)
        realTarvel.clear()
        realTarvel.convertedAnswers = []
        realTarvel.answerConverted = true
    }

    function cleanup() {
        harness.useManualClock(false)
        if (window) {
            closing = window
            window = null
            closing.destroy()
            tryVerify(() => closing === null, 5000)
        }
        if (waiter)
            waiter.destroy()
        tryVerify(() => waiter === null, 5000)
        harness.setWindowMember("tarvelController", realTarvel)
        harness.setWindowMember("drawnCaptionHeight", undefined)
        harness.clearStoredSettings()
    }

    function make(properties) {
        const component = Qt.createComponent("qrc:/UI/Pages/Waiter.qml")
        compare(component.status, Component.Ready, component.errorString())
        waiter = component.createObject(host, properties || {})
        verify(waiter)
        return waiter
    }

    function polls() { return realTarvel.callsOf("isConverted").length }

    function test_convertedAtCreationGoesAtOnce() {
        make()
        // Before any event is handled, so before any frame is drawn.
        compare(waiter.visible, false)
        compare(polls(), 1)
        tryVerify(() => waiter === null, 5000, "destroyed")
        harness.useManualClock(true)
        verify(harness.advanceClock(2000))
        compare(polls(), 1, "no poll after it went")
    }

    // On the manual clock: a poll as it is made, the timer's own first poll
    // at once, then one per interval.
    function test_pollsUntilConverted() {
        harness.useManualClock(true)
        realTarvel.convertedAnswers = [false, false, false]
        make({ pollIntervalMs: 200 })
        verify(waiter.visible)
        verify(Controls.find(waiter, "waiterBusy").running)
        compare(polls(), 1, "one poll as it is made")
        verify(harness.advanceClock(0))
        compare(polls(), 2, "the timer's own first poll comes at once")
        verify(harness.advanceClock(199))
        compare(polls(), 2, "none before the interval")
        verify(harness.advanceClock(1))
        compare(polls(), 3)
        verify(harness.advanceClock(199))
        compare(polls(), 3)
        verify(harness.advanceClock(1))
        compare(polls(), 4, "converted at the 4th poll")
        verify(waiter === null || !waiter.visible, "gone at once")
        verify(harness.advanceClock(2000))
        compare(polls(), 4, "no poll after it")
        tryVerify(() => waiter === null, 5000, "destroyed")
    }

    // With a minute between polls, the wait ends within seconds only because
    // the first poll comes at once.
    function test_firstPollAtOnce() {
        realTarvel.convertedAnswers = [false]
        make({ pollIntervalMs: 60000 })
        verify(waiter.visible)
        tryVerify(() => waiter === null, 5000)
        compare(polls(), 2)
    }

    function test_staysWhileNotConverted() {
        realTarvel.answerConverted = false
        harness.useManualClock(true)
        make({ pollIntervalMs: 20 })
        verify(harness.advanceClock(405))
        verify(waiter !== null && waiter.visible)
        compare(polls(), 22, "one as it is made, the timer's first at once and one every 20 ms")
        verify(Controls.find(waiter, "waiterBusy").running)
        verify(Controls.find(waiter, "waiterLabel").visible, "the label says what it waits for")
        realTarvel.answerConverted = true
        verify(harness.advanceClock(14))
        compare(polls(), 22)
        verify(harness.advanceClock(1))
        compare(polls(), 23)
        verify(waiter === null || !waiter.visible, "gone at once")
        tryVerify(() => waiter === null, 5000)
    }

    function test_layout() {
        realTarvel.answerConverted = false
        harness.setWindowMember("drawnCaptionHeight", 32)
        make()
        compare(waiter.pollIntervalMs, 200)
        compare(waiter.activeAnimation, true)
        verify(waiter.visible)
        compare(waiter.color, Colors.background)
        compare(waiter.anchors.topMargin, -32, "up under the caption drawn in the client area")
        const logo = Controls.find(waiter, "waiterLogo")
        compare(String(logo.source), Colors.modern_logo)
        compare(logo.height, 58)
        compare(logo.width, 87)
        verify(logo.antialiasing)
        // Centred, to the pixel.
        const centre = logo.mapToItem(waiter, logo.width / 2, logo.height / 2)
        fuzzyCompare(centre.x, waiter.width / 2, 1)
        fuzzyCompare(centre.y, waiter.height / 2, 1)
        const busy = Controls.find(waiter, "waiterBusy")
        compare(busy.y, logo.y + logo.height + 60)
        fuzzyCompare(busy.x + busy.width / 2, waiter.width / 2, 1)
        const label = Controls.find(waiter, "waiterLabel")
        compare(label.y, busy.y + busy.height + 20)
        compare(label.font.pixelSize, 16)
        compare(label.font.weight, 600)
        compare(label.color, Colors.def_color_text)
        compare(harness.objectById(Controls.find(waiter, "mesh"), "driftX").running, true, "the glow drifts")
    }

    function test_noRootControllerNothingToWaitFor() {
        harness.setWindowMember("tarvelController", null)
        make()
        compare(waiter.visible, false)
        tryVerify(() => waiter === null, 5000)
    }

    // --- In the main window ---------------------------------------------------

    function openMain() {
        const component = Qt.createComponent("qrc:/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window)
        return window
    }

    function test_mainWindowConvertedAtStart() {
        openMain()
        const inWindow = Controls.find(window.contentItem, "waiter")
        verify(inWindow === null || !inWindow.visible, "hidden before the first frame")
        tryVerify(() => Controls.find(window.contentItem, "waiter") === null, 5000)
    }

    function test_mainWindowBlocksInputWhileUp() {
        realTarvel.answerConverted = false
        openMain()
        tryVerify(() => window.visible, 5000)
        const inWindow = Controls.find(window.contentItem, "waiter")
        verify(inWindow && inWindow.visible)
        compare(inWindow.anchors.topMargin, window.contentTopInset)
        const login = Controls.find(window.contentItem, "loginPage")
        compare(login.objectName, "loginPage")
        verify(Controls.find(login, "pageName").text.indexOf("stand-in") >= 0, "the test's login page")
        const drag = Controls.find(window.contentItem, "windowDragArea")
        for (const button of [Qt.LeftButton, Qt.RightButton]) {
            mousePress(login, 200, 200, button)
            compare(login.presses, 0)
            compare(drag.pressed, false, "no window move")
            mouseRelease(login, 200, 200, button)
        }
        mouseDrag(login, 100, 100, 150, 80)
        compare(login.presses, 0)
        compare(drag.pressed, false)

        // Once converted, the waiter goes and presses reach the page.
        realTarvel.answerConverted = true
        tryVerify(() => Controls.find(window.contentItem, "waiter") === null, 5000)
        mouseClick(login, 200, 200)
        compare(login.presses, 1)
    }
}
