import QtQuick
import QtTest
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import ".."
import "../controls.js" as Controls

// Managing wallets in the real main window, against the controller mocks and
// the real wallet models: the desktop menu and the mobile sheet of a wallet
// on "My wallets", the rename dialog, the coin box, the create-wallet form
// and the page that confirms a created wallet.
MainWindowCase {
    id: testCase
    name: "WalletManage"
    realDocuments: ["/UI/Pages/Wallet.qml", "/UI/Controls/WalletEditMobileMenu.qml", "/UI/Controls/QrFullscreen.qml"]

    readonly property string first: "a1b2c3d4e5f60718293a4b5c6d7e8f9012345678"
    readonly property string second: "0000000000000000000000000000000000000abc"
    readonly property string copied: "ADDRESS COPIED TO CLIPBOARD"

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

    function entry(id, name, balance) { return { wallet_id: id, name: name, balance: balance, status: "" } }

    // Signed in on the wallet page with two wallets, the second "Savings".
    function openWallet(width, newProfile) {
        walletModel.append(entry(first, "Main", "10"))
        walletModel.append(entry(second, "Savings", "20"))
        open(onboarded, width)
        signIn()
        window.logined = true
        window.isNewProfile = newProfile === true
        window.sellected_window = Mirelk.MenuSelector.Wallet
        return page()
    }

    function page() { return child("walletPage") }
    function host() { return child("withdrawalLoader") }
    function flow() { return host().item }
    function banner() { return child("notificationToolTip") }
    function part(name) { return childOf(page(), name) }
    function byId(id) { return harness.objectById(part("walletMainColumn"), id) }
    function menu() { return byId("menuDesktopWallet") }
    function dialog() { return byId("popup") }
    function sheet() { return harness.objectById(childOf(container(), "menuRow"), "editWalletPopup") }
    function exportShown() { return childOf(container(), "exportPage").visible }
    function events() { return tarvel.callsOf("logEvent2").map(call => call.args.slice(0, 2)) }
    function calls(name) { return walletUIController.callsOf(name).map(call => call.args) }

    function walletRow(index) {
        const list = part("selectWalletList")
        list.forceLayout()
        const item = list.itemAtIndex(index)
        verify(item !== null, "row " + index)
        return item
    }

    function showSelectPage() {
        mouseClick(part("selectWallet"))
        tryVerify(() => part("selectWalletPage").visible, 5000)
    }

    // The second wallet's menu: the desktop menu or, in the mobile layout, the sheet.
    function openMenuOfSecond() {
        showSelectPage()
        mouseClick(childOf(walletRow(1), "menuWallet"))
        if (window.isMobile) {
            tryVerify(() => sheet().opened, 5000)
            return sheet()
        }
        verify(menu().visible)
        return menu()
    }

    function entryOf(where, name) {
        const item = where === "sheet" ? childOf(sheet().contentItem, name) : childOf(menu(), name)
        verify(item !== null && item.visible, name)
        return item
    }

    function openDialogForSecond() {
        openMenuOfSecond()
        mouseClick(entryOf(window.isMobile ? "sheet" : "desktop", window.isMobile ? "editWalletRename" : "menuDesktopRename"))
        tryVerify(() => dialog().opened, 5000)
        return dialog()
    }

    function nameField() { return childOf(dialog().contentItem, "renameTF") }

    function typeName(text) {
        const field = nameField()
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const character of text)
            keyClick(character)
    }

    function pressOk() { mouseClick(childOf(dialog().contentItem, "renameOk")) }

    // --- Menus ---------------------------------------------------------------------------

    function test_menuEntries_data() {
        return [
            { tag: "desktop, copy", width: 1000, where: "desktop", name: "menuDesktopCopy", copy: true },
            { tag: "desktop, rename", width: 1000, where: "desktop", name: "menuDesktopRename", copy: false },
            { tag: "sheet, copy", width: 420, where: "sheet", name: "editWalletCopy", copy: true },
            { tag: "sheet, rename", width: 420, where: "sheet", name: "editWalletRename", copy: false },
        ]
    }

    function test_menuEntries(data) {
        openWallet(data.width)
        const opened = openMenuOfSecond()
        const label = childOf(entryOf(data.where, data.name), "entryLabel")
        compare(label.text, data.copy ? "Copy address" : "Rename wallet")
        tarvel.clear()
        walletUIController.clear()
        mouseClick(entryOf(data.where, data.name))
        compare(events(), [data.copy ? ["wallet_copy_click", "Wallet Copy Click"]
                                     : ["wallet_rename_click", "Wallet Rename Click"]], "one event")
        tryVerify(() => !opened.visible, 5000)
        if (data.copy) {
            compare(calls("copyWalletAddress"), [[second]], "the id, never the name")
            compare(banner().message, copied)
            compare(banner().currentType, Tooltip.CopiedAddress)
            compare(banner().description, "")
            compare(dialog().visible, false)
        } else {
            compare(calls("copyWalletAddress").length, 0)
            tryVerify(() => dialog().opened, 5000)
            compare(dialog().id_wallet, second)
            compare(dialog().name_wallet, "Savings")
            compare(dialog().index, "1")
            compare(nameField().text, "Savings")
            compare(banner().visible, false)
        }
        compare(page().selectWalletState, true, "the list stays")
        compare(page().cachedWallet, first, "the row is not chosen")
    }

    function test_desktopMenuSize() {
        const wallet = openWallet(1000)
        const opened = openMenuOfSecond()
        compare(opened.width, 212)
        compare(opened.height, 104)
        const button = childOf(walletRow(1), "menuWallet")
        const corner = button.mapToItem(wallet, 0, 0)
        compare(opened.x + opened.width, corner.x, "the top-right corner meets the button")
        compare(opened.y, corner.y)
        waitForRendering(opened)

        // A long translation: wider, and still at the button.
        const rename = entryOf("desktop", "menuDesktopRename")
        opened.visible = false
        rename.text = "Give this wallet another, considerably longer name"
        mouseClick(button)
        verify(opened.visible)
        const label = childOf(rename, "entryLabel")
        compare(opened.width, Math.ceil(22 + 10 + label.implicitWidth) + 32)
        verify(opened.width > 212)
        compare(opened.x + opened.width, corner.x, "placed after its width is known")
        compare(label.truncated, false)
        opened.visible = false
        compare(opened.width, 212, "back to 212 when hidden")
    }

    function test_desktopMenuCloses_data() {
        return [
            { tag: "width change" },
            { tag: "click catcher" },
            { tag: "back" },
        ]
    }

    function test_desktopMenuCloses(data) {
        const wallet = openWallet(1000)
        const opened = openMenuOfSecond()
        walletUIController.clear()
        tarvel.clear()
        if (data.tag === "width change") {
            resize(1100)
        } else if (data.tag === "click catcher") {
            // On the first row, beside the menu.
            mouseClick(walletRow(0), 20, 20)
            compare(walletRow(0).ListView.view.currentIndex, 0)
            compare(calls("showWalletTransactions").length, 0, "the row under the click is not chosen")
            compare(wallet.selectWalletState, true)
            compare(events(), [])
        } else {
            compare(wallet.handleBack(), true)
        }
        tryVerify(() => !opened.visible, 5000)
        compare(dialog().visible, false)
        compare(part("walletMenuCatcher").visible, false)
    }

    function test_sheetClosesOnTheHostsClickCatcher() {
        openWallet(420)
        const opened = openMenuOfSecond()
        compare(opened.height, 134)
        compare(opened.width, container().width)
        compare(opened.y + opened.height, container().height, "on the bottom edge")
        mouseClick(childOf(container(), "clickAwayArea"))
        tryVerify(() => !opened.visible, 5000)
        compare(calls("copyWalletAddress").length, 0)
        compare(dialog().visible, false)
    }

    function test_entriesDimWhilePressed_data() {
        return [
            { tag: "desktop copy", width: 1000, where: "desktop", name: "menuDesktopCopy" },
            { tag: "desktop rename", width: 1000, where: "desktop", name: "menuDesktopRename" },
            { tag: "sheet copy", width: 420, where: "sheet", name: "editWalletCopy" },
            { tag: "sheet rename", width: 420, where: "sheet", name: "editWalletRename" },
        ]
    }

    function test_entriesDimWhilePressed(data) {
        openWallet(data.width)
        openMenuOfSecond()
        const item = entryOf(data.where, data.name)
        compare(item.opacity, 1.0)
        mousePress(item)
        compare(item.opacity, 0.7)
        // Let go elsewhere: no action.
        mouseMove(item, -40, -40)
        mouseRelease(item, -40, -40)
        compare(item.opacity, 1.0)
    }

    // --- Rename dialog ----------------------------------------------------------------

    function test_renameRules_data() {
        const fifty = "abcdefghij".repeat(5)
        return [
            { tag: "50 characters", name: fifty, saved: true },
            { tag: "51 characters", name: fifty + "k", message: "The wallet name must be shorter" },
            { tag: "empty", name: "", message: "Enter a wallet name" },
            { tag: "blank", name: "   ", message: "Enter a wallet name" },
            { tag: "spaces around", name: " Trip ", saved: true },
        ]
    }

    function test_renameRules(data) {
        openWallet(1000, true)
        const opened = openDialogForSecond()
        typeName(data.name)
        compare(nameField().text, data.name)
        walletUIController.clear()
        pressOk()
        if (data.saved) {
            compare(calls("renameWallet"), [[second, data.name, 1]], "the name as typed")
            tryVerify(() => !opened.visible, 5000)
            compare(nameField().text, "")
        } else {
            compare(calls("renameWallet").length, 0)
            compare(banner().message, data.message)
            compare(banner().currentType, Tooltip.Message)
            compare(opened.visible, true, "the dialog stays open")
            compare(nameField().text, data.name)
        }
    }

    function test_cancelThenReopenShowsTheCurrentName() {
        openWallet(1000)
        const opened = openDialogForSecond()
        typeName("Typed")
        mouseClick(childOf(opened.contentItem, "renameCancel"))
        tryVerify(() => !opened.visible, 5000)
        compare(calls("renameWallet").length, 0)
        compare(nameField().text, "Typed", "kept until the next opening")
        mouseClick(childOf(walletRow(1), "menuWallet"))
        mouseClick(entryOf("desktop", "menuDesktopRename"))
        tryVerify(() => opened.opened, 5000)
        compare(nameField().text, "Savings")
        // Another wallet: its name.
        mouseClick(childOf(opened.contentItem, "renameCancel"))
        tryVerify(() => !opened.visible, 5000)
        mouseClick(childOf(walletRow(0), "menuWallet"))
        mouseClick(entryOf("desktop", "menuDesktopRename"))
        tryVerify(() => opened.opened, 5000)
        compare(nameField().text, "Main")
        compare(opened.id_wallet, first)
    }

    function test_exportPageAfterOk_data() {
        return [
            { tag: "without a seed phrase", newProfile: false, shown: true },
            { tag: "with a seed phrase", newProfile: true, shown: false },
        ]
    }

    function test_exportPageAfterOk(data) {
        openWallet(1000, data.newProfile)
        // A refused name opens nothing.
        openDialogForSecond()
        typeName("")
        pressOk()
        compare(exportShown(), false)
        typeName("Holiday")
        pressOk()
        compare(calls("renameWallet"), [[second, "Holiday", 1]])
        compare(exportShown(), data.shown)
    }

    function test_sheetRenamePathAndPageFunction() {
        const wallet = openWallet(420)
        openMenuOfSecond()
        tarvel.clear()
        mouseClick(entryOf("sheet", "editWalletRename"))
        tryVerify(() => dialog().opened, 5000)
        compare(events(), [["wallet_rename_click", "Wallet Rename Click"]])
        compare(dialog().index, "1")
        // The dialog lies over the blurred page, centred on it.
        const centre = dialog().contentItem.mapToItem(wallet, dialog().width / 2, dialog().height / 2)
        compare(Math.round(centre.x), Math.round(wallet.width / 2))
        compare(dialog().width, 300)
        compare(dialog().modal, true)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog().visible, 5000)
    }

    // --- Coin box --------------------------------------------------------------------------

    ListModel {
        id: coins
        ListElement { coin: "KELT"; icon: "qrc:/images/UI/Images/tarvel.png" }
    }

    function makeBox(properties) {
        const made = Qt.createComponent("qrc:/UI/Controls/TarvelCoinComboBox.qml")
        verify(made.status === Component.Ready, made.errorString())
        const box = made.createObject(window.contentItem, Object.assign({ x: 40, y: 120, width: 360, height: 50,
                                                                           model: coins, currentIcon: coins.get(0).icon,
                                                                           currentCoin: "KELT" }, properties))
        verify(box !== null)
        return box
    }

    function test_coinBoxCaption_data() {
        return [
            { tag: "no caption", caption: "", notch: false },
            { tag: "caption", caption: "Wallet coin", notch: true },
        ]
    }

    function test_coinBoxCaption(data) {
        openWallet(1000)
        const box = makeBox({ placeholderText: data.caption })
        const notch = childOf(box.background, "coinBoxNotch")
        compare(notch.visible, data.notch)
        if (data.notch) {
            compare(notch.width, childOf(notch, "coinBoxCaption").paintedWidth + 8)
            compare(notch.y + notch.height / 2, 0, "centred on the top border")
        }
        box.destroy()
    }

    function test_coinBoxRowsOnlyWhileOpen() {
        openWallet(1000)
        const box = makeBox({})
        const list = box.popup.contentItem
        compare(list.count, 0, "closed: no rows")
        mouseClick(box)
        tryVerify(() => box.popup.opened, 5000)
        compare(list.count, 1)
        list.forceLayout()
        const row = list.itemAtIndex(0)
        verify(row !== null)
        compare(row.height, box.height)
        mouseClick(row)
        tryVerify(() => !box.popup.visible, 5000)
        compare(box.currentIndex, 0)
        compare(box.currentCoin, "KELT")
        compare(list.count, 0)
        box.destroy()
    }

    function test_coinBoxTallerKeepsItsBackground() {
        openWallet(1000)
        const box = makeBox({ height: 80 })
        compare(box.background.height, 44)
        compare(box.background.y, 0)
        const content = childOf(box, "coinBoxContent") || box.contentItem
        const icon = childOf(content, "coinBoxIcon")
        compare(icon.height, 40)
        compare(icon.mapToItem(box, 0, icon.height / 2).y, 40, "the icon in the middle of the whole box")
        compare(box.indicator.y + box.indicator.height / 2, 40, "so is the indicator")
        compare(childOf(content, "coinBoxText").leftPadding, icon.width + 27)
        box.destroy()
    }

    // The mobile layout's box is 58 px high, whatever the form gives it.
    function test_coinBoxOnMobile() {
        openForm(false, 420)
        const box = formPart("selectCoinCB")
        compare(box.height, 50)
        compare(box.background.height, 58)
    }

    // --- Create-wallet form -------------------------------------------------------------

    function openForm(newProfile, width) {
        const wallet = openWallet(width || 1000, newProfile)
        showSelectPage()
        mouseClick(part(window.isMobile ? "addWalletMobile" : "addWalletDesktop"))
        tryVerify(() => host().visible && flow() && flow().objectName === "createWalletPage", 5000)
        waitForRendering(flow())
        return flow()
    }

    function formPart(name) { return childOf(flow(), name) }

    function typeWalletName(text) {
        const input = childOf(formPart("nameWalletTF"), "input")
        input.forceActiveFocus()
        for (const character of text)
            keyClick(character)
    }

    function test_createFormProfiles_data() {
        return [
            { tag: "with a seed phrase", newProfile: true, typed: "", passed: "" },
            { tag: "without one, named", newProfile: false, typed: "  My trip ", passed: "  My trip " },
            { tag: "without one, unnamed", newProfile: false, typed: "", passed: "" },
        ]
    }

    function test_createFormProfiles(data) {
        const form = openForm(data.newProfile)
        const field = formPart("nameWalletTF")
        const gap = formPart("nameWalletGap")
        const column = formPart("createWalletColumn")
        compare(field.visible, !data.newProfile)
        compare(field.height, data.newProfile ? 0 : 40)
        compare(gap.height, data.newProfile ? 0 : 20)
        compare(column.height, 24 + 20 + 50 + 40 + 50 + (data.newProfile ? 0 : 60))
        compare(field.placeholderText, "Wallet name (optional)")
        const box = formPart("selectCoinCB")
        compare(box.currentCoin, "KELT")
        compare(box.currentIcon, "qrc:/images/UI/Images/tarvel.png")
        compare(box.placeholderText, "Wallet coin")
        if (data.typed !== "")
            typeWalletName(data.typed)
        mouseClick(formPart("createWalletButton"))
        compare(tarvel.callsOf("addNewWallet").map(call => call.args), [[data.passed]])
    }

    function test_twoPressesCreateOneWallet() {
        const form = openForm(false)
        const button = formPart("createWalletButton")
        mouseClick(button)
        mouseClick(button)
        compare(tarvel.callsOf("addNewWallet").length, 1)
        compare(button.enabled, false)
        compare(form.answerTimeout, 15000)
        walletModel.append(entry("ffeeddccbbaa99887766554433221100ffeeddcc", "", "0"))
        tarvel.walletCreated()
        compare(flow().objectName, "statusCreateWalletPage")
        compare(host().visible, true)
        compare(tarvel.callsOf("addNewWallet").length, 1)
    }

    function test_noAnswerGivesTheButtonBack() {
        const form = openForm(false)
        form.answerTimeout = 300
        const button = formPart("createWalletButton")
        mouseClick(button)
        compare(button.enabled, false)
        tryVerify(() => button.enabled, 5000)
        compare(banner().message, "The wallet could not be created.")
        compare(flow(), form, "the form stays")
        mouseClick(button)
        compare(tarvel.callsOf("addNewWallet").length, 2, "another try")
    }

    function test_leavingTheFormKeepsTheText_data() {
        return [
            { tag: "back" },
            { tag: "page change" },
        ]
    }

    function test_leavingTheFormKeepsTheText(data) {
        const form = openForm(false)
        typeWalletName("Trip")
        if (data.tag === "back") {
            mouseClick(childOf(formPart("createWalletBack"), "label"))
        } else {
            window.sellected_window = Mirelk.MenuSelector.Vpn
            compare(host().visible, false)
            window.sellected_window = Mirelk.MenuSelector.Wallet
        }
        compare(host().visible, false)
        compare(tarvel.callsOf("addNewWallet").length, 0)
        page().addNewWallet()
        compare(host().visible, true)
        compare(flow(), form, "the same form")
        compare(formPart("nameWalletTF").text, "Trip")
    }

    function test_reopeningAfterACreationStartsEmpty() {
        openForm(false)
        typeWalletName("Trip")
        mouseClick(formPart("createWalletButton"))
        tarvel.walletCreated()
        compare(flow().objectName, "statusCreateWalletPage")
        mouseClick(childOf(flow(), "continueArea"))
        compare(host().visible, false)
        page().addNewWallet()
        compare(flow().objectName, "createWalletPage")
        compare(formPart("nameWalletTF").text, "")
        compare(formPart("createWalletButton").enabled, true)
    }

    // --- Creation status ----------------------------------------------------------------

    function test_continue_data() {
        return [
            { tag: "without a seed phrase", newProfile: false, exported: true },
            { tag: "with a seed phrase", newProfile: true, exported: false },
        ]
    }

    function test_continue(data) {
        openWallet(1000, data.newProfile)
        tarvel.walletCreated()
        const status = flow()
        compare(status.objectName, "statusCreateWalletPage")
        const spy = Controls.spy(testCase, status, "closeStatusCreateWallet")
        const area = childOf(status, "continueArea")
        mousePress(area)
        compare(childOf(status, "continueRow").opacity, 0.7)
        mouseRelease(area)
        compare(spy.count, 1)
        compare(host().visible, false)
        compare(exportShown(), data.exported)
    }

    function test_statusPageStaysAndHides() {
        openWallet(1000)
        tarvel.walletCreated()
        const status = flow()
        compare(host().visible, true)
        window.sellected_window = Mirelk.MenuSelector.Vpn
        compare(host().visible, false)
        window.sellected_window = Mirelk.MenuSelector.Wallet
        compare(host().visible, false, "the wallet page without the card")
        tarvel.walletCreated()
        compare(flow(), status, "the same page")
        compare(host().visible, true)
        tarvel.walletCreated()
        compare(flow(), status)
    }

    function test_clicksBesideTheCardReachNothing() {
        openWallet(1000)
        tarvel.walletCreated()
        const status = flow()
        waitForRendering(status)
        const card = childOf(status, "statusCreateWalletCard")
        const spot = status.mapToItem(window.contentItem, 30, status.height / 2)
        verify(!card.contains(card.mapFromItem(window.contentItem, spot.x, spot.y)))
        let deepest = window.contentItem.childAt(spot.x, spot.y)
        let next = deepest
        while (next) {
            deepest = next
            const local = next.mapFromItem(window.contentItem, spot.x, spot.y)
            next = next.childAt(local.x, local.y)
        }
        compare(deepest.objectName, "statusCreateWalletShield")
        tarvel.clear()
        mouseClick(window.contentItem, spot.x, spot.y)
        compare(tarvel.calls.length, 0)
        compare(host().visible, true)
        compare(flow(), status)
    }
}
