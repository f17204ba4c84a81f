import QtQuick
import QtTest
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import ".."
import "../controls.js" as Controls

// The VPN page in the real main window against the controller mock, on the
// manual clock: every road from a click to the controller (calls in order,
// their timers, the analytics events), the offer poll, and what the page
// draws per status: status line, artwork, glyph, glow, address block,
// session clock, masks and dimming; photographed in both themes.
MainWindowCase {
    id: testCase
    name: "VpnPage"
    realDocuments: ["/UI/Pages/Vpn.qml"]

    readonly property var cc: connectController
    readonly property var model: harness.countryModel()
    readonly property string finalStage: "The connection is in its final stage. It cannot be stopped at this point."

    function init() {
        failOnWarning(/^(?!This plugin does not support raise\(\)).*/)
        tarvel.clear()
        ui.clear()
        etUtils.clear()
        model.clear()
        cc.connectStatus = ConnectStatus.NotConnected
        cc.selectedCountry = ""
        cc.currentCountry = ""
        cc.localModeActive = false
        cc.currentConnectedIpAddress = ""
        cc.currentProxyIpAddress = ""
        cc.sessionUptime = ""
        cc.sessionDownload = ""
        cc.sessionUpload = ""
        cc.answerStopVpnConnection = true
        cc.clear()
        UiSettings.debugMode = false
    }

    function cleanup() {
        harness.useManualClock(false)
        closeWindow()
        harness.setWindowMember("platformOverride", "")
        harness.setWindowMember("isSoftwareRendering", false)
        harness.clearStoredSettings()
        Colors.isDarkTheme = true
        UiSettings.debugMode = false
        model.clear()
    }

    // Signed in on the VPN page, on the manual clock, the mock's calls so far
    // dropped.
    function openPage(stored, width) {
        open(Object.assign({ onboard_finished: true }, stored || {}), width)
        signIn()
        window.sellected_window = Mirelk.MenuSelector.Vpn
        const vpn = page()
        tryVerify(() => vpn.visible, 5000)
        harness.useManualClock(true)
        verify(harness.manualClock(), "the manual clock drives the page")
        cc.clear()
        tarvel.clear()
        return vpn
    }

    function page() { return child("vpnPage") }
    function part(name) { return childOf(page(), name) }
    // The page's own objects by id (a pop-up is no child of the page).
    function byId(id) { return harness.objectById(part("connectMouse"), id) }
    function popup() { return byId("selectLocationPopup") }
    function picker() { return byId("popupCountrySelect") }
    function settings() { return harness.objectById(window, "appSettings") }
    function banner() { return child("notificationToolTip") }
    function step(ms) { verify(harness.advanceClock(ms)) }

    // The controller's calls but its model reads, by name.
    function controllerCalls() {
        return cc.calls.map(call => call.name).filter(name => name !== "getCountryByIndex" && name !== "getCountByIndex")
    }
    function events() {
        return tarvel.callsOf("logEvent2").map(call => [call.args[0], call.args[2]])
    }
    function fill(names) {
        for (let i = 0; i < names.length; ++i)
            model.append({ nameCountry: names[i], count: i + 2, type: 2 })
    }
    // The user's pick, as a country click leaves it.
    function pick(name) {
        cc.selectConnectCountry(name)
        page().setCountriesListCountry(name)
        cc.clear()
    }
    function clickButton() {
        mouseClick(part("connectMouse"))
    }
    function connected(exit) {
        cc.connectStatus = ConnectStatus.Connected
        cc.currentCountry = exit
    }

    // --- The power button ------------------------------------------------------

    function test_connectButton_data() {
        return [
            { tag: "not connected, no pick", status: 0, pick: "", action: "select_location", calls: [], popup: true },
            { tag: "not connected, a pick", status: 0, pick: "Germany", action: "connect",
              calls: ["setUseProxy", "selectConnectCountry", "connectToVpnServer"], popup: false },
            { tag: "connecting", status: 1, pick: "Germany", action: "cancel", calls: ["stopVpnConnection"],
              popup: false },
            { tag: "connecting, stop refused", status: 1, pick: "Germany", action: "cancel", refuse: true,
              calls: ["stopVpnConnection"], popup: false, message: finalStage },
            { tag: "connected", status: 2, pick: "Germany", action: "disconnect", calls: ["disconnectVpnServer"],
              popup: false, vibrations: 2 },
        ]
    }

    function test_connectButton(data) {
        fill(["Germany", "France"])
        const vpn = openPage()
        if (data.pick)
            pick(data.pick)
        cc.connectStatus = data.status
        cc.answerStopVpnConnection = !data.refuse
        cc.clear()
        clickButton()
        compare(events(), [["vpn_button_click", { action: data.action }]])
        compare(controllerCalls(), [], "nothing is called before the timer")
        step(130)
        compare(controllerCalls(), data.calls)
        if (data.tag === "not connected, a pick") {
            compare(cc.lastCall("setUseProxy").args, [true])
            compare(cc.lastCall("selectConnectCountry").args, ["Germany"])
        }
        compare(popup().opened || popup().visible, data.popup)
        compare(cc.connectStatus, data.status, "the status is the controller's to move")
        if (data.message)
            compare(banner().message, data.message)
        // The press's squash vibrates; the disconnect once more.
        compare(etUtils.callsOf("vibrate").length, data.vibrations || 1)
    }

    // A double click is one click: the second would cancel the connect the
    // first started.
    function test_doubleClickIsOneClick() {
        fill(["Germany"])
        const vpn = openPage()
        pick("Germany")
        verify(vpn.clickGuardInterval > 120)
        clickButton()
        step(50)
        clickButton()
        step(130)
        compare(controllerCalls(), ["setUseProxy", "selectConnectCountry", "connectToVpnServer"])
        // The controller moves to InProcess; a click still within the
        // interval of the accepted one does not cancel.
        cc.connectStatus = ConnectStatus.InProcess
        step(vpn.clickGuardInterval - 200)
        clickButton()
        step(10)
        compare(cc.callsOf("stopVpnConnection").length, 0)
        compare(events().length, 1)
        step(200)
        clickButton()
        step(10)
        compare(cc.callsOf("stopVpnConnection").length, 1)
    }

    // Requests within the timer's 120 ms make one call.
    function test_requestsWithinTheIntervalMakeOneCall() {
        fill(["Germany"])
        const vpn = openPage()
        pick("Germany")
        vpn.connectToVpn()
        step(100)
        vpn.connectToVpn()
        step(100)
        compare(cc.callsOf("connectToVpnServer").length, 0, "the second request postponed the first")
        step(30)
        compare(cc.callsOf("connectToVpnServer").length, 1)
        vpn.disconectFromVpn()
        step(60)
        vpn.disconectFromVpn()
        step(130)
        compare(cc.callsOf("disconnectVpnServer").length, 1)
    }

    // --- Country choice in the pop-up -----------------------------------------

    function test_countryClick_data() {
        return [
            { tag: "not connected", status: 0, exit: "", events: [["vpn_country_select", { country: "France", source: "popup" }]] },
            { tag: "connected elsewhere", status: 2, exit: "Germany",
              events: [["vpn_country_select", { country: "France", source: "popup" }],
                       ["vpn_switch_click", { source: "popup", from_country: "Germany", to_country: "France" }]] },
            // The country in use: no switch event, still a new connection.
            { tag: "connected there", status: 2, exit: "France",
              events: [["vpn_country_select", { country: "France", source: "popup" }]] },
            { tag: "connecting", status: 1, exit: "Germany",
              events: [["vpn_country_select", { country: "France", source: "popup" }]] },
        ]
    }

    function test_countryClick(data) {
        fill(["Germany", "France"])
        const vpn = openPage()
        vpn.connectToVpn()
        compare(popup().opened || popup().visible, true, "nothing picked: the pop-up opens")
        if (data.status !== 0) {
            pick(data.exit)
            cc.connectStatus = data.status
            cc.currentCountry = data.exit
        }
        cc.clear()
        tarvel.clear()
        picker().countryClicked("France", 1, 3)
        compare(events(), data.events)
        verify(!popup().opened)
        compare(cc.selectedCountry, "France")
        compare(picker().currentCountry, "France")
        compare(child("locationsPage").currentCountryName, "France")
        compare(vpn.countNodes, "3")
        if (data.status === 0) {
            compare(controllerCalls(), ["selectConnectCountry"])
            step(130)
            compare(controllerCalls(), ["selectConnectCountry", "setUseProxy", "selectConnectCountry", "connectToVpnServer"])
            return
        }
        // A switch: InProcess at once, before the pick reaches the controller.
        compare(cc.connectStatus, ConnectStatus.InProcess)
        compare(cc.currentCountry, data.exit, "the live exit stays shown")
        verify(vpn.needNewConnection)
        step(119)
        compare(controllerCalls(), ["selectConnectCountry"])
        step(1)
        compare(controllerCalls(), ["selectConnectCountry", "disconnectVpnServer"])
        // The controller reports the tunnel down: 120 ms later the connect.
        cc.connectStatus = ConnectStatus.NotConnected
        verify(!vpn.needNewConnection)
        step(119)
        compare(cc.callsOf("connectToVpnServer").length, 0)
        step(1)
        compare(controllerCalls(), ["selectConnectCountry", "disconnectVpnServer", "setUseProxy",
                                    "selectConnectCountry", "connectToVpnServer"])
        compare(cc.lastCall("selectConnectCountry").args, ["France"])
    }

    // A cancel or a disconnect during a switch gives the switch up: the next
    // NotConnected connects nothing.
    function test_switchGivenUp_data() {
        return [
            { tag: "cancel by the button", road: "button", calls: ["stopVpnConnection"] },
            { tag: "disconnect from the locations page", road: "disconnect", calls: ["disconnectVpnServer"] },
        ]
    }

    function test_switchGivenUp(data) {
        fill(["Germany", "France"])
        const vpn = openPage()
        pick("Germany")
        connected("Germany")
        picker().countryClicked("France", 1, 3)
        step(130)
        cc.clear()
        if (data.road === "button")
            clickButton()
        else
            vpn.disconectFromVpn()
        verify(!vpn.needNewConnection)
        step(130)
        compare(controllerCalls(), data.calls)
        cc.connectStatus = ConnectStatus.NotConnected
        step(500)
        compare(cc.callsOf("connectToVpnServer").length, 0)
    }

    // --- Random connect ------------------------------------------------------

    function test_randomWithCountries() {
        fill(["Germany"])
        const vpn = openPage()
        picker().randomClicked()
        verify(!popup().opened)
        compare(events(), [["vpn_random_click", { source: "popup" }]])
        compare(cc.selectedCountry, "Germany")
        compare(vpn.countNodes, "2")
        compare(picker().currentCountry, "Germany")
        compare(child("locationsPage").currentCountryName, "Germany")
        step(130)
        compare(controllerCalls(), ["selectConnectCountry", "setUseProxy", "selectConnectCountry", "connectToVpnServer"])
        compare(window.sellected_window, Mirelk.MenuSelector.Vpn)
    }

    function test_randomWhileConnected() {
        fill(["France"])
        const vpn = openPage()
        pick("Germany")
        connected("Germany")
        tarvel.clear()
        vpn.connectRandom("locations")
        compare(events(), [["vpn_random_click", { source: "locations" }],
                           ["vpn_switch_click", { source: "locations_random", from_country: "Germany", to_country: "France" }]])
        compare(cc.connectStatus, ConnectStatus.InProcess)
        step(130)
        compare(controllerCalls(), ["selectConnectCountry", "disconnectVpnServer"])
        cc.connectStatus = ConnectStatus.NotConnected
        step(130)
        compare(cc.lastCall("selectConnectCountry").args, ["France"])
        compare(cc.callsOf("connectToVpnServer").length, 1)
    }

    // No country yet: the connecting state at once, the first country
    // announced starts the connect to it.
    function test_randomWaitsForTheFirstCountry() {
        const vpn = openPage()
        vpn.connectRandom("popup")
        compare(cc.connectStatus, ConnectStatus.InProcess)
        verify(vpn.awaitingCountries)
        compare(vpn.pendingRandomSource, "popup")
        step(130)
        compare(controllerCalls(), [])
        model.announce("Germany", 4)
        compare(vpn.pendingRandomSource, "")
        verify(!vpn.awaitingCountries)
        compare(cc.connectStatus, ConnectStatus.NotConnected, "the page hands back the status it took")
        step(130)
        compare(controllerCalls(), ["selectConnectCountry", "setUseProxy", "selectConnectCountry", "connectToVpnServer"])
        compare(cc.lastCall("selectConnectCountry").args, ["Germany"])
        compare(events(), [["vpn_random_click", { source: "popup" }], ["vpn_random_click", { source: "popup" }]])
    }

    function test_randomWaitCancelled() {
        const vpn = openPage()
        vpn.connectRandom("popup")
        tarvel.clear()
        clickButton()
        compare(events(), [["vpn_button_click", { action: "cancel" }]])
        compare(cc.connectStatus, ConnectStatus.NotConnected)
        compare(vpn.pendingRandomSource, "")
        step(130)
        compare(cc.callsOf("stopVpnConnection").length, 0)
        model.announce("Germany", 1)
        step(130)
        compare(controllerCalls(), [], "a later country connects nothing")
    }

    // A status from elsewhere ends a held wait.
    function test_randomWaitEndedByAnotherStatus() {
        const vpn = openPage()
        vpn.connectRandom("popup")
        cc.connectStatus = ConnectStatus.Connected
        verify(!vpn.awaitingCountries)
        compare(vpn.pendingRandomSource, "")
    }

    // A wait with no country ever offered ends: status back, a notice.
    function test_randomWaitEnds() {
        const vpn = openPage()
        vpn.connectRandom("popup")
        step(vpn.randomWaitLimit - 10)
        compare(cc.connectStatus, ConnectStatus.InProcess)
        step(20)
        compare(cc.connectStatus, ConnectStatus.NotConnected)
        verify(!vpn.awaitingCountries)
        compare(vpn.pendingRandomSource, "")
        compare(banner().message, "No location is offered yet. Try again in a moment.")
        model.announce("Germany", 1)
        step(130)
        compare(controllerCalls(), [])
    }

    // --- Other entry points ---------------------------------------------------

    function test_selectCountryByName_data() {
        return [
            { tag: "not connected", status: 0, name: "France",
              calls: ["selectConnectCountry", "setUseProxy", "selectConnectCountry", "connectToVpnServer"], nodes: "3" },
            { tag: "connected", status: 2, name: "France", calls: ["selectConnectCountry", "disconnectVpnServer"],
              nodes: "3", switchEvent: true },
            { tag: "unknown name", status: 0, name: "Narnia", calls: [], nodes: "" },
        ]
    }

    function test_selectCountryByName(data) {
        fill(["Germany", "France"])
        const vpn = openPage()
        if (data.status === 2)
            connected("Germany")
        cc.clear()
        vpn.selectCountryByName(data.name)
        step(130)
        compare(controllerCalls(), data.calls)
        compare(vpn.countNodes, data.nodes)
        compare(events(), data.switchEvent
                ? [["vpn_switch_click", { source: "native_menu", from_country: "Germany", to_country: "France" }]] : [])
    }

    // With no pick but a known exit (a tunnel from an earlier run), the
    // connect asks for that exit rather than for nothing.
    function test_connectToVpn_data() {
        return [
            { tag: "nothing known", status: 0, exit: "", popup: true, calls: [] },
            { tag: "an exit known", status: 0, exit: "France", popup: false,
              calls: ["setUseProxy", "selectConnectCountry", "connectToVpnServer"], asked: "France" },
            { tag: "connected", status: 2, exit: "France", popup: false, calls: [] },
        ]
    }

    function test_connectToVpn(data) {
        fill(["Germany", "France"])
        const vpn = openPage()
        window.sellected_window = Mirelk.MenuSelector.Wallet
        cc.connectStatus = data.status
        cc.currentCountry = data.exit
        cc.clear()
        vpn.connectToVpn()
        compare(window.sellected_window, Mirelk.MenuSelector.Vpn)
        step(130)
        compare(controllerCalls(), data.calls)
        compare(popup().opened || popup().visible, data.popup)
        if (data.asked)
            compare(cc.lastCall("selectConnectCountry").args, [data.asked])
    }

    function test_handleBack() {
        const vpn = openPage()
        compare(vpn.handleBack(), false)
        clickButton()
        verify(popup().opened || popup().visible)
        compare(vpn.handleBack(), true)
        step(500)
        verify(!popup().visible)
        compare(vpn.handleBack(), false)
    }

    // The picked country's node count follows the peers.
    function test_liveNodeCount() {
        fill(["Germany", "France"])
        const vpn = openPage()
        picker().countryClicked("Germany", 0, 2)
        compare(vpn.countNodes, "2")
        model.set(1, "count", 9)
        compare(vpn.countNodes, "2", "another country's count")
        model.set(0, "count", 5)
        tryCompare(vpn, "countNodes", "5")
    }

    // While the VPN tour runs the power button does not react.
    function test_buttonWaitsForTheTour() {
        fill(["Germany"])
        const vpn = openPage({ onboard_finished: false, onboard_vpn_finished: false })
        verify(!part("connectMouse").enabled)
        compare(part("powerGlyph").opacity, 1.0, "the tour's first step shows the glyph at full strength")
        settings().onboard_vpn_finished = true
        verify(part("connectMouse").enabled)
        compare(part("powerGlyph").opacity, 0.2)
    }

    // The poll asks every 5 s until 7 countries are known, then never again.
    function test_offerPoll() {
        fill(["A", "B", "C"])
        openPage()
        ui.clear()
        step(5000)
        compare(ui.callsOf("sendVpnsRequest").length, 1)
        step(5000)
        compare(ui.callsOf("sendVpnsRequest").length, 2)
        fill(["D", "E", "F", "G"])
        step(5000)
        compare(ui.callsOf("sendVpnsRequest").length, 2)
        model.remove(0, 5)
        step(20000)
        compare(ui.callsOf("sendVpnsRequest").length, 2)
    }

    // --- The panel ------------------------------------------------------------

    function test_statusLine_data() {
        return [
            { tag: "not connected", status: 0, text: "VPN NOT CONNECTED", colour: "#FF5D6E",
              artwork: "vpn_not_cennected_button.svg", glyph: 0.2 },
            { tag: "connecting", status: 1, text: "CONNECTING", colour: "#F0B503",
              artwork: "vpn_connecting_button.svg", glyph: 1.0 },
            { tag: "connected", status: 2, text: "VPN CONNECTED", colour: "#70FFD4",
              artwork: "vpn_connected_button.svg", glyph: 1.0 },
            { tag: "local mode", status: 2, local: true, text: "AD BLOCKING ACTIVE", colour: "#70FFD4",
              artwork: "vpn_connected_button.svg", glyph: 1.0 },
        ]
    }

    function test_statusLine(data) {
        const vpn = openPage()
        cc.localModeActive = !!data.local
        cc.connectStatus = data.status
        compare(vpn.state, data.status)
        const text = part("statusText")
        compare(text.text, data.text)
        compare(text.textFormat, Text.PlainText)
        compare(String(text.color), data.colour.toLowerCase())
        compare(String(part("statusDot").color), data.colour.toLowerCase())
        verify(part("powerArtwork").source.toString().endsWith("/UI/Images/new_design/" + data.artwork))
        compare(part("powerGlyph").mode, data.status)
        compare(part("powerGlyph").opacity, data.glyph)
        const line = part("vpnTextItem")
        const top = line.mapToItem(vpn, 0, 0)
        compare(top.y, vpn.height / 4)
        verify(Math.abs(top.x + line.width / 2 - vpn.width / 2) <= 0.5)
    }

    // The texts follow the language.
    function test_statusLineFollowsTheLanguage() {
        const vpn = openPage()
        verify(harness.useTranslation(":/test_translations/utils_fr.qm"))
        settings().lang = "fr"
        compare(part("statusText").text, "VPN NON CONNECTÉ")
        harness.useTranslation("")
        settings().lang = ""
        compare(part("statusText").text, "VPN NOT CONNECTED")
    }

    function test_glow_data() {
        return [
            { tag: "through a proxy", useProxy: true, local: false, multiHop: true, showRoute: true },
            { tag: "direct", useProxy: false, local: false, multiHop: false, showRoute: true },
            { tag: "local mode", useProxy: true, local: true, multiHop: true, showRoute: false },
        ]
    }

    function test_glow(data) {
        const vpn = openPage({ useProxy: data.useProxy })
        const glow = part("connectGlow")
        verify(!glow.visible)
        cc.connectStatus = ConnectStatus.InProcess
        verify(!glow.visible)
        cc.localModeActive = data.local
        cc.connectStatus = ConnectStatus.Connected
        verify(glow.visible)
        compare(glow.multiHop, data.multiHop)
        compare(glow.showRoute, data.showRoute)
        compare(glow.width, 560)
        const centre = glow.mapToItem(vpn, 280, 280)
        verify(Math.abs(centre.x - vpn.width / 2) <= 0.5)
        verify(Math.abs(centre.y - (vpn.height / 2 + 50.4)) <= 0.5, "lowered by its blobs' lift: " + centre.y)
        step(500)
        cc.connectStatus = ConnectStatus.NotConnected
        verify(!glow.visible, "stopped at once")
    }

    function test_addressBlock() {
        UiSettings.debugMode = true
        const vpn = openPage()
        const block = part("ipBlock")
        verify(!block.visible)
        connected("Germany")
        cc.exitIpShown("198.51.100.7")
        compare(block.shownIp, "198.51.100.7")
        compare(cc.lastCall("resolveCountryForDev").args, ["198.51.100.7"])
        step(450)
        compare(block.opacity, 1)
        compare(part("ipAddress").text, "198.51.100.7")
        compare(part("ipAddress").textFormat, Text.PlainText)
        verify(part("ipFlag").source.toString().endsWith("germany.png"), part("ipFlag").source)
        // Another address's answer is dropped; this one's taken.
        cc.devCountryResolved("203.0.113.9", "France")
        compare(block.devIpCountry, "")
        cc.devCountryResolved("198.51.100.7", "France")
        compare(block.devIpCountry, "France")
        verify(part("ipFlag").source.toString().endsWith("france.png"), part("ipFlag").source)
        // The fade keeps the text.
        cc.exitIpHidden()
        compare(block.devIpCountry, "")
        step(200)
        verify(block.visible && block.opacity > 0 && block.opacity < 1)
        compare(part("ipAddress").text, "198.51.100.7")
        step(300)
        verify(!block.visible)
    }

    function test_proxyLine_data() {
        return [
            { tag: "a relay of its own", proxy: "203.0.113.5", shown: true },
            { tag: "the exit itself", proxy: "198.51.100.7", shown: false },
            { tag: "none", proxy: "", shown: false },
        ]
    }

    function test_proxyLine(data) {
        UiSettings.debugMode = true
        openPage()
        connected("Germany")
        cc.currentProxyIpAddress = data.proxy
        cc.exitIpShown("198.51.100.7")
        step(450)
        compare(part("proxyLine").visible, data.shown)
        if (data.shown)
            compare(part("proxyLine").text, "(proxy: 203.0.113.5)")
        UiSettings.debugMode = false
        verify(!part("proxyLine").visible, "a developer's line only")
    }

    // Made over a live tunnel: the address at once, without the signal; in
    // local mode none.
    function test_pageMadeOverALiveTunnel_data() {
        return [
            { tag: "VPN", local: false, shown: "198.51.100.7" },
            { tag: "local mode", local: true, shown: "" },
        ]
    }

    function test_pageMadeOverALiveTunnel(data) {
        cc.connectStatus = ConnectStatus.Connected
        cc.localModeActive = data.local
        cc.currentCountry = "Germany"
        cc.currentConnectedIpAddress = "198.51.100.7"
        openPage()
        compare(part("ipBlock").shownIp, data.shown)
        step(450)
        compare(part("ipBlock").visible, data.shown !== "")
        compare(page().displayedCountry, "Germany", "no pick over a live tunnel: the exit")
    }

    function test_sessionClock() {
        openPage()
        const clock = part("sessionStats")
        cc.sessionUptime = "00:07"
        step(450)
        verify(!clock.visible, "not while not connected")
        connected("Germany")
        step(450)
        compare(clock.opacity, 1)
        compare(part("sessionUptime").text, "00:07")
        // The clock sits under the sphere with no address shown.
        // (The globe is turned over: its own geometry, not a mapped corner.)
        const sphere = part("vpnSphere")
        compare(clock.y, sphere.y + sphere.height + 12)
        cc.exitIpShown("198.51.100.7")
        step(450)
        const block = part("ipBlock")
        compare(block.y, sphere.y + sphere.height)
        compare(clock.y, block.y + block.height + 8)
        // Same width from tick to tick.
        const width = part("sessionUptime").width
        cc.sessionUptime = "01:11"
        compare(part("sessionUptime").width, width)
        verify(!part("sessionDownload").visible)
        UiSettings.debugMode = true
        cc.sessionDownload = "1.5 MB"
        compare(part("sessionDownload").visible, true)
        compare(part("sessionDownload").text, "Received: 1.5 MB")
        verify(!part("sessionUpload").visible, "no value, no line")
        cc.sessionUptime = ""
        step(450)
        verify(!clock.visible)
    }

    function test_securityMasks() {
        openPage()
        connected("Germany")
        cc.exitIpShown("198.51.100.7")
        step(450)
        window.securityState = true
        compare(part("ipAddress").text, Utils.mask("198.51.100.7", true))
        verify(part("ipAddress").text !== "198.51.100.7")
        verify(!part("ipFlag").visible)
        verify(part("ipProductGlyph").visible)
        window.securityState = false
        verify(part("ipFlag").visible)
        cc.localModeActive = true
        verify(!part("ipFlag").visible)
        verify(part("ipShield").visible)
    }

    function test_dotShadow_data() {
        return [
            { tag: "hardware", software: false, layer: true },
            { tag: "software rendering", software: true, layer: false },
        ]
    }

    function test_dotShadow(data) {
        harness.setWindowMember("isSoftwareRendering", data.software)
        openPage()
        compare(part("statusDot").layer.enabled, data.layer)
    }

    function test_serverModeDims() {
        openPage()
        verify(!part("serverModeDim").visible)
        settings().vpnModeIndex = 1
        verify(part("serverModeDim").visible)
        compare(part("serverModeDim").opacity, 0.7)
        settings().vpnModeIndex = 0
        verify(!part("serverModeDim").visible)
    }

    // --- The location card ------------------------------------------------------

    function card() { return part("bottomLocationCard") }
    function cardPart(name) { return childOf(card(), name) }
    function inPopup(name) { return childOf(popup().contentItem, name) }

    function test_card_data() {
        return [
            { tag: "no pick", title: "Select Region for connection", subtitle: "", flag: false, bars: false },
            // Peers report the user's own country as exit: no pick still.
            { tag: "no pick, an exit known", exit: "Germany", title: "Select Region for connection", subtitle: "",
              flag: false, bars: false },
            { tag: "no pick over a live tunnel", exit: "Germany", status: 2, title: "Germany", subtitle: "",
              flag: true, bars: false },
            { tag: "one node", pick: "Germany", nodes: 1, title: "Germany", subtitle: "1 node", flag: true, bars: true },
            { tag: "two nodes", pick: "Germany", nodes: 2, title: "Germany", subtitle: "2 nodes", flag: true, bars: true },
            { tag: "local mode", pick: "Germany", nodes: 2, status: 2, local: true, title: "Ad blocking active",
              subtitle: "locally, your location", flag: false, bars: false, shield: true },
            { tag: "values hidden", pick: "Germany", nodes: 2, masked: true, title: Utils.mask("Germany", true),
              subtitle: Utils.mask("2", true) + " nodes", flag: false, bars: true, glyph: true },
        ]
    }

    function test_card(data) {
        fill(["Germany", "France"])
        const vpn = openPage()
        if (data.pick) {
            pick(data.pick)
            vpn.countNodes = String(data.nodes)
        }
        cc.currentCountry = data.exit || ""
        cc.localModeActive = !!data.local
        cc.connectStatus = data.status || 0
        window.securityState = !!data.masked
        compare(cardPart("cardTitle").text, data.title)
        compare(cardPart("cardTitle").textFormat, Text.PlainText)
        compare(cardPart("cardSubtitle").visible, data.subtitle !== "")
        if (data.subtitle)
            compare(cardPart("cardSubtitle").text, data.subtitle)
        compare(cardPart("cardFlag").visible, data.flag)
        if (data.flag)
            verify(cardPart("cardFlag").source.toString().endsWith("germany.png"), cardPart("cardFlag").source)
        compare(cardPart("cardSignal").visible, data.bars)
        compare(cardPart("cardShield").visible, !!data.shield)
        compare(cardPart("cardProductGlyph").visible, !!data.glyph)
        // The last row of the page's column, as wide as the column up to
        // its bound, centred.
        const column = part("pageColumn")
        const place = card().mapToItem(vpn, 0, 0)
        compare(card().height, 60)
        compare(vpn.locationCardMaxWidth, 600)
        compare(card().width, Math.min(column.width, 600))
        compare(place.y + 60, vpn.height)
        compare(place.x, 18 + (column.width - card().width) / 2)
    }

    // However wide the window, the card keeps its bound, centred; on a
    // phone it and its tour copy (as wide as the column) stand 12 px above
    // the bottom navigation.
    function test_cardWidthAndGap_data() {
        return [ { tag: "wide", width: 1900, touring: false, gap: 0 }, { tag: "phone", width: 400, touring: false, gap: 12 },
                 { tag: "phone, tour copy", width: 400, touring: true, gap: 12 } ]
    }

    function test_cardWidthAndGap(data) {
        fill(["Germany"])
        const vpn = openPage(data.touring ? touring : undefined, data.width)
        pick("Germany")
        if (data.touring)
            window.onboarding_current_page = Onboarding.Vpn_Location_Select
        const shown = part(data.touring ? "onboardingLocationCard" : "bottomLocationCard")
        verify(shown.visible)
        waitForItemPolished(part("pageColumn"))
        const column = part("pageColumn")
        const place = shown.mapToItem(vpn, 0, 0)
        compare(shown.width, data.touring ? column.width : Math.min(column.width, 600))
        compare(place.x, (vpn.width - shown.width) / 2)
        compare(vpn.height - (place.y + shown.height), data.gap)
        if (data.width < 450) {
            const navigation = child("menuCl")
            const below = navigation.mapToItem(vpn, 0, 0).y - (place.y + shown.height)
            compare(below, 12)
        }
    }

    // A peer's name is shown as it is, never as markup.
    function test_cardShowsPlainText() {
        const vpn = openPage()
        pick("<b>Evil</b>")
        compare(cardPart("cardTitle").text, "<b>Evil</b>")
        compare(cardPart("cardTitle").textFormat, Text.PlainText)
    }

    // The edge takes the connected colour over 600 ms.
    function test_cardEdge() {
        openPage()
        compare(String(card().edgeTint), String(Colors.mining_text_color))
        connected("Germany")
        step(300)
        const half = String(card().edgeTint)
        verify(half !== String(Colors.green) && half !== String(Colors.mining_text_color), "half way: " + half)
        step(350)
        compare(String(card().edgeTint), String(Colors.green))
    }

    function test_cardClick_data() {
        return [
            { tag: "after the tour", stored: {}, opens: true },
            { tag: "during the tour", stored: { onboard_finished: false, onboard_vpn_finished: false }, opens: false },
        ]
    }

    function test_cardClick(data) {
        fill(["Germany"])
        openPage(data.stored)
        mouseClick(card(), card().width / 2, 30)
        compare(events(), data.opens ? [["vpn_select_click", undefined]] : [])
        compare(popup().opened || popup().visible, data.opens)
    }

    // --- The location pop-up -----------------------------------------------------

    function test_popupGeometry_data() {
        return [
            { tag: "desktop", width: 1000, mobile: false },
            { tag: "mobile", width: 440, mobile: true },
        ]
    }

    function test_popupGeometry(data) {
        const vpn = openPage({}, data.width)
        clickButton()
        step(500)
        verify(popup().visible)
        const box = popup()
        if (data.mobile) {
            compare([box.x, box.y, box.width, box.height], [2, 130, vpn.width - 4, vpn.height - 130])
        } else {
            compare([box.x, box.y, box.width, box.height], [vpn.width - 423, vpn.height - 572, 423, 572])
        }
        compare(inPopup("popupTitle").text, "Select Region for connection")
        compare(inPopup("popupSubtitle").text, "Choose a country and we will connect you to its servers")
    }

    function test_popupCloses_data() {
        return [
            { tag: "close button", road: "button" },
            { tag: "Escape", road: "escape" },
            { tag: "press outside the page", road: "outside" },
            { tag: "click on the page", road: "page" },
            { tag: "a country", road: "choice" },
            { tag: "Random", road: "random" },
            { tag: "back", road: "back" },
        ]
    }

    function test_popupCloses(data) {
        fill(["Germany", "France"])
        const vpn = openPage()
        harness.useManualClock(false)
        clickButton()
        tryVerify(() => popup().opened)
        switch (data.road) {
        case "button": mouseClick(inPopup("popupCloseButton")); break
        case "escape": keyClick(Qt.Key_Escape); break
        case "outside": mouseClick(window.contentItem, 20, 400); break
        case "page": mouseClick(part("pageMouse"), 60, 60); break
        case "choice": picker().countryClicked("France", 1, 3); break
        case "random": picker().randomClicked(); break
        case "back": verify(vpn.handleBack()); break
        }
        tryVerify(() => !popup().visible, 3000, data.road)
    }

    // Each change of the country set hides the list for a second; one
    // within that second extends it.
    function test_busyPulse() {
        fill(["Germany", "France"])
        const vpn = openPage()
        clickButton()
        step(300)
        const list = picker().listView
        const search = picker().searchField
        verify(list.visible && search.enabled)
        model.runBusyIndicator()
        verify(!list.visible && !search.enabled)
        verify(search.visible, "the field stays, disabled")
        verify(inPopup("popupSpinner").visible && inPopup("popupSpinner").running)
        step(600)
        model.runBusyIndicator()
        step(900)
        verify(!list.visible, "extended by the second announce")
        step(150)
        verify(list.visible && search.enabled)
        verify(!inPopup("popupSpinner").visible)
    }

    // Announces faster than once a second hide the list for at most 2 s in
    // any 5 s: the list is usable between.
    function test_busyPulseIsBounded() {
        fill(["Germany", "France"])
        openPage()
        clickButton()
        step(300)
        const list = picker().listView
        const hidden = []
        for (let t = 0; t < 12000; t += 100) {
            if (t % 400 === 0)
                model.runBusyIndicator()
            hidden.push(!list.visible)
            step(100)
        }
        for (let start = 0; start + 50 <= hidden.length; ++start) {
            const busy = hidden.slice(start, start + 50).filter(h => h).length
            verify(busy <= 20, "busy " + busy * 100 + " ms from " + start * 100)
        }
        verify(hidden.filter(h => !h).length > 50, "usable between")
        verify(hidden.filter(h => h).length >= 40, "and still pulsed")
    }

    function test_spinner_data() {
        return [
            { tag: "no country yet", countries: [], search: "", spinner: true, picker: false },
            { tag: "a search that finds nothing", countries: ["Germany"], search: "zz", spinner: false, picker: true },
            { tag: "countries", countries: ["Germany"], search: "", spinner: false, picker: true },
        ]
    }

    function test_spinner(data) {
        fill(data.countries)
        openPage()
        clickButton()
        step(300)
        picker().searchField.text = data.search
        compare(inPopup("popupSpinner").visible, data.spinner)
        compare(inPopup("popupSpinner").running, data.spinner)
        compare(picker().visible, data.picker)
        // The search that found nothing stays to be mended.
        compare(picker().searchField.text, data.search)
        selectLocationPopupClosed()
    }

    function selectLocationPopupClosed() {
        popup().close()
        step(500)
        verify(!inPopup("popupSpinner").running, "stopped with the pop-up")
    }

    // --- Tutorial -------------------------------------------------------------------

    function test_tutorial() {
        const vpn = openPage()
        const button = part("tutorialButton")
        verify(button.visible)
        const corner = button.mapToItem(vpn, button.width, button.height)
        compare([vpn.width - corner.x, vpn.height - corner.y], [26, 60])
        mouseClick(button)
        verify(window.visibleTutorial)
        verify(!button.visible, "hidden while its tooltip shows")
        const tooltip = part("tutorialToolTip")
        verify(tooltip.visible)
        compare(tooltip.pageName, "vpn_page")
        compare(tooltip.tooltipText, "Learn about Mirelk's enhanced security in 40 seconds!")
        tooltip.tapped("vpn_page")
        verify(!window.visibleTutorial)
        const video = harness.objectById(window, "videoTutorialBox")
        verify(video.visible)
        compare(video.item.videoSource, "qrc:/video/UI/Video/vpn.mp4")
        video.visible = false
        mouseClick(button)
        tooltip.close()
        verify(!window.visibleTutorial)
        verify(button.visible)
        resize(440)
        verify(!button.visible, "never in the mobile layout")
    }

    // --- The VPN tour -----------------------------------------------------------------

    readonly property var touring: ({ onboard_finished: false, onboard_vpn_finished: false })

    function dashes(item) {
        let n = 0
        const queue = [item]
        while (queue.length) {
            const next = queue.shift()
            if (next.objectName === "dash" && next.visible)
                ++n
            for (let i = 0; i < next.children.length; ++i)
                queue.push(next.children[i])
        }
        return n
    }

    function test_tourSteps_data() {
        const rows = []
        for (const mobile of [false, true]) {
            const width = mobile ? 440 : 1000
            const suffix = mobile ? ", mobile" : ", desktop"
            rows.push({ tag: "tab to connect" + suffix, width: width, step: Onboarding.Vpn_Tab_To_Connect,
                        raised: "powerArtwork", z: 10000, top: 2, bottom: 0, at: "artwork" })
            rows.push({ tag: "connection status" + suffix, width: width, step: Onboarding.Vpn_Connection_Status,
                        raised: "vpnTextItem", z: 10, top: 7, bottom: 0, at: "status" })
            rows.push({ tag: "location select" + suffix, width: width, step: Onboarding.Vpn_Location_Select,
                        raised: "onboardingLocationCard", z: 10000, top: 0, bottom: 0, at: "card" })
            rows.push({ tag: "wallet access" + suffix, width: width, step: Onboarding.Wallet_Access,
                        top: 0, bottom: mobile ? 7 : 0, at: mobile ? "wallet" : "menu", line: mobile ? -1 : 250 })
            rows.push({ tag: "notifications and settings" + suffix, width: width,
                        step: Onboarding.Notifications_And_Settings, top: mobile ? 7 : 0, bottom: 0,
                        at: mobile ? "top" : "menu", line: mobile ? -1 : -120 })
        }
        return rows
    }

    function test_tourSteps(data) {
        const vpn = openPage(touring, data.width)
        window.onboarding_current_page = data.step
        const column = part("tourColumn")
        verify(column.visible)
        verify(part("tourShadow").visible)
        if (data.raised)
            compare(part(data.raised).z, data.z)
        compare(part("bottomLocationCard").visible, data.at !== "card")
        compare(part("onboardingLocationCard").visible, data.at === "card")
        // The column lays out its dashes and panel for the new step.
        waitForItemPolished(column)
        const panel = childOf(vpn, "onboardingInformPanel")
        verify(panel.visible)
        verify(panel.height > 100, "the panel's box fits its content: " + panel.height)
        const panelTop = panel.mapToItem(vpn, 0, 0)
        const card = part("bottomLocationCard")
        const cardTop = card.mapToItem(vpn, 0, 0).y
        // Every panel ends above the location card.
        verify(panelTop.y + panel.height <= cardTop - 8 + 0.5, "the panel " + panelTop.y + "+" + panel.height
               + " above the card at " + cardTop)
        function boxOf(name) {
            const item = shown(name)
            const at = item.mapToItem(vpn, 0, 0)
            return { x: at.x, y: at.y, width: item.width, height: item.height }
        }
        switch (data.at) {
        case "artwork": {
            // Below the button where there is room above the card, else
            // above it, the two dashes always between panel and button.
            const art = part("powerArtwork")
            compare(column.x, (vpn.width - 340) / 2)
            const below = art.y + art.height + 16 + panel.height <= cardTop - 8
            compare(dashes(part("tourTopDots")), below ? 2 : 0)
            compare(dashes(part("tourBottomDots")), below ? 0 : 2)
            if (below)
                compare(column.y, art.y + art.height)
            else
                compare(column.y, Math.max(6, art.y - column.height))
            break
        }
        case "status": {
            const line = part("vpnTextItem")
            compare(part("tourTopDots").count, data.top)
            compare(dashes(part("tourTopDots")), data.top)
            compare(dashes(part("tourBottomDots")), data.bottom)
            compare(column.y, line.y + line.height)
            break
        }
        case "card": {
            const copy = part("onboardingLocationCard")
            compare(dashes(part("tourTopDots")), 0)
            compare(dashes(part("tourBottomDots")), 0)
            compare(column.x, vpn.width - 350)
            compare(column.y, Math.max(6, copy.y - column.height - 60))
            const gap = copy.y - (column.y + column.height)
            compare(dashes(part("tourExtension")), Math.max(0, Math.floor(gap / 8)))
            // 290 from the panel's edge, or beside the "?" button where that
            // would cross it.
            const button = part("tutorialButton")
            const x = column.x + 290
            const crosses = button.visible && x + 2 >= button.x - 6 && x <= button.x + button.width + 6
            compare(part("tourExtension").x, crosses ? Math.max(column.x + 10, button.x - 12) : x)
            if (button.visible)
                verify(part("tourExtension").x + 2 < button.x || part("tourExtension").x > button.x + button.width,
                       "the dots clear of the \"?\" button")
            break
        }
        case "wallet": {
            // Right-aligned; its dashes from the panel down to the top of
            // the menu bar's Wallet entry, at its middle.
            const entry = boxOf("menuWallet")
            compare(column.x, vpn.width - 350)
            const bottomDots = part("tourBottomDots")
            const count = dashes(bottomDots)
            verify(count > 0)
            compare(count, Math.floor((entry.y - (panelTop.y + panel.height) - 4 + 4) / 8))
            const dotsTop = bottomDots.mapToItem(vpn, 0, 0).y
            verify(Math.abs(dotsTop + count * 8 - 4 - entry.y) <= 8, "the dashes end on the entry")
            compare(column.x + bottomDots.dashX, entry.x + entry.width / 2)
            verify(shown("menuWallet").selected, "the entry drawn selected")
            break
        }
        case "top": {
            // Under the header's bell and gear, the dashes at their middle.
            const bell = boxOf("headerBell")
            const gear = boxOf("headerGear")
            compare(column.y, Math.max(0, Math.max(bell.y + bell.height, gear.y + gear.height)))
            compare(dashes(part("tourTopDots")), data.top)
            compare(column.x + part("tourTopDots").dashX, (bell.x + gear.x + gear.width) / 2)
            break
        }
        case "menu": {
            // The line at the middle of the entries explained, from their
            // right edge to the panel, which holds it and ends above the card.
            const entries = data.step === Onboarding.Wallet_Access ? [boxOf("menuWallet")]
                                                                 : [boxOf("menuAlerts"), boxOf("menuSettings")]
            const top = Math.min(...entries.map(e => e.y))
            const bottom = Math.max(...entries.map(e => e.y + e.height))
            const lineY = Math.round((top + bottom) / 2)
            const line = part("tourLine")
            verify(line.visible)
            compare(line.y, lineY)
            compare(line.x, entries[0].x + entries[0].width)
            compare(line.length, (vpn.width - 340) / 2 - line.x)
            compare(dashes(line), Math.floor(line.length / 5))
            compare(panelTop.x, (vpn.width - 340) / 2)
            verify(lineY >= panelTop.y && lineY <= panelTop.y + panel.height, "the panel holds the line")
            compare(panelTop.y, Math.max(6, Math.min(lineY - panel.height / 2, cardTop - 8 - panel.height)))
            if (data.step === Onboarding.Wallet_Access)
                verify(shown("menuWallet").selected, "the entry drawn selected")
            break
        }
        }
        if (data.at !== "menu")
            verify(!part("tourLine").visible)
    }

    // Showing the page during the tour starts it again.
    function test_tourStartsAgain() {
        openPage(touring)
        window.onboarding_current_page = Onboarding.Vpn_Location_Select
        window.sellected_window = Mirelk.MenuSelector.Wallet
        window.sellected_window = Mirelk.MenuSelector.Vpn
        compare(window.onboarding_current_page, Onboarding.Vpn_Tab_To_Connect)
    }

    function test_tourClose_data() {
        return [
            { tag: "storage tour to come", dfs: false, wallet: false, step: Onboarding.Storage_Space, all: false },
            { tag: "every other tour done", dfs: true, wallet: true, step: Onboarding.Wallet_Access, all: true },
            { tag: "storage done, wallet to come", dfs: true, wallet: false, step: Onboarding.Wallet_Access, all: false },
        ]
    }

    function test_tourClose(data) {
        openPage({ onboard_finished: false, onboard_vpn_finished: false,
                   onboard_dfs_finished: data.dfs, onboard_wallet_finished: data.wallet })
        window.onboarding_current_page = Onboarding.Wallet_Access
        mouseClick(childOf(page(), "onboardingCloseButton"))
        verify(settings().onboard_vpn_finished)
        compare(settings().onboard_finished === true, data.all)
        compare(window.onboarding_current_page, data.step)
        verify(!part("tourColumn").visible)
        verify(!part("tourShadow").visible)
        verify(part("connectMouse").enabled)
    }

    // The tour's card copy hides values as the card does.
    function test_tourCardCopy_data() {
        return [
            { tag: "shown", masked: false },
            { tag: "hidden", masked: true },
        ]
    }

    function test_tourCardCopy(data) {
        fill(["Germany"])
        const vpn = openPage(touring)
        pick("Germany")
        vpn.countNodes = "3"
        window.onboarding_current_page = Onboarding.Vpn_Location_Select
        window.securityState = data.masked
        const copy = part("onboardingLocationCard")
        compare(childOf(copy, "cardTitle").text, data.masked ? Utils.mask("Germany", true) : "Germany")
        compare(childOf(copy, "cardSubtitle").text, (data.masked ? Utils.mask("3", true) : "3") + " nodes")
        compare(childOf(copy, "cardFlag").visible, !data.masked)
        compare(childOf(copy, "cardProductGlyph").visible, data.masked)
        compare(copy.width, part("pageColumn").width)
    }

    // Pictures of every step: the dots lie between the panel and what the
    // step points at.
    function test_tourPictures_data() {
        const rows = []
        const steps = [["tab_to_connect", Onboarding.Vpn_Tab_To_Connect],
                       ["connection_status", Onboarding.Vpn_Connection_Status],
                       ["location_select", Onboarding.Vpn_Location_Select],
                       ["wallet_access", Onboarding.Wallet_Access],
                       ["notifications_and_settings", Onboarding.Notifications_And_Settings]]
        for (const width of [1000, 440])
            for (const entry of steps)
                rows.push({ tag: entry[0] + " " + width, name: entry[0], step: entry[1], width: width })
        rows.push({ tag: "location_select light", name: "location_select", step: Onboarding.Vpn_Location_Select,
                    width: 1000, light: true })
        return rows
    }

    function test_tourPictures(data) {
        fill(["Germany"])
        const vpn = openPage(touring, data.width)
        Colors.isDarkTheme = !data.light
        pick("Germany")
        vpn.countNodes = "2"
        window.onboarding_current_page = data.step
        step(2000)
        waitForRendering(window.contentItem)
        const shot = grabImage(window.contentItem)
        shot.save(harness.outputFolder() + "/vpn_tour_" + data.name + "_" + data.width + (data.light ? "_light" : "") + ".png")
        const panel = childOf(vpn, "onboardingInformPanel").mapToItem(window.contentItem, 0, 0)
        const want = Colors.onboarding.background
        function inkAt(item, x, y) {
            const at = item.mapToItem(window.contentItem, x, y)
            const ink = shot.pixel(Math.round(at.x), Math.round(at.y))
            return Math.abs(ink.r - want.r) < 0.1 && Math.abs(ink.g - want.g) < 0.1 && Math.abs(ink.b - want.b) < 0.1
        }
        const top = part("tourTopDots")
        if (top.count > 0) {
            const first = top.mapToItem(window.contentItem, 0, 0)
            verify(first.y + top.height <= panel.y, "the dots above the panel")
            verify(inkAt(top, top.dashX, 1), "a dot drawn")
        }
        if (data.step === Onboarding.Vpn_Location_Select) {
            const ext = part("tourExtension")
            const copy = part("onboardingLocationCard").mapToItem(window.contentItem, 0, 0)
            const from = ext.mapToItem(window.contentItem, 0, 0)
            verify(from.y >= panel.y && from.y + ext.height <= copy.y + 0.5)
            verify(inkAt(ext, 1, ext.height - 6), "the last dot over the card")
        }
        if (part("tourLine").visible)
            verify(inkAt(part("tourLine"), part("tourLine").width - 2, 1), "the line's end at the panel")
    }

    // The pop-up with twelve countries, in both themes.
    function test_popupPictures_data() {
        return [{ tag: "dark", dark: true }, { tag: "light", dark: false }]
    }

    function test_popupPictures(data) {
        fill(["Germany", "France", "Japan", "Canada", "Brazil", "Spain",
              "Italy", "Sweden", "Norway", "Poland", "Austria", "Australia"])
        const vpn = openPage()
        Colors.isDarkTheme = data.dark
        pick("France")
        vpn.countNodes = "3"
        mouseClick(card(), 100, 30)
        step(1000)
        verify(popup().visible)
        waitForRendering(window.contentItem)
        const shot = grabImage(window.contentItem)
        shot.save(harness.outputFolder() + "/vpn_location_popup_" + (data.dark ? "dark" : "light") + ".png")
        const box = popup().contentItem.mapToItem(window.contentItem, 0, 0)
        const colours = {}
        for (let x = 10; x < 400; x += 15)
            for (let y = 150; y < 560; y += 20)
                colours[String(shot.pixel(Math.round(box.x + x), Math.round(box.y + y)))] = true
        verify(Object.keys(colours).length > 12, "the list is drawn: " + Object.keys(colours).length)
    }

    // --- Pictures ----------------------------------------------------------------

    function test_pictures_data() {
        const rows = []
        for (const dark of [true, false])
            for (const look of [{ name: "not_connected", status: 0, colour: "#FF5D6E" },
                                { name: "connecting", status: 1, colour: "#F0B503" },
                                { name: "connected", status: 2, colour: "#70FFD4" },
                                { name: "local_mode", status: 2, local: true, colour: "#70FFD4" }])
                rows.push(Object.assign({ tag: look.name + (dark ? " dark" : " light"), dark: dark }, look))
        return rows
    }

    function test_pictures(data) {
        const vpn = openPage()
        Colors.isDarkTheme = data.dark
        cc.localModeActive = !!data.local
        cc.currentCountry = "Germany"
        cc.sessionUptime = data.status === 2 ? "00:42" : ""
        cc.connectStatus = data.status
        if (data.status === 2 && !data.local)
            cc.exitIpShown("198.51.100.7")
        // The glow's show is over by then; the globe has settled.
        step(5000)
        waitForRendering(window.contentItem)
        const shot = grabImage(window.contentItem)
        shot.save(harness.outputFolder() + "/vpn_page_" + data.name + (data.dark ? "_dark" : "_light") + ".png")
        const dot = part("statusDot").mapToItem(window.contentItem, 4, 4)
        const ink = shot.pixel(Math.round(dot.x), Math.round(dot.y))
        const want = Qt.color(data.colour)
        for (const channel of ["r", "g", "b"])
            verify(Math.abs(ink[channel] - want[channel]) < 0.08, "the dot in " + data.colour + ": " + ink)
        // Not blank: the page's middle holds more than one colour.
        const centre = vpn.mapToItem(window.contentItem, vpn.width / 2, vpn.height / 2)
        const colours = {}
        for (let dx = -120; dx <= 120; dx += 12)
            colours[String(shot.pixel(Math.round(centre.x + dx), Math.round(centre.y)))] = true
        verify(Object.keys(colours).length > 3, "drawn: " + Object.keys(colours))
    }
}
