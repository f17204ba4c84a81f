import QtQuick
import QtTest
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import ".."
import "../controls.js" as Controls

// The wallet page's content in the real main window, against the controller
// mocks and the real wallet models: the "My wallets" page and its automatic
// choice, the transactions rows, the detail popup and the action row.
MainWindowCase {
    id: testCase
    name: "WalletContent"
    realDocuments: ["/UI/Pages/Wallet.qml", "/UI/Controls/WalletEditMobileMenu.qml", "/UI/Controls/QrFullscreen.qml"]

    readonly property string span: "<span style='font-size:16px;'> KELT</span>"
    readonly property string first: "a1b2c3d4e5f60718293a4b5c6d7e8f9012345678"
    readonly property string second: "0000000000000000000000000000000000000abc"
    readonly property string third: "ffeeddccbbaa99887766554433221100ffeeddcc"
    readonly property string secure: "Secure mode is active."
    // 15 June 2025, 09:41 UTC.
    readonly property real june15: Date.UTC(2025, 5, 15, 9, 41, 0)

    function init() {
        failOnWarning(/^(?!This plugin does not support raise\(\)).*/)
        tarvel.clear()
        ui.clear()
        walletUIController.clear()
        tarvel.availableGB = "20.00"
        tarvel.answerAvailableGB = "20.00"
        ui.blockchainLight = true
        walletUIController.estimatedBalance = "30"
        walletUIController.syncing = false
        walletModel.clear()
        walletTxsModel.clear()
        walletUriParser.takePendingLink()
    }

    function openWallet(width, stored) {
        open(Object.assign({}, onboarded, stored || {}), width)
        signIn()
        window.sellected_window = Mirelk.MenuSelector.Wallet
        return page()
    }

    function page() { return child("walletPage") }
    function host() { return child("withdrawalLoader") }
    function banner() { return child("notificationToolTip") }
    function part(name) { return childOf(page(), name) }
    function visiblePart(item, name) { return Controls.find(item, name, c => c.objectName === name && c.visible) }
    function byId(id) { return harness.objectById(part("walletMainColumn"), id) }
    function popup() { return byId("txDetailedPopup") }
    function txList() { return part("txsModelList") }
    function walletList() { return part("selectWalletList") }

    function entry(id, name, balance) { return { wallet_id: id, name: name, balance: balance, status: "" } }
    function tx(fields) {
        return Object.assign({ wallet: first, participant: second, dateTx: june15, amount: "1", is_deposit: true,
                               token: "", typeTx: 1, hash: "h", section: "1f", statusTx: "Approved" }, fields)
    }

    function calls(name) { return walletUIController.callsOf(name).map(call => call.args) }

    // A row of a list by its index, made and in place.
    function rowOf(list, index) {
        list.forceLayout()
        const item = list.itemAtIndex(index)
        verify(item !== null, "row " + index)
        return item
    }
    function walletRow(index) { return rowOf(walletList(), index) }
    function txRow(index) { return rowOf(txList(), index) }

    function showSelectPage() {
        mouseClick(part("selectWallet"))
        tryVerify(() => part("selectWalletPage").visible, 5000)
        return part("selectWalletPage")
    }

    // --- Automatic choice ---------------------------------------------------------------

    function test_automaticChoice() {
        const wallet = openWallet()
        const figure = part("visibleBalanceText")
        compare(calls("showWalletTransactions").length, 0, "no wallets: no choice")
        compare(wallet.selectedWallet, "")
        walletModel.append(entry(first, "", "10"))
        compare(walletList().currentIndex, 0)
        compare(wallet.cachedWallet, first)
        compare(wallet.selectedWallet, first, "unnamed: the address")
        compare(calls("showWalletTransactions"), [[first, true]])
        compare(figure.currentBalance, "10", "the current balance follows")

        // The user chooses the second wallet; a new wallet makes the first the choice again.
        walletModel.append(entry(second, "Savings", "20"))
        showSelectPage()
        mouseClick(childOf(walletRow(1), "walletRow"))
        compare(wallet.cachedWallet, second)
        compare(figure.currentBalance, "20")
        walletUIController.clear()
        wallet.selectWalletState = true
        walletModel.append(entry(third, "", "30"))
        compare(walletList().currentIndex, 0)
        compare(wallet.cachedWallet, first)
        compare(wallet.selectedWallet, first)
        compare(calls("showWalletTransactions"), [[first, true]])
        compare(figure.currentBalance, "10", "not the previous wallet's balance")
        compare(wallet.selectWalletState, true, "the page stays open")

        // Cleared: nothing changes; rebuilt: the first row again.
        walletUIController.clear()
        walletModel.clear()
        compare(calls("showWalletTransactions").length, 0)
        compare(wallet.cachedWallet, first)
        compare(figure.currentBalance, "10")
        walletModel.append(entry(third, "Travel", "7.5"))
        compare(wallet.cachedWallet, third)
        compare(wallet.selectedWallet, "Travel")
        compare(calls("showWalletTransactions"), [[third, true]])
        compare(figure.currentBalance, "7.5")
    }

    function test_automaticChoicePassesTheStoredFlag() {
        openWallet(1000, { hideMining: false })
        walletUIController.clear()
        walletModel.append(entry(first, "", "1"))
        compare(calls("showWalletTransactions"), [[first, false]])
    }

    // --- Choosing a wallet -------------------------------------------------------------

    function test_run() {
        walletModel.append(entry(first, "Main", "10"))
        walletModel.append(entry(second, "", "2.5"))
        const wallet = openWallet()
        compare(part("selectedText").text, "Main")
        showSelectPage()
        compare(part("walletMainColumn").visible, false)
        walletUIController.clear()
        tarvel.clear()
        // A click beside the modal rename dialog, then beside the desktop
        // menu, only closes it.
        byId("popup").open()
        tryVerify(() => byId("popup").opened, 5000)
        // The row's left end, beside the dialog in the middle.
        mouseClick(childOf(walletRow(1), "walletRow"), 10, 10)
        tryVerify(() => !byId("popup").visible, 5000)
        byId("menuDesktopWallet").visible = true
        mouseClick(childOf(walletRow(1), "walletRow"))
        compare(byId("menuDesktopWallet").visible, false)
        compare(tarvel.callsOf("logEvent2").length, 0)
        compare(walletList().currentIndex, 0)
        compare(calls("showWalletTransactions").length, 0)
        mouseClick(childOf(walletRow(1), "walletRow"))
        compare(tarvel.callsOf("logEvent2").map(call => call.args), [["wallet_select_click", "Wallet Select Click"]])
        compare(walletList().currentIndex, 1)
        compare(wallet.cachedWallet, second)
        compare(wallet.selectedWallet, second)
        compare(calls("showWalletTransactions"), [[second, true]])
        compare(wallet.selectWalletState, false)
        compare(part("walletMainColumn").visible, true)
        compare(part("visibleBalanceText").currentBalance, "2.5")
        compare(part("selectedText").text, second)
        compare(part("currentFigure").text, "2.500" + span)
    }

    function test_backKeepsTheChoiceAndAsksAgain() {
        walletModel.append(entry(first, "Main", "10"))
        walletModel.append(entry(second, "", "20"))
        const wallet = openWallet()
        showSelectPage()
        mouseClick(childOf(walletRow(1), "walletRow"))
        showSelectPage()
        walletUIController.clear()
        byId("menuDesktopWallet").visible = true
        // The first click only closes the menu.
        mouseClick(part("selectWalletBack"))
        compare(byId("menuDesktopWallet").visible, false)
        compare(wallet.selectWalletState, true)
        compare(calls("showWalletTransactions").length, 0)
        mouseClick(part("selectWalletBack"))
        compare(wallet.selectWalletState, false)
        compare(calls("showWalletTransactions"), [[second, true]])
        compare(wallet.cachedWallet, second)
        compare(walletList().currentIndex, 1)
        compare(byId("menuDesktopWallet").visible, false)
    }

    function test_stealthRefusals_data() {
        return [
            { tag: "row click", target: "walletRow", width: 1000, args: [secure] },
            { tag: "row press and hold, mobile", target: "walletRow", width: 420, hold: true, args: [secure] },
            { tag: "menu, desktop", target: "menuWallet", width: 1000, args: [secure, Tooltip.Settings] },
            { tag: "menu, mobile", target: "menuWallet", width: 420, args: [secure, Tooltip.Settings] },
            { tag: "add, desktop", target: "addWalletDesktop", width: 1000, args: [secure, Tooltip.Settings] },
            { tag: "add, mobile", target: "addWalletMobile", width: 420, args: [secure, Tooltip.Settings] },
        ]
    }

    function test_stealthRefusals(data) {
        walletModel.append(entry(first, "Main", "10"))
        walletModel.append(entry(second, "", "20"))
        const wallet = openWallet(data.width)
        showSelectPage()
        window.securityState = true
        walletUIController.clear()
        tarvel.clear()
        const row = walletRow(1)
        const target = data.target.indexOf("addWallet") === 0 ? part(data.target) : childOf(row, data.target)
        verify(target !== null && target.visible, data.target)
        if (data.hold)
            mousePress(target)
        else
            mouseClick(target)
        if (data.hold) {
            tryVerify(() => banner().message === secure, 5000)
            mouseRelease(target)
        }
        compare(banner().message, secure)
        compare(banner().currentType, data.args.length > 1 ? data.args[1] : Tooltip.Message)
        compare(tarvel.callsOf("logEvent2").length, 0, "no event")
        compare(calls("showWalletTransactions").length, 0)
        compare(wallet.cachedWallet, first)
        compare(walletList().currentIndex, 0)
        compare(wallet.selectWalletState, true)
        compare(host().visible, false)
        compare(byId("menuDesktopWallet").visible, false)
        compare(harness.objectById(childOf(container(), "menuRow"), "editWalletPopup").visible, false)
        // The back button works in stealth mode (the banner, which covers
        // the header in the mobile layout, dismissed first).
        mouseClick(banner())
        tryVerify(() => !banner().visible, 5000)
        mouseClick(part("selectWalletBack"))
        compare(wallet.selectWalletState, false)
    }

    function test_menusAndAdd_data() {
        return [
            { tag: "menu, desktop", target: "menuWallet", width: 1000, opens: "desktop" },
            { tag: "menu, mobile", target: "menuWallet", width: 420, opens: "sheet" },
            { tag: "press and hold, mobile", target: "walletRow", width: 420, hold: true, opens: "sheet" },
            { tag: "press and hold, desktop", target: "walletRow", width: 1000, hold: true, opens: "" },
            { tag: "add, desktop", target: "addWalletDesktop", width: 1000, opens: "create" },
            { tag: "add, mobile", target: "addWalletMobile", width: 420, opens: "create" },
        ]
    }

    function test_menusAndAdd(data) {
        walletModel.append(entry(first, "Main", "10"))
        walletModel.append(entry(second, "Savings", "20"))
        const wallet = openWallet(data.width)
        showSelectPage()
        tarvel.clear()
        const row = walletRow(1)
        const target = data.target.indexOf("addWallet") === 0 ? part(data.target) : childOf(row, data.target)
        verify(target.visible, data.target)
        if (data.hold) {
            mousePress(target)
            wait(1200)
            mouseRelease(target)
        } else {
            mouseClick(target)
        }
        const sheet = harness.objectById(childOf(container(), "menuRow"), "editWalletPopup")
        const menu = byId("menuDesktopWallet")
        tryCompare(sheet, "visible", data.opens === "sheet", 5000)
        compare(menu.visible, data.opens === "desktop")
        compare(walletList().currentIndex, 0, "the row is not chosen")
        compare(wallet.cachedWallet, first)
        if (data.opens === "sheet") {
            compare(sheet.id_wallet, second)
            compare(sheet.index, 1)
            compare(sheet.name_wallet, "Savings")
        }
        if (data.opens === "desktop") {
            const button = childOf(row, "menuWallet")
            const corner = button.mapToItem(wallet, 0, 0)
            compare(menu.x, corner.x - menu.width)
            compare(menu.y, corner.y)
            compare(menu.wallet_address, second)
            compare(menu.wallet_name, "Savings")
            compare(menu.wallet_index, 1)
        }
        if (data.opens === "create") {
            compare(tarvel.callsOf("logEvent2").map(call => call.args), [["wallet_add_click", "Wallet Add Click"]])
            compare(host().visible, true)
            compare(host().item.objectName, "createWalletPage")
            compare(wallet.selectWalletState, true, "back from the form is back here")
        } else {
            compare(host().visible, false)
        }
        compare(part("addWalletDesktop").visible, data.width >= 450)
        compare(part("addWalletMobile").visible, data.width < 450)
    }

    function test_renamesLoadOnEveryAppearance() {
        walletModel.append(entry(first, "Main", "10"))
        const wallet = openWallet()
        compare(calls("renamesLoad").length, 0)
        showSelectPage()
        compare(calls("renamesLoad").length, 1)
        mouseClick(part("selectWalletBack"))
        showSelectPage()
        compare(calls("renamesLoad").length, 2)
        // Hidden with the page, shown again by the selector.
        window.sellected_window = Mirelk.MenuSelector.Vpn
        window.sellected_window = Mirelk.MenuSelector.Wallet
        compare(calls("renamesLoad").length, 2)
        showSelectPage()
        compare(calls("renamesLoad").length, 3)
    }

    function test_walletRowTexts_data() {
        return [
            { tag: "desktop", width: 1000, balance: "12.3456", stealth: false, text: "12.346 KELT" },
            { tag: "mobile", width: 420, balance: "12.3456", stealth: false, text: "12.346 K" },
            { tag: "unknown", width: 1000, balance: "~", stealth: false, text: "~.~~~ KELT" },
            { tag: "chain not ready", width: 1000, balance: "", stealth: false, text: "~.~~~ KELT" },
            { tag: "chain not ready, mobile", width: 420, balance: "", stealth: false, text: "~.~~~ K" },
            { tag: "stealth", width: 1000, balance: "12.3456", stealth: true, text: "**.********" },
            { tag: "stealth, mobile", width: 420, balance: "5", stealth: true, text: "*.*****" },
        ]
    }

    function test_walletRowTexts(data) {
        walletModel.append(entry(first, "", data.balance))
        walletModel.append(entry(second, "Savings", "1"))
        openWallet(data.width)
        showSelectPage()
        window.securityState = data.stealth
        const row = walletRow(0)
        compare(childOf(row, "walletBalance").text, data.text)
        if (data.stealth) {
            compare(childOf(row, "walletBadge").text, "**")
            compare(childOf(row, "walletName").text, "*******")
            compare(childOf(row, "walletAddress").text, "*".repeat(40))
            compare(childOf(walletRow(1), "walletName").text, "*******")
        } else {
            compare(childOf(row, "walletBadge").text, "A1")
            compare(childOf(row, "walletName").text, "No name")
            compare(childOf(row, "walletAddress").text, first)
            compare(childOf(walletRow(1), "walletName").text, "Savings")
            compare(childOf(walletRow(1), "walletBadge").text, "00")
        }
        compare(row.height, 64)
        compare(row.color, Qt.color(Colors.wallet.selected_wallet))
        compare(walletRow(1).color, Qt.color(Colors.wallet.not_selected_wallet))
    }

    function test_netWorth_data() {
        return [
            { tag: "known", estimate: "30.5", syncing: false, stealth: false, text: "30.500<span style='font-size:16px;'>KELT</span>" },
            { tag: "syncing", estimate: "30.5", syncing: true, stealth: false, text: "~" + span },
            { tag: "unknown", estimate: "~", syncing: false, stealth: false, text: "~" + span },
            { tag: "no number", estimate: "abc", syncing: false, stealth: false, text: "~" },
            { tag: "stealth", estimate: "30.5", syncing: false, stealth: true, text: "**.********" },
        ]
    }

    function test_netWorth(data) {
        walletModel.append(entry(first, "", "1"))
        walletUIController.estimatedBalance = data.estimate
        const wallet = openWallet()
        wallet.selectWalletState = true
        walletUIController.syncing = data.syncing
        window.securityState = data.stealth
        compare(part("netWorthFigure").text, data.text)
        compare(part("netWorthFigure").textFormat, Text.RichText)
    }

    // --- Transactions list ------------------------------------------------------------

    function test_txRowTexts_data() {
        return [
            { tag: "regular in", fields: { typeTx: 1, is_deposit: true, amount: "12.5" },
              kind: "Tarvel", amount: "+12.500", status: "Approved", color: "green" },
            { tag: "regular out", fields: { typeTx: 1, is_deposit: false, amount: "3" },
              kind: "Tarvel", amount: "-3.000", status: "Approved", color: "green" },
            { tag: "reward", fields: { typeTx: 4, amount: "0.0001" },
              kind: "Mining reward", amount: "+0.000", status: "Approved", color: "green" },
            { tag: "conversion", fields: { typeTx: 6, amount: "2" },
              kind: "Mining reward", amount: "+2.000", status: "Approved", color: "green" },
            { tag: "minting, processing", fields: { typeTx: 7, amount: "1.2345", statusTx: "Processing" },
              kind: "Minting", amount: "+1.235", status: "Processing", color: "#D9A307" },
            { tag: "failed", fields: { typeTx: 1, is_deposit: false, amount: "4", statusTx: "Failed" },
              kind: "Tarvel", amount: "-4.000", status: "Failed", color: "red" },
            { tag: "unknown state", fields: { typeTx: 1, amount: "1", statusTx: "-1" },
              kind: "Tarvel", amount: "+1.000", status: "-1", color: "text" },
            { tag: "no kind", fields: { typeTx: undefined, amount: "1" },
              kind: "Tarvel", amount: "+1.000", status: "Approved", color: "green" },
        ]
    }

    function colorOf(name) {
        return name === "green" ? Colors.green : name === "red" ? Colors.red
               : name === "text" ? Colors.def_color_text : Qt.color(name)
    }

    function test_txRowTexts(data) {
        const fields = Object.assign({}, data.fields)
        if (fields.typeTx === undefined)
            delete fields.typeTx
        walletTxsModel.append(tx(fields))
        if (data.fields.typeTx === undefined)
            walletTxsModel.set(0, "typeTx", undefined)
        const wallet = openWallet(1000)
        let row = txRow(0)
        compare(visiblePart(row, "txKind").text, data.kind)
        compare(visiblePart(row, "txAmount").text, data.amount)
        compare(visiblePart(row, "txStatus").text, data.status)
        compare(visiblePart(row, "txStatus").color, colorOf(data.color))
        compare(visiblePart(row, "txDate").text, wallet.formatDate(june15))
        compare(row.height, 42)
        // Desktop, stealth: all masked but the points, in the default colour.
        window.securityState = true
        compare(visiblePart(row, "txAmount").text, data.amount.replace(/[^.]/g, "*"))
        compare(visiblePart(row, "txStatus").text, "*".repeat(data.status.length))
        compare(visiblePart(row, "txStatus").color, Colors.def_color_text)
        compare(visiblePart(row, "txKind").text, "*".repeat(data.kind.length))
        // Mobile, stealth: the state stays readable and coloured.
        resize(420)
        row = txRow(0)
        compare(row.height, 62)
        compare(visiblePart(row, "txStatus").text, data.status)
        compare(visiblePart(row, "txStatus").color, colorOf(data.color))
        compare(visiblePart(row, "txAmount").text, data.amount.replace(/[^.]/g, "*"))
        compare(visiblePart(row, "txDate"), null, "no date on mobile")
        compare(visiblePart(part("columnTitles"), "dateColumnTitle"), null)
        window.securityState = false
        compare(visiblePart(row, "txAmount").text, data.amount)
    }

    // The date column takes its title's width, 120 px at least, in the head
    // and in each row, their right edges in line: a longer title (as in
    // German) widens both.
    function test_dateColumnFollowsItsTitle_data() {
        return [
            { tag: "short title", text: "Date and time", wider: false },
            { tag: "long title", text: "Datum und Uhrzeit der Buchung", wider: true },
        ]
    }

    function test_dateColumnFollowsItsTitle(data) {
        walletTxsModel.append(tx({}))
        openWallet(1000)
        const title = visiblePart(part("columnTitles"), "dateColumnTitle")
        title.text = data.text
        const date = () => visiblePart(txRow(0), "txDate")
        tryVerify(() => date() !== null)
        const width = Math.max(120, Math.ceil(title.implicitWidth))
        compare(width > 120, data.wider)
        tryCompare(title, "width", width)
        compare(title.truncated, false)
        tryCompare(date(), "width", width)
        const right = item => item.mapToItem(page(), item.width, 0).x
        fuzzyCompare(right(date()), right(title), 0.5)
    }

    function test_processingTurnsFailedInPlace() {
        walletTxsModel.append(tx({ statusTx: "Processing", hash: "p1" }))
        openWallet()
        const row = txRow(0)
        const status = visiblePart(row, "txStatus")
        compare(status.text, "Processing")
        compare(status.color, Qt.color("#D9A307"))
        walletTxsModel.set(0, "statusTx", "Failed")
        compare(txRow(0), row, "the same row")
        compare(status.text, "Failed")
        compare(status.color, Colors.red)
    }

    function test_titleAndVisibility_data() {
        return [
            { tag: "rows, synced", rows: 2, syncing: false, flow: false, stored: {},
              title: "Recent transactions", titleShown: true, listRows: 2, card: true, headers: true },
            { tag: "no rows", rows: 0, syncing: false, flow: false, stored: {},
              title: "No transactions", titleShown: true, listRows: 0, card: true, headers: false },
            { tag: "rows, syncing", rows: 2, syncing: true, flow: false, stored: {},
              title: "No transactions", titleShown: true, listRows: 0, card: true, headers: false },
            { tag: "rows, flow shown", rows: 2, syncing: false, flow: true, stored: {},
              title: "Recent transactions", titleShown: true, listRows: 0, card: true, headers: false },
            { tag: "walk-through, synced", rows: 2, syncing: false, flow: false, walkThrough: true,
              titleShown: false, listRows: 10, card: true, headers: true },
            { tag: "walk-through, syncing", rows: 2, syncing: true, flow: false, walkThrough: true,
              titleShown: false, listRows: 10, card: true, headers: true },
        ]
    }

    function test_titleAndVisibility(data) {
        for (let i = 0; i < data.rows; ++i)
            walletTxsModel.append(tx({ hash: "h" + i }))
        walletUIController.syncing = data.syncing
        let wallet
        if (data.walkThrough) {
            open({ onboard_vpn_finished: true, onboard_dfs_finished: true }, 1000)
            signIn()
            window.sellected_window = Mirelk.MenuSelector.Wallet
            wallet = page()
        } else {
            wallet = openWallet()
        }
        if (data.flow)
            wallet.openWithdrawFilled(first, "")
        compare(part("transactionsTitle").visible, data.titleShown)
        if (data.titleShown)
            compare(part("transactionsTitle").text, data.title)
        tryCompare(txList(), "count", data.listRows, 5000)
        compare(part("transactionsHead").visible, data.card)
        compare(part("transactionsBox").visible, data.card)
        compare(part("columnTitles").visible, data.headers)
        // Samples take no clicks; the list itself, which carries the balance
        // panel and the actions, stays enabled.
        if (data.listRows > 0)
            compare(childOf(txRow(0), "txRow").enabled, !data.walkThrough)
        compare(txList().enabled, true)
    }

    function test_hideSwitch() {
        walletModel.append(entry(first, "", "1"))
        const wallet = openWallet()
        const menu = byId("hideMenu")
        const box = part("hideMiningrewardCheckBox")
        compare(calls("showWalletTransactions"), [[first, true]], "nothing asked at creation with true stored")
        compare(box.checked, true)
        mouseClick(part("hideMinningRewBtn"))
        compare(menu.visible, true)
        mouseClick(part("hideMinningRewBtn"))
        compare(menu.visible, false)
        mouseClick(part("hideMinningRewBtn"))
        walletTxsModel.append(tx({}))
        walletUIController.clear()
        const watchMenu = Controls.spy(testCase, menu, "visibleChanged")
        mouseClick(box)
        compare(box.checked, false)
        compare(menu.visible, false)
        compare(watchMenu.count, 1)
        compare(calls("showWalletTransactions"), [["", false]])
        compare(window.appSettings.hideMining, false)
        // The store is written a moment later.
        tryVerify(() => String(harness.storedSetting("hideMining")) === "false", 5000)
        mouseClick(part("hideMinningRewBtn"))
        mouseClick(box)
        compare(calls("showWalletTransactions"), [["", false], ["", true]])
        tryVerify(() => String(harness.storedSetting("hideMining")) === "true", 5000)
    }

    function test_hideSwitchStartsFromAStoredFalse() {
        open(Object.assign({ hideMining: false }, onboarded), 1000)
        signIn()
        compare(part("hideMiningrewardCheckBox").checked, false)
        compare(calls("showWalletTransactions"), [["", false]], "asked once, with false")
        compare(window.appSettings.hideMining, false)
        compare(String(harness.storedSetting("hideMining")), "false")
        compare(byId("hideMenu").visible, false)
    }

    Component {
        id: orderWatch
        Connections {
            property var seen: []
            property var menu: null
            function onCalled(name, args) {
                if (name === "showWalletTransactions")
                    seen = seen.concat([[menu.visible, window.appSettings.hideMining].concat(args)])
            }
        }
    }

    function test_hideSwitchOrder() {
        openWallet()
        const menu = byId("hideMenu")
        menu.visible = true
        // The request sees the menu hidden and the setting not yet changed.
        const watch = createTemporaryObject(orderWatch, testCase, { target: walletUIController, menu: menu })
        part("hideMiningrewardCheckBox").checked = false
        compare(watch.seen, [[false, true, "", false]])
        compare(window.appSettings.hideMining, false)
    }

    // The zone under test is named by the ctest entry (TZ); a run in any
    // other zone checks only what holds everywhere.
    function test_formatDate_data() {
        const zone = harness.environment("TZ")
        const utc = zone === "UTC"
        const kolkata = zone === "Asia/Kolkata"
        return [
            { tag: "15 June 2025 09:41 UTC", ms: june15,
              text: utc ? "09:41 - 15/06/25" : kolkata ? "15:11 - 15/06/25" : "" },
            { tag: "sample rows", ms: 1750021200 * 1000,
              text: utc ? "21:00 - 15/06/25" : kolkata ? "02:30 - 16/06/25" : "" },
            { tag: "64-bit milliseconds", ms: 4102444800000,
              text: utc ? "00:00 - 01/01/00" : kolkata ? "05:30 - 01/01/00" : "" },
        ]
    }

    function test_formatDate(data) {
        const wallet = openWallet()
        const text = wallet.formatDate(data.ms)
        verify(/^\d\d:\d\d - \d\d\/\d\d\/\d\d$/.test(text), text)
        compare(wallet.formatDate(String(data.ms)), text, "a text of digits reads the same")
        if (data.text !== "")
            compare(text, data.text)
        // The popup's long form of the same instant.
        popup().date_time = String(data.ms)
        if (harness.environment("TZ") === "UTC" && data.ms === june15)
            compare(popup().dateText, "15.06.2025 09:41:00")
    }

    function test_samplesDuringTheWalkThrough() {
        walletTxsModel.append(tx({ typeTx: 4 }))
        open({ onboard_vpn_finished: true, onboard_dfs_finished: true }, 1000)
        signIn()
        window.sellected_window = Mirelk.MenuSelector.Wallet
        const wallet = page()
        compare(txList().count, 10)
        for (let i = 0; i < 10; ++i) {
            const row = txRow(i)
            const value = wallet.onboardingTransactionList[i]
            compare(visiblePart(row, "txAmount").text, (value > 100 ? "+" : "-") + String(value))
            compare(visiblePart(row, "txStatus").text, "")
            compare(visiblePart(row, "txKind").text, i === 0 ? "Mining reward" : "Tarvel")
            // Read as seconds: 15 June 2025, not 21 January 1970.
            compare(visiblePart(row, "txDate").text, wallet.formatDate(Date.UTC(2025, 5, 15, 21, 0, 0)))
            verify(visiblePart(row, "txDate").text.indexOf("/70") < 0)
        }
        // Samples ignore clicks.
        mouseClick(childOf(txRow(0), "txRow"))
        compare(popup().visible, false)
        compare(tarvel.callsOf("logEvent2").length, 0)
    }

    function test_onlyRowsInViewAreMade() {
        const rows = []
        for (let i = 0; i < 200; ++i)
            rows.push(tx({ hash: "h" + i, amount: String(i) }))
        walletTxsModel.appends(rows)
        openWallet(1000)
        const list = txList()
        compare(list.count, 200)
        list.forceLayout()
        const made = () => {
            let rows = 0
            for (let i = 0; i < list.contentItem.children.length; ++i)
                if (Controls.find(list.contentItem.children[i], "txRow") !== null)
                    ++rows
            return rows
        }
        verify(made() > 0)
        verify(made() < 40, "rows made: " + made())
        // Scrolled to the end: the last row exists, the first no longer.
        list.positionViewAtEnd()
        list.forceLayout()
        verify(list.itemAtIndex(199) !== null)
        compare(list.itemAtIndex(0), null)
        verify(made() < 40, "rows made: " + made())
        // The shadow rule, counted from the top of the content.
        compare(part("topShadowRect").visible, true)
        list.contentY = list.originY + 160
        compare(part("topShadowRect").visible, false)
        list.contentY = list.originY + 161
        compare(part("topShadowRect").visible, true)
    }

    // Rows that arrive once the page is shown switch the list on: each is
    // shown once, inside the card, which starts under the balance panel.
    function test_rowsArrivingLaterAreShownOnceInTheCard() {
        ui.blockchainLight = false
        const wallet = openWallet(1000)
        const list = txList()
        compare(list.count, 0)
        walletTxsModel.appends([tx({ hash: "a" }), tx({ hash: "b" }), tx({ hash: "c" })])
        tryCompare(list, "count", 3, 5000)
        list.forceLayout()
        const card = part("transactionsBox")
        compare(card.parent, list.contentItem, "the card scrolls with the rows")
        const panel = part("balancePanel")
        const top = card.mapToItem(wallet, 0, 0).y
        compare(top, panel.mapToItem(wallet, 0, panel.height).y)
        const last = txRow(2)
        verify(card.mapToItem(wallet, 0, card.height).y >= last.mapToItem(wallet, 0, last.height).y + 40)
        verify(card.mapToItem(wallet, 0, card.height).y >= list.mapToItem(wallet, 0, list.height).y - 1,
               "the card takes the free height")
        // A flow over the page hides the rows; closing it shows them once again.
        wallet.openWithdrawFilled(first, "")
        tryCompare(list, "count", 0, 5000)
        host().visible = false
        tryCompare(list, "count", 3, 5000)
        walletTxsModel.insert(0, tx({ hash: "d" }))
        compare(list.count, 4)
        compare(walletTxsModel.count, 4)
    }

    function test_rowClickInStealthMode() {
        walletTxsModel.append(tx({}))
        openWallet()
        window.securityState = true
        mouseClick(childOf(txRow(0), "txRow"))
        compare(banner().message, secure)
        compare(banner().currentType, Tooltip.Settings)
        compare(popup().visible, false)
    }

    // --- Detail popup -------------------------------------------------------------------

    function test_popupDirection_data() {
        return [
            { tag: "incoming", fields: { is_deposit: true, typeTx: 1, amount: "12.5" },
              from: second, to: first, line: "+12.5", color: "#22C55E" },
            { tag: "outgoing", fields: { is_deposit: false, typeTx: 1, amount: "3" },
              from: first, to: second, line: "\u22123", color: "#EF4444" },
            { tag: "minting", fields: { is_deposit: false, typeTx: 7, amount: "0.000001" },
              from: second, to: first, line: "\u22120.000001", color: "#EF4444" },
        ]
    }

    function test_popupDirection(data) {
        walletTxsModel.append(tx(Object.assign({ hash: "abcdef0123456789abcdef", section: "1a2b" }, data.fields)))
        openWallet()
        mouseClick(childOf(txRow(0), "txRow"))
        const card = popup()
        tryVerify(() => card.opened, 5000)
        compare(card.sender, data.from)
        compare(card.participant, data.to)
        compare(card.hash, "abcdef0123456789abcdef")
        compare(card.section, "1a2b")
        compare(card.date_time, String(june15))
        compare(card.amount, data.fields.amount)
        compare(card.is_deposit, data.fields.is_deposit)
        compare(card.typeTx, data.fields.typeTx)
        const amount = harness.findInWindow(window, "txDetailsAmount")
        compare(amount.text, data.line)
        compare(amount.color, Qt.color(data.color))
        compare(harness.findInWindow(window, "txDetailsFrom").text, card.formatAddress(data.from))
        compare(harness.findInWindow(window, "txDetailsTo").text, card.formatAddress(data.to))
        compare(harness.findInWindow(window, "txDetailsHash").text, "abcdef01...abcdef")
        compare(harness.findInWindow(window, "txDetailsSection").text, "1a2b")
    }

    function test_getTypeText_data() {
        return [
            { tag: "0", kind: 0, text: "Genesis" }, { tag: "1", kind: 1, text: "Regular" },
            { tag: "2", kind: 2, text: "Contract" }, { tag: "3", kind: 3, text: "Repeatable" },
            { tag: "4", kind: 4, text: "Mining reward" }, { tag: "5", kind: 5, text: "Burn" },
            { tag: "6", kind: 6, text: "Mining reward" }, { tag: "7", kind: 7, text: "Minting" },
            { tag: "99", kind: 99, text: "Balance Saver" }, { tag: "100", kind: 100, text: "Unknown" },
            { tag: "8", kind: 8, text: "Unknown" },
        ]
    }

    function test_getTypeText(data) {
        openWallet()
        popup().typeTx = data.kind
        popup().open()
        tryVerify(() => popup().opened, 5000)
        compare(popup().getTypeText(), data.text)
        compare(harness.findInWindow(window, "txDetailsKind").text, data.text)
    }

    function test_formatAddress_data() {
        return [
            { tag: "16", text: "0123456789abcdef", shown: "0123456789abcdef" },
            { tag: "17", text: "0123456789abcdefg", shown: "01234567...bcdefg" },
            { tag: "40", text: first, shown: "a1b2c3d4...345678" },
            { tag: "empty", text: "", shown: "" },
        ]
    }

    function test_formatAddress(data) {
        openWallet()
        compare(popup().formatAddress(data.text), data.shown)
        compare(popup().formatAddress(data.text).length, Math.min(data.text.length, 17))
    }

    function test_copyAreas_data() {
        return [
            { tag: "amount", area: "txDetailsAmountArea", copied: "12.5", message: "Amount copied" },
            { tag: "from", area: "txDetailsFromArea", copied: second, message: "Sender copied" },
            { tag: "to", area: "txDetailsToArea", copied: first, message: "Recipient copied" },
            { tag: "hash", area: "txDetailsHashArea", copied: "abcdef0123456789abcdef", message: "Hash copied" },
            { tag: "section", area: "txDetailsSectionArea", copied: "1a2b", message: "Section copied" },
            { tag: "date", area: "txDetailsDateArea", copied: "date", message: "Date copied" },
        ]
    }

    function test_copyAreas(data) {
        walletTxsModel.append(tx({ hash: "abcdef0123456789abcdef", section: "1a2b", amount: "12.5", is_deposit: true }))
        openWallet()
        mouseClick(childOf(txRow(0), "txRow"))
        tryVerify(() => popup().opened, 5000)
        walletUIController.clear()
        const area = harness.findInWindow(window, data.area)
        verify(area !== null, data.area)
        compare(area.cursorShape, Qt.PointingHandCursor)
        mouseClick(area)
        const copied = data.copied === "date" ? popup().dateText : data.copied
        compare(calls("copyWalletAddress"), [[copied]])
        compare(banner().message, data.message)
        compare(banner().currentType, Tooltip.CopiedAddress)
        compare(popup().visible, true, "the popup stays open")
    }

    function test_emptyHashIsCopiedToo() {
        openWallet()
        popup().hash = ""
        popup().open()
        tryVerify(() => popup().opened, 5000)
        mouseClick(harness.findInWindow(window, "txDetailsHashArea"))
        compare(calls("copyWalletAddress"), [[""]])
        compare(banner().message, "Hash copied")
    }

    function test_popupWidth_data() {
        return [
            { tag: "desktop", width: 1000, popup: 420 },
            { tag: "desktop, narrow", width: 460, popup: 420 },
            { tag: "mobile", width: 420, popup: -32 },
        ]
    }

    function test_popupWidth(data) {
        const wallet = openWallet(data.width)
        popup().open()
        tryVerify(() => popup().opened, 5000)
        compare(popup().width, data.popup > 0 ? data.popup : wallet.width + data.popup)
        compare(popup().modal, true)
    }

    function test_popupCloses_data() {
        return [ { tag: "escape" }, { tag: "outside press" }, { tag: "close button" }, { tag: "back" } ]
    }

    function test_popupCloses(data) {
        walletTxsModel.append(tx({}))
        const wallet = openWallet()
        mouseClick(childOf(txRow(0), "txRow"))
        tryVerify(() => popup().opened, 5000)
        walletUIController.clear()
        if (data.tag === "escape")
            keyClick(Qt.Key_Escape)
        else if (data.tag === "outside press")
            mouseClick(window.contentItem, 5, window.height - 5)
        else if (data.tag === "close button")
            mouseClick(harness.findInWindow(window, "txDetailsClose"))
        else
            compare(wallet.handleBack(), true)
        tryVerify(() => !popup().visible, 5000)
        compare(calls("copyWalletAddress").length, 0)
        compare(host().visible, false)
        compare(wallet.selectWalletState, false)
        compare(window.sellected_window, Mirelk.MenuSelector.Wallet)
    }

    // --- Action row ---------------------------------------------------------------------

    function test_actionRowStates_data() {
        const rows = []
        for (const mobile of [false, true])
            for (const syncing of [false, true])
                for (const walkThrough of [false, true])
                    for (const phone of [false, true])
                        rows.push({ tag: (mobile ? "mobile" : "desktop") + (syncing ? ", syncing" : "")
                                         + (walkThrough ? ", walk-through" : "") + (phone ? ", android" : ""),
                                    mobile: mobile, syncing: syncing, walkThrough: walkThrough, phone: phone })
        return rows
    }

    function test_actionRowStates(data) {
        if (data.phone)
            harness.setWindowMember("platformOverride", "android")
        walletUIController.syncing = data.syncing
        if (data.walkThrough)
            open({ onboard_vpn_finished: true, onboard_dfs_finished: true }, data.mobile ? 420 : 1000)
        else
            open(onboarded, data.mobile ? 420 : 1000)
        signIn()
        window.sellected_window = Mirelk.MenuSelector.Wallet
        const mobile = window.isMobile
        compare(mobile, data.mobile || data.phone)
        const selector = part("selectWalletRect")
        const selectorEnabled = !data.syncing && !data.walkThrough
        compare(part("selectWallet").enabled, selectorEnabled)
        compare(selector.opacity, data.walkThrough ? 0 : (selectorEnabled ? 1.0 : 0.7))
        compare(part("withdrawButton").enabled, !data.syncing)
        compare(part("depositButton").enabled, true)
        compare(part("scanButton").visible, data.phone)
        compare(part("scanButton").enabled, !data.syncing)
        const mining = part("desktopMiningButton")
        compare(mining.visible, !mobile && !data.syncing)
        compare(mining.enabled, !data.walkThrough)
        compare(part("rlWallets").parent, part(mobile ? "itemForWalletsMobile" : "itemForWalletsDesktop"))
        compare(part("rlDepositWithdraw").parent,
                part(mobile ? "mobileDepositAndWithdrawItem" : "desktopDepositAndWithdrawItem"))
        // Stealth mode refuses neither the selector nor the mining button.
        window.securityState = true
        compare(part("selectWallet").enabled, selectorEnabled)
        compare(part("selectedText").text, "Wallets")
    }

    // Unknown figures are explained on the page, and a click on the waiting
    // selector repeats why; known figures need no word.
    function test_theWaitIsExplained_data() {
        return [
            { tag: "light chain, no peer", estimate: "~", light: true, sockets: 0,
              why: "No peer connected: balances wait for the network." },
            { tag: "no peer", estimate: "", light: false, sockets: 0,
              why: "No peer connected: balances wait for the network." },
            { tag: "synchronising", estimate: "", light: false, sockets: 2, syncing: true,
              why: "The chain is being synchronised: balances follow." },
            { tag: "known", estimate: "12.5", light: false, sockets: 0, why: "" },
        ]
    }

    function test_theWaitIsExplained(data) {
        ui.blockchainLight = data.light
        ui.networkSockets = data.sockets
        walletUIController.estimatedBalance = data.estimate
        walletUIController.syncing = data.syncing === true
        const wallet = openWallet(1000)
        compare(wallet.waitReason, data.why)
        compare(part("desktopWaitNotice") !== null && part("desktopWaitNotice").visible, data.why !== "")
        if (data.why === "")
            return
        compare(part("desktopWaitNotice").text, data.why)
        if (part("selectWallet").enabled)
            return
        child("notificationToolTip").hide()
        mouseClick(part("selectWalletRect"))
        compare(child("notificationToolTip").message, data.why)
        compare(wallet.selectWalletState, false, "the list waits")
    }

    function test_miningButtonWhileSyncingWithMiningOn() {
        ui.blockchainLight = false
        walletUIController.syncing = true
        openWallet(1000)
        compare(part("desktopMiningButton").visible, true)
        compare(part("desktopMiningButton").text, "Stop mining")
    }

    function test_actionClicks_data() {
        return [
            { tag: "withdraw", button: "withdrawButton", event: ["wallet_withdraw_click", "Wallet Withdraw Click"],
              page: "withdrawPage", stealth: false },
            { tag: "deposit", button: "depositButton", event: ["wallet_deposit_click", "Wallet Deposit Click"],
              page: "depositPage", stealth: false },
            { tag: "scan", button: "scanButton", event: ["wallet_scan_click", "Wallet Scan Click"],
              page: "scanQrPage", stealth: false, phone: true },
            { tag: "withdraw, stealth", button: "withdrawButton", event: ["wallet_withdraw_click", "Wallet Withdraw Click"],
              stealth: true },
            { tag: "deposit, stealth", button: "depositButton", event: ["wallet_deposit_click", "Wallet Deposit Click"],
              stealth: true },
            { tag: "scan, stealth", button: "scanButton", event: ["wallet_scan_click", "Wallet Scan Click"],
              stealth: true, phone: true },
            { tag: "withdraw, walk-through", button: "withdrawButton", walkThrough: true },
            { tag: "deposit, walk-through", button: "depositButton", walkThrough: true },
            { tag: "scan, walk-through", button: "scanButton", walkThrough: true, phone: true },
            { tag: "selector", button: "selectWallet", event: ["wallet_list_click", "Wallet List Click"], select: true },
            { tag: "selector, stealth", button: "selectWallet", event: ["wallet_list_click", "Wallet List Click"],
              select: true, stealth: true },
            { tag: "mining", button: "desktopMiningButton", event: ["wallet_mining_click", "Wallet Mining Click"],
              confirm: true, stealth: true },
        ]
    }

    function test_actionClicks(data) {
        if (data.phone)
            harness.setWindowMember("platformOverride", "android")
        walletModel.append(entry(first, "Main", "10"))
        if (data.walkThrough)
            open({ onboard_vpn_finished: true, onboard_dfs_finished: true }, 1000)
        else
            open(onboarded, 1000)
        signIn()
        window.sellected_window = Mirelk.MenuSelector.Wallet
        const wallet = page()
        window.securityState = data.stealth === true
        tarvel.clear()
        banner().message = ""
        mouseClick(part(data.button))
        const events = tarvel.callsOf("logEvent2").map(call => call.args.slice(0, 2))
        compare(events, data.event ? [data.event] : [], "one event or none")
        if (data.select) {
            compare(wallet.selectWalletState, true)
            compare(part("selectWalletPage").visible, true)
            return
        }
        if (data.confirm) {
            tryVerify(() => byId("miningConfirmBox").opened, 5000)
            byId("miningConfirmBox").close()
            return
        }
        if (data.walkThrough || data.stealth) {
            compare(host().visible, false)
            compare(host().item, null)
            compare(banner().message, data.stealth ? secure : "")
            if (data.stealth)
                compare(banner().currentType, Tooltip.Settings)
            return
        }
        compare(host().visible, true)
        compare(host().item.objectName, data.page)
    }

    function test_selectorLabel() {
        walletModel.append(entry(first, "", "10"))
        openWallet()
        compare(part("selectedText").text, first)
        window.securityState = true
        compare(part("selectedText").text, "*".repeat(40))
        window.securityState = false
        page().openWithdrawFilled(first, "")
        compare(part("selectWalletRect").visible, false, "hidden under a flow")
    }

    function test_crossingTheThresholdKeepsTheObjects() {
        walletTxsModel.append(tx({}))
        openWallet(1000)
        const row = part("rlDepositWithdraw")
        const selector = part("rlWallets")
        const withdraw = part("withdrawButton")
        const deposit = part("depositButton")
        compare(row.parent, part("desktopDepositAndWithdrawItem"))
        resize(420)
        compare(part("rlDepositWithdraw"), row)
        compare(part("withdrawButton"), withdraw)
        compare(part("depositButton"), deposit)
        compare(row.parent, part("mobileDepositAndWithdrawItem"))
        compare(selector.parent, part("itemForWalletsMobile"))
        compare(txRow(0).height, 62)
        resize(1000)
        compare(row.parent, part("desktopDepositAndWithdrawItem"))
        compare(selector.parent, part("itemForWalletsDesktop"))
        compare(part("withdrawButton"), withdraw)
        compare(txRow(0).height, 42)
    }

    function test_helpButton() {
        openWallet(1000)
        const help = part("walletHelpButton")
        compare(help.visible, true)
        compare(help.width, 48)
        mouseClick(help)
        compare(window.visibleTutorial, true)
        compare(help.visible, false)
        window.visibleTutorial = false
        resize(420)
        compare(help.visible, false)
    }
}
