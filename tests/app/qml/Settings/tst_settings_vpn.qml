import QtQuick
import QtQuick.Controls
import QtTest
import Mirelk 1.0
import App 254.0
import "../controls.js" as Controls

// The VPN sections of the settings page on the controllers' mocks: the
// multi-hop card and the DNS row, the DNS list and the custom-server dialog
// with its check, the content filters, the split-tunnel rows by platform,
// the sites that bypass the tunnel and the per-app page.
TestCase {
    id: testCase
    name: "SettingsVpn"
    when: windowShown
    visible: true
    width: 1000
    height: 720

    readonly property var tarvel: tarvelController
    readonly property var connect: connectController
    property var page: null
    property var emptyCatalogue: null

    readonly property var filterKeys: ["adBlockEnabled", "adsEnhanced", "filterNsfw", "nsfwEnhanced", "filterGambling",
                                       "gamblingEnhanced", "filterMalware", "malwareEnhanced"]
    readonly property var catalogue: ({
        ads: { light: ["https://lists.example.test/ads-lite.srs"],
               enhanced: ["https://lists.example.test/ads-lite.srs", "https://lists.example.test/ads-pro.srs"] },
        nsfw: { light: ["https://lists.example.test/nsfw-lite.srs"], enhanced: ["https://lists.example.test/nsfw-pro.srs"] },
        gambling: { light: ["https://lists.example.test/gambling.srs"], enhanced: ["https://lists.example.test/gambling.srs"] },
        malware: { light: ["https://lists.example.test/malware-lite.srs"], enhanced: ["https://lists.example.test/malware-pro.srs"] }
    })
    readonly property var fiveApps: [
        { name: "Browser", package: "org.example.browser" },
        { name: "Mail", package: "org.example.mail" },
        { name: "Maps", package: "org.example.maps" },
        { name: "Bank", package: "org.example.bank" },
        { name: "Music Box", package: "org.example.music" },
    ]

    Item {
        id: host
        width: 1000
        height: 720
    }

    function initTestCase() {
        emptyCatalogue = root.vpnFilterCatalog
        harness.setWindowMember("sellected_window", MenuSelector.Settings)
    }

    function cleanupTestCase() {
        harness.setWindowMember("sellected_window", 0)
    }

    function init() {
        failOnWarning(/.*/)
        tarvel.clear()
        tarvel.answerAvailableGB = "20.00"
        connect.clear()
        appSettings.clear()
        appSettings.showMessageSwitchToLightMode = false
        appSettings.useProxy = true
        appSettings.vpnDnsIndex = 0
        appSettings.vpnDnsCustom = ""
        appSettings.vpnAllowedDomains = "[]"
        appSettings.vpnExcludedApps = "[]"
        for (const key of filterKeys)
            appSettings[key] = false
        root.clear()
        root.vpnFilterCatalog = catalogue
        root.isDesktop = true
        root.android_platform = false
        root.ios_platform = false
        notificationToolTip.clear()
    }

    function cleanup() {
        harness.useManualClock(false)
        harness.setWindowMember("isMobile", false)
        if (page)
            page.destroy()
        page = null
        root.vpnFilterCatalog = emptyCatalogue
        root.isDesktop = true
        root.android_platform = false
        root.ios_platform = false
    }

    function open() {
        const component = Qt.createComponent("qrc:/UI/Pages/Settings.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(host, {})
        verify(page !== null)
        tryVerify(() => stack().currentItem !== null && !stack().busy)
        return page
    }

    function child(name) { return Controls.find(page, name) }
    function childOf(item, name) { return Controls.find(item, name) }
    function childrenOf(item, name) {
        const found = []
        Controls.find(item, name, candidate => {
            if (candidate.objectName === name)
                found.push(candidate)
            return false
        })
        return found
    }
    function stack() { return child("stackview") }
    function topSection() { return stack().currentItem }
    function names() {
        const list = []
        for (let i = 0; i < stack().depth; ++i)
            list.push(stack().get(i).objectName)
        return list
    }
    function settled() { tryVerify(() => !stack().busy, 5000) }
    function click(item, what) {
        verify(item !== null, what || "an item to click")
        verify(item.visible, (what || item.objectName) + " shown")
        waitForItemPolished(item)
        mouseClick(item)
    }
    // The VPN settings, opened from the main list as a user does.
    function openVpn() {
        open()
        click(child("vpnCard"), "the VPN card")
        settled()
        compare(names(), ["settingsMainList", "vpnSettingsPage"])
        return topSection()
    }
    function openFrom(rowName, pageName) {
        const vpn = openVpn()
        click(childOf(vpn, rowName), rowName)
        settled()
        compare(topSection().objectName, pageName)
        return topSection()
    }
    function rowText(row) { return childOf(row, "rowValue").visible ? childOf(row, "rowValue").text : "" }
    function pushes(name) { return appSettings.callsOf(name).length }

    // --- Multi-hop and the DNS row -----------------------------------------------

    function test_multiHopIsStoredThenHandedOver() {
        const vpn = openVpn()
        const card = childOf(vpn, "multiHopCard")
        verify(card.checked, "the stored default")
        let storedWhenHanded = null
        const handOver = () => storedWhenHanded = appSettings.useProxy
        connect.called.connect(handOver)
        click(childOf(card, "cardSwitch"), "the multi-hop switch")
        connect.called.disconnect(handOver)
        verify(!appSettings.useProxy)
        compare(connect.callsOf("setUseProxy").map(call => call.args[0]), [false])
        compare(storedWhenHanded, false, "stored before it is handed over")
        click(childOf(card, "cardSwitch"))
        verify(appSettings.useProxy)
        compare(connect.callsOf("setUseProxy").map(call => call.args[0]), [false, true])
    }

    // The column is 420 px wide on the desktop at any window size: the
    // multi-hop subtitle takes a second line and the card grows to hold it.
    function test_multiHopSubtitleIsShownWhole_data() {
        return [ { tag: "desktop", mobile: false }, { tag: "phone", mobile: true } ]
    }

    function test_multiHopSubtitleIsShownWhole(data) {
        harness.setWindowMember("isMobile", data.mobile)
        const vpn = openVpn()
        const card = childOf(vpn, "multiHopCard")
        const subtitle = childOf(card, "cardSubtitle")
        tryVerify(() => subtitle.width > 0)
        verify(!subtitle.truncated, "the subtitle is cut: " + subtitle.text + " in " + subtitle.width + " px")
        verify(subtitle.lineCount <= 2, "at most two lines: " + subtitle.lineCount)
        const bottom = subtitle.mapToItem(card, 0, subtitle.height).y
        verify(bottom <= card.height, "the subtitle ends inside the card: " + bottom + " of " + card.height)
        verify(card.height >= 68)
    }

    function test_dnsRowNamesTheChoice_data() {
        return [
            { tag: "default", index: 0, custom: "", text: "Automatic" },
            { tag: "Google", index: 2, custom: "", text: "Google" },
            { tag: "out of range", index: 42, custom: "", text: "Automatic" },
            { tag: "negative", index: -1, custom: "", text: "Automatic" },
            { tag: "custom without address", index: 6, custom: "", text: "Custom" },
            { tag: "custom with address", index: 6, custom: "198.51.100.53", text: "198.51.100.53" },
            { tag: "address kept, public pick", index: 5, custom: "198.51.100.53", text: "Quad9" },
        ]
    }

    function test_dnsRowNamesTheChoice(data) {
        appSettings.vpnDnsIndex = data.index
        appSettings.vpnDnsCustom = data.custom
        const vpn = openVpn()
        compare(rowText(childOf(vpn, "dnsRow")), data.text)
    }

    function test_columnWidthByLayout_data() {
        return [
            { tag: "desktop", mobile: false, column: 420 },
            { tag: "phone", mobile: true, column: 364 },
        ]
    }

    function test_columnWidthByLayout(data) {
        harness.setWindowMember("isMobile", data.mobile)
        const vpn = openVpn()
        const column = childOf(vpn, "filtersSection")
        const flick = childOf(vpn, "filtersFlick")
        compare(column.width, data.column)
        compare(column.x, (flick.width - data.column) / 2, "centred")
    }

    // --- The DNS list ------------------------------------------------------------

    function providerRows(dnsPage) { return childrenOf(dnsPage, "dnsProviderRow") }

    function test_tappingGoogleStoresPushesAndMovesTheHighlight() {
        const dns = openFrom("dnsRow", "dnsPage")
        const rows = providerRows(dns)
        compare(rows.length, 7)
        compare(rows.map(row => childOf(row, "providerName").text),
                ["Automatic", "Cloudflare", "Google", "Cloudflare Security", "Cloudflare Family", "Quad9", "Custom"])
        compare(childOf(rows[0], "providerDetail").text, "Default — no setup needed")
        compare(childOf(rows[2], "providerDetail").text, "8.8.8.8")
        compare(childOf(rows[6], "providerDetail").text, "Your own server")
        verify(rows[0].effective)
        click(rows[2], "Google")
        compare(appSettings.vpnDnsIndex, 2)
        compare(pushes("pushDnsProvider"), 1)
        verify(rows[2].effective)
        compare(rows[2].border.width, 1)
        verify(childOf(rows[2], "providerCheck").visible)
        compare(childOf(rows[2], "providerName").color, Colors.mining_text_color)
        compare(childOf(rows[2], "providerName").font.weight, Font.DemiBold)
        verify(!rows[0].effective)
        compare(rows[0].border.width, 0)
        verify(!childOf(rows[0], "providerCheck").visible)
        // The same row again: the same push again, nothing else.
        click(rows[2])
        compare(pushes("pushDnsProvider"), 2)
        compare(appSettings.vpnDnsIndex, 2)
        compare(names(), ["settingsMainList", "vpnSettingsPage", "dnsPage"], "the page stays")
        // Back on the VPN settings, the row names the pick.
        click(childOf(dns, "sectionBack"))
        settled()
        compare(rowText(childOf(topSection(), "dnsRow")), "Google")
    }

    // The custom entry's dialog, opened from its row.
    function openCustomDialog() {
        const dns = openFrom("dnsRow", "dnsPage")
        const dialog = stack().get(1).customDialog
        verify(dialog !== null)
        click(providerRows(dns)[6], "the custom row")
        tryVerify(() => dialog.opened)
        compare(pushes("pushDnsProvider"), 0, "nothing stored yet")
        compare(dialog.pendingIndex, 6)
        return dialog
    }
    function saveButton(dialog) { return childOf(dialog.contentItem, "dnsSave") }
    function saveLabel(dialog) { return childOf(dialog.contentItem, "dnsSaveLabel").text }

    function test_customDialogChecksBeforeItStores() {
        const dialog = openCustomDialog()
        compare(dialog.input.text, "")
        verify(childOf(dialog.contentItem, "dnsHint").visible)
        click(saveButton(dialog), "Save")
        compare(dialog.errorText, "Enter a DNS address")
        dialog.input.text = "   "
        compare(dialog.errorText, "", "typing clears the message")
        click(saveButton(dialog))
        compare(dialog.errorText, "Enter a DNS address", "blanks are empty")
        compare(tarvel.callsOf("checkDnsServer").length, 0)

        dialog.input.text = "  198.51.100.53 "
        click(saveButton(dialog))
        verify(dialog.checking)
        compare(saveLabel(dialog), "Checking…")
        compare(tarvel.callsOf("checkDnsServer").map(call => call.args[0]), ["198.51.100.53"])
        click(saveButton(dialog))
        compare(tarvel.callsOf("checkDnsServer").length, 1, "Save takes no click while checking")

        tarvel.dnsCheckResult("198.51.100.53", false)
        verify(!dialog.checking)
        compare(dialog.errorText, "This DNS server isn't responding")
        verify(dialog.opened, "stays open with the typed text")
        compare(dialog.input.text, "  198.51.100.53 ")
        compare(appSettings.vpnDnsIndex, 0)
        compare(appSettings.vpnDnsCustom, "")
        compare(pushes("pushDnsProvider"), 0)

        click(saveButton(dialog))
        tarvel.dnsCheckResult("198.51.100.53", true)
        compare(appSettings.vpnDnsCustom, "198.51.100.53", "stored trimmed")
        compare(appSettings.vpnDnsIndex, 6)
        compare(pushes("pushDnsProvider"), 1)
        tryVerify(() => !dialog.visible)
        const rows = providerRows(topSection())
        verify(rows[6].effective)
        compare(childOf(rows[6], "providerDetail").text, "198.51.100.53")
    }

    function test_closingTheDialogEndsItsCheck_data() {
        return [
            { tag: "Cancel", escape: false },
            { tag: "Escape", escape: true },
        ]
    }

    function test_closingTheDialogEndsItsCheck(data) {
        const dialog = openCustomDialog()
        dialog.input.text = "198.51.100.53"
        click(saveButton(dialog))
        verify(dialog.checking)
        if (data.escape)
            keyClick(Qt.Key_Escape)
        else
            click(childOf(dialog.contentItem, "dnsCancel"), "Cancel")
        tryVerify(() => !dialog.visible)
        verify(!dialog.checking)
        // The late answer finds no check of the dialog's.
        tarvel.dnsCheckResult("198.51.100.53", true)
        compare(appSettings.vpnDnsIndex, 0)
        compare(appSettings.vpnDnsCustom, "")
        compare(pushes("pushDnsProvider"), 0)
    }

    function test_onlyTheAnswerForTheAddressAskedCounts() {
        const dialog = openCustomDialog()
        dialog.input.text = "198.51.100.53"
        click(saveButton(dialog))
        tarvel.dnsCheckResult("203.0.113.9", true)
        verify(dialog.checking, "another address's answer is not this check's")
        compare(appSettings.vpnDnsCustom, "")
        tarvel.dnsCheckResult("198.51.100.53", true)
        compare(appSettings.vpnDnsCustom, "198.51.100.53")
        compare(appSettings.vpnDnsIndex, 6)
    }

    function test_theDialogOpensWithTheStoredAddress() {
        appSettings.vpnDnsCustom = "198.51.100.53"
        appSettings.vpnDnsIndex = 1
        const dialog = openCustomDialog()
        compare(dialog.input.text, "198.51.100.53")
        const custom = providerRows(topSection())[6]
        verify(!custom.effective, "shown, not chosen")
        compare(childOf(custom, "providerDetail").text, "198.51.100.53")
    }

    // --- Content filters ---------------------------------------------------------

    function test_filterCount_data() {
        return [
            { tag: "all off", on: [], text: "Off" },
            { tag: "ads", on: ["adBlockEnabled"], text: "1 on" },
            { tag: "two at any level", on: ["filterNsfw", "malwareEnhanced", "filterMalware"], text: "2 on" },
            { tag: "levels alone", on: ["adsEnhanced", "nsfwEnhanced"], text: "Off" },
            { tag: "no catalogue", on: ["adBlockEnabled"], catalogue: false, text: "Not configured" },
        ]
    }

    function test_filterCount(data) {
        if (data.catalogue === false)
            root.vpnFilterCatalog = emptyCatalogue
        for (const key of data.on)
            appSettings[key] = true
        const vpn = openVpn()
        compare(rowText(childOf(vpn, "contentFiltersRow")), data.text)
    }

    function cards(filtersPage) { return childrenOf(filtersPage, "filterCard") }
    function lit(card) { return [childOf(card, "liteChip").lit, childOf(card, "proChip").lit] }

    function test_chipsSwitchesAndTheMemoryNote() {
        const filters = openFrom("contentFiltersRow", "contentFiltersPage")
        const all = cards(filters)
        compare(all.map(card => childOf(card, "filterTitle").text),
                ["Block ads", "Block malware & phishing", "Block gambling", "Block adult sites"])
        for (const card of all) {
            compare(lit(card), [false, false])
            verify(!childOf(card, "filterSwitch").checked)
        }
        compare(childOf(all[0], "levelSelector").opacity, 0.35)
        verify(!childOf(filters, "memoryNote").visible)
        verify(childOf(filters, "reconnectNotice").visible)
        verify(!childOf(filters, "notConfiguredNotice").visible)
        // Gambling has no levels.
        verify(!childOf(all[2], "levelSelector").visible)
        verify(!childOf(all[2], "filterLevelText").visible)

        // A chip of a category that is off does nothing.
        click(childOf(all[0], "proChip"))
        verify(!appSettings.adsEnhanced)
        compare(pushes("pushFilterLists"), 0)

        const ads = childOf(all[0], "filterSwitch")
        const heightOff = all[0].height
        click(ads, "the ads switch")
        verify(appSettings.adBlockEnabled)
        compare(pushes("pushFilterLists"), 1)
        compare(lit(all[0]), [true, false])
        compare(childOf(all[0], "levelSelector").opacity, 1.0)
        compare(all[0].height, heightOff, "the card keeps its height")

        click(childOf(all[0], "proChip"), "Pro")
        verify(appSettings.adsEnhanced)
        compare(pushes("pushFilterLists"), 2)
        compare(lit(all[0]), [false, true])
        verify(childOf(filters, "memoryNote").visible)

        click(ads)
        verify(!appSettings.adBlockEnabled)
        compare(pushes("pushFilterLists"), 3)
        compare(lit(all[0]), [false, false])
        compare(childOf(all[0], "levelSelector").opacity, 0.35)
        verify(childOf(filters, "memoryNote").visible, "the level key is still Pro")
        click(ads)
        compare(lit(all[0]), [false, true], "Pro at once")

        // Lite again, then Lite once more: a repeated push.
        click(childOf(all[0], "liteChip"))
        verify(!appSettings.adsEnhanced)
        click(childOf(all[0], "liteChip"))
        compare(pushes("pushFilterLists"), 6)
        verify(!childOf(filters, "memoryNote").visible)

        // Gambling: its switch alone.
        click(childOf(all[2], "filterSwitch"))
        verify(appSettings.filterGambling)
        // The count on the row below follows.
        click(childOf(filters, "sectionBack"))
        settled()
        compare(rowText(childOf(topSection(), "contentFiltersRow")), "2 on")
    }

    function test_withoutACatalogueTheFiltersTakeNoInput() {
        root.vpnFilterCatalog = emptyCatalogue
        const filters = openFrom("contentFiltersRow", "contentFiltersPage")
        verify(childOf(filters, "notConfiguredNotice").visible)
        const ads = cards(filters)[0]
        const toggle = childOf(ads, "filterSwitch")
        verify(!toggle.enabled)
        mouseClick(toggle)
        verify(!toggle.checked)
        verify(!appSettings.adBlockEnabled)
        compare(pushes("pushFilterLists"), 0)
    }

    function test_theDeepLinkLandsOnTheFilters() {
        open()
        page.openContentFilters()
        tryVerify(() => names().join(",") === "settingsMainList,vpnSettingsPage,contentFiltersPage", 5000)
        settled()
        click(childOf(topSection(), "sectionBack"))
        settled()
        compare(names(), ["settingsMainList", "vpnSettingsPage"])
    }

    // --- Split-tunnel rows -------------------------------------------------------

    function test_rowsByPlatform_data() {
        return [
            { tag: "desktop", desktop: true, android: false, ios: false, apps: false, sites: true },
            { tag: "android", desktop: false, android: true, ios: false, apps: true, sites: false },
            { tag: "ios", desktop: false, android: false, ios: true, apps: false, sites: true },
        ]
    }

    function test_rowsByPlatform(data) {
        root.isDesktop = data.desktop
        root.android_platform = data.android
        root.ios_platform = data.ios
        const vpn = openVpn()
        const apps = childOf(vpn, "appsRow")
        const sites = childOf(vpn, "sitesRow")
        compare(apps.visible, data.apps)
        compare(sites.visible, data.sites)
        const shown = data.apps ? apps : sites
        compare(shown.height, 56)
        compare(childOf(shown, "rowTitle").text, data.apps ? "Apps using VPN" : "Sites bypassing VPN")
        click(shown)
        settled()
        compare(topSection().objectName, data.apps ? "vpnAppsPage" : "vpnDomainsPage")
        click(childOf(topSection(), "sectionBack"))
        settled()
        compare(names(), ["settingsMainList", "vpnSettingsPage"])
    }

    // --- Sites bypassing the tunnel ----------------------------------------------

    function domainsPage() {
        const section = openFrom("sitesRow", "vpnDomainsPage")
        return childOf(section, "domainsPage")
    }
    function shownDomains(section) {
        return childrenOf(section, "domainName").map(label => label.text)
    }
    function lastPushedList() {
        return JSON.parse(appSettings.vpnAllowedDomains)
    }

    function test_addingSites_data() {
        return [
            { tag: "trimmed, lower case", typed: "  Bank.Example.TEST ", added: true, list: ["bank.example.test"] },
            { tag: "no dot", typed: "intranet", added: false, list: [] },
            { tag: "empty", typed: "   ", added: false, list: [] },
            { tag: "a scheme", typed: "https://bank.example.test", added: false, list: [] },
            { tag: "a path", typed: "bank.example.test/login", added: false, list: [] },
            { tag: "an inner blank", typed: "bank example.test", added: false, list: [] },
        ]
    }

    function test_addingSites(data) {
        const section = domainsPage()
        const input = childOf(section, "domainInput")
        verify(!input.activeFocus, "no keyboard on opening")
        input.text = data.typed
        click(childOf(section, "addDomainButton"), "Add")
        compare(lastPushedList(), data.list)
        compare(pushes("pushAllowedDomains"), data.added ? 1 : 0)
        compare(input.text, data.added ? "" : data.typed)
        if (data.added) {
            compare(toolTipsShown(), [])
            tryVerify(() => shownDomains(section).join(",") === data.list.join(","))
        } else {
            compare(toolTipsShown(), [["Enter a site address, e.g. example.com", Tooltip.ErrorMessage]])
        }
    }

    function toolTipsShown() { return notificationToolTip.callsOf("showMessage").map(call => call.args) }

    function test_enterAddsAndADuplicateChangesNothing() {
        const section = domainsPage()
        const input = childOf(section, "domainInput")
        mouseClick(input)
        keyClick("a")
        keyClick(".")
        keyClick("t")
        keyClick(Qt.Key_Return)
        compare(lastPushedList(), ["a.t"])
        compare(input.text, "")
        input.text = "A.T"
        keyClick(Qt.Key_Return)
        compare(lastPushedList(), ["a.t"])
        compare(pushes("pushAllowedDomains"), 1, "a listed name sends nothing")
        compare(input.text, "", "and empties the input")
        compare(toolTipsShown(), [])
    }

    function test_removingSites_data() {
        return [
            { tag: "the middle of three", stored: ["a.test", "b.test", "c.test"], remove: 1, left: ["a.test", "c.test"],
              text: "[\"a.test\",\"c.test\"]" },
            { tag: "the only one", stored: ["a.test"], remove: 0, left: [], text: "[]" },
        ]
    }

    function test_removingSites(data) {
        appSettings.vpnAllowedDomains = JSON.stringify(data.stored)
        const section = domainsPage()
        tryVerify(() => shownDomains(section).length === data.stored.length)
        const trash = childrenOf(section, "domainTrash")
        click(trash[data.remove], "the trash glyph")
        compare(appSettings.vpnAllowedDomains, data.text)
        compare(pushes("pushAllowedDomains"), 1)
        tryVerify(() => shownDomains(section).join(",") === data.left.join(","))
    }

    function test_storedEntriesTheListDropsAreMarked() {
        appSettings.vpnAllowedDomains = JSON.stringify(["bank.example.test", "https://shop.test", "two words.test"])
        const section = domainsPage()
        tryVerify(() => shownDomains(section).length === 3)
        const rows = childrenOf(section, "domainRow")
        compare(rows.map(row => childOf(row, "domainNotApplied").visible), [false, true, true])
        compare(childOf(rows[1], "domainNotApplied").text, "not applied")
    }

    function test_brokenStoredListShowsNothingAndTheFirstAddReplacesIt() {
        appSettings.vpnAllowedDomains = "{not json"
        const section = domainsPage()
        compare(shownDomains(section), [])
        childOf(section, "domainInput").text = "a.test"
        click(childOf(section, "addDomainButton"))
        compare(appSettings.vpnAllowedDomains, "[\"a.test\"]")
    }

    // --- Apps using the tunnel ---------------------------------------------------

    function appsPage(apps) {
        root.isDesktop = false
        root.android_platform = true
        const section = openFrom("appsRow", "vpnAppsPage")
        // The rows of a desktop from here: no icon provider is registered.
        root.android_platform = false
        root.isDesktop = true
        const apps_ = childOf(section, "appsPage")
        compare(tarvel.callsOf("requestInstalledApps").length, 1)
        verify(apps_.loading)
        verify(childOf(section, "appsLoading").visible)
        if (apps !== undefined) {
            tarvel.installedAppsReady(apps)
            verify(!apps_.loading)
            const list = childOf(section, "appsList")
            tryVerify(() => list.height > 0 && list.width > 0)
        }
        return apps_
    }
    // The list's rows as shown (a row of a former model may linger, hidden).
    function appRows(apps) {
        return childrenOf(apps, "appRow").filter(row => row.visible).sort((a, b) => a.y - b.y)
    }
    function shownNames(apps) {
        return appRows(apps).map(row => childOf(row, "appName").text)
    }

    function test_tabsSearchAndSwitches() {
        appSettings.vpnExcludedApps = JSON.stringify(["org.example.bank"])
        const apps = appsPage(fiveApps)
        tryVerify(() => shownNames(apps).length === 5)
        compare(shownNames(apps), ["Browser", "Mail", "Maps", "Bank", "Music Box"])
        const rows = appRows(apps)
        compare(rows.map(row => childOf(row, "appSwitch").checked), [true, true, true, false, true])

        click(childOf(apps, "appsTab2"), "Bypassed")
        compare(apps.filterMode, 2)
        tryVerify(() => shownNames(apps).join(",") === "Bank")
        // Back on the VPN: the row leaves the tab at once.
        click(childOf(appRows(apps)[0], "appSwitch"))
        tryVerify(() => apps.shownIndexes.length === 0)

        click(childOf(apps, "appsTab1"), "Via VPN")
        tryVerify(() => shownNames(apps).length === 5)
        // Search in any case, combined with the tab.
        childOf(apps, "appSearch").text = "MA"
        compare(apps.query, "MA")
        tryVerify(() => shownNames(apps).join(",") === "Mail,Maps")
        const maps = appRows(apps)[1]
        click(childOf(maps, "appSwitch"))
        tryVerify(() => shownNames(apps).join(",") === "Mail")
        click(childOf(apps, "appsTab0"), "All")
        tryVerify(() => shownNames(apps).join(",") === "Mail,Maps")
        compare(appRows(apps).map(row => childOf(row, "appSwitch").checked), [true, false])
    }

    function test_aSwitchUnderATabMovesOnlyItsRow() {
        const apps = appsPage(fiveApps)
        click(childOf(apps, "appsTab1"), "Via VPN")
        tryVerify(() => shownNames(apps).length === 5)
        const before = appRows(apps)
        click(childOf(before[2], "appSwitch"))
        tryVerify(() => shownNames(apps).join(",") === "Browser,Mail,Bank,Music Box")
        // The rows that stay are the rows made before, in their order.
        const after = appRows(apps)
        compare(after.map(row => before.indexOf(row)), [0, 1, 3, 4])
        apps.setAppVpn("org.example.maps", true)
        tryVerify(() => shownNames(apps).join(",") === "Browser,Mail,Maps,Bank,Music Box")
        const back = appRows(apps)
        compare([0, 1, 3, 4].map(k => after.indexOf(back[k])), [0, 1, 2, 3])
        verify(childOf(back[2], "appSwitch").checked)
    }

    // Many apps: tab changes and searches that move many runs of rows, then
    // single switches; after each step the list's rows are the apps shown, in
    // order, and those are the apps the tab and search select.
    function test_theRowsFollowEveryStepWithManyApps() {
        const many = []
        for (let i = 0; i < 120; ++i)
            many.push({ name: "App " + i, package: "org.example.app" + String(i).padStart(3, "0") })
        appSettings.vpnExcludedApps = JSON.stringify(many.filter((app, i) => i % 2 === 0).map(app => app.package))
        const apps = appsPage(many)
        const list = childOf(apps, "appsList")
        const bypassed = new Set(JSON.parse(appSettings.vpnExcludedApps))
        const check = (tag) => {
            const q = apps.query.toLowerCase()
            const expected = []
            for (let i = 0; i < many.length; ++i) {
                if (q !== "" && many[i].name.toLowerCase().indexOf(q) < 0)
                    continue
                if (apps.filterMode !== 0 && bypassed.has(many[i].package) !== (apps.filterMode === 2))
                    continue
                expected.push(i)
            }
            compare(apps.shownIndexes, expected, tag)
            const rows = []
            for (let k = 0; k < list.model.count; ++k)
                rows.push(list.model.get(k).appIndex)
            compare(rows, expected, tag + ": the list's rows")
            compare(list.count, expected.length, tag)
        }
        const toggle = (i) => {
            const direct = bypassed.has(many[i].package)
            if (direct) bypassed.delete(many[i].package)
            else bypassed.add(many[i].package)
            apps.setAppVpn(many[i].package, direct)
        }
        check("all")
        apps.filterMode = 2
        check("bypassed")
        toggle(0)
        check("app 0 through the tunnel")
        toggle(7)
        toggle(9)
        check("apps 7 and 9 direct")
        apps.filterMode = 1
        check("via the tunnel")
        childOf(apps, "appSearch").text = "1"
        check("search 1")
        toggle(11)
        check("app 11 direct")
        childOf(apps, "appSearch").text = "11"
        check("search 11")
        childOf(apps, "appSearch").text = ""
        apps.filterMode = 0
        check("all again")
        // Switches under "All" leave the rows; the tabs then show them moved.
        toggle(4)
        toggle(5)
        check("apps 4 and 5 switched under all")
        apps.filterMode = 2
        check("bypassed after switches under all")
        apps.filterMode = 0
        apps.setAll(true)
        bypassed.clear()
        apps.filterMode = 1
        check("every app through the tunnel")
        // A new delivery, shorter than the last, while rows of later apps are
        // drawn: the rows are made from it.
        waitForRendering(list)
        tarvel.installedAppsReady(fiveApps)
        tryVerify(() => shownNames(apps).join(",") === "Browser,Mail,Maps,Bank,Music Box")
        compare(list.count, 5)
    }

    function test_threeTogglesMakeOneWrite() {
        const apps = appsPage(fiveApps)
        tryVerify(() => shownNames(apps).length === 5)
        harness.useManualClock(true)
        const rows = appRows(apps)
        for (let i = 0; i < 3; ++i) {
            click(childOf(rows[i], "appSwitch"))
            verify(harness.advanceClock(300))
        }
        compare(pushes("pushExcludedApps"), 0, "nothing yet")
        compare(appSettings.vpnExcludedApps, "[]")
        verify(harness.advanceClock(101))
        compare(pushes("pushExcludedApps"), 1)
        compare(JSON.parse(appSettings.vpnExcludedApps), ["org.example.browser", "org.example.mail", "org.example.maps"])
    }

    function test_leavingSavesAWaitingChange() {
        const apps = appsPage(fiveApps)
        tryVerify(() => shownNames(apps).length === 5)
        click(childOf(appRows(apps)[3], "appSwitch"))
        verify(apps.persistTimer.running)
        click(childOf(topSection(), "sectionBack"))
        settled()
        compare(pushes("pushExcludedApps"), 1, "saved on leaving")
        compare(JSON.parse(appSettings.vpnExcludedApps), ["org.example.bank"])
        wait(500)
        compare(pushes("pushExcludedApps"), 1, "once")
    }

    function test_bulkButtons_data() {
        return [
            { tag: "all direct", button: "allDirect", stored: ["gone.app"],
              after: ["org.example.browser", "org.example.mail", "org.example.maps", "org.example.bank", "org.example.music"] },
            { tag: "all through the VPN", button: "allThroughVpn", stored: ["org.example.bank", "gone.app"], after: [] },
            { tag: "all direct before the answer", button: "allDirect", stored: [], after: [], loading: true },
        ]
    }

    function test_bulkButtons(data) {
        appSettings.vpnExcludedApps = JSON.stringify(data.stored)
        const apps = appsPage(data.loading ? undefined : fiveApps)
        harness.useManualClock(true)
        // The search and the tab hide some; the bulk buttons take them all.
        childOf(apps, "appSearch").text = "ma"
        click(childOf(apps, data.button))
        verify(harness.advanceClock(401))
        compare(pushes("pushExcludedApps"), 1)
        compare(JSON.parse(appSettings.vpnExcludedApps), data.after)
    }

    function test_theDesktopsEmptyAnswer() {
        const apps = appsPage([])
        verify(!childOf(topSection(), "appsLoading").visible)
        verify(childOf(topSection(), "appsList").visible)
        compare(shownNames(apps), [])
    }
}
