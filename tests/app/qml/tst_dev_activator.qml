import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The hidden tap sequences: the step rule, the two sequences tapped in time
// and with a pause, the attribution sequence dropping developer progress, and
// taps kept from the text below. Times run on the manual clock.
TestCase {
    id: testCase
    name: "DevActivator"
    when: windowShown
    visible: true
    width: 400
    height: 200

    property var activator: null
    property bool debugModeBefore: false

    Item {
        id: host
        width: 200
        height: 40
        property int textClicks: 0
        Text {
            id: below
            anchors.fill: parent
            text: "Welcome back"
            MouseArea {
                anchors.fill: parent
                onClicked: host.textClicks++
            }
        }
    }

    function initTestCase() {
        debugModeBefore = UiSettings.debugMode
    }

    function init() {
        failOnWarning(/.*/)
        UiSettings.debugMode = false
        host.textClicks = 0
        root.clear()
        activator = createTemporaryObject(Controls.component("DevActivator"), host, { width: 200, height: 40 })
        verify(activator !== null)
        activator.anchors.fill = host
        harness.useManualClock(true)
    }

    function cleanup() {
        harness.useManualClock(false)
        UiSettings.debugMode = debugModeBefore
    }

    function tapAll(symbols, pauseMs) {
        for (const symbol of symbols) {
            mouseClick(activator, symbol === "L" ? 50 : 150, 20)
            harness.advanceClock(pauseMs)
        }
    }

    function test_advance_data() {
        return [
            { tag: "match steps on", sequence: "RLRLLL", position: 2, half: "R", expected: 3 },
            { tag: "wrong tap equal to the first symbol restarts at one", sequence: "RLRLLL", position: 3, half: "R", expected: 1 },
            { tag: "wrong tap of the other symbol falls to zero", sequence: "RLRLLL", position: 0, half: "L", expected: 0 },
            { tag: "developer first step", sequence: "LLRLLLRL", position: 0, half: "L", expected: 1 },
            { tag: "developer wrong R after two L", sequence: "LLRLLLRL", position: 2, half: "L", expected: 1 },
            { tag: "developer wrong R at the start", sequence: "LLRLLLRL", position: 1, half: "R", expected: 0 },
            { tag: "no longer overlap is sought", sequence: "LLRLLLRL", position: 6, half: "L", expected: 1 },
        ]
    }

    function test_advance(data) {
        compare(activator.advance(data.sequence, data.position, data.half), data.expected)
    }

    function test_sequences_data() {
        return [
            { tag: "developer in time toggles debug mode", taps: "LLRLLLRL", pause: 900, debug: true, matched: 0 },
            { tag: "developer with a pause over a second does nothing", taps: "LLRLLLRL", pause: 1001, debug: false, matched: 0 },
            { tag: "attribution in time announces once", taps: "RLRLLL", pause: 900, debug: false, matched: 1 },
            { tag: "attribution with a pause over a second does nothing", taps: "RLRLLL", pause: 1100, debug: false, matched: 0 },
        ]
    }

    function test_sequences(data) {
        const matched = Controls.spy(testCase, activator, "adPatternMatched")
        tapAll(data.taps, data.pause)
        compare(UiSettings.debugMode, data.debug)
        compare(matched.count, data.matched)
        if (data.matched || data.debug || data.pause > 1000) {
            compare(activator.adPos, 0)
            compare(activator.devPos, 0)
        }
        compare(root.callsOf("reverseDevMode").length, data.debug ? 1 : 0)
    }

    function test_developerSequenceTwiceTogglesBack() {
        tapAll("LLRLLLRL", 100)
        verify(UiSettings.debugMode)
        tapAll("LLRLLLRL", 100)
        verify(!UiSettings.debugMode)
    }

    function test_pauseResetsBothPositions() {
        tapAll("LL", 100)
        compare(activator.devPos, 2)
        harness.advanceClock(1000)
        compare(activator.devPos, 0)
        compare(activator.adPos, 0)
    }

    function test_attributionDropsDeveloperProgress() {
        // "RLRLL" has taken the developer sequence to 2 (its last "LL"); the
        // last "L" of the attribution sequence resets both.
        tapAll("RLRLL", 100)
        verify(activator.devPos > 0)
        tapAll("L", 100)
        compare(activator.adPos, 0)
        compare(activator.devPos, 0)
        tapAll("RL", 100)
        compare(activator.devPos, 1)
    }

    function test_quickTapsOnOneSpotCountTwice() {
        mouseDoubleClickSequence(activator, 50, 20)
        compare(activator.devPos, 2)
        mouseClick(activator, 150, 20)
        compare(activator.devPos, 3)
        mouseDoubleClickSequence(activator, 50, 20)
        compare(activator.devPos, 5)
    }

    function test_tapsStayOffTheTextBelow() {
        tapAll("LRLR", 100)
        compare(host.textClicks, 0)
    }
}
