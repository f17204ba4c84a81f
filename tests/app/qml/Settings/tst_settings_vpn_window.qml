import QtQuick
import QtTest
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import ".."
import "../controls.js" as Controls

// The VPN sections of the settings page in the real main window, on its own
// settings store and filter catalogue, against the root controller's mock:
// what each choice hands to the controller (the filter lists in their fixed
// order, the DNS pair, the site list).
MainWindowCase {
    id: testCase
    name: "SettingsVpnWindow"
    realDocuments: ["/UI/Pages/Settings.qml"]

    readonly property string base: "https://lists.example.test/rules/"

    function openVpn(stored) {
        open(Object.assign({ onboard_finished: true, showMessageSwitchToLightMode: false,
                             "vpn/filterListBaseUrl": "https://lists.example.test/rules" }, stored || {}))
        signIn()
        window.sellected_window = Mirelk.MenuSelector.Settings
        const settings = child("settingsPage")
        tryVerify(() => settings.visible, 5000)
        const stack = childOf(settings, "stackview")
        tryVerify(() => stack.currentItem !== null && !stack.busy, 5000)
        tarvel.clear()
        clickIn(settings, "vpnCard")
        tryVerify(() => stack.depth === 2 && !stack.busy, 5000)
        return stack
    }

    function clickIn(item, name) {
        const target = childOf(item, name)
        verify(target !== null, name)
        waitForItemPolished(target)
        mouseClick(target)
        return target
    }
    function rowsOf(item, name) {
        const found = []
        Controls.find(item, name, candidate => {
            if (candidate.objectName === name)
                found.push(candidate)
            return false
        })
        return found
    }
    function lastArgs(name) {
        const call = tarvel.lastCall(name)
        return call ? call.args : null
    }

    function test_pushedFilterLists_data() {
        return [
            { tag: "ads on, Lite", stored: {}, card: 0, lists: ["geosite-category-ads-all.srs"] },
            { tag: "all four, the fixed order", card: 0,
              stored: { filterMalware: true, filterGambling: true, filterNsfw: true },
              lists: ["geosite-category-ads-all.srs", "geosite-nsfw.srs", "hagezi-gambling.srs", "geosite-malware.srs",
                      "geosite-phishing.srs"] },
            { tag: "Pro lists", card: 1,
              stored: { adBlockEnabled: true, adsEnhanced: true, filterNsfw: true, nsfwEnhanced: true, malwareEnhanced: true },
              lists: ["geosite-category-ads-all.srs", "geosite-oisd-full.srs", "oisd-nsfw.srs", "hagezi-tif.srs"] },
            { tag: "the last one off", stored: { adBlockEnabled: true }, card: 0, lists: [] },
        ]
    }

    function test_pushedFilterLists(data) {
        const stack = openVpn(data.stored)
        clickIn(stack.currentItem, "contentFiltersRow")
        tryVerify(() => stack.depth === 3 && !stack.busy, 5000)
        const cards = rowsOf(stack.currentItem, "filterCard")
        compare(cards.length, 4)
        clickIn(cards[data.card], "filterSwitch")
        compare(tarvel.callsOf("setFilterLists").length, 1)
        compare(lastArgs("setFilterLists")[0], data.lists.map(name => base + name))
    }

    function test_dnsPicksReachTheController() {
        const stack = openVpn()
        clickIn(stack.currentItem, "dnsRow")
        tryVerify(() => stack.depth === 3 && !stack.busy, 5000)
        const rows = rowsOf(stack.currentItem, "dnsProviderRow")
        mouseClick(rows[2])
        compare(lastArgs("setDnsProvider"), ["dns.google", "8.8.8.8"])
        compare(window.appSettings.vpnDnsIndex, 2)
        mouseClick(rows[6])
        const dialog = stack.get(1).customDialog
        tryVerify(() => dialog.opened, 5000)
        dialog.input.text = " 198.51.100.53 "
        clickIn(dialog.contentItem, "dnsSave")
        compare(lastArgs("checkDnsServer"), ["198.51.100.53"])
        tarvel.dnsCheckResult("198.51.100.53", true)
        compare(lastArgs("setDnsProvider"), ["198.51.100.53", "198.51.100.53"])
        compare(window.appSettings.vpnDnsIndex, 6)
        tryVerify(() => !dialog.visible, 5000)
    }

    function test_sitesReachTheController() {
        const stack = openVpn({ vpnAllowedDomains: "[\"old.example.test\"]" })
        clickIn(stack.currentItem, "sitesRow")
        tryVerify(() => stack.depth === 3 && !stack.busy, 5000)
        const domains = childOf(stack.currentItem, "domainsPage")
        childOf(domains, "domainInput").text = "Bank.Example.TEST"
        clickIn(domains, "addDomainButton")
        compare(lastArgs("setAllowedDomains"), [["old.example.test", "bank.example.test"]])
        compare(window.appSettings.vpnAllowedDomains, "[\"old.example.test\",\"bank.example.test\"]")
    }
}
