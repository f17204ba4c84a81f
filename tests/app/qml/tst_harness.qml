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
                ["connectController", "dfsFileFilterModel", "etUtils", "keyChain", "tarvelController",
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
