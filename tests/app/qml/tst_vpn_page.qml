import QtQuick
import QtTest
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import "controls.js" as Controls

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
