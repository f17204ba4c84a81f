import QtQuick
import QtTest
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import "controls.js" as Controls

// The locations page in the real main window with the real VPN page,
// against the controller mock on the manual clock: what a click and a
// double click do on the desktop and on a phone, the highlight by name in
// both pickers, the dimming in server mode and the search cleared on each
// showing; photographed in both themes.
MainWindowCase {
    id: testCase
    name: "LocationsPage"
    realDocuments: ["/UI/Pages/Vpn.qml", "/UI/Pages/Locations.qml"]

    readonly property var cc: connectController
    readonly property var model: harness.countryModel()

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
        cc.clear()
    }

    function cleanup() {
        harness.useManualClock(false)
        closeWindow()
        harness.setWindowMember("platformOverride", "")
        harness.clearStoredSettings()
        Colors.isDarkTheme = true
        model.clear()
    }

    function openLocations(width) {
        for (const name of ["Germany", "France", "Japan", "Canada", "Brazil", "Spain"])
            model.append({ nameCountry: name, count: 2, type: 2 })
        open({ onboard_finished: true }, width)
        signIn()
        window.sellected_window = Mirelk.MenuSelector.Locations
        tryVerify(() => page().visible, 5000)
        harness.useManualClock(true)
        verify(harness.manualClock())
        cc.clear()
        tarvel.clear()
        return page()
    }

    function page() { return child("locationsPage") }
    function vpn() { return child("vpnPage") }
    function picker() { return childOf(page(), "locationsCountryList") }
    function popupPicker() { return harness.objectById(childOf(vpn(), "connectMouse"), "popupCountrySelect") }
    function settings() { return harness.objectById(window, "appSettings") }
    function step(ms) { verify(harness.advanceClock(ms)) }
    function calls() {
        return cc.calls.map(call => call.name).filter(name => name !== "getCountryByIndex" && name !== "getCountByIndex")
    }
    function events() { return tarvel.callsOf("logEvent2").map(call => [call.args[0], call.args[2]]) }
    function connected(exit) {
        cc.selectConnectCountry(exit)
        cc.connectStatus = ConnectStatus.Connected
        cc.currentCountry = exit
        cc.clear()
        tarvel.clear()
    }

    // No country yet: the page and the pop-up say why, and how a node
    // with no peer joins a network.
    function test_theWaitSaysWhyAndHowToJoin_data() {
        return [
            { tag: "no peer", sockets: 0, countries: 0,
              text: "No peer yet. To join a network, start Mirelk with a node's address:" },
            { tag: "peers, no exit", sockets: 3, countries: 0, text: "No VPN node offers a country yet." },
            { tag: "a country", sockets: 3, countries: 1, text: "" },
        ]
    }

    function test_theWaitSaysWhyAndHowToJoin(data) {
        ui.networkSockets = data.sockets
        for (let i = 0; i < data.countries; ++i)
            model.append({ nameCountry: "Germany", count: 2, type: 2 })
        open({ onboard_finished: true })
        signIn()
        window.sellected_window = Mirelk.MenuSelector.Locations
        tryVerify(() => page().visible, 5000)
        const note = childOf(page(), "locationsWaitNote")
        verify(note)
        compare(note.visible, data.text !== "")
        if (data.text !== "") {
            compare(note.text, data.text)
            verify(note.height > 0)
        }
        ui.networkSockets = 0
    }

    function test_layout() {
        const locations = openLocations()
        const title = childOf(locations, "locationsTitle")
        compare(title.text, "Select Region for connection")
        compare(title.font.pixelSize, 18)
        const face = childOf(locations, "locationsFace")
        compare(face.radius, 8)
        compare(face.x, 1)
        compare(picker().searchSideMargin, 2)
        compare(picker().analyticsSource, "locations")
        compare(picker().mapToItem(face, 0, 0).x, 18)
    }

    // Hidden pages keep their size through a resize, across the narrow-form
    // width too, and fill their page area again when they show.
    function test_hiddenPagesFollowTheWindowWhenShown() {
        const locations = openLocations(1000)
        const face = childOf(locations, "locationsFace")
        const wallet = child("walletPage")
        const faceWidth = face.width
        const walletWidth = wallet.width
        compare(faceWidth, locations.width - 2)
        compare(walletWidth, wallet.parent.width, "made hidden, laid out at its place")
        window.sellected_window = Mirelk.MenuSelector.Vpn
        verify(!locations.visible)
        for (const width of [800, 420]) {
            resize(width)
            waitForRendering(window.contentItem)
            compare(vpn().width, vpn().parent.width, "the page in view at " + width)
            compare(face.width, faceWidth, "the hidden locations at " + width)
            compare(wallet.width, walletWidth, "the hidden wallet at " + width)
        }
        window.sellected_window = Mirelk.MenuSelector.Locations
        verify(locations.visible)
        compare(locations.parent, vpn().parent, "in the narrow page area")
        compare(face.width, locations.width - 2)
        compare(face.height, locations.height - 2)
        waitForRendering(window.contentItem)
        compare(picker().mapToItem(face, 0, 0).x, 10, "laid out in the narrow form")
        compare(picker().width, face.width - 20)
        window.sellected_window = Mirelk.MenuSelector.Wallet
        compare(wallet.width, wallet.parent.width)
    }

    // The desktop: a click only picks; the VPN stays as it is and the page
    // stays on. No switch event, since nothing switches.
    function test_desktopClick_data() {
        return [
            { tag: "not connected", exit: "" },
            { tag: "connected elsewhere", exit: "Germany" },
        ]
    }

    function test_desktopClick(data) {
        openLocations()
        if (data.exit)
            connected(data.exit)
        picker().countryClicked("France", 1, 4)
        compare(events(), [["vpn_country_select", { country: "France", source: "locations" }]])
        compare(cc.selectedCountry, "France")
        compare(page().currentCountryName, "France")
        compare(popupPicker().currentCountry, "France")
        compare(vpn().countNodes, "4")
        step(1000)
        compare(calls(), ["selectConnectCountry"])
        compare(cc.connectStatus, data.exit ? ConnectStatus.Connected : ConnectStatus.NotConnected)
        compare(window.sellected_window, Mirelk.MenuSelector.Locations)
    }

    // A double click connects 240 ms later and shows the VPN page.
    function test_doubleClickConnects() {
        openLocations()
        picker().countryClicked("France", 1, 4)
        picker().countryDoubleClicked("France", 1, 4)
        compare(window.sellected_window, Mirelk.MenuSelector.Vpn)
        step(125)
        compare(calls(), ["selectConnectCountry", "selectConnectCountry"])
        step(125)
        compare(calls(), ["selectConnectCountry", "selectConnectCountry", "setUseProxy", "selectConnectCountry",
                          "connectToVpnServer"])
        compare(cc.lastCall("selectConnectCountry").args, ["France"])
    }

    // Switches: the tunnel goes down, then the connect to the new pick.
    function test_switch_data() {
        return [
            { tag: "double click, desktop", width: 1000, road: "double" },
            { tag: "click, mobile", width: 440, road: "click" },
        ]
    }

    function test_switch(data) {
        openLocations(data.width)
        connected("Germany")
        if (data.road === "double")
            picker().countryDoubleClicked("France", 1, 4)
        else
            picker().countryClicked("France", 1, 4)
        verify(events().some(e => e[0] === "vpn_switch_click"
                             && JSON.stringify(e[1]) === JSON.stringify({ source: "locations", from_country: "Germany",
                                                                          to_country: "France" })),
               JSON.stringify(events()))
        compare(cc.connectStatus, ConnectStatus.InProcess)
        compare(window.sellected_window, Mirelk.MenuSelector.Vpn)
        step(130)
        compare(calls(), ["selectConnectCountry", "disconnectVpnServer"])
        cc.connectStatus = ConnectStatus.NotConnected
        step(130)
        compare(calls(), ["selectConnectCountry", "disconnectVpnServer", "setUseProxy", "selectConnectCountry",
                          "connectToVpnServer"])
        compare(cc.lastCall("selectConnectCountry").args, ["France"])
    }

    function test_mobileClickConnects() {
        openLocations(440)
        picker().countryClicked("Japan", 2, 2)
        compare(events(), [["vpn_country_select", { country: "Japan", source: "locations" }]])
        compare(window.sellected_window, Mirelk.MenuSelector.Vpn)
        step(260)
        compare(cc.callsOf("connectToVpnServer").length, 1)
        compare(cc.lastCall("selectConnectCountry").args, ["Japan"])
    }

    // Picks travel by name: a search on one page does not move the other's
    // highlight onto another country.
    function test_highlightByName() {
        openLocations()
        picker().searchField.text = "an"
        // Germany, France, Japan, Canada: Canada is row 3 here, its row in
        // the pop-up's unfiltered list is another.
        picker().countryClicked("Canada", 3, 2)
        compare(popupPicker().currentCountry, "Canada")
        const shown = popupPicker().listView.currentItem
        verify(shown && shown.nameCountry === "Canada", "the pop-up's own row of Canada")
        // And back: a pick in the pop-up highlights the same name here.
        vpn().countryClicked("Spain", 5, 2)
        compare(page().currentCountryName, "Spain")
        step(500)
    }

    function test_random() {
        openLocations()
        picker().randomClicked()
        compare(events()[0], ["vpn_random_click", { source: "locations" }])
        compare(window.sellected_window, Mirelk.MenuSelector.Vpn)
        step(130)
        compare(cc.callsOf("connectToVpnServer").length, 1)
    }

    // Server mode: dimmed, and clicks do nothing.
    function test_serverMode() {
        const locations = openLocations()
        settings().vpnModeIndex = 1
        verify(childOf(locations, "locationsDim").visible)
        compare(childOf(locations, "locationsDim").opacity, 0.7)
        verify(!childOf(locations, "locationsFace").enabled)
        harness.useManualClock(false)
        waitForRendering(window.contentItem)
        const rowItem = Controls.find(picker(), "", item => item.objectName === "countryRow" && item.nameCountry === "Japan")
        verify(rowItem)
        mouseClick(rowItem)
        mouseDoubleClickSequence(rowItem)
        wait(300)
        compare(events(), [])
        compare(cc.selectedCountry, "")
        settings().vpnModeIndex = 0
        verify(!childOf(locations, "locationsDim").visible)
    }

    function test_searchClearedOnShowAndHide() {
        openLocations()
        picker().searchField.text = "ja"
        window.sellected_window = Mirelk.MenuSelector.Vpn
        compare(picker().searchField.text, "")
        window.sellected_window = Mirelk.MenuSelector.Locations
        picker().searchField.text = "fr"
        picker().countryClicked("France", 0, 2)
        window.sellected_window = Mirelk.MenuSelector.Settings
        window.sellected_window = Mirelk.MenuSelector.Locations
        compare(picker().searchField.text, "")
        compare(page().currentCountryName, "France", "the highlight survives")
    }

    function test_pictures_data() {
        return [{ tag: "dark", dark: true }, { tag: "light", dark: false }]
    }

    function test_pictures(data) {
        const locations = openLocations()
        Colors.isDarkTheme = data.dark
        picker().countryClicked("France", 1, 2)
        step(1000)
        waitForRendering(window.contentItem)
        const shot = grabImage(window.contentItem)
        shot.save(harness.outputFolder() + "/locations_page_" + (data.dark ? "dark" : "light") + ".png")
        const at = locations.mapToItem(window.contentItem, 0, 0)
        const colours = {}
        for (let x = 20; x < 320; x += 20)
            for (let y = 20; y < 500; y += 15)
                colours[String(shot.pixel(Math.round(at.x + x), Math.round(at.y + y)))] = true
        verify(Object.keys(colours).length > 3, "drawn: " + Object.keys(colours))
    }
}
