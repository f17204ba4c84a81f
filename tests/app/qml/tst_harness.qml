import QtQuick
import QtTest
import Mirelk 1.0

// The harness itself: the mocks record what they are asked, the window
// members can be changed, the country model is a real list model.
TestCase {
    name: "Harness"

    Text {
        id: reader
        text: isMobile ? "mobile" : "desktop"
    }

    Timer {
        id: clockTimer
        property int fired: 0
        interval: 1000
        repeat: true
        onTriggered: ++fired
    }

    // Runs alone: no animation beside it keeps the animation system awake.
    // A handler may take real time, as on a loaded machine, or start the
    // timer again.
    Timer {
        id: loneTimer
        property int fired: 0
        property int busyMs: 0
        property int restarts: 0
        property bool startsLater: false
        onTriggered: {
            ++fired
            if (startsLater)
                Qt.callLater(() => laterTimer.start())
            for (const until = Date.now() + busyMs; Date.now() < until;) {}
            if (restarts > 0) {
                --restarts
                restart()
            }
        }
    }

    Timer {
        id: laterTimer
        property int fired: 0
        interval: 50
        onTriggered: ++fired
    }

    Rectangle {
        id: clockRect
        width: 10
        height: 10
        NumberAnimation {
            id: clockAnimation
            target: clockRect
            property: "x"
            from: 0
            to: 100
            duration: 1000
        }
    }

    function cleanup() {
        harness.useManualClock(false)
        clockTimer.stop()
        clockAnimation.stop()
        loneTimer.stop()
        loneTimer.startsLater = false
        laterTimer.stop()
        laterTimer.fired = 0
        harness.setWindowMember("isMobile", false)
        for (const mock of [tarvelController, connectController, etUtils, uiController, appSettings, root])
            mock.clear()
        harness.countryModel().clear()
    }

    function test_callsAreRecordedWithArgumentsAndTime() {
        const before = Date.now()
        tarvelController.logEvent2("vpn_button_click", "VPN Button Click", { source: "popup" })
        connectController.selectConnectCountry("Mexico")
        const calls = tarvelController.callsOf("logEvent2")
        compare(calls.length, 1)
        compare(calls[0].args[0], "vpn_button_click")
        compare(calls[0].args[1], "VPN Button Click")
        compare(calls[0].args[2].source, "popup")
        verify(calls[0].time >= before && calls[0].time <= Date.now())
        compare(connectController.lastCall("selectConnectCountry").args, ["Mexico"])
        compare(tarvelController.callsOf("setFilterLists").length, 0)
    }

    function test_mocksAnswer() {
        compare(etUtils.isRelease, true)
        compare(etUtils.vibrate(), false)
        compare(etUtils.lastCall("vibrate").args, [400])
        connectController.answerStopVpnConnection = false
        compare(connectController.stopVpnConnection(), false)
        connectController.answerStopVpnConnection = true
        uiController.sendVpnsRequest()
        compare(uiController.callsOf("sendVpnsRequest").length, 1)
        appSettings.pushFilterLists()
        compare(appSettings.callsOf("pushFilterLists").length, 1)
        compare(appSettings.isDarkTheme, true)
        compare(ConnectStatus.Connected, 2)
    }

    function test_countryModel() {
        const model = harness.countryModel()
        verify(connectController.countryModel === model)
        model.append({ nameCountry: "Mexico", count: 2, type: 0 })
        compare(model.count, 1)
        compare(connectController.getCountryByIndex(0), "Mexico")
        compare(connectController.getCountByIndex(0), 2)
        compare(connectController.getCountryByIndex(5), "")
    }

    // As the controller's model announces a country: appended, then the
    // busy signal; no reset.
    function test_countryModelAnnouncesAsTheControllersDoes() {
        const model = harness.countryModel()
        model.append({ nameCountry: "Mexico", count: 2, type: 2 })
        const events = []
        const busy = () => events.push("busy " + model.count)
        const reset = () => events.push("reset " + model.count)
        const inserted = () => events.push("inserted " + model.count)
        model.runBusyIndicator.connect(busy)
        model.modelReset.connect(reset)
        model.rowsInserted.connect(inserted)
        model.announce("Chile", 3)
        model.runBusyIndicator.disconnect(busy)
        model.modelReset.disconnect(reset)
        model.rowsInserted.disconnect(inserted)
        compare(events, ["inserted 2", "busy 2"])
        compare(model.get(1).nameCountry, "Chile")
        compare(model.get(1).count, 3)
    }

    function test_windowMembers() {
        compare(root.width, 1000)
        compare(isDesktop, true)
        compare(canScanQr, false)
        compare(reader.text, "desktop")
        harness.setWindowMember("isMobile", true)
        compare(reader.text, "mobile", "bindings follow a changed member")
        notificationToolTip.showMessage("hello")
        compare(notificationToolTip.lastCall("showMessage").args[0], "hello")
        root.showVideoTutorialFor("vpn_page")
        compare(root.lastCall("showVideoTutorialFor").args, ["vpn_page"])
        compare(loader_Item.item, null)
        verify(vpnFilterCatalog.ads.light !== undefined)
    }

    // On the manual clock a Timer and an animation move with the steps given
    // and not otherwise; off, they run on real time again.
    function test_manualClockDrivesTimersAndAnimations() {
        harness.useManualClock(true)
        verify(harness.manualClock())
        clockTimer.fired = 0
        clockTimer.start()
        clockAnimation.start()
        wait(300)
        compare(clockTimer.fired, 0, "real time does not move it")
        compare(clockRect.x, 0)
        harness.advanceClock(500)
        compare(clockTimer.fired, 0)
        verify(clockRect.x > 40 && clockRect.x < 60, "half way: " + clockRect.x)
        harness.advanceClock(520)
        compare(clockTimer.fired, 1)
        compare(clockRect.x, 100)
        verify(!clockAnimation.running)
        harness.advanceClock(3000)
        compare(clockTimer.fired, 4)
        harness.useManualClock(false)
        verify(!harness.manualClock())
        tryVerify(() => clockTimer.fired >= 5, 5000, "real time again")
    }

    // A Timer with nothing else running fires exactly as the steps given say,
    // however the time is cut up, however long its handler takes and however
    // much real time passes between the steps: once at each interval the
    // clock passes, at the first step that reaches it.
    function test_aLoneTimerFollowsTheClockExactly_data() {
        return [
            { tag: "200 ms in one call", interval: 200, steps: [1000], fired: [5] },
            { tag: "20 ms", interval: 20, steps: [405, 14, 1], fired: [20, 20, 21] },
            { tag: "one frame", interval: 16, steps: [160], fired: [10] },
            { tag: "three frames", interval: 48, steps: [479, 1], fired: [9, 10] },
            { tag: "uneven pieces", interval: 100, steps: [7, 93, 1, 99, 250, 50], fired: [0, 1, 1, 2, 4, 5] },
            { tag: "once", interval: 50, once: true, steps: [49, 1, 1000], fired: [0, 1, 1] },
            { tag: "fired on start", interval: 100, onStart: true, steps: [0, 99, 1, 200], fired: [1, 1, 2, 4] },
            { tag: "a slow handler", interval: 20, busyMs: 30, steps: [400], fired: [20] },
            // Started again from its handler, it counts from the time of the
            // step that fired it.
            { tag: "restarted by its handler", interval: 50, once: true, restarts: 2,
              steps: [49, 1, 49, 1, 49, 1, 500], fired: [0, 1, 1, 2, 2, 3, 3] },
            // A Timer started by a call that another's handler queued counts
            // from the step that ran the handler.
            { tag: "started by a queued call", interval: 50, once: true, startsLater: true,
              steps: [50, 49, 1], fired: [1, 1, 1], laterFired: [0, 0, 1] },
            { tag: "a long interval", interval: 10000, once: true, steps: [9999, 1], fired: [0, 1] },
            // Engaged while an animation ran on real time: the clock takes
            // over from that moment, not from the real driver's last frame.
            { tag: "after real-time animation", interval: 200, afterRealTime: true, steps: [199, 1], fired: [0, 1] },
        ]
    }

    function test_aLoneTimerFollowsTheClockExactly(data) {
        if (data.afterRealTime) {
            clockAnimation.loops = Animation.Infinite
            clockAnimation.start()
            wait(100)
        }
        harness.useManualClock(true)
        clockAnimation.stop()
        clockAnimation.loops = 1
        verify(harness.manualClock())
        loneTimer.interval = data.interval
        loneTimer.repeat = data.once !== true
        loneTimer.triggeredOnStart = data.onStart === true
        loneTimer.busyMs = data.busyMs || 0
        loneTimer.restarts = data.restarts || 0
        loneTimer.startsLater = data.startsLater === true
        loneTimer.fired = 0
        loneTimer.start()
        wait(150)
        compare(loneTimer.fired, data.onStart ? 1 : 0, "real time does not move it")
        let at = 0
        for (let i = 0; i < data.steps.length; ++i) {
            verify(harness.advanceClock(data.steps[i]))
            at += data.steps[i]
            compare(loneTimer.fired, data.fired[i], "at " + at + " ms")
            if (data.laterFired)
                compare(laterTimer.fired, data.laterFired[i], "the later one at " + at + " ms")
            wait(20)
            compare(loneTimer.fired, data.fired[i], "real time between the steps does not move it")
        }
        if (data.once)
            compare(loneTimer.running, false)
    }

    // Without the clock nothing moves, and the call says so.
    function test_advancingWithoutTheClockSaysSo() {
        verify(!harness.manualClock())
        ignoreWarning("advanceClock without the manual clock: time was not moved")
        compare(harness.advanceClock(100), false)
    }

    // Every controller mock matches its real class: properties with type and
    // notification, functions and signals with their argument types.
    function test_controllerMocksMatchTheirRealClasses_data() {
        return harness.mockedControllers().map(name => ({ tag: name, name: name }))
    }

    function test_controllerMocksMatchTheirRealClasses(data) {
        compare(harness.mockDrift(data.name), [])
    }

    function test_everyControllerMockIsCompared() {
        compare(harness.mockedControllers().sort(),
                ["connectController", "dfsDirFilterModel", "dfsFileFilterModel", "dfsFolderModel", "etUtils", "filePicker",
                 "keyChain", "tarvelController", "trackerHelper",
                 "uiController", "walletUIController", "welcomePage"])
    }

    // A mock that drifted in each way is told, one line per difference.
    function test_driftIsTold_data() {
        return [
            { tag: "renamed property", body: "property int connectState: 0", line: "connectState: no such property" },
            { tag: "property type", body: "property string connectStatus: \"\"",
              line: "connectStatus: QString here" },
            { tag: "notification the mock lacks", body: "property string sessionUptime: \"\"",
              line: "sessionUptime: ConnectController notifies with sessionStatsChanged" },
            { tag: "signal argument type", body: "signal exitIpShown(int ip)", line: "exitIpShown/1: exitIpShown(int) here" },
            { tag: "method as a signal", body: "signal connectToVpnServer()", line: "connectToVpnServer/0: connectToVpnServer() here" },
            { tag: "argument count", body: "function selectConnectCountry(country, extra) {}",
              line: "selectConnectCountry/2: not a member" },
            { tag: "steering members are left out", body: "property int answerSomething: 1\nproperty var testMembers: [\"extra\"]\nproperty int extra: 2",
              line: "" },
        ]
    }

    function test_driftIsTold(data) {
        const mock = Qt.createQmlObject("import QtQml; QtObject { " + data.body + " }", this)
        verify(mock)
        const drift = harness.driftOf(mock, "connectController")
        if (data.line === "")
            compare(drift, [])
        else
            verify(drift.length === 1 && drift[0].indexOf(data.line) === 0, drift.join("; "))
        mock.destroy()
    }
}
