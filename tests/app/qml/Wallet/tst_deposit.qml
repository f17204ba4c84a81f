import QtQuick
import QtTest
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0
import ".."
import "../controls.js" as Controls

// The receive flow in the real main window, against the controller mocks,
// the real wallet models, the real payment-link parser and the real sharing
// service on a private folder of the run: the share card, the full-screen
// code the window hosts, and the deposit page with its link, copy, share
// and the ways out of its dialogs. Codes are read back with zxing-cpp.
MainWindowCase {
    id: testCase
    name: "Deposit"
    realDocuments: ["/UI/Pages/Wallet.qml", "/UI/Controls/WalletEditMobileMenu.qml", "/UI/Controls/QrFullscreen.qml"]

    readonly property string own: "a1b2c3d4e5f60718293a4b5c6d7e8f9012345678"
    readonly property string other: "00000000000000000000000000000000000000ab"

    Component {
        id: cardComponent
        QrShareCard {}
    }
    Component {
        id: generatorComponent
        QrCodeGenerator { errorCorrection: 3 }
    }
    Component {
        id: spyComponent
        MouseArea {
            property int clicks: 0
            onClicked: ++clicks
        }
    }

    function init() {
        failOnWarning(/^(?!This plugin does not support raise\(\)).*/)
        tarvel.clear()
        ui.clear()
        walletUIController.clear()
        tarvel.availableGB = "20.00"
        ui.blockchainLight = true
        walletUIController.estimatedBalance = "10"
        walletUIController.syncing = false
        walletModel.clear()
        qrShare.discardTempCard()
    }

    function cleanup() {
        closeWindow()
        harness.setWindowMember("platformOverride", "")
        harness.clearStoredSettings()
        Colors.isDarkTheme = true
        qrShare.discardTempCard()
    }

    function wallets(rows) {
        for (const row of rows)
            walletModel.append({ wallet_id: row[0], name: row[1] || "", balance: "1", status: "" })
    }

    function page() { return child("walletPage") }
    function host() { return child("withdrawalLoader") }
    function flow() { return host().item }
    function banner() { return child("notificationToolTip") }
    function component(id) { return harness.objectById(child("walletMainColumn"), id) }
    function part(name) { return childOf(flow(), name) }
    // The page's own ids (its document's context, which its children carry).
    function pageObject(id) { return harness.objectById(part("depositBack"), id) }
    function overlay() { return child("qrFullscreenLoader").item }
    function amountInput() { return childOf(part("requestAmountTF"), "input") }

    // Signed in on the wallet page, the deposit page open.
    function openDeposit(rows, stored, width) {
        wallets(rows === undefined ? [[own, "Daily"], [other, ""]] : rows)
        open(Object.assign({}, onboarded, stored || {}), width || 1000)
        signIn()
        window.sellected_window = Mirelk.MenuSelector.Wallet
        page().openFlow(component("componentDeposit"))
        verify(flow().objectName === "depositPage")
        waitForRendering(flow())
        return flow()
    }

    function choose(index) {
        part("selectWalletCB").currentIndex = index
        compare(flow().selected_wallet_id, walletModel.get(index).wallet_id)
        // The column places what has just appeared.
        waitForRendering(flow())
    }

    function typeAmount(text) {
        amountInput().forceActiveFocus()
        for (const character of text)
            keyClick(character)
    }

    function link(address, amount) {
        return "kelt://" + address + "?" + (amount ? "amount=" + amount + "&" : "") + "token=KELT"
    }

    // The share run up to the choice dialog.
    function shareToDialog() {
        mouseClick(part("depositBtn"))
        const choice = pageObject("desktopShareChoice")
        tryVerify(() => choice.opened, 10000, "the choice dialog")
        compare(part("shareCardLoader").active, false, "the card is gone once grabbed")
        compare(harness.qrShareFiles(), ["tarvel-address.png"])
        return choice
    }

    // --- The share card -------------------------------------------------------------

    function makeCard(properties) {
        open(onboarded)
        const card = cardComponent.createObject(window.contentItem)
        verify(card !== null)
        for (const key in properties || {})
            card[key] = properties[key]
        return card
    }

    function test_cardScale_data() {
        return [
            { tag: "design width", width: 702, scale: 1 },
            { tag: "half", width: 351, scale: 0.5 },
        ]
    }

    function test_cardScale(data) {
        const card = makeCard({ width: data.width, address: own, amount: "5" })
        compare(card.scale_, data.scale)
        compare(childOf(card, "qrImage").width, 540 * data.scale)
        compare(childOf(card, "qrImage").height, 540 * data.scale)
        compare(childOf(card, "qrImage").sourceSize.width, 540 * data.scale)
        compare(childOf(card, "qrShareLogo").width, 220 * data.scale)
        compare(childOf(card, "qrShareLogo").height, 48 * data.scale)
        compare(childOf(card, "qrAmount").font.pixelSize, 40 * data.scale)
        compare(childOf(card, "qrCaption").font.pixelSize, 22 * data.scale)
        compare(childOf(card, "qrAddress").font.pixelSize, 22 * data.scale)
        const content = childOf(card, "qrShareContent")
        compare(content.spacing, 28 * data.scale)
        compare(content.x, 56 * data.scale)
        compare(card.height, content.implicitHeight + 2 * 56 * data.scale, "the height follows the content")
        // The mesh and the glow keep their own sizes.
        compare(childOf(card, "qrShareMesh").cell, 27)
        const glow = childOf(card, "qrShareGlow")
        tryVerify(() => glow.status === Image.Ready, 5000)
        compare(glow.width, 578)
        compare(glow.height, 600)
        compare(glow.y + glow.height - card.height, Math.round(0.3 * 600 * 100) / 100)
        compare(childOf(card, "qrCaption").text, "Deposit KELT to Ostrel Wallet")
    }

    function test_cardAmount_data() {
        return [
            { tag: "none", amount: "", shown: false },
            { tag: "zero", amount: "0", shown: false },
            { tag: "zero with decimals", amount: "0.000", shown: false },
            { tag: "a trailing dot", amount: "12.", shown: true, text: "12 KELT" },
            { tag: "a comma", amount: "12,5", shown: true, text: "12.5 KELT" },
            { tag: "decimals", amount: "0.125", shown: true, text: "0.125 KELT" },
        ]
    }

    function test_cardAmount(data) {
        const card = makeCard({ address: own, amount: data.amount })
        const line = childOf(card, "qrAmount")
        compare(line.visible, data.shown)
        if (data.shown)
            compare(line.text, data.text)
        else
            compare(line.height === 0 || !line.visible, true)
    }

    function test_cardLongAddressWraps() {
        const card = makeCard({ width: 702, address: own })
        const address = childOf(card, "qrAddress")
        compare(address.lineCount, 1)
        const tall = card.height
        card.width = 200
        const longText = "x".repeat(120)
        card.address = longText
        verify(address.lineCount > 1, "wrapped")
        compare(address.text, longText)
        compare(address.truncated, false)
        compare(address.elide, Text.ElideNone)
        compare(card.height, childOf(card, "qrShareContent").implicitHeight + 2 * 56 * card.scale_)
        verify(address.y + address.height <= card.height, "never clipped")
        verify(tall > card.height, "narrower card, smaller code")
    }

    function test_cardNotReadyWithoutSource() {
        const card = makeCard({ address: own })
        tryVerify(() => childOf(card, "qrShareMesh").painted, 5000, "the mesh is painted")
        wait(300)
        compare(card.readyToGrab, false)
        const generator = generatorComponent.createObject(card, { text: link(own, "") })
        card.qrSource = Qt.binding(() => generator.imageSource)
        tryVerify(() => card.readyToGrab, 5000)
        card.qrSource = ""
        compare(card.readyToGrab, false)
    }

    function test_cardGrabDecodesToTheLink() {
        const card = makeCard({ address: own, amount: "12." })
        const generator = generatorComponent.createObject(card, { text: walletUriParser.build(own, "12.", "KELT") })
        compare(generator.text, link(own, "12"))
        card.qrSource = Qt.binding(() => generator.imageSource)
        tryVerify(() => card.readyToGrab, 5000)
        let image = null
        waitForRendering(card)
        verify(card.grabToImage(result => image = result.image, Qt.size(card.width, Math.ceil(card.height))))
        tryVerify(() => image !== null, 5000)
        compare(harness.decodeQrImage(image), link(own, "12"))
    }

    // --- The full-screen code ---------------------------------------------------------

    function showCode(amount) {
        const generator = generatorComponent.createObject(window.contentItem, { text: link(own, amount) })
        tryVerify(() => generator.imageSource !== "", 5000)
        wait(50)
        window.showQrFullscreen(generator.imageSource, own, amount || "")
        verify(overlay() !== null)
        return overlay()
    }

    function test_overlayWidth_data() {
        return [
            { tag: "1000 × 700", width: 1000, height: 700, card: 546 },
            { tag: "400 × 900", width: 400, height: 900, card: 368 },
            { tag: "4000 × 3000", width: 4000, height: 3000, card: 720 },
        ]
    }

    function test_overlayWidth(data) {
        open(onboarded)
        signIn()
        const shown = showCode("")
        // The window turns full screen on the desktop; the overlay is sized here.
        child("qrFullscreenLoader").anchors.fill = undefined
        child("qrFullscreenLoader").width = data.width
        child("qrFullscreenLoader").height = data.height
        tryCompare(shown, "width", data.width)
        tryCompare(shown, "height", data.height)
        const card = childOf(shown, "qrFullscreenCard")
        compare(Math.round(card.width), data.card)
        compare(card.height, childOf(card, "qrShareContent").implicitHeight + 2 * 56 * card.scale_)
        compare(childOf(card, "qrAmount").visible, false, "no amount line for an empty amount")
        // Drawn whole, the hint below it, however tall the card is.
        const drawn = card.mapToItem(shown, 0, 0, card.width, card.height)
        const hint = childOf(shown, "qrFullscreenHint")
        verify(drawn.y >= 16 - 0.5 && drawn.y + drawn.height <= hint.y - 20 + 0.5, JSON.stringify(drawn))
        verify(hint.y + hint.height <= data.height, "the hint on screen")
        compare(hint.text, "Press Esc to close")
        shown.close()
    }

    function test_overlayOnTheDesktop() {
        const deposit = openDeposit(undefined, { depositSelectedWalletIndex: 0 })
        // A short window: the page beneath scrolls.
        window.height = 400
        const flick = Controls.find(deposit, "", item => item instanceof Flickable)
        tryVerify(() => flick.contentHeight > flick.height, 5000)
        mouseWheel(deposit, deposit.width / 2, 200, 0, -240)
        tryVerify(() => flick.contentY > 0, 3000, "the wheel scrolls the page")
        flick.contentY = 0
        const shown = showCode("")
        tryCompare(shown, "opacity", 1, 2000)
        compare(childOf(shown, "qrFullscreenHint").text, "Press Esc to close")
        mouseClick(shown)
        compare(shown.visible, true, "a click leaves it open")
        mouseWheel(shown, shown.width / 2, 200, 0, -240)
        wait(200)
        compare(flick.contentY, 0, "the wheel stays on the overlay")
        // The focus is on the page's amount field.
        amountInput().forceActiveFocus()
        verify(amountInput().activeFocus)
        keyClick(Qt.Key_Escape)
        compare(window.qrFullscreenOpen, false)
        compare(screenBrightness.presenting, false)
        compare(child("qrFullscreenLoader").active, false)
    }

    function test_escapeWhileHiddenDoesNothing() {
        open(onboarded)
        signIn()
        const loader = child("qrFullscreenLoader")
        loader.active = true
        const hidden = loader.item
        let closed = 0
        hidden.closed.connect(() => ++closed)
        keyClick(Qt.Key_Escape)
        compare(closed, 0)
        compare(hidden.visible, false)
        compare(window.qrFullscreenOpen, false)
        loader.active = false
    }

    function test_overlayOnAPhone_data() {
        return [
            { tag: "desktop", platform: "", hint: "Press Esc to close", closes: false },
            { tag: "android", platform: "android", hint: "Tap anywhere to close", closes: true },
        ]
    }

    function test_overlayOnAPhone(data) {
        harness.setWindowMember("platformOverride", data.platform)
        open(onboarded, 1000)
        signIn()
        compare(window.canScanQr, data.closes)
        const shown = showCode("1")
        compare(childOf(shown, "qrFullscreenHint").text, data.hint)
        compare(window.qrFullscreenOpen, true)
        compare(screenBrightness.presenting, true)
        mouseClick(shown, 10, 10)
        compare(window.qrFullscreenOpen, !data.closes)
        if (!data.closes)
            shown.close()
        compare(window.qrFullscreenOpen, false)
        compare(screenBrightness.presenting, false)
    }

    function test_flagsResetWhenDestroyedWithoutClose() {
        open(onboarded)
        signIn()
        showCode("")
        compare(window.qrFullscreenOpen, true)
        compare(screenBrightness.presenting, true)
        child("qrFullscreenLoader").active = false
        compare(window.qrFullscreenOpen, false)
        compare(screenBrightness.presenting, false)
        window.qrFullscreenOnClosed = null
    }

    // --- The deposit page -------------------------------------------------------------

    // The first visit shows the first wallet: a new user's address is here.
    function test_firstVisit() {
        const deposit = openDeposit()
        compare(part("selectWalletCB").currentIndex, 0)
        compare(part("selectWalletCB").displayText, "Daily")
        compare(deposit.selected_wallet_id, own)
        compare(part("qrFrame").visible, true)
        compare(part("showFullScreen").visible, true)
        compare(part("requestAmountTF").visible, true)
        compare(part("copySquare").opacity, 1)
        compare(part("copyArea").enabled, true)
        compare(part("depositBtn").enabled, true)
        compare(part("depositAddressLabel").text, "Deposit Address")
        compare(deposit.paymentLink, "kelt://" + own + "?token=KELT")
        compare(window.appSettings.depositSelectedWalletIndex, 0, "the row stored")
    }

    // Without a wallet nothing is chosen, and nothing can be copied or shared.
    function test_noWalletYet() {
        const deposit = openDeposit([])
        compare(part("selectWalletCB").currentIndex, -1)
        compare(deposit.selected_wallet_id, "")
        compare(part("qrFrame").visible, false)
        compare(part("copySquare").opacity, 0.5)
        compare(part("copyArea").enabled, false)
        compare(part("depositBtn").enabled, false)
        mouseClick(part("copySquare"))
        compare(walletUIController.callsOf("copyWalletAddress").length, 0)
        compare(deposit.paymentLink, "")
    }

    function test_storedIndex_data() {
        return [
            { tag: "below the count", stored: 1, index: 1, id: other },
            { tag: "the first", stored: 0, index: 0, id: own },
            { tag: "at the count", stored: 2, index: 0, id: own },
            { tag: "beyond", stored: 7, index: 0, id: own },
        ]
    }

    function test_storedIndex(data) {
        const deposit = openDeposit(undefined, { depositSelectedWalletIndex: data.stored })
        compare(part("selectWalletCB").currentIndex, data.index)
        compare(deposit.selected_wallet_id, data.id)
    }

    function test_storedIndexNotBelowTheCountKeepsTheWallet() {
        const deposit = openDeposit()
        choose(1)
        compare(window.appSettings.depositSelectedWalletIndex, 1, "the row stored")
        host().visible = false
        window.appSettings.depositSelectedWalletIndex = 2
        page().openFlow(component("componentDeposit"))
        compare(flow(), deposit, "the same page")
        compare(part("selectWalletCB").currentIndex, 1, "kept")
        compare(deposit.selected_wallet_id, other)
    }

    function test_chosenWallet() {
        const deposit = openDeposit()
        choose(0)
        compare(part("selectWalletCB").displayText, "Daily")
        compare(part("selectWalletCB").selected_role, "name")
        compare(part("qrFrame").visible, true)
        compare(part("showFullScreen").visible, true)
        compare(part("requestAmountTF").visible, true)
        compare(part("copySquare").opacity, 1)
        compare(part("depositBtn").enabled, true)
        // Without a name the address shows, closed and in the list.
        choose(1)
        compare(part("selectWalletCB").selected_role, "wallet_id")
        compare(part("selectWalletCB").displayText, other)
        part("selectWalletCB").popup.open()
        tryVerify(() => part("selectWalletCB").popup.opened, 3000)
        const list = harness.findInWindow(window, "selectWalletList")
        verify(list !== null)
        tryCompare(list, "count", 2)
        tryVerify(() => list.itemAtIndex(1) !== null, 3000)
        const rows = [list.itemAtIndex(0), list.itemAtIndex(1)]
        compare(rows[0].contentItem.text, "Daily")
        compare(rows[1].contentItem.text, other)
        part("selectWalletCB").popup.close()
        tryCompare(list, "count", 0, 3000, "the list holds rows only while open")
    }

    function luminance(c) {
        const f = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b)
    }

    // Every row of the open list, the one under the pointer or not, reads:
    // its text against what shows behind it.
    function test_listReadsInBothThemes_data() {
        return [{ tag: "dark", dark: true }, { tag: "light", dark: false }]
    }

    function test_listReadsInBothThemes(data) {
        Colors.isDarkTheme = data.dark
        openDeposit()
        const box = part("selectWalletCB")
        box.popup.open()
        tryVerify(() => box.popup.opened, 3000)
        const list = harness.findInWindow(window, "selectWalletList")
        tryVerify(() => list.itemAtIndex(1) !== null, 3000)
        for (let i = 0; i < 2; ++i) {
            const row = list.itemAtIndex(i)
            const back = row.background
            const fill = back && back.visible && back.color.a > 0 ? back.color : box.popup.background.color
            const a = luminance(fill), b = luminance(row.contentItem.color)
            const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)
            verify(ratio >= 3, "row " + i + ": text " + row.contentItem.color + " on " + fill + ", contrast " + ratio)
        }
        box.popup.close()
    }

    function test_amountInput_data() {
        return [
            { tag: "a comma", typed: "12,", shown: "12.", caret: 3 },
            { tag: "a comma inside", typed: "12,5", shown: "12.5", caret: 4 },
            { tag: "a leading zero", typed: "01", shown: "0" },
            { tag: "a fourth decimal", typed: "1.2345", shown: "1.234" },
            { tag: "a 31st digit", typed: "1234567890123456789012345678901", shown: "123456789012345678901234567890" },
            { tag: "letters", typed: "1e5", shown: "15" },
        ]
    }

    function test_amountInput(data) {
        openDeposit()
        choose(0)
        typeAmount(data.typed)
        compare(part("requestAmountTF").text, data.shown)
        if (data.caret !== undefined)
            compare(amountInput().cursorPosition, data.caret)
    }

    function test_link_data() {
        return [
            { tag: "no amount", amount: "", link: link(own, "") },
            { tag: "a trailing dot", amount: "12.", link: link(own, "12") },
            { tag: "zero", amount: "0", link: link(own, "") },
            { tag: "zero with decimals", amount: "0.000", link: link(own, "") },
            { tag: "decimals", amount: "12.5", link: link(own, "12.5"), decode: true },
        ]
    }

    function test_link(data) {
        const deposit = openDeposit()
        choose(0)
        compare(deposit.paymentLink, link(own, ""))
        part("requestAmountTF").text = data.amount
        compare(deposit.paymentLink, data.link)
        if (data.decode) {
            const code = part("depositQrImage")
            const generator = pageObject("qrGenerator")
            tryVerify(() => code.status === Image.Ready && String(code.source) === generator.imageSource
                      && generator.text === data.link, 5000)
            // The picture before the amount may still show a moment: the
            // code is read until it is the new one.
            let decoded = ""
            for (let attempt = 0; attempt < 20 && decoded !== data.link; ++attempt) {
                waitForRendering(code)
                let image = null
                verify(code.grabToImage(result => image = result.image))
                tryVerify(() => image !== null, 5000)
                harness.writeImage(image, harness.outputFolder() + "/deposit_page_code.png")
                decoded = harness.decodeQrImage(image)
                if (decoded !== data.link)
                    wait(100)
            }
            compare(decoded, data.link)
        }
        // Clearing the amount takes its item out at once; the token stays.
        part("requestAmountTF").text = ""
        compare(deposit.paymentLink, link(own, ""))
    }

    function test_copyGivesTheAddress() {
        openDeposit()
        choose(0)
        mouseClick(part("copySquare"))
        const calls = walletUIController.callsOf("copyWalletAddress")
        compare(calls.length, 1)
        compare(calls[0].args[0], own, "the address, never the name")
        compare(banner().message, "ADDRESS COPIED TO CLIPBOARD")
        compare(banner().currentType, Tooltip.CopiedAddress)
    }

    function test_shareGivesUpAtThe41stCheck() {
        const deposit = openDeposit()
        choose(0)
        mouseClick(part("depositBtn"))
        compare(part("shareCardLoader").active, true)
        compare(deposit.shareCardTries, 1, "the first check comes before the picture")
        // A card whose picture never comes.
        part("shareCardLoader").item.qrSource = ""
        tryCompare(deposit, "shareCardTries", 41, 10000)
        compare(part("shareCardLoader").active, false)
        compare(banner().message, "Could not prepare the image")
        compare(banner().currentType, Tooltip.ErrorMessage, "a failure shows the error look")
        wait(200)
        compare(deposit.shareCardTries, 41, "it stopped")
        compare(harness.qrShareFiles(), [])
    }

    function test_dialogExits_data() {
        return [
            { tag: "copy", exit: "copy", toast: "IMAGE COPIED TO CLIPBOARD" },
            { tag: "save accepted", exit: "save" },
            { tag: "save cancelled", exit: "saveCancel" },
            { tag: "cancel", exit: "cancel" },
            { tag: "escape", exit: "escape" },
            { tag: "outside click", exit: "outside" },
        ]
    }

    function test_dialogExits(data) {
        const deposit = openDeposit()
        choose(0)
        part("requestAmountTF").text = "2.5"
        banner().message = ""
        const choice = shareToDialog()
        compare(harness.decodeQrFile(harness.qrSharePath() + "/tarvel-address.png"), link(own, "2.5"))
        const saveDialog = pageObject("saveCardDialog")
        const target = harness.outputFolder() + "/deposit_saved_card.png"
        if (data.exit === "copy") {
            mouseClick(childOf(choice.contentItem, "secondaryButton"))
        } else if (data.exit === "save" || data.exit === "saveCancel") {
            mouseClick(childOf(choice.contentItem, "acceptButton"))
            tryVerify(() => saveDialog.visible, 5000, "the save dialog")
            compare(harness.qrShareFiles(), ["tarvel-address.png"], "kept while the dialog is up")
            if (data.exit === "save") {
                // The file the user picked, as the dialog reports it.
                saveDialog.selectedFile = "file://" + target
                saveDialog.accepted()
                saveDialog.close()
            } else {
                saveDialog.reject()
            }
        } else if (data.exit === "cancel") {
            mouseClick(childOf(choice.contentItem, "cancelButton"))
        } else if (data.exit === "escape") {
            keyClick(Qt.Key_Escape)
        } else {
            mouseClick(window.contentItem, 5, window.height - 5)
        }
        tryVerify(() => !choice.visible, 3000)
        tryVerify(() => harness.qrShareFiles().length === 0, 3000, "no picture left")
        compare(banner().message, data.toast || "")
        if (data.exit === "save")
            compare(harness.decodeQrFile(target), link(own, "2.5"), "the saved file holds the link")
    }

    function test_saveFailure() {
        const deposit = openDeposit()
        choose(0)
        const choice = shareToDialog()
        mouseClick(childOf(choice.contentItem, "acceptButton"))
        const saveDialog = pageObject("saveCardDialog")
        tryVerify(() => saveDialog.visible, 5000)
        // A folder that does not exist.
        saveDialog.selectedFile = "file://" + harness.outputFolder() + "/no-such-folder/card.png"
        saveDialog.accepted()
        saveDialog.close()
        tryCompare(banner(), "message", "Could not save the image", 3000)
        compare(banner().currentType, Tooltip.ErrorMessage, "a failure shows the error look")
        tryVerify(() => harness.qrShareFiles().length === 0, 3000)
    }

    function test_pageDestroyedWithADialogOpen_data() {
        return [
            { tag: "the choice", save: false },
            { tag: "the save dialog", save: true },
        ]
    }

    function test_pageDestroyedWithADialogOpen(data) {
        const deposit = openDeposit()
        choose(0)
        const choice = shareToDialog()
        if (data.save) {
            mouseClick(childOf(choice.contentItem, "acceptButton"))
            tryVerify(() => pageObject("saveCardDialog").visible, 5000)
        }
        // Another flow takes the host.
        page().openFlow(component("componentWithdraw"))
        compare(flow().objectName, "withdrawPage")
        tryVerify(() => harness.qrShareFiles().length === 0, 3000, "the picture went with the page")
    }

    function test_emptyAreaTakesClicks() {
        const deposit = openDeposit()
        const loader = host()
        // Right under the page: what a click through it would reach.
        const spy = spyComponent.createObject(loader, { width: loader.width, height: loader.height, z: -1 })
        const at = deposit.mapToItem(spy, deposit.width - 20, deposit.height - 20)
        mouseClick(spy, at.x, at.y)
        compare(spy.clicks, 0, "the page takes it")
        // Without the catcher and a flickable that takes presses, it would.
        part("depositClickCatcher").enabled = false
        Controls.find(deposit, "", item => item instanceof Flickable).interactive = false
        mouseClick(spy, at.x, at.y)
        compare(spy.clicks, 1, "the spy is what a click through reaches")
        spy.destroy()
    }

    function test_fullScreenGivesTheCaretBack_data() {
        return [
            { tag: "empty", amount: "", focused: false },
            { tag: "an amount", amount: "12", focused: true },
        ]
    }

    function test_fullScreenGivesTheCaretBack(data) {
        const deposit = openDeposit()
        choose(0)
        if (data.amount !== "")
            typeAmount(data.amount)
        amountInput().forceActiveFocus()
        mouseClick(part("showFullScreen"))
        const shown = overlay()
        verify(shown !== null)
        compare(shown.address, own)
        compare(shown.amount, data.amount)
        compare(shown.source, String(pageObject("qrGenerator").imageSource))
        compare(amountInput().activeFocus, false, "no keyboard over the code")
        keyClick(Qt.Key_Escape)
        compare(child("qrFullscreenLoader").active, false)
        compare(amountInput().activeFocus, data.focused)
        if (data.focused)
            compare(amountInput().cursorPosition, data.amount.length)
        // The code itself opens it too.
        mouseClick(part("qrFrame"))
        verify(overlay() !== null)
        overlay().close()
    }

    function test_backAndOtherPages() {
        const deposit = openDeposit()
        choose(0)
        part("requestAmountTF").text = "3"
        amountInput().forceActiveFocus()
        mouseClick(childOf(part("depositBack"), "labelArea"))
        compare(host().visible, false)
        compare(amountInput().activeFocus, false)
        page().openFlow(component("componentDeposit"))
        compare(flow(), deposit)
        compare(part("requestAmountTF").text, "3", "kept while the page lives")
        window.sellected_window = Mirelk.MenuSelector.Vpn
        compare(host().visible, false)
    }
}
