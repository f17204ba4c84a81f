import QtQuick
import QtTest
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import "controls.js" as Controls

// The picker's local filtering row, hosted alone: its label, what a click
// hands to the controllers in each status, the gear, and the user's lists
// put back when local filtering ends or fails to start.
TestCase {
    id: testCase
    name: "LocalFilterItem"
    when: windowShown
    visible: true
    width: 500
    height: 200

    readonly property var catalogue: ({
        ads: { light: ["https://lists.test/ads.srs"],
               enhanced: ["https://lists.test/ads.srs", "https://lists.test/ads-full.srs"] },
        nsfw: { light: ["https://lists.test/nsfw.srs"], enhanced: ["https://lists.test/nsfw-full.srs"] },
        gambling: { light: ["https://lists.test/gambling.srs"], enhanced: ["https://lists.test/gambling.srs"] },
        malware: { light: ["https://lists.test/malware.srs"], enhanced: ["https://lists.test/malware-full.srs"] }
    })
    // The harness's catalogue, every list empty (no list host configured).
    property var emptyCatalogue: null
    readonly property var filterKeys: ["adBlockEnabled", "filterNsfw", "filterGambling", "filterMalware",
                                       "adsEnhanced", "nsfwEnhanced", "gamblingEnhanced", "malwareEnhanced"]

    Component {
        id: hostComponent
        ControlHost {}
    }
    // The VPN page's location pop-up, as far as the row uses it.
    Component {
        id: popupComponent
        QtObject {
            property int closes: 0
            function close() { closes += 1 }
        }
    }
    Component {
        id: settingsComponent
        QtObject {
            property int opened: 0
            function openContentFilters() { opened += 1 }
        }
    }

    function initTestCase() {
        emptyCatalogue = root.vpnFilterCatalog
        compare(emptyCatalogue.ads.enhanced.length, 0)
    }

    function init() {
        root.vpnFilterCatalog = catalogue
        for (const key of filterKeys)
            appSettings[key] = false
        connectController.connectStatus = ConnectStatus.NotConnected
        connectController.localModeActive = false
        for (const mock of [connectController, tarvelController, appSettings, notificationToolTip])
            mock.clear()
    }

    function cleanup() {
        root.vpnFilterCatalog = emptyCatalogue
        for (const key of filterKeys)
            appSettings[key] = false
        connectController.connectStatus = ConnectStatus.NotConnected
        connectController.localModeActive = false
    }

    function makeRow(hostProperties) {
        const host = createTemporaryObject(hostComponent, testCase, Object.assign({
            width: 500, height: 200, properties: { width: 400 }
        }, hostProperties || {}))
        verify(host)
        host.source = "qrc:/UI/Controls/LocalFilterItem.qml"
        tryVerify(() => host.control !== null, 5000)
        return host
    }

    function clickRow(host) {
        mouseClick(host.control, 100, host.control.height / 2)
    }

    function clickGear(host) {
        const gear = Controls.find(host.control, "localFilterGear")
        verify(gear)
        mouseClick(gear, gear.width / 2, gear.height / 2)
    }

    function nothingStarted() {
        compare(connectController.callsOf("connectLocalMode").length, 0, "no start")
        compare(tarvelController.callsOf("logEvent2").length, 0, "no event")
        compare(tarvelController.callsOf("setFilterLists").length, 0, "no lists")
        compare(appSettings.callsOf("pushFilterLists").length, 0, "no push")
    }

    function test_look() {
        const host = makeRow()
        const row = host.control
        compare(row.height, 55)
        compare(row.radius, 8)
        compare(Qt.colorEqual(row.color, "transparent"), true)
        const label = Controls.find(row, "localFilterLabel")
        compare(label.text, "Ad blocking Pro")
        compare(label.font.pixelSize, 14)
        compare(label.textFormat, Text.PlainText)
        const description = Controls.find(row, "localFilterDescription")
        compare(description.text, "locally, your location")
        compare(description.font.pixelSize, 12)
        compare(description.font.family, Montserrat.monserrat)
        const gear = Controls.find(row, "localFilterGear")
        compare(gear.width, 40)
        compare(gear.height, 40)
        compare(Math.round(gear.mapToItem(row, gear.width, 0).x), row.width - 4, "4 from the right end")
    }

    function test_labelFollowsTheChosenFilters_data() {
        return [
            { tag: "none", keys: [], filters: 0, label: "Ad blocking Pro" },
            { tag: "ads", keys: ["adBlockEnabled"], filters: 1, label: "Local ad blocker" },
            { tag: "malware", keys: ["filterMalware"], filters: 1, label: "Local ad blocker" },
            { tag: "two", keys: ["filterNsfw", "filterGambling"], filters: 2, label: "Local ad blocker" },
            { tag: "all", keys: ["adBlockEnabled", "filterNsfw", "filterGambling", "filterMalware"], filters: 4,
              label: "Local ad blocker" },
            // The strength alone turns no category on.
            { tag: "strength only", keys: ["adsEnhanced", "malwareEnhanced"], filters: 0, label: "Ad blocking Pro" }
        ]
    }

    function test_labelFollowsTheChosenFilters(data) {
        const host = makeRow()
        for (const key of data.keys)
            appSettings[key] = true
        compare(host.control.enabledFilters, data.filters)
        compare(host.control.label, data.label)
        compare(Controls.find(host.control, "localFilterLabel").text, data.label)
    }

    function test_aClickOutsideNotConnectedDoesNothing_data() {
        return [{ tag: "connecting", status: ConnectStatus.InProcess },
                { tag: "connected", status: ConnectStatus.Connected }]
    }

    function test_aClickOutsideNotConnectedDoesNothing(data) {
        const popup = createTemporaryObject(popupComponent, testCase)
        const host = makeRow({ selectLocationPopup: popup, sellected_window: Mirelk.MenuSelector.Locations })
        connectController.connectStatus = data.status
        clickRow(host)
        nothingStarted()
        compare(popup.closes, 0)
        compare(host.sellected_window, Mirelk.MenuSelector.Locations)
    }

    function test_withoutFiltersTheEnhancedAdsListStartsLocalFiltering() {
        const host = makeRow({ sellected_window: Mirelk.MenuSelector.Locations })
        clickRow(host)
        compare(tarvelController.callsOf("logEvent2").length, 1)
        const event = tarvelController.lastCall("logEvent2").args
        compare(event[0], "vpn_local_filter_click")
        compare(event[1], "VPN Local Filter Click")
        compare(event[2].filters, 0)
        compare(tarvelController.callsOf("setFilterLists").length, 1)
        compare(tarvelController.lastCall("setFilterLists").args[0], catalogue.ads.enhanced)
        compare(appSettings.callsOf("pushFilterLists").length, 0)
        compare(connectController.callsOf("connectLocalMode").length, 1)
        compare(host.sellected_window, Mirelk.MenuSelector.Vpn, "the VPN page is shown")
        // The lists go first, the start after them.
        const order = tarvelController.lastCall("setFilterLists").time <= connectController.lastCall("connectLocalMode").time
        verify(order)
    }

    function test_withFiltersTheUsersListsArePushed() {
        appSettings.filterNsfw = true
        appSettings.filterMalware = true
        const host = makeRow()
        clickRow(host)
        compare(tarvelController.lastCall("logEvent2").args[2].filters, 2)
        compare(appSettings.callsOf("pushFilterLists").length, 1)
        compare(tarvelController.callsOf("setFilterLists").length, 0)
        compare(connectController.callsOf("connectLocalMode").length, 1)
    }

    function test_aClickFromThePopupClosesIt() {
        const popup = createTemporaryObject(popupComponent, testCase)
        const host = makeRow({ selectLocationPopup: popup })
        clickRow(host)
        compare(popup.closes, 1)
        compare(host.sellected_window, Mirelk.MenuSelector.Vpn)
    }

    function test_theGearOpensTheContentFiltersInEveryStatus_data() {
        return [{ tag: "not connected", status: ConnectStatus.NotConnected },
                { tag: "connecting", status: ConnectStatus.InProcess },
                { tag: "connected", status: ConnectStatus.Connected }]
    }

    function test_theGearOpensTheContentFiltersInEveryStatus(data) {
        const popup = createTemporaryObject(popupComponent, testCase)
        const settings = createTemporaryObject(settingsComponent, testCase)
        const host = makeRow({ selectLocationPopup: popup, settingsPage: settings })
        connectController.connectStatus = data.status
        clickGear(host)
        compare(settings.opened, 1)
        compare(popup.closes, 1)
        compare(host.sellected_window, Mirelk.MenuSelector.Settings)
        nothingStarted()
    }

    function test_theUsersListsComeBackWhenLocalModeEnds() {
        const host = makeRow()
        clickRow(host)
        connectController.connectStatus = ConnectStatus.InProcess
        connectController.localModeActive = true
        connectController.connectStatus = ConnectStatus.Connected
        compare(appSettings.callsOf("pushFilterLists").length, 0)
        connectController.localModeActive = false
        connectController.connectStatus = ConnectStatus.NotConnected
        compare(appSettings.callsOf("pushFilterLists").length, 1, "once, when local mode ended")
        verify(host.control)
    }

    function test_theUsersListsComeBackWhenALocalStartFails() {
        const host = makeRow()
        clickRow(host)
        compare(tarvelController.lastCall("setFilterLists").args[0], catalogue.ads.enhanced)
        // The controller gives up without local mode having come up.
        connectController.connectStatus = ConnectStatus.InProcess
        compare(appSettings.callsOf("pushFilterLists").length, 0)
        connectController.connectStatus = ConnectStatus.NotConnected
        compare(appSettings.callsOf("pushFilterLists").length, 1)
        // A later tunnel of another kind leaves the lists alone.
        connectController.connectStatus = ConnectStatus.InProcess
        connectController.connectStatus = ConnectStatus.NotConnected
        compare(appSettings.callsOf("pushFilterLists").length, 1)
    }

    function test_withoutListsNothingStartsAndTheRowSaysSo_data() {
        return [{ tag: "no filters", keys: [] }, { tag: "filters", keys: ["adBlockEnabled", "filterNsfw"] }]
    }

    function test_withoutListsNothingStartsAndTheRowSaysSo(data) {
        root.vpnFilterCatalog = emptyCatalogue
        for (const key of data.keys)
            appSettings[key] = true
        const popup = createTemporaryObject(popupComponent, testCase)
        const host = makeRow({ selectLocationPopup: popup, sellected_window: Mirelk.MenuSelector.Locations })
        compare(host.control.configured, false)
        compare(Controls.find(host.control, "localFilterDescription").text, "not configured")
        clickRow(host)
        nothingStarted()
        compare(notificationToolTip.callsOf("showMessage").length, 1)
        verify(String(notificationToolTip.lastCall("showMessage").args[0]).indexOf("not configured") >= 0)
        compare(host.sellected_window, Mirelk.MenuSelector.Locations, "the page stays")
        compare(popup.closes, 0)
        // Configured again, the row offers its start.
        root.vpnFilterCatalog = catalogue
        compare(Controls.find(host.control, "localFilterDescription").text, "locally, your location")
    }
}
