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

    function cleanup() {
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
}
