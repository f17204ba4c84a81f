import QtQuick
import QtTest
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import ".."
import "../controls.js" as Controls

// The send flow in the real main window, against the controller mocks, the
// real wallet models and the real payment-link parser (its camera
// permission scripted): the withdraw form's input, checks, results and
// biometric confirmation, the transaction status page, and the QR scanner
// reading generated codes pushed as frames into its filter's video sink.
MainWindowCase {
    id: testCase
    name: "SendFlow"
    realDocuments: ["/UI/Pages/Wallet.qml", "/UI/Controls/WalletEditMobileMenu.qml", "/UI/Controls/QrFullscreen.qml"]

    readonly property string own: "a1b2c3d4e5f60718293a4b5c6d7e8f9012345678"
    readonly property string other: "00000000000000000000000000000000000000ab"
    readonly property string payee: "0123456789abcdef0123456789abcdef01234567"

    function init() {
        // Qt Multimedia says so whenever a preview draws a frame without a GPU.
        failOnWarning(/^(?!This plugin does not support raise\(\)|QRhi\* initializeRHI).*/)
        tarvel.clear()
        ui.clear()
        walletUIController.clear()
        tarvel.availableGB = "20.00"
        tarvel.answerAvailableGB = "20.00"
        tarvel.answerSendTx = ""
        tarvel.answerSendTxError = ""
        tarvel.answerSendTxSignal = "failedTxCreate"
        ui.blockchainLight = true
        walletUIController.estimatedBalance = "10"
        walletUIController.syncing = false
        walletUIController.answerChainReady = true
        walletModel.clear()
        walletUriParser.takePendingLink()
        harness.setCameraPermission("granted")
    }

    function cleanup() {
        closeWindow()
        harness.setWindowMember("platformOverride", "")
        harness.clearStoredSettings()
        Colors.isDarkTheme = true
    }

    function wallets(rows) {
        for (const row of rows)
            walletModel.append({ wallet_id: row[0], name: row[2] || "", balance: row[1], status: "" })
    }

    // Every item below `item` that passes `test` (by object name when a name is given).
    function findAll(item, name, test) {
        const matches = test ? test : candidate => candidate.objectName === name
        const found = []
        const queue = [item]
        while (queue.length) {
            const next = queue.shift()
            if (next !== item && matches(next))
                found.push(next)
            for (let i = 0; next.children && i < next.children.length; ++i)
                queue.push(next.children[i])
        }
        return found
    }

    function page() { return child("walletPage") }
    function host() { return child("withdrawalLoader") }
    function flow() { return host().item }
    function banner() { return child("notificationToolTip") }
    function component(id) { return harness.objectById(child("walletMainColumn"), id) }

    // Signed in on the wallet page with its wallets, the withdraw form open.
    function openForm(rows, stored) {
        wallets(rows === undefined ? [[own, "10"], [other, "3"]] : rows)
        open(Object.assign({}, onboarded, stored || {}), 1000)
        signIn()
        window.sellected_window = Mirelk.MenuSelector.Wallet
        page().openFlow(component("componentWithdraw"))
        verify(flow().objectName === "withdrawPage")
        waitForRendering(flow())
        return flow()
    }

    function field(name) { return childOf(flow(), name) }
    function input(name) { return childOf(field(name), "input") }
    function sendArea() { return childOf(flow(), "withdrawSendArea") }

    function typeInto(name, text) {
        const target = input(name)
        target.forceActiveFocus()
        for (const character of text)
            keyClick(character)
    }

    function fill(to, amount) {
        field("withdrawalToTF").text = to
        field("amountTF").text = amount
    }

    function clickSend() {
        mouseClick(childOf(flow(), "withdrawSend"))
    }

    // --- Input ---------------------------------------------------------------------

    function test_amountInput_data() {
        return [
            { tag: "a leading zero", typed: "01", shown: "0" },
            { tag: "four decimals", typed: "1.2345", shown: "1.234" },
            { tag: "a sign", typed: "-1", shown: "1" },
            { tag: "an exponent", typed: "1e5", shown: "15" },
            { tag: "a 31st digit", typed: "1234567890123456789012345678901", shown: "123456789012345678901234567890" },
            { tag: "a space", typed: "1 5", shown: "15" },
            { tag: "a comma", typed: "12,5", shown: "12.5", caret: 4, receive: "12.500 KELT" },
            { tag: "three decimals", typed: "0.125", shown: "0.125", receive: "0.125 KELT" },
        ]
    }

    function test_amountInput(data) {
        openForm([[own, "100"]])
        typeInto("amountTF", data.typed)
        compare(field("amountTF").text, data.shown)
        if (data.caret !== undefined)
            compare(input("amountTF").cursorPosition, data.caret)
        if (data.receive !== undefined)
            compare(childOf(flow(), "receiveAmountText").text, data.receive)
    }

    function test_addressInput_data() {
        return [
            { tag: "lower-case hex", typed: payee, shown: payee, sent: payee, refused: false },
            { tag: "upper-case hex", typed: payee.toUpperCase(), shown: payee.toUpperCase(), sent: payee, refused: false },
            { tag: "a 41st character", typed: payee + "9", shown: payee + "9", refused: true },
            { tag: "a character no letter or digit", typed: "01234-5", shown: "01234-5", refused: true },
            { tag: "letters beyond hex", typed: "zz" + payee.substring(2), shown: "zz" + payee.substring(2), refused: true },
        ]
    }

    function test_addressInput(data) {
        openForm()
        tarvel.answerSendTx = "hash1"
        const amountAt = field("amountTF").mapToItem(null, 0, 0).y
        typeInto("withdrawalToTF", data.typed)
        compare(field("withdrawalToTF").text, data.shown)
        compare(shown("addressRefused") !== null, data.refused)
        // The refusal's line takes no room: the next field stays in place.
        waitForRendering(flow())
        compare(field("amountTF").mapToItem(null, 0, 0).y, amountAt)
        if (data.refused)
            compare(shown("addressRefused").text, "Not a wallet address")
        field("amountTF").text = "1"
        compare(flow().sendEnabled, data.sent !== undefined)
        if (data.sent === undefined)
            return
        clickSend()
        compare(tarvel.callsOf("sendTx").length, 1)
        compare(tarvel.lastCall("sendTx").args, [own, data.sent, "KELT", "1"])
    }

    // calcReceive: the same wallet first, then no amount, then the balance.
    function test_calcReceive_data() {
        return [
            { tag: "own wallet", to: own, amount: "1", message: "You're trying to send funds to the same wallet",
              error: 0, receive: "0.000 KELT" },
            { tag: "own wallet in upper case", to: own.toUpperCase(), amount: "1",
              message: "You're trying to send funds to the same wallet", error: 0, receive: "0.000 KELT" },
            { tag: "zero", to: payee, amount: "0", error: 0, receive: "0.000 KELT" },
            { tag: "zero with decimals", to: payee, amount: "0.000", error: 0, receive: "0.000 KELT" },
            { tag: "more than the balance", to: payee, amount: "10.5", error: 1, receive: "10.500 KELT", red: true },
            { tag: "within the balance", to: payee, amount: "9.999", error: 0, receive: "9.999 KELT", enabled: true },
        ]
    }

    function test_calcReceive(data) {
        openForm()
        fill(data.to, data.amount)
        compare(field("amountTF").error_border_width, data.error)
        compare(childOf(flow(), "receiveAmountText").text, data.receive)
        compare(Qt.colorEqual(childOf(flow(), "receiveAmountText").color, data.red ? Colors.red : Colors.withdraw.text), true)
        if (data.message !== undefined)
            compare(banner().message, data.message)
        compare(flow().sendEnabled, data.enabled === true)
    }

    // Each check in its order; the first that fails disables Send.
    function test_sendChecks_data() {
        return [
            { tag: "all pass", rows: [[own, "10"], [other, "3"]], to: payee, amount: "2", enabled: true },
            { tag: "the own address", rows: [[own, "10"]], to: own, amount: "2", enabled: false,
              why: "You're trying to send funds to the same wallet" },
            { tag: "no sending wallet", rows: [], to: payee, amount: "2", enabled: false,
              why: "Choose the wallet to send from" },
            { tag: "no address", rows: [[own, "10"]], to: "", amount: "2", enabled: false, why: "Not a wallet address" },
            { tag: "39 characters", rows: [[own, "10"]], to: payee.substring(1), amount: "2", enabled: false,
              why: "Not a wallet address" },
            { tag: "no amount", rows: [[own, "10"]], to: payee, amount: "", enabled: false,
              why: "Enter an amount the wallet holds" },
            { tag: "too little", rows: [[own, "1"]], to: payee, amount: "2", enabled: false,
              why: "Enter an amount the wallet holds" },
            { tag: "balance unknown", rows: [[own, "~"]], to: payee, amount: "2", enabled: false, note: true,
              why: "Syncing the wallet — sending will be available once the balance is up to date" },
            { tag: "no wallet chosen", rows: [[own, "10"]], to: payee, amount: "2", index: -1, enabled: false,
              why: "Choose the wallet to send from" },
            { tag: "syncing", rows: [[own, "10"]], to: payee, amount: "2", syncing: true, enabled: false, note: true,
              why: "Syncing the wallet — sending will be available once the balance is up to date" },
        ]
    }

    function test_sendChecks(data) {
        openForm(data.rows)
        fill(data.to, data.amount)
        if (data.index !== undefined)
            childOf(flow(), "withdrawWalletList").currentIndex = data.index
        if (data.syncing)
            walletUIController.syncing = true
        compare(flow().sendEnabled, data.enabled)
        compare(flow().fullFillIn(), data.enabled || data.syncing === true)
        compare(Qt.colorEqual(childOf(flow(), "withdrawSend").color,
                              data.enabled ? Colors.withdraw.enabled_button : Colors.withdraw.disabled_button), true)
        compare(shown("syncingNote") !== null, data.note === true)
        banner().hide()
        clickSend()
        compare(tarvel.callsOf("sendTx").length, 0 + (data.enabled ? 1 : 0))
        // A press that cannot send says why.
        if (data.why !== undefined) {
            compare(banner().visible, true)
            compare(banner().message, data.why)
        }
    }

    // Send follows every input, and the sender's balance on its own.
    function test_enablementFollowsEachInputAndTheBalance() {
        openForm([[own, "10"], [other, "3"]])
        compare(flow().sendEnabled, false)
        field("withdrawalToTF").text = payee
        compare(flow().sendEnabled, false)
        field("amountTF").text = "5"
        compare(flow().sendEnabled, true)
        // The second wallet holds too little.
        mouseClick(findAll(flow(), "withdrawWalletRowArea")[1])
        compare(flow()._wallet_address, other)
        compare(flow().sendEnabled, false)
        compare(field("amountTF").error_border_width, 1)
        mouseClick(findAll(flow(), "withdrawWalletRowArea")[0])
        compare(flow().sendEnabled, true)
        // The balance drops with nothing typed.
        walletModel.set(0, "balance", "4")
        compare(flow().sendEnabled, false)
        walletModel.set(0, "balance", "6")
        compare(flow().sendEnabled, true)
        walletUIController.syncing = true
        compare(flow().sendEnabled, false)
        walletUIController.syncing = false
        compare(flow().sendEnabled, true)
    }

    // The balance drops after the press and before the call: nothing is sent.
    function test_theChecksRunAgainRightBeforeTheCall() {
        openForm([[own, "10"]], { biometricEnabled: true })
        window.biometricAvailable = true
        tarvel.answerSendTx = "h"
        fill(payee, "5")
        clickSend()
        compare(tarvel.callsOf("verifyWithBiometric").length, 1)
        walletModel.set(0, "balance", "1")
        tarvel.biometricAuth(true)
        compare(tarvel.callsOf("sendTx").length, 0)
        compare(field("amountTF").text, "5")
    }

    function test_max_data() {
        return [
            { tag: "a balance", balance: "12.3456789", enabled: true, filled: "12.3456789", receive: "12.346 KELT" },
            { tag: "unknown", balance: "~", enabled: false, filled: "" },
            { tag: "not computed", balance: "", enabled: false, filled: "" },
        ]
    }

    function test_max(data) {
        openForm([[own, data.balance]])
        const amount = field("amountTF")
        compare(amount.maxEnabled, data.enabled)
        compare(childOf(amount, "maxLabel").visible, true)
        mouseClick(childOf(amount, "maxLabel"))
        compare(amount.text, data.filled)
        if (data.receive !== undefined)
            compare(childOf(flow(), "receiveAmountText").text, data.receive)
        compare(childOf(flow(), "availableText").text, (data.enabled ? "12.346" : "~") + " KELT")
    }

    // A link or a scan fills the form through the wallet page.
    function test_prefill_data() {
        return [
            { tag: "a link with an amount", first: [payee, "5"], address: payee, amount: "5", locked: true },
            { tag: "a scan without an amount", first: [payee, ""], address: payee, amount: "", locked: false },
            { tag: "an amount, then none", first: [payee, "5"], second: [other, ""], address: other, amount: "",
              locked: false },
            { tag: "the same link after edits", first: [payee, "5"], edit: true, second: [payee, "5"], address: payee,
              amount: "5", locked: true },
        ]
    }

    function test_prefill(data) {
        const form = openForm()
        page().openWithdrawFilled(data.first[0], data.first[1])
        if (data.edit) {
            field("withdrawalToTF").text = other
            form.clean()
            compare(form.amountLocked, false)
        }
        if (data.second !== undefined)
            page().openWithdrawFilled(data.second[0], data.second[1])
        compare(flow(), form)
        compare(field("withdrawalToTF").text, data.address)
        compare(field("amountTF").text, data.amount)
        compare(form.amountLocked, data.locked)
        compare(input("amountTF").readOnly, data.locked)
        compare(childOf(field("amountTF"), "maxLabel").visible, !data.locked)
    }

    // --- Results of the send call ----------------------------------------------------------

    function test_results_data() {
        return [
            { tag: "a hash", hash: "f00d", error: "", done: true },
            { tag: "refused through createTxError", hash: "", error: "Wallet address is not valid.",
              signal: "createTxError", done: false },
            { tag: "refused through failedTxCreate", hash: "", error: "User x not found.", signal: "failedTxCreate",
              done: false },
            { tag: "an empty hash alone", hash: "", error: "", done: false },
        ]
    }

    function test_results(data) {
        const form = openForm()
        page().openWithdrawFilled(payee, "2")
        tarvel.answerSendTx = data.hash
        tarvel.answerSendTxError = data.error
        tarvel.answerSendTxSignal = data.signal || "failedTxCreate"
        compare(form.sendEnabled, true)
        clickSend()
        compare(tarvel.callsOf("sendTx").length, 1)
        compare(tarvel.lastCall("sendTx").args, [own, payee, "KELT", "2"])
        if (data.done) {
            compare(field("withdrawalToTF").text, "")
            compare(field("amountTF").text, "")
            compare(childOf(form, "withdrawWalletList").currentIndex, -1)
            compare(childOf(form, "availableText").text, "0.000 KELT")
            // The lock of the link ends with the form's cleaning.
            compare(form.amountLocked, false)
            compare(input("amountTF").readOnly, false)
            compare(banner().message, "Transaction sent for approval.")
            compare(flow(), form, "the form stays")
            compare(form.sendEnabled, false)
            return
        }
        compare(field("withdrawalToTF").text, payee)
        compare(field("amountTF").text, "2")
        compare(form.amountLocked, true)
        verify(!banner().visible || banner().message !== "Transaction sent for approval.")
        if (data.error !== "") {
            tryVerify(() => flow() !== form, 5000)
            compare(flow().objectName, "txStatusPage")
            compare(flow().txStatus, false)
            compare(flow().expError, data.error)
        }
    }

    function test_biometrics_data() {
        return [
            { tag: "verified", answers: [true], sent: 1 },
            { tag: "refused", answers: [false], sent: 0 },
            { tag: "a second click while waiting", clicks: 2, answers: [true, true], sent: 1 },
            { tag: "an answer asked elsewhere", early: true, answers: [], sent: 0 },
            { tag: "verified while hidden", hide: true, answers: [true], sent: 0 },
        ]
    }

    function test_biometrics(data) {
        const form = openForm(undefined, { biometricEnabled: true })
        window.biometricAvailable = true
        tarvel.answerSendTx = "h"
        fill(payee, "2")
        // A result that another page asked for counts for nothing here.
        if (data.early)
            tarvel.biometricAuth(true)
        compare(tarvel.callsOf("sendTx").length, 0)
        if (data.early)
            return
        for (let i = 0; i < (data.clicks || 1); ++i)
            clickSend()
        compare(tarvel.callsOf("verifyWithBiometric").length, 1)
        compare(tarvel.lastCall("verifyWithBiometric").args, ["Confirm payment"])
        // The values of the press are sent, not what is typed meanwhile.
        field("amountTF").text = "3"
        if (data.hide)
            host().visible = false
        for (const answer of data.answers)
            tarvel.biometricAuth(answer)
        compare(tarvel.callsOf("sendTx").length, data.sent)
        if (data.sent)
            compare(tarvel.lastCall("sendTx").args, [own, payee, "KELT", "2"])
        else
            compare(field("amountTF").text, "3", "the entries stay")
    }

    function test_biometricsOffSendsAtOnce() {
        openForm(undefined, { biometricEnabled: true })
        tarvel.answerSendTx = "h"
        fill(payee, "2")
        clickSend()
        compare(tarvel.callsOf("verifyWithBiometric").length, 0)
        compare(tarvel.callsOf("sendTx").length, 1)
    }

    // --- Status page ----------------------------------------------------------------

    function test_statusPage_data() {
        return [
            { tag: "success", id: "componentTxStatus", status: true, text: "Transaction successful!" },
            { tag: "failure", id: "componentTxStatusFailed", status: false, text: "Transaction failed!",
              error: "Can not create transaction without amount." },
        ]
    }

    function test_statusPage(data) {
        openForm()
        page().openFlow(component(data.id))
        if (data.error)
            flow().expError = data.error
        const status = flow()
        compare(status.objectName, "txStatusPage")
        compare(status.txStatus, data.status)
        compare(childOf(status, "txStatusText").text, data.text)
        compare(childOf(status, "txStatusIcon").text, data.status ? IcoMoon.check : IcoMoon.fault_tx)
        compare(Qt.colorEqual(childOf(status, "txStatusIcon").color, data.status ? Colors.green : Colors.red), true)
        if (data.error) {
            const texts = findAll(status, "", item => item.text !== undefined && String(item.text).indexOf(data.error) >= 0)
            compare(texts.length, 0, "the refusal text is not shown")
        }
        mouseClick(childOf(status, "txStatusBack"))
        compare(host().visible, false)
    }

    // Each flow page hides the host when another page is chosen, and takes
    // the clicks on its empty area (the page base beneath would move the window).
    function test_flowPages_data() {
        return [
            { tag: "withdraw", id: "componentWithdraw", name: "withdrawPage" },
            { tag: "success", id: "componentTxStatus", name: "txStatusPage" },
            { tag: "failure", id: "componentTxStatusFailed", name: "txStatusPage" },
            { tag: "scanner", id: "componentScanQr", name: "scanQrPage" },
        ]
    }

    function test_flowPages(data) {
        openForm()
        page().openFlow(component(data.id))
        const flowPage = flow()
        compare(flowPage.objectName, data.name)
        waitForRendering(flowPage)
        // The bottom-left corner of the page holds no control.
        const spot = flowPage.mapToItem(window.contentItem, 12, flowPage.height - 12)
        const hit = window.contentItem.childAt(spot.x, spot.y)
        let deepest = hit
        let next = hit
        while (next) {
            deepest = next
            const local = next.mapFromItem(window.contentItem, spot.x, spot.y)
            next = next.childAt(local.x, local.y)
        }
        verify(deepest !== null)
        verify(deepest.objectName !== "pageDragArea", "the page base does not get the click")
        let owner = deepest
        while (owner && owner !== flowPage)
            owner = owner.parent
        compare(owner, flowPage, "the click lands on the flow page: " + deepest.objectName)
        window.sellected_window = Mirelk.MenuSelector.Vpn
        compare(host().visible, false)
        if (data.name === "scanQrPage")
            compare(flowPage.visible, false)
    }

    // --- Scanner --------------------------------------------------------------------

    function openScanner(rows) {
        openForm(rows)
        page().openFlow(component("componentScanQr"))
        verify(flow().objectName === "scanQrPage")
        return flow()
    }

    function sink() { return childOf(flow(), "scanVideoOutput").videoSink }

    function test_noCamera() {
        const scanner = openScanner()
        compare(scanner.failure, "No camera found on this device.")
        compare(shown("scanFailure").text, "No camera found on this device.")
        compare(shown("scanReticle"), null)
        compare(shown("scanVideoOutput"), null)
    }

    function test_scanned_data() {
        return [
            { tag: "dark on light", text: "kelt://" + payee + "?amount=2.5", inverted: false, address: payee, amount: "2.5" },
            { tag: "inverted", text: "kelt://" + payee + "?amount=7", inverted: true, address: payee, amount: "7" },
            { tag: "a bare address", text: payee, inverted: false, address: payee, amount: "" },
            { tag: "four decimals", text: "kelt://" + payee + "?amount=1.2345", inverted: false, address: payee, amount: "" },
        ]
    }

    function test_scanned(data) {
        const scanner = openScanner()
        const spy = createTemporaryObject(signalSpy, testCase, { target: scanner, signalName: "scanned" })
        verify(harness.pushQrFrame(sink(), data.text, data.inverted))
        tryVerify(() => spy.count === 1, 10000)
        compare(spy.signalArguments[0][0], data.address)
        compare(spy.signalArguments[0][1], data.amount)
        // The wallet page opens the withdraw form in its place, filled.
        tryVerify(() => flow() !== null && flow().objectName === "withdrawPage", 5000)
        compare(field("withdrawalToTF").text, data.address)
        compare(field("amountTF").text, data.amount)
        compare(flow().amountLocked, data.amount !== "")
    }

    function test_otherCodesAreIgnored_data() {
        return [
            { tag: "a web address", text: "https://example.org/pay" },
            { tag: "a word", text: "hello" },
            { tag: "no code", text: "" },
        ]
    }

    function test_otherCodesAreIgnored(data) {
        const scanner = openScanner()
        const spy = createTemporaryObject(signalSpy, testCase, { target: scanner, signalName: "scanned" })
        const decoded = createTemporaryObject(signalSpy, testCase,
                                              { target: scanner.filter, signalName: "decodingFinished" })
        verify(harness.pushQrFrame(sink(), data.text, false))
        tryVerify(() => decoded.count === 1, 10000)
        compare(decoded.signalArguments[0][0], data.text !== "")
        wait(50)
        compare(spy.count, 0)
        compare(scanner.consumed, false)
        compare(flow(), scanner, "scanning goes on")
    }

    // One code held in view for 3 s gives one result. The scanner is made
    // alone here: in the wallet page the first result replaces it at once.
    function test_oneCodeHeldGivesOneResult() {
        openForm()
        const scanner = createTemporaryObject(Qt.createComponent("qrc:/UI/Pages/Wallet/ScanQr.qml"), window.contentItem,
                                              { width: 800, height: 600, mobile: false })
        verify(scanner !== null)
        const spy = createTemporaryObject(signalSpy, testCase, { target: scanner, signalName: "scanned" })
        const decoded = createTemporaryObject(signalSpy, testCase, { target: scanner.filter, signalName: "decodingFinished" })
        const sinkOfScanner = childOf(scanner, "scanVideoOutput").videoSink
        const started = Date.now()
        while (Date.now() - started < 3000) {
            verify(harness.pushQrFrame(sinkOfScanner, "kelt://" + payee + "?amount=1", false))
            wait(100)
        }
        tryVerify(() => !scanner.filter.decoding, 5000)
        verify(decoded.count > 3, "frames went on being decoded: " + decoded.count)
        compare(spy.count, 1)
        compare(scanner.consumed, true)
    }

    function test_permission_data() {
        return [
            { tag: "granted", status: "granted", failure: "No camera found on this device.", requests: 0 },
            { tag: "denied before", status: "denied", failure: "Waiting for camera access…", requests: 0 },
            { tag: "asked, granted", status: "undetermined", answer: true, requests: 1,
              failure: "Waiting for camera access…", after: "No camera found on this device." },
            { tag: "asked, refused", status: "undetermined", answer: false, requests: 1,
              failure: "Waiting for camera access…",
              after: "Camera access is denied. Allow it in system settings to scan a code." },
            { tag: "answered while hidden", status: "undetermined", answer: true, hide: true, requests: 1,
              failure: "Waiting for camera access…", after: "Waiting for camera access…" },
        ]
    }

    function test_permission(data) {
        harness.setCameraPermission(data.status)
        const scanner = openScanner()
        compare(scanner.failure, data.failure)
        compare(harness.cameraPermissionRequests(), data.requests)
        if (data.answer === undefined)
            return
        if (data.hide)
            host().visible = false
        verify(harness.answerCameraPermission(data.answer))
        compare(scanner.failure, data.after)
    }

    // Back hides the page; shown again, it starts over with `consumed` reset.
    function test_backAndShownAgain() {
        const scanner = openScanner()
        scanner.consumed = true
        mouseClick(childOf(scanner, "scanQrBack"))
        compare(host().visible, false)
        page().openFlow(component("componentScanQr"))
        compare(flow(), scanner)
        compare(scanner.consumed, false)
        compare(scanner.failure, "No camera found on this device.")
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
