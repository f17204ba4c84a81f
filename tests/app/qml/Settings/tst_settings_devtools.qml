import QtQuick
import QtQuick.Controls
import QtTest
import Mirelk 1.0
import App 254.0
import "../controls.js" as Controls

// The settings page's developer tools on the controllers' mocks: the
// developer menu and its reset, the peer connections, the filter-list
// diagnostics, the attribution read-outs and the light-chain section.
TestCase {
    id: testCase
    name: "SettingsDevTools"
    when: windowShown
    visible: true
    width: 1000
    height: 720

    readonly property var ui: uiController
    readonly property var tarvel: tarvelController
    property var page: null
    property bool debugModeBefore: false

    Item {
        id: host
        width: 1000
        height: 720
    }

    function initTestCase() {
        debugModeBefore = UiSettings.debugMode
        harness.setWindowMember("sellected_window", MenuSelector.Settings)
    }

    function cleanupTestCase() {
        harness.setWindowMember("sellected_window", 0)
        UiSettings.debugMode = debugModeBefore
    }

    function init() {
        failOnWarning(/.*/)
        UiSettings.debugMode = true
        tarvel.clear()
        tarvel.answerAvailableGB = "20.00"
        tarvel.availableGB = ""
        tarvel.answerFilterDetails = []
        tarvel.filterBuildState = ""
        tarvel.filterFileSize = ""
        tarvel.filterUpdatedAt = ""
        ui.clear()
        ui.blockchainLight = false
        ui.networkStatus = false
        ui.networkSockets = 0
        ui.answerConnections = []
        ui.answerAdvertisingId = ""
        ui.answerAppsFlyerId = ""
        ui.answerConversionData = ""
        ui.answerAioReportStatus = ""
        etUtils.answerServerIp = ""
        walletUIController.clear()
        appSettings.clear()
        appSettings.showMessageSwitchToLightMode = false
        appSettings.bugReportEnabled = false
        appSettings.autologin = true
        appSettings.autologinProfileId = "actor-1"
        root.clear()
        root.forceClose = false
        logPage.visible = false
        logExportPage.visible = false
        keyChain.clear()
        notificationToolTip.clear()
    }

    function cleanup() {
        host.height = 720
        if (page)
            page.destroy()
        page = null
        Colors.isDarkTheme = true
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
        const walk = node => {
            for (let i = 0; i < node.children.length; ++i) {
                const next = node.children[i]
                if (next.objectName === name && next.visible)
                    found.push(next)
                walk(next)
            }
        }
        walk(item)
        return found
    }
    function dialog(name) {
        for (let i = 0; i < page.data.length; ++i)
            if (page.data[i].objectName === name)
                return page.data[i]
        return null
    }
    function stack() { return child("stackview") }
    function current() { return stack().currentItem }
    function names() {
        const list = []
        for (let i = 0; i < stack().depth; ++i)
            list.push(stack().get(i).objectName)
        return list
    }
    function settled() { tryVerify(() => !stack().busy, 5000) }
    function click(item) {
        verify(item !== null)
        verify(item.visible)
        waitForItemPolished(current())
        mouseClick(item)
        settled()
    }
    function lastToolTip() {
        const calls = notificationToolTip.callsOf("showMessage")
        return calls.length ? calls[calls.length - 1].args : []
    }
    // The developer menu, reached from the main list.
    function openDevMenu() {
        open()
        waitForItemPolished(child("mainListColumn"))
        click(child("devMenuCard"))
        compare(names(), ["settingsMainList", "devMenuPage"])
    }
    function pushSection(id, properties) {
        const component = harness.objectById(page, id)
        verify(component !== null, id)
        stack().push(component, properties || {})
        settled()
    }

    // --- The developer menu ----------------------------------------------------------

    function test_menuCardsAndWhereTheyLead_data() {
        return [
            { tag: "connections", card: "connectionsCard", section: "connectionsPage" },
            { tag: "attribution", card: "attributionCard", section: "attributionPage" },
            { tag: "content filters", card: "filterDiagCard", section: "filterDiagPage" },
        ]
    }

    function test_menuCardsAndWhereTheyLead(data) {
        openDevMenu()
        click(childOf(current(), data.card))
        compare(names(), ["settingsMainList", "devMenuPage", data.section])
        click(childOf(current(), "sectionBack"))
        compare(names(), ["settingsMainList", "devMenuPage"])
    }

    function test_logCardsOpenTheWindowsOverlays() {
        openDevMenu()
        click(childOf(current(), "logsCard"))
        verify(logPage.visible)
        verify(!logExportPage.visible)
        click(childOf(current(), "exportLogsCard"))
        verify(logExportPage.visible)
        compare(names(), ["settingsMainList", "devMenuPage"])
    }

    function test_trackerSwitchWritesTheSetting() {
        appSettings.bugReportEnabled = true
        openDevMenu()
        const card = childOf(current(), "trackerCard")
        verify(card.checked, "shows the stored value")
        const knob = childOf(card, "cardSwitch")
        mouseClick(knob)
        verify(!appSettings.bugReportEnabled)
        mouseClick(knob)
        verify(appSettings.bugReportEnabled)
        // The card's body does nothing.
        mouseClick(childOf(card, "cardTitle"))
        verify(appSettings.bugReportEnabled)
    }

    function test_wipeAsksFirstAndCancelChangesNothing() {
        openDevMenu()
        ui.clear(); tarvel.clear()
        const card = childOf(current(), "wipeCard")
        verify(card.danger)
        click(card)
        const confirm = dialog("wipeConfirm")
        tryVerify(() => confirm.opened)
        verify(confirm.destructive)
        compare(childOf(confirm.contentItem, "acceptButton").label, "Remove everything")
        compare(ui.calls.length, 0)
        confirm.close()
        tryVerify(() => !confirm.visible)
        compare(ui.calls.length, 0)
        compare(tarvel.calls.length, 0)
        compare(keyChain.calls.length, 0)
        verify(appSettings.autologin)
        verify(!root.forceClose)
    }

    function test_wipeSignsOutDropsTheSavedSignInThenWipesAndCloses() {
        openDevMenu()
        ui.clear(); tarvel.clear()
        // One order across both controllers.
        const order = []
        const onUi = name => order.push("ui." + name)
        const onTarvel = name => order.push("tarvel." + name)
        ui.called.connect(onUi)
        tarvel.called.connect(onTarvel)
        click(childOf(current(), "wipeCard"))
        const confirm = dialog("wipeConfirm")
        tryVerify(() => confirm.opened)
        mouseClick(childOf(confirm.contentItem, "acceptButton"))
        verify(root.forceClose)
        verify(!appSettings.autologin)
        compare(appSettings.autologinProfileId, "")
        compare(keyChain.callsOf("deleteKey").map(call => call.args[0]), ["HashDebug", "HashDebug.profile"])
        compare(ui.calls.length, 0, "waits for the store")
        keyChain.keyDeleted("HashDebug")
        keyChain.keyDeleted("HashDebug.profile")
        compare(ui.calls.map(call => call.name), ["logOut", "setNeedWipe"])
        compare(ui.lastCall("setNeedWipe").args, [true])
        compare(tarvel.calls.map(call => call.name), ["closeApp"])
        ui.called.disconnect(onUi)
        tarvel.called.disconnect(onTarvel)
        compare(order, ["ui.logOut", "ui.setNeedWipe", "tarvel.closeApp"])
    }

    function test_logOutStillWipesNothing() {
        open()
        dialog("logoutMessageBox").agree()
        keyChain.keyDeleted("HashDebug")
        keyChain.keyDeleted("HashDebug.profile")
        compare(ui.callsOf("logOut").length, 1)
        compare(ui.callsOf("setNeedWipe").length, 0)
    }

    function test_aLongMenuScrollsUnderItsHeader() {
        openDevMenu()
        host.height = 300
        const flick = childOf(current(), "devMenuFlickable")
        tryVerify(() => flick.contentHeight > flick.height)
        verify(flick.interactive)
        compare(flick.contentHeight, childOf(current(), "devMenuColumn").implicitHeight + 20)
        host.height = 720
        tryVerify(() => !flick.interactive)
    }

    // --- Peer connections --------------------------------------------------------------

    function record(ip, identifier, active, incoming, outgoing) {
        return { ip: ip, identifier: identifier, active: active, incoming: incoming, outgoing: outgoing,
                 port: 1, serverPort: 2, protocol: "TCP", compressed: 0 }
    }
    function openConnections() {
        pushSection("connectionsComponent")
        compare(current().objectName, "connectionsPage")
        return current()
    }
    function rowTexts(section) {
        return childrenOf(section, "connectionText").map(item => item.text)
    }

    function test_connectionsHeader_data() {
        return [
            { tag: "off", status: false, sockets: 3, first: "10.0.0.1", count: "no" },
            { tag: "on", status: true, sockets: 3, first: "10.0.0.1", count: "3" },
            { tag: "on, no first node", status: true, sockets: 0, first: "", count: "0" },
            { tag: "off, no first node", status: false, sockets: 0, first: "", count: "no" },
            { tag: "markup in the address", status: true, sockets: 1, first: "<i>x</i>", count: "1",
              shown: "&lt;i&gt;x&lt;/i&gt;" },
        ]
    }

    function test_connectionsHeader(data) {
        ui.networkStatus = data.status
        ui.networkSockets = data.sockets
        etUtils.answerServerIp = data.first
        open()
        const section = openConnections()
        const summary = childOf(section, "connectionsSummary")
        // Without a first node the line names none (no empty "first:").
        const first = data.first === "" ? "" : ", first: <b>" + (data.shown || data.first) + "</b>"
        compare(summary.text, "Connections: <b>" + data.count + "</b>" + first)
        // It follows the count.
        ui.networkStatus = true
        ui.networkSockets = 7
        compare(summary.text, "Connections: <b>7</b>" + first)
    }

    function test_connectionRows_data() {
        return [
            { tag: "three characters", record: ["10.0.0.2", "abc", true, 0, 1536],
              text: "10.0.0.2 | abc..abc<br>i: 0 bytes o: 1.5 KB" },
            { tag: "forty characters", record: ["10.0.0.3", "0123456789abcdef0123456789abcdef0123wxyz", false, 1024, 123456789],
              text: "10.0.0.3 | 0123..wxyz<br>i: 1 KB o: 117.74 MB" },
            { tag: "markup from a peer", record: ["<b>1.2.3.4", "<img src=x>", true, 1, 0],
              text: "&lt;b&gt;1.2.3.4 | &lt;img..c=x&gt;<br>i: 1 bytes o: 0 bytes" },
        ]
    }

    function test_connectionRows(data) {
        ui.answerConnections = [record.apply(null, data.record)]
        open()
        const section = openConnections()
        tryVerify(() => rowTexts(section).length === 1)
        compare(rowTexts(section), [data.text])
        compare(childrenOf(section, "connectionDot")[0].color, data.record[2] ? Colors.green : Colors.red)
        verify(!childOf(section, "noConnections").visible)
    }

    function test_noConnections() {
        open()
        const section = openConnections()
        verify(childOf(section, "noConnections").visible)
        compare(childOf(section, "noConnections").text, "No connections available")
        compare(childrenOf(section, "connectionRow").length, 0)
    }

    function test_aClickRemovesAndRefreshesTwice() {
        const a = record("10.0.0.2", "peer-aaaa", true, 0, 0)
        const b = record("10.0.0.3", "peer-bbbb", true, 0, 0)
        ui.networkStatus = true
        ui.networkSockets = 2
        ui.answerConnections = [a, b]
        open()
        const section = openConnections()
        section.refreshIntervalMs = 600000
        tryVerify(() => childrenOf(section, "connectionRow").length === 2)
        ui.clear()
        mouseClick(childrenOf(section, "connectionRow")[0])
        compare(ui.calls.map(call => call.name), ["networkConnectionRemove", "networkConnections"])
        compare(ui.lastCall("networkConnectionRemove").args, ["peer-aaaa"])
        // The node's thread drops the peer later: still listed.
        compare(childrenOf(section, "connectionRow").length, 2)
        ui.answerConnections = [b]
        ui.networkSockets = 1
        tryVerify(() => childrenOf(section, "connectionRow").length === 1)
        compare(ui.callsOf("networkConnections").length, 2)
        // Once only: later changes wait for the timer or the button.
        ui.networkSockets = 4
        compare(ui.callsOf("networkConnections").length, 2)
    }

    function test_rowsWithoutAnIdentifierAreNotRemoved_data() {
        return [{ tag: "zero", id: "0" }, { tag: "empty", id: "" }]
    }

    function test_rowsWithoutAnIdentifierAreNotRemoved(data) {
        ui.answerConnections = [record("10.0.0.2", data.id, true, 0, 0)]
        open()
        const section = openConnections()
        tryVerify(() => childrenOf(section, "connectionRow").length === 1)
        ui.clear()
        mouseClick(childrenOf(section, "connectionRow")[0])
        compare(ui.calls.length, 0)
    }

    function test_autoupdateRunsOnlyWhileChecked() {
        open()
        const section = openConnections()
        const box = childOf(section, "autoupdateCB")
        verify(box.visible)
        verify(box.checked)
        section.refreshIntervalMs = 50
        ui.clear()
        tryVerify(() => ui.callsOf("networkConnections").length >= 2, 2000)
        mouseClick(box)
        verify(!box.checked)
        ui.clear()
        wait(300)
        compare(ui.callsOf("networkConnections").length, 0)
        click(childOf(section, "updateConnectionsButton"))
        compare(ui.callsOf("networkConnections").length, 1)
    }

    function test_withoutDeveloperModeNothingRefreshesByItself() {
        UiSettings.debugMode = false
        open()
        const section = openConnections()
        verify(!childOf(section, "autoupdateCB").visible)
        verify(!childOf(section, "autoupdateCB").checked)
        verify(!childOf(section, "updateConnectionsButton").visible)
    }

    function test_manyRowsShowTheScrollBar() {
        const rows = []
        for (let i = 0; i < 40; ++i)
            rows.push(record("10.0.1." + i, "peer-" + i + "-xxxx", i % 2 === 0, i, i))
        ui.answerConnections = rows
        open()
        const section = openConnections()
        const bar = childOf(section, "connectionsScrollBar")
        tryVerify(() => bar.policy === ScrollBar.AlwaysOn)
        ui.answerConnections = rows.slice(0, 2)
        section.updateConnectionsList()
        tryVerify(() => bar.policy === ScrollBar.AlwaysOff)
    }

    // --- Filter-list diagnostics ------------------------------------------------------------

    function openDiagnostics() {
        pushSection("filterDiagComponent")
        compare(current().objectName, "filterDiagPage")
        return current()
    }
    function listRow(name, present, version) {
        return { url: "https://lists.example/" + name, name: name, present: present,
                 size: present ? "1.20 MB" : "—", srsVersion: present ? version : 0,
                 downloaded: present ? "17/12/2026 10:00" : "—", checked: present ? "17/12/2026 11:00" : "never" }
    }

    function test_nothingOn() {
        tarvel.filterBuildState = "No filters selected"
        open()
        const section = openDiagnostics()
        compare(childOf(section, "summaryText").text, "No filters selected")
        verify(childOf(section, "noFiltersText").visible)
        compare(childOf(section, "noFiltersText").text, "No filters are enabled")
        compare(childrenOf(section, "filterListBox").length, 0)
    }

    function test_beforeAnyStatus() {
        open()
        compare(childOf(openDiagnostics(), "summaryText").text, "nothing downloaded yet")
    }

    function test_absentAndPresentLists() {
        tarvel.filterBuildState = "Downloading… 1 of 2 lists on disk"
        tarvel.filterFileSize = "1.20 MB"
        tarvel.filterUpdatedAt = "17/12/2026 10:00"
        tarvel.answerFilterDetails = [listRow("ads.srs", true, 1), listRow("malware<b>.srs", false, 0)]
        open()
        const section = openDiagnostics()
        compare(childOf(section, "summaryText").text,
                "Downloading… 1 of 2 lists on disk\n1.20 MB\nupdated 17/12/2026 10:00\n/home/user/.local/share/Mirelk/filters")
        verify(!childOf(section, "noFiltersText").visible)
        const boxes = childrenOf(section, "filterListBox")
        compare(boxes.length, 2)
        compare(boxes[0].border.color, Colors.vpn_filters.chip_track)
        compare(childOf(boxes[0], "filterListDetails").text,
                "1.20 MB · srs v1\ndownloaded 17/12/2026 10:00\nchecked 17/12/2026 11:00")
        compare(boxes[1].border.color, Colors.red)
        compare(childOf(boxes[1], "filterListDetails").text, "not downloaded yet")
        compare(childOf(boxes[1], "filterListName").textFormat, Text.PlainText)
        compare(childOf(boxes[1], "filterListName").text, "malware<b>.srs")
        compare(childOf(boxes[1], "filterListUrl").text, "https://lists.example/malware<b>.srs")
    }

    function test_forceUpdateAsksThenRefreshes() {
        open()
        const section = openDiagnostics()
        tarvel.clear()
        tarvel.answerFilterDetails = [listRow("ads.srs", true, 1)]
        click(childOf(section, "forceUpdateButton"))
        compare(tarvel.calls.map(call => call.name), ["forceRefreshFilterLists", "filterListDetails"])
        compare(childrenOf(section, "filterListBox").length, 1)
    }

    function test_statusChangeRefreshes() {
        tarvel.answerFilterDetails = [listRow("ads.srs", false, 0)]
        open()
        const section = openDiagnostics()
        compare(childrenOf(section, "filterListBox")[0].border.color, Colors.red)
        tarvel.answerFilterDetails = [listRow("ads.srs", true, 2)]
        tarvel.filterBuildState = "Ready"
        tarvel.filterFileSize = "1.20 MB"
        tarvel.filterStatusChanged()
        const boxes = childrenOf(section, "filterListBox")
        compare(boxes.length, 1)
        compare(boxes[0].border.color, Colors.vpn_filters.chip_track)
        verify(childOf(boxes[0], "filterListDetails").text.startsWith("1.20 MB · srs v2"))
        verify(childOf(section, "summaryText").text.startsWith("Ready\n"))
    }

    // --- Attribution ---------------------------------------------------------------------

    function openAttribution() {
        pushSection("adComponent")
        compare(current().objectName, "attributionPage")
        return current()
    }
    function readOut(name) {
        walletUIController.clear()
        notificationToolTip.clear()
        click(childOf(current(), name))
    }
    function copies() { return walletUIController.callsOf("copyWalletAddress").map(call => call.args[0]) }

    function test_emptyValuesShowTheirMessageAndCopyNothing_data() {
        return [
            { tag: "advertising id", row: "advertisingIdRow",
              text: "Advertising ID is empty (debug build, not fetched yet, or limited by user)" },
            { tag: "device id", row: "appsFlyerIdRow", text: "AppsFlyer ID is empty (debug build or SDK not started)" },
            { tag: "install source", row: "installSourceRow",
              text: "No attribution yet (debug build, or the SDK has not reported it)" },
            { tag: "aio", row: "aioConversionsRow", text: "No AIO data" },
        ]
    }

    function test_emptyValuesShowTheirMessageAndCopyNothing(data) {
        open()
        openAttribution()
        readOut(data.row)
        compare(lastToolTip(), [data.text, Tooltip.Message])
        compare(copies(), [])
    }

    function test_valuesAreCopiedAndShown_data() {
        return [
            { tag: "advertising id", row: "advertisingIdRow", set: "answerAdvertisingId", value: "gaid-1234",
              text: "GAID: gaid-1234\nCopied to clipboard" },
            { tag: "device id", row: "appsFlyerIdRow", set: "answerAppsFlyerId", value: "af-5678",
              text: "AppsFlyer ID: af-5678\nCopied to clipboard" },
            { tag: "aio, several lines", row: "aioConversionsRow", set: "answerAioReportStatus",
              value: "sent: 2\nqueued: 1", text: "sent: 2\nqueued: 1\nCopied to clipboard" },
            { tag: "conversion with sub1", row: "installSourceRow", set: "answerConversionData",
              value: '{"af_status":"Non-organic","media_source":"ads","campaign":"spring","af_sub1":"x7"}',
              text: "Non-organic | ads | spring | sub1: x7\nFull data copied to clipboard" },
            { tag: "conversion without sub1", row: "installSourceRow", set: "answerConversionData",
              value: '{"af_status":"Organic","media_source":"","campaign":"c1","af_sub1":""}',
              text: "Organic | - | c1\nFull data copied to clipboard" },
            { tag: "none of the keys", row: "installSourceRow", set: "answerConversionData",
              value: '{"other":1}', text: "? | - | -\nFull data copied to clipboard" },
            { tag: "not json", row: "installSourceRow", set: "answerConversionData",
              value: "status=organic&x", text: "status=organic&x\nFull data copied to clipboard" },
            { tag: "json null", row: "installSourceRow", set: "answerConversionData",
              value: "null", text: "null\nFull data copied to clipboard" },
        ]
    }

    function test_valuesAreCopiedAndShown(data) {
        ui[data.set] = data.value
        open()
        openAttribution()
        harness.captureMessages()
        readOut(data.row)
        readOut(data.row)
        const messages = harness.capturedMessages()
        harness.stopCapture()
        compare(lastToolTip(), [data.text, Tooltip.Message])
        // The whole value, without the prefix, every time.
        compare(copies(), [data.value])
        // (A four-letter value such as "null" may stand in any line.)
        if (data.value.length > 4)
            for (const line of messages)
                verify(line.indexOf(data.value) < 0, line)
    }

    // --- Light chain --------------------------------------------------------------------

    function openLightChain() {
        pushSection("lightChainComponent")
        compare(current().objectName, "lightChainPage")
        return current()
    }

    function test_lightChainOpening_data() {
        return [
            { tag: "40 GB, full", free: "40.00", light: false, on: false },
            { tag: "40 GB, light", free: "40.00", light: true, on: true },
            { tag: "10 GB, full", free: "10.00", light: false, on: true },
            { tag: "exactly 15.5 GB", free: "15.50", light: false, on: false },
        ]
    }

    function test_lightChainOpening(data) {
        tarvel.answerAvailableGB = data.free
        ui.blockchainLight = data.light
        open()
        const section = openLightChain()
        compare(section.lightSwitch.checked, data.on)
        verify(!childOf(section, "lightChainSave").enabled, "nothing to save yet")
        compare(childOf(section, "availableFigure").text, data.free + " GB")
    }

    function test_lightChainSaveStores() {
        tarvel.answerAvailableGB = "40.00"
        open()
        const section = openLightChain()
        mouseClick(section.lightSwitch)
        verify(section.lightSwitch.checked)
        const save = childOf(section, "lightChainSave")
        verify(save.enabled)
        compare(save.opacity, 1.0)
        ui.clear()
        click(save)
        compare(ui.callsOf("setBlockchainLight").map(call => call.args), [[true]])
        compare(lastToolTip(), ["Changes will take effect after restart", Tooltip.Message])
        compare(names(), ["settingsMainList"])
    }

    function test_lightChainRefusesTheFullChainOnASmallDisk() {
        tarvel.answerAvailableGB = "10.00"
        open()
        const section = openLightChain()
        verify(section.lightSwitch.checked)
        mouseClick(section.lightSwitch)
        verify(!section.lightSwitch.checked)
        const save = childOf(section, "lightChainSave")
        verify(save.enabled)
        ui.clear()
        click(save)
        compare(ui.callsOf("setBlockchainLight").length, 0)
        compare(lastToolTip(), ["Not enough storage available.\nOnly Light Mode can be enabled", Tooltip.ErrorMessage])
        verify(section.lightSwitch.checked)
        verify(!save.enabled)
        compare(save.opacity, 0.7)
        compare(current(), section)
    }

    function test_lightChainOnAndOffAgainLeavesSaveOff() {
        tarvel.answerAvailableGB = "40.00"
        open()
        const section = openLightChain()
        const save = childOf(section, "lightChainSave")
        mouseClick(section.lightSwitch)
        verify(save.enabled)
        mouseClick(section.lightSwitch)
        verify(!save.enabled)
        mouseClick(save)
        compare(ui.callsOf("setBlockchainLight").length, 0)
    }

    function test_lightChainFigureFollowsEachMeasurement() {
        tarvel.answerAvailableGB = "40.00"
        open()
        tarvel.answerAvailableGB = "30.00"
        const section = openLightChain()
        compare(childOf(section, "availableFigure").text, "30.00 GB")
        compare(page.availableGB, "30.00")
        // Covered and uncovered: measured again, and shown.
        tarvel.answerAvailableGB = "12.00"
        pushSection("adComponent")
        stack().pop()
        settled()
        compare(current(), section)
        compare(childOf(section, "availableFigure").text, "12.00 GB")
        compare(page.availableGB, "12.00")
    }
}
