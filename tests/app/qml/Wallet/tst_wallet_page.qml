import QtQuick
import QtTest
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import ".."
import "../controls.js" as Controls

// The wallet page in the real main window, against the controller mocks,
// the real wallet models and the real payment-link parser: its start-up
// decisions, payment links, transaction results, back handling, the mining
// switch, and the balance panel's figures, tabs and sizes.
MainWindowCase {
    id: testCase
    name: "WalletPage"
    realDocuments: ["/UI/Pages/Wallet.qml", "/UI/Controls/WalletEditMobileMenu.qml", "/UI/Controls/QrFullscreen.qml"]

    readonly property string span: "<span style='font-size:16px;'> KELT</span>"
    readonly property string first: "a1b2c3d4e5f60718293a4b5c6d7e8f9012345678"
    readonly property string second: "0000000000000000000000000000000000000abc"

    function init() {
        failOnWarning(/^(?!This plugin does not support raise\(\)).*/)
        tarvel.clear()
        ui.clear()
        walletUIController.clear()
        tarvel.availableGB = "20.00"
        tarvel.answerAvailableGB = "20.00"
        ui.blockchainLight = true
        walletUIController.estimatedBalance = "~"
        walletUIController.syncing = false
        walletModel.clear()
        walletUriParser.takePendingLink()
    }

    // Signed in on the wallet page (or the page named), onboarding done.
    function openWallet(width, selection) {
        open(onboarded, width)
        signIn()
        if (selection !== null)
            window.sellected_window = selection === undefined ? Mirelk.MenuSelector.Wallet : selection
        return page()
    }

    function page() { return child("walletPage") }
    function host() { return child("withdrawalLoader") }
    function flow() { return host().item }
    function banner() { return child("notificationToolTip") }
    function part(name) { return childOf(page(), name) }
    // A popup of the page by its id (popups are no children of the page).
    function byId(id) { return harness.objectById(part("walletMainColumn"), id) }
    function link(address, amount) {
        Qt.openUrlExternally("kelt://" + address + (amount ? "?amount=" + amount : ""))
    }
    function wallets(rows) {
        for (const row of rows)
            walletModel.append({ wallet_id: row[0], name: "", balance: row[1], status: "" })
    }

    // --- Start-up ----------------------------------------------------------------

    function test_completion_data() {
        return [
            { tag: "light, 12.40 GB", light: true, gb: "12.40", mining: false, recorded: 0 },
            { tag: "light, 15.50 GB", light: true, gb: "15.50", mining: false, recorded: 0 },
            { tag: "light, not measured", light: true, gb: "", mining: false, recorded: 0 },
            { tag: "full, 12.40 GB", light: false, gb: "12.40", mining: false, recorded: 1 },
            { tag: "full, 15.50 GB", light: false, gb: "15.50", mining: true, recorded: 0 },
            // Unknown space decides nothing until a value arrives.
            { tag: "full, not measured", light: false, gb: "", mining: true, recorded: 0,
              later: "12.40", miningLater: false, recordedLater: 1 },
            { tag: "full, not measured, then enough", light: false, gb: "", mining: true, recorded: 0,
              later: "15.50", miningLater: true, recordedLater: 0 },
        ]
    }

    function test_completion(data) {
        ui.blockchainLight = data.light
        tarvel.availableGB = data.gb
        const wallet = openWallet()
        compare(wallet.miningActive, data.mining)
        compare(ui.callsOf("setBlockchainLight").length, data.recorded)
        if (data.recorded)
            compare(ui.lastCall("setBlockchainLight").args, [true])
        compare(tarvel.callsOf("availableFullModeInit").length, 0, "the page measures nothing")
        if (data.later === undefined)
            return
        tarvel.availableGB = data.later
        compare(wallet.miningActive, data.miningLater)
        compare(ui.callsOf("setBlockchainLight").length, data.recordedLater)
        // Decided once: a later value changes nothing.
        tarvel.availableGB = "1.00"
        compare(wallet.miningActive, data.miningLater)
        compare(ui.callsOf("setBlockchainLight").length, data.recordedLater)
    }

    function test_pendingLink_data() {
        return [
            { tag: "taken and opened", stored: onboarded, stealth: false, opened: true },
            { tag: "walk-through unfinished", stored: { onboard_vpn_finished: true, onboard_dfs_finished: true },
              stealth: false, opened: false },
            { tag: "stealth mode", stored: onboarded, stealth: true, opened: false },
        ]
    }

    function test_pendingLink(data) {
        open(data.stored)
        window.securityState = data.stealth
        // The link arrives while no page exists.
        link(first, "5")
        signIn()
        compare(host().visible, data.opened)
        if (data.opened) {
            compare(window.sellected_window, Mirelk.MenuSelector.Wallet)
            compare(flow().objectName, "withdrawPage")
            compare(childOf(flow(), "withdrawalToTF").text, first)
            compare(childOf(flow(), "amountTF").text, "5")
            compare(flow().amountLocked, true)
        }
        // Taken either way: the next sign-in opens nothing.
        compare(walletUriParser.takePendingLink().valid, false)
        host().visible = false
        window.securityState = false
        signOut()
        signIn()
        compare(host().visible, false)
    }

    function test_linkWhileAnotherPageIsShown() {
        openWallet(1000, Mirelk.MenuSelector.Vpn)
        link(first, "12.5")
        tryVerify(() => host().visible, 5000)
        compare(window.sellected_window, Mirelk.MenuSelector.Wallet)
        const form = flow()
        compare(form.objectName, "withdrawPage")
        compare(childOf(form, "withdrawalToTF").text, first)
        compare(childOf(form, "amountTF").text, "12.5")
        // A second link: the same form, both fields replaced, the amount unlocked.
        host().visible = false
        link(second)
        tryVerify(() => host().visible, 5000)
        compare(flow(), form, "the form is not re-created")
        compare(childOf(form, "withdrawalToTF").text, second)
        compare(childOf(form, "amountTF").text, "")
        compare(form.amountLocked, false)
        // The same link again after the user changed the fields sets both again.
        childOf(form, "withdrawalToTF").text = "edited"
        childOf(form, "amountTF").text = "7"
        link(second)
        compare(childOf(form, "withdrawalToTF").text, second)
        compare(childOf(form, "amountTF").text, "")
    }

    function test_linkIsDroppedInStealthMode() {
        openWallet(1000, Mirelk.MenuSelector.Vpn)
        window.securityState = true
        link(first, "1")
        compare(host().visible, false)
        compare(window.sellected_window, Mirelk.MenuSelector.Vpn)
        compare(host().item, null)
    }

    // --- Transaction results -------------------------------------------------------

    function test_approval_data() {
        const wallet = Mirelk.MenuSelector.Wallet
        const vpn = Mirelk.MenuSelector.Vpn
        return [
            { tag: "approved, wallet page, flow open", approved: true, selection: wallet, flowOpen: true,
              message: "Transaction abc approved." },
            { tag: "approved, wallet page, no flow", approved: true, selection: wallet, flowOpen: false,
              status: true },
            { tag: "approved, another page", approved: true, selection: vpn, flowOpen: true,
              message: "Transaction abc approved." },
            { tag: "not approved, wallet page, flow open", approved: false, selection: wallet, flowOpen: true,
              message: "Transaction abc was not approved." },
            { tag: "not approved, wallet page, no flow", approved: false, selection: wallet, flowOpen: false,
              status: false },
            { tag: "not approved, another page", approved: false, selection: vpn, flowOpen: false,
              message: "Transaction abc was not approved." },
        ]
    }

    function test_approval(data) {
        const wallet = openWallet(1000, data.selection)
        if (data.flowOpen)
            wallet.openWithdrawFilled(first, "")
        const before = flow()
        if (data.approved)
            tarvel.dagTxApproved("abc")
        else
            tarvel.dagTxNotApproved("abc")
        if (data.message !== undefined) {
            compare(banner().visible, true)
            compare(banner().message, data.message)
            compare(flow(), before, "an open flow stays")
            compare(host().visible, data.flowOpen)
            return
        }
        compare(host().visible, true)
        compare(flow().objectName, "txStatusPage")
        compare(flow().txStatus, data.status)
        compare(banner().visible, false)
    }

    function test_failedSend_data() {
        return [
            { tag: "failedTxCreate, wallet page", signal: "failedTxCreate", selection: Mirelk.MenuSelector.Wallet },
            { tag: "failedTxCreate, VPN page", signal: "failedTxCreate", selection: Mirelk.MenuSelector.Vpn },
            { tag: "failedTxCreate, settings page", signal: "failedTxCreate", selection: Mirelk.MenuSelector.Settings },
            { tag: "createTxError, wallet page", signal: "createTxError", selection: Mirelk.MenuSelector.Wallet },
            { tag: "createTxError, storage page", signal: "createTxError", selection: Mirelk.MenuSelector.Dfs },
        ]
    }

    function test_failedSend(data) {
        const wallet = openWallet(1000, data.selection)
        wallet.openWithdrawFilled(first, "")
        const form = flow()
        // As the send call does: the signal comes while the form's call runs.
        tarvel[data.signal]("User x not found.")
        compare(flow(), form, "the form is still there while its call runs")
        tryVerify(() => flow() !== form, 5000)
        compare(flow().objectName, "txStatusPage")
        compare(flow().txStatus, false)
        compare(flow().expError, "User x not found.")
        compare(host().visible, true)
    }

    function test_walletCreatedAndFlowSignals() {
        const wallet = openWallet()
        tarvel.walletCreated()
        compare(host().visible, true)
        compare(flow().objectName, "statusCreateWalletPage")
        flow().closeStatusCreateWallet()
        compare(host().visible, false)
        // The withdraw form's `next` and scan request.
        wallet.openWithdrawFilled(first, "")
        flow().next()
        compare(banner().message, "Transaction sent for approval.")
        flow().scanRequested()
        compare(flow().objectName, "scanQrPage")
        compare(host().visible, true)
        flow().scanned(second, "3")
        tryVerify(() => flow().objectName === "withdrawPage", 5000)
        compare(childOf(flow(), "withdrawalToTF").text, second)
        compare(childOf(flow(), "amountTF").text, "3")
        flow().scanRequested()
        flow().back()
        compare(host().visible, false)
    }

    // --- Back handling ---------------------------------------------------------------

    function test_handleBackOrder() {
        open(Object.assign({ hideMining: false }, onboarded), 420)
        signIn()
        window.sellected_window = Mirelk.MenuSelector.Wallet
        const wallet = page()
        wallet.cachedWallet = first
        wallet.selectWalletState = true
        byId("txDetailedPopup").open()
        tryVerify(() => byId("txDetailedPopup").visible, 5000)
        compare(wallet.handleBack(), true)
        tryVerify(() => !byId("txDetailedPopup").visible, 5000)
        compare(wallet.selectWalletState, true, "only the popup")
        compare(wallet.handleBack(), true)
        compare(wallet.selectWalletState, false)
        compare(walletUIController.lastCall("showWalletTransactions").args, [first, false])
        compare(wallet.handleBack(), false)
    }

    function test_handleBackClosesEachOverlay_data() {
        return [
            { tag: "edit menu", id: "editWalletPopup", popup: true },
            { tag: "desktop wallet menu", id: "menuDesktopWallet", popup: false },
            { tag: "rename dialog", id: "popup", popup: true },
            { tag: "hide-mining menu", id: "hideMenu", popup: false },
        ]
    }

    function test_handleBackClosesEachOverlay(data) {
        const wallet = openWallet(420)
        // The edit menu belongs to the page host.
        const target = data.id === "editWalletPopup" ? harness.objectById(childOf(container(), "menuRow"), data.id) : byId(data.id)
        verify(target !== null, data.id)
        if (data.popup)
            target.open()
        else
            target.visible = true
        tryVerify(() => target.visible, 5000)
        compare(wallet.handleBack(), true)
        tryVerify(() => !target.visible, 5000)
        compare(wallet.handleBack(), false)
    }

    function test_hidingThePageClosesItsOverlays() {
        const wallet = openWallet()
        wallet.selectWalletState = true
        byId("menuDesktopWallet").visible = true
        byId("txDetailedPopup").open()
        window.sellected_window = Mirelk.MenuSelector.Vpn
        compare(wallet.visible, false)
        compare(wallet.selectWalletState, false)
        compare(byId("menuDesktopWallet").visible, false)
        tryVerify(() => !byId("txDetailedPopup").visible, 5000)
    }

    // --- Mining --------------------------------------------------------------------------

    function confirmBox() { return byId("miningConfirmBox") }

    function pressBox(name) {
        const box = confirmBox()
        const button = Controls.find(box.footer, name)
        verify(button !== null, name)
        mouseClick(button)
        tryVerify(() => !box.visible, 5000)
    }

    function test_startMiningWithTooLittleSpace() {
        tarvel.availableGB = "12.40"
        const wallet = openWallet()
        wallet.startMining()
        compare(tarvel.calls[tarvel.calls.length - 1].name, "logEvent2")
        compare(tarvel.lastCall("logEvent2").args.slice(0, 2), ["wallet_mining_click", "Wallet Mining Click"])
        compare(tarvel.lastCall("logEvent2").args[2].action, "start")
        // Two plain lines in the banner; no confirmation.
        compare(banner().message, "Not enough storage available.\nOnly Light Mode can be enabled")
        compare(confirmBox().visible, false)
        compare(wallet.miningActive, false)
    }

    function test_startMiningWithoutAValue_data() {
        return [
            { tag: "enough once measured", measured: "20.00", box: true },
            { tag: "too little once measured", measured: "3.00", box: false },
        ]
    }

    function test_startMiningWithoutAValue(data) {
        tarvel.availableGB = ""
        tarvel.answerAvailableGB = data.measured
        const wallet = openWallet()
        wallet.startMining()
        const names = tarvel.calls.map(call => call.name).filter(name => name === "logEvent2" || name === "availableFullModeInit")
        compare(names.slice(-2), ["logEvent2", "availableFullModeInit"], "the event first, then the measurement")
        compare(confirmBox().visible, data.box)
        if (!data.box)
            compare(banner().message, "Not enough storage available.\nOnly Light Mode can be enabled")
    }

    function test_miningConfirmation_data() {
        return [
            { tag: "start, OK", light: true, button: "agreeButton", action: "start", forced: "forceFullDagMode",
              mining: true, message: "Full chain download started",
              text: "This will download the full chain. Are you ready to start mining?" },
            { tag: "stop, OK", light: false, button: "agreeButton", action: "stop", forced: "forceLightDagMode",
              mining: false, message: "Mining stopped",
              text: "This will delete the downloaded chain data. Are you sure you want to stop mining?" },
            { tag: "start, Cancel", light: true, button: "cancelButton", action: "start", forced: "",
              mining: false, text: "This will download the full chain. Are you ready to start mining?" },
            { tag: "stop, Cancel", light: false, button: "cancelButton", action: "stop", forced: "",
              mining: true, text: "This will delete the downloaded chain data. Are you sure you want to stop mining?" },
        ]
    }

    function test_miningConfirmation(data) {
        ui.blockchainLight = data.light
        const wallet = openWallet()
        wallet.startMining()
        compare(tarvel.lastCall("logEvent2").args[2].action, data.action)
        const box = confirmBox()
        tryVerify(() => box.opened, 5000)
        compare(box.title, "Mining")
        compare(box.use_check_box, false)
        compare(box.info_text, data.text)
        pressBox(data.button)
        compare(wallet.miningActive, data.mining)
        compare(ui.callsOf("forceFullDagMode").length, data.forced === "forceFullDagMode" ? 1 : 0)
        compare(ui.callsOf("forceLightDagMode").length, data.forced === "forceLightDagMode" ? 1 : 0)
        if (data.message !== undefined)
            compare(banner().message, data.message)
        else
            compare(banner().visible, false, "Cancel changes nothing")
    }

    function test_mobileMiningButton_data() {
        return [
            { tag: "light, synced", light: true, balance: "1", syncing: false, shown: true, text: "Start mining", line: false },
            { tag: "full, synced", light: false, balance: "1", syncing: false, shown: true, text: "Stop mining", line: true },
            { tag: "light, syncing", light: true, balance: "1", syncing: true, shown: false, line: false },
            { tag: "full, syncing", light: false, balance: "1", syncing: true, shown: true, text: "Stop mining", line: false },
            { tag: "light, unknown balance", light: true, balance: "~", syncing: false, shown: false, line: false },
        ]
    }

    function test_mobileMiningButton(data) {
        ui.blockchainLight = data.light
        walletUIController.estimatedBalance = data.balance
        walletUIController.syncing = data.syncing
        openWallet(420)
        const button = part("mobileMiningButton")
        compare(button.visible, data.shown)
        compare(part("mobileMiningLine").visible, data.line)
        if (!data.shown)
            return
        compare(button.text, data.text)
        compare(button.enabled, true)
        mouseClick(button)
        compare(tarvel.lastCall("logEvent2").args[0], "wallet_mining_click")
        tryVerify(() => confirmBox().opened, 5000)
        pressBox("cancelButton")
    }

    // --- Balance panel -------------------------------------------------------------------

    function test_balanceText_data() {
        return [
            { tag: "unknown", value: "~", syncing: false, stealth: false, text: "~" + span },
            { tag: "empty (chain not ready)", value: "", syncing: false, stealth: false, text: "~" + span },
            { tag: "rounded to three decimals", value: "12.3456", syncing: false, stealth: false, text: "12.346" + span },
            { tag: "large, no exponent", value: "1000000000000000000000", syncing: false, stealth: false,
              text: "1000000000000000000000.000" + span },
            { tag: "stealth", value: "12.345", syncing: false, stealth: true, text: "**.********" },
            { tag: "syncing", value: "12.3456", syncing: true, stealth: false, text: "~" + span },
            { tag: "syncing, stealth", value: "12.3456", syncing: true, stealth: true, text: "******" },
        ]
    }

    function test_balanceText(data) {
        walletUIController.estimatedBalance = data.value
        wallets([[first, data.value]])
        walletUIController.syncing = data.syncing
        const wallet = openWallet()
        window.securityState = data.stealth
        wallet.updateCurrentBalance()
        compare(part("estimatedFigure").text, data.text, "desktop estimated")
        compare(part("currentFigure").text, data.text, "desktop current")
        compare(part("estimatedFigure").textFormat, Text.RichText)
        resize(420)
        compare(part("visibleBalanceText").text, data.text, "mobile")
    }

    function test_currentBalance() {
        walletUIController.estimatedBalance = "30"
        const wallet = openWallet()
        const figure = part("visibleBalanceText")
        compare(figure.currentBalance, "~", "no wallets: kept")
        wallets([[first, "10"], [second, "20"]])
        walletUIController.estimatedBalanceChanged()
        compare(figure.currentBalance, "10", "the first wallet counts while none is chosen")
        wallet.cachedWallet = second
        walletUIController.estimatedBalanceChanged()
        compare(figure.currentBalance, "20")
        wallet.cachedWallet = "ffff"
        walletUIController.estimatedBalanceChanged()
        compare(figure.currentBalance, "20", "an unknown wallet keeps the text")
        walletUIController.syncing = true
        compare(figure.currentBalance, "~")
        compare(wallet._is_syncing, true)
    }

    function test_mobileTabs() {
        walletUIController.estimatedBalance = "30"
        wallets([[first, "10"]])
        openWallet(420)
        const figure = part("visibleBalanceText")
        const estimated = part("estimatedTab")
        const current = part("currentTab")
        compare(figure.text, "30.000" + span)
        compare(estimated.color, Qt.color("white"))
        compare(current.color, Qt.color("#575468"))
        mouseClick(current)
        compare(figure.text, "10.000" + span)
        compare(estimated.color, Qt.color("#575468"))
        compare(current.color, Qt.color("white"))
        mouseClick(estimated)
        compare(figure.text, "30.000" + span)
        // The stealth toggle beside the tabs.
        mouseClick(part("mobileStealthToggle"))
        compare(window.securityState, true)
        compare(figure.text, "**.********")
        compare(etUtils.callsOf("vibrate").length > 0, true)
    }

    function contrast(a, b) {
        const f = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        const luminance = c => 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b)
        const x = luminance(a), y = luminance(b)
        return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05)
    }
    // The lowest contrast of a text's colour with what shows behind its box:
    // the text hidden, the window grabbed there.
    function contrastBehind(text) {
        text.opacity = 0
        waitForRendering(text)
        // The whole window: a grab of an item alone is placed by the item's
        // own x and y, not where it lies in the window.
        const image = grabImage(text.Window.window.contentItem)
        text.opacity = 1
        const at = text.mapToItem(null, 0, 0)
        let lowest = Infinity
        for (let y = Math.max(0, Math.floor(at.y)); y < Math.min(image.height, at.y + text.height); y += 2)
            for (let x = Math.max(0, Math.floor(at.x)); x < Math.min(image.width, at.x + text.width); x += 2)
                lowest = Math.min(lowest, contrast(text.color, image.pixel(x, y)))
        verify(lowest < Infinity, "the text lies in the window")
        return lowest
    }

    // The chosen balance tab and the "Mining is active" line read on the
    // page in both themes, the chosen tab apart from the other; the dark
    // theme keeps its white tab and accent blue line.
    function test_balanceLinesReadInBothThemes_data() {
        return [
            { tag: "dark, narrow", dark: true, width: 420, tab: "#FFFFFF", line: "#70C8FF" },
            { tag: "dark, wide", dark: true, width: 1000, line: "#70C8FF" },
            { tag: "light, narrow", dark: false, width: 420 },
            { tag: "light, wide", dark: false, width: 1000 },
        ]
    }

    function test_balanceLinesReadInBothThemes(data) {
        ui.blockchainLight = false
        walletUIController.estimatedBalance = "1"
        openWallet(data.width)
        Colors.isDarkTheme = data.dark
        const shown = []
        if (data.width < 450) {
            const chosen = part("estimatedTab"), other = part("currentTab")
            verify(chosen.visible)
            shown.push(["the chosen tab", chosen])
            verify(!Qt.colorEqual(chosen.color, other.color), "both tabs in " + chosen.color)
            if (data.tab !== undefined)
                verify(Qt.colorEqual(chosen.color, data.tab), "the chosen tab's " + chosen.color)
        }
        const line = part(data.width < 450 ? "mobileMiningText" : "desktopMiningText")
        tryVerify(() => line.visible, 5000, "the mining line shows")
        shown.push(["the mining line", line])
        if (data.line !== undefined)
            verify(Qt.colorEqual(line.color, data.line), "the mining line's " + line.color)
        for (const [what, text] of shown) {
            const lowest = contrastBehind(text)
            verify(lowest >= 4.5, what + " " + text.color + " on what lies behind it: contrast " + lowest)
        }
    }

    function test_heights_data() {
        return [
            { tag: "desktop, mining", width: 1000, light: false, syncing: false, block: 180, holder: 0 },
            { tag: "desktop, light", width: 1000, light: true, syncing: false, block: 140, holder: 0 },
            { tag: "desktop, syncing", width: 1000, light: true, syncing: true, block: 140, holder: 52 },
            { tag: "mobile, syncing", width: 420, light: true, syncing: true, holder: 52 },
            { tag: "mobile, synced", width: 420, light: true, syncing: false, holder: 40 },
        ]
    }

    function test_heights(data) {
        ui.blockchainLight = data.light
        walletUIController.estimatedBalance = "1"
        walletUIController.syncing = data.syncing
        openWallet(data.width)
        const mobile = data.width < 450
        const holder = part(mobile ? "mobileMiningPanelHolder" : "desktopMiningPanelHolder")
        tryCompare(holder, "height", data.holder, 5000)
        compare(part(mobile ? "mobileMiningPanel" : "desktopMiningPanel").visible, data.syncing)
        if (!mobile)
            tryCompare(part("balanceBlock"), "height", data.block, 5000)
        else
            tryVerify(() => part("balanceBlock").height === part("mobileBalanceColumn").implicitHeight, 5000)
        compare(part("itemForWalletsMobile").visible, mobile)
        compare(part("mobileDepositAndWithdrawItem").visible, mobile)
    }

    function test_labelsHideWhileAFlowIsShown() {
        const wallet = openWallet()
        compare(part("estimatedLabelRow").visible, true)
        compare(part("currentLabelRow").visible, true)
        wallet.openWithdrawFilled(first, "")
        compare(part("estimatedLabelRow").visible, false)
        compare(part("currentLabelRow").visible, false)
        compare(part("estimatedFigure").visible, true)
    }

    function test_shadowAbove160px() {
        openWallet()
        const flick = part("walletScroll").contentItem
        const shadow = part("topShadowRect")
        compare(shadow.visible, false)
        // The content is a list whose header (the balance panel) lies above
        // its first row: its top is the list's origin, not 0.
        flick.contentY = flick.originY + 161
        compare(shadow.visible, true)
        flick.contentY = flick.originY + 160
        compare(shadow.visible, false)
    }

    function test_walkThroughUnfinished() {
        open({ onboard_vpn_finished: true, onboard_dfs_finished: true }, 420)
        signIn()
        window.sellected_window = Mirelk.MenuSelector.Wallet
        compare(window.onboarding_current_page, Mirelk.Onboarding.Wallet_Estimate_Balance)
        compare(part("rlMobileView").visible, false)
        compare(part("visibleBalanceText").visible, false)
        compare(part("mobileMiningButton").enabled, false)
    }

    function test_samplesForTheWalkThrough() {
        const wallet = openWallet()
        const samples = wallet.onboardingTransactionList
        compare(samples.length, 10)
        for (const amount of samples) {
            verify(amount >= 30 && amount < 300, amount)
            compare(Number(amount.toFixed(3)), amount)
        }
    }
}
