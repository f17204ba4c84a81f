import QtQuick
import QtTest
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import ".."
import "../controls.js" as Controls

// The create-token form in the real main window's flow host, against the
// recording root controller and the real wallet model: its colours, what
// each field takes, when the form is complete, what "Generate token" sends
// and how often, the ruling wallet after the form was hidden, and the
// node's two refusals.
MainWindowCase {
    id: testCase
    name: "CreateToken"
    realDocuments: ["/UI/Pages/Wallet.qml", "/UI/Controls/WalletEditMobileMenu.qml", "/UI/Controls/QrFullscreen.qml"]

    readonly property var ids: ["a1b2c3d4e5f60718293a4b5c6d7e8f9012345678",
                                "0000000000000000000000000000000000000abc",
                                "ffffffffffffffffffffffffffffffffffff0001"]

    function init() {
        failOnWarning(/^(?!This plugin does not support raise\(\)).*/)
        tarvel.clear()
        ui.clear()
        walletUIController.clear()
        walletUIController.estimatedBalance = "~"
        walletModel.clear()
    }

    // The form shown in the flow host over the wallet page, with `count`
    // wallets listed.
    function openForm(count) {
        for (let i = 0; i < (count === undefined ? 3 : count); ++i)
            walletModel.append({ wallet_id: ids[i], name: "", balance: "1", status: "" })
        open(onboarded, 1000)
        signIn()
        window.sellected_window = Mirelk.MenuSelector.Wallet
        // Made in the window's context, as a page's component would be.
        host().source = "qrc:/UI/Pages/Wallet/CreateToken.qml"
        host().visible = true
        verify(form() !== null)
        compare(form().objectName, "createTokenPage")
        waitForRendering(form())
        return form()
    }

    function host() { return child("withdrawalLoader") }
    function form() { return host().item }
    function field(name) { return childOf(form(), name) }
    function input(name) { return childOf(field(name), "input") }
    function generate() { return childOf(form(), "generateTokenButton") }
    function rows() {
        const found = []
        Controls.find(form(), "", item => {
            if (item.objectName === "rulingWalletRow")
                found.push(item)
            return false
        })
        return found.sort((a, b) => a.index - b.index)
    }
    function marks() { return rows().map(row => childOf(row, "rulingWalletCheck").checked) }
    function typeInto(name, text) {
        input(name).forceActiveFocus()
        verify(input(name).activeFocus)
        for (const c of text)
            keyClick(c)
    }
    function fill(name, symbol, count) {
        field("nameTokenTF").text = name
        field("symbolTokenTF").text = symbol
        field("countTokensTF").text = count
    }

    // --- Colour ------------------------------------------------------------------

    function test_colours() {
        const page = openForm()
        verify(/^#[0-9a-f]{6}$/.test(page.tokenColor), page.tokenColor)
        compare(String(childOf(page, "tokenColorBox").color), page.tokenColor)
        for (let i = 0; i < 1000; ++i) {
            const colour = page.generateRandomColor()
            verify(/^#[0-9a-f]{6}$/.test(colour), colour)
            verify(colour !== "#ffffff")
        }
        compare(page.generateRandomColor(0), "#000000")
        compare(page.generateRandomColor(0.9999999999), "#fffffe", "the largest draw is not white")
        const before = page.tokenColor
        let changed = false
        for (let i = 0; i < 5 && !changed; ++i) {
            mouseClick(childOf(page, "generateColorButton"))
            changed = page.tokenColor !== before
        }
        verify(changed, "Generate color gives the disc a new colour")
        compare(String(childOf(page, "tokenColorBox").color), page.tokenColor)
    }

    // --- Fields ------------------------------------------------------------------

    function test_leadingZeroEmptiesAField_data() {
        return [
            { tag: "name", field: "nameTokenTF", text: "0Gold" },
            { tag: "symbol", field: "symbolTokenTF", text: "0GL" },
            { tag: "count", field: "countTokensTF", text: "0100" },
        ]
    }

    function test_leadingZeroEmptiesAField(data) {
        openForm()
        field(data.field).text = data.text
        compare(field(data.field).text, "")
        field(data.field).text = "1" + data.text
        compare(field(data.field).text, "1" + data.text, "a zero inside stays")
    }

    function test_typedZeroInTheName() {
        openForm()
        typeInto("nameTokenTF", "0")
        compare(field("nameTokenTF").text, "")
        typeInto("nameTokenTF", "Go0")
        compare(field("nameTokenTF").text, "Go0")
    }

    function test_symbolTakesCapitals_data() {
        return [
            { tag: "lower case", typed: "gld", shown: "GLD" },
            { tag: "mixed", typed: "aBc", shown: "ABC" },
            { tag: "a fifth letter is refused", typed: "abcde", shown: "ABCD" },
            { tag: "digits and signs are refused", typed: "a1-b", shown: "AB" },
        ]
    }

    function test_symbolTakesCapitals(data) {
        openForm()
        typeInto("symbolTokenTF", data.typed)
        compare(field("symbolTokenTF").text, data.shown)
        compare(input("symbolTokenTF").cursorPosition, data.shown.length, "the caret stays at the end")
    }

    function test_countTakesTwelveDigits() {
        openForm()
        typeInto("countTokensTF", "1234567890123")
        compare(field("countTokensTF").text, "123456789012", "a thirteenth digit is refused")
        input("countTokensTF").text = ""
        typeInto("countTokensTF", "0")
        compare(field("countTokensTF").text, "", "no leading zero")
        typeInto("countTokensTF", "9x.5")
        compare(field("countTokensTF").text, "95")
    }

    // --- Form complete -----------------------------------------------------------

    function test_formComplete_data() {
        return [
            { tag: "all four", name: "Gold", symbol: "GLD", count: "100", wallets: 3, complete: true },
            { tag: "four letters", name: "Gold", symbol: "GOLD", count: "1", wallets: 1, complete: true },
            { tag: "no name", name: "", symbol: "GLD", count: "100", wallets: 3, complete: false },
            { tag: "blank name", name: "   ", symbol: "GLD", count: "100", wallets: 3, complete: false },
            { tag: "no count", name: "Gold", symbol: "GLD", count: "", wallets: 3, complete: false },
            { tag: "two letters", name: "Gold", symbol: "GL", count: "100", wallets: 3, complete: false },
            { tag: "no symbol", name: "Gold", symbol: "", count: "100", wallets: 3, complete: false },
            { tag: "no wallet", name: "Gold", symbol: "GLD", count: "100", wallets: 0, complete: false },
        ]
    }

    function test_formComplete(data) {
        const page = openForm(data.wallets)
        compare(page.rulling_address, data.wallets > 0 ? ids[0] : "")
        fill(data.name, data.symbol, data.count)
        compare(page.fullFillIn(), data.complete)
        compare(generate().enabled, data.complete)
        mouseClick(generate())
        compare(tarvel.callsOf("createToken").length, data.complete ? 1 : 0)
    }

    function test_aWalletListedLaterRulesTheToken() {
        const page = openForm(0)
        compare(page.rulling_address, "")
        walletModel.append({ wallet_id: ids[1], name: "", balance: "1", status: "" })
        compare(page.rulling_address, ids[1])
        tryVerify(() => rows().length === 1)
        compare(marks(), [true])
    }

    // --- Generate token ----------------------------------------------------------

    function test_generateSendsTheTrimmedTexts() {
        const page = openForm()
        fill("  Gold coin ", "GLD", "100")
        // A count set from outside the keyboard may carry blanks too.
        input("countTokensTF").text = " 100 "
        harness.captureMessages()
        mouseClick(generate())
        const log = harness.capturedMessages().join("\n")
        harness.stopCapture()
        compare(tarvel.callsOf("createToken").length, 1)
        compare(tarvel.lastCall("createToken").args, ["100", "Gold coin", "GLD", ids[0], page.tokenColor])
        verify(log.indexOf("start generate token") >= 0, log)
        compare(field("nameTokenTF").text, "  Gold coin ", "the form stays as it is")
    }

    function test_aSecondPressSendsNothingUntilAChange_data() {
        return [
            { tag: "name", change: page => { childOf(page, "nameTokenTF").text = "Silver" } },
            { tag: "symbol", change: page => { childOf(page, "symbolTokenTF").text = "SLV" } },
            { tag: "count", change: page => { childOf(page, "countTokensTF").text = "200" } },
            { tag: "colour", change: page => { page.tokenColor = "#123456" } },
            { tag: "ruling wallet", change: page => { testCase.mouseClick(childOf(testCase.rows()[1], "rulingWalletArea")) } },
        ]
    }

    function test_aSecondPressSendsNothingUntilAChange(data) {
        const page = openForm()
        fill("Gold", "GLD", "100")
        mouseClick(generate())
        compare(generate().enabled, false)
        mouseClick(generate())
        page.generateToken()
        compare(tarvel.callsOf("createToken").length, 1)
        data.change(page)
        compare(generate().enabled, true)
        mouseClick(generate())
        compare(tarvel.callsOf("createToken").length, 2)
    }

    // --- Ruling wallet -----------------------------------------------------------

    function test_rulingWalletFollowsTheRowAndTheResetMovesTheMark() {
        const page = openForm()
        tryVerify(() => rows().length === 3)
        compare(marks(), [true, false, false])
        compare(childOf(rows()[2], "rulingWalletAddress").text, ids[2])
        mouseClick(childOf(rows()[2], "rulingWalletArea"))
        compare(page.rulling_address, ids[2])
        compare(marks(), [false, false, true])
        host().visible = false
        host().visible = true
        compare(page.rulling_address, ids[0])
        compare(marks(), [true, false, false], "the mark is on the wallet that rules")
        fill("Gold", "GLD", "100")
        mouseClick(generate())
        compare(tarvel.lastCall("createToken").args[3], ids[0])
    }

    // --- Refusals ----------------------------------------------------------------

    function test_refusalFocusesTheNameWithItsMessage_data() {
        return [
            { tag: "name", answer: "name", text: "The token name or symbol is not allowed" },
            { tag: "exists", answer: "exists", text: "This token name or symbol is reserved" },
        ]
    }

    function test_refusalFocusesTheNameWithItsMessage(data) {
        const page = openForm()
        fill("Gold", "GLD", "100")
        input("countTokensTF").forceActiveFocus()
        mouseClick(generate())
        tarvel.errorNameTokenExist(data.answer)
        verify(input("nameTokenTF").activeFocus, "the name field has the keyboard")
        const message = childOf(page, "createTokenRefusal")
        compare(message.visible, true)
        compare(message.text, data.text)
        compare(field("nameTokenTF").hasError, true)
        // Corrected: the message goes, the button comes back.
        keyClick("s")
        compare(field("nameTokenTF").text, "Golds")
        compare(message.visible, false)
        compare(field("nameTokenTF").hasError, false)
        compare(generate().enabled, true)
    }

    // --- Leaving -----------------------------------------------------------------

    function test_backAndPageSwitchHideTheHost() {
        openForm()
        mouseClick(childOf(childOf(form(), "createTokenBack"), "labelArea"))
        compare(host().visible, false)
        host().visible = true
        window.sellected_window = Mirelk.MenuSelector.Vpn
        compare(host().visible, false)
    }
}
