import QtQuick
import QtTest
import Mirelk 1.0

// The page container in the real main window, its hosted pages as test
// stand-ins: one page per selection, the same instances across switches
// and the narrow-form width, new ones after a new sign-in, the
// notifications in both forms, the click-away area, the onboarding dimmer
// and the recovery export dialog.
MainWindowCase {
    name: "PageContainer"

    readonly property var pageNames: ["vpnPage", "walletPage", "dfsPage", "settingsPage", "locationsPage"]

    // An id of the container's own document (the menu is declared there).
    function page(pages, name) { return harness.objectById(pages.menu_selector, name) }

    function visiblePages(pages) {
        return pageNames.filter(name => page(pages, name).visible)
    }

    function test_eachValueShowsOnePage_data() {
        return [
            { tag: "Vpn", value: MenuSelector.Vpn, page: "vpnPage" },
            { tag: "Wallet", value: MenuSelector.Wallet, page: "walletPage" },
            { tag: "Dfs", value: MenuSelector.Dfs, page: "dfsPage" },
            { tag: "Settings", value: MenuSelector.Settings, page: "settingsPage" },
            { tag: "Locations", value: MenuSelector.Locations, page: "locationsPage" },
        ]
    }

    function test_eachValueShowsOnePage(data) {
        open(onboarded)
        const pages = signIn()
        window.sellected_window = data.value
        compare(visiblePages(pages), [data.page])
        const area = page(pages, "mainItemRow")
        compare(page(pages, data.page).parent, area)
        compare(page(pages, data.page).width, area.width)
        compare(page(pages, data.page).height, area.height)
        verify(area.width > 0 && area.height > 0)
    }

    function test_aValueWithoutAPageShowsTheVpnPage_data() {
        return [ { tag: "Notification", value: 5 }, { tag: "6", value: 6 }, { tag: "Alerts", value: 7 },
                 { tag: "-1", value: -1 }, { tag: "42", value: 42 } ]
    }

    function test_aValueWithoutAPageShowsTheVpnPage(data) {
        open(onboarded)
        const pages = signIn()
        window.sellected_window = MenuSelector.Wallet
        ignoreWarning(new RegExp("No page for the selection " + data.value + ", showing the VPN page"))
        window.sellected_window = data.value
        compare(window.sellected_window, MenuSelector.Vpn)
        compare(visiblePages(pages), ["vpnPage"])
    }

    function test_aValueWithoutAPageAtSignInShowsTheVpnPage() {
        open(onboarded)
        ignoreWarning(/No page for the selection 7, showing the VPN page/)
        window.sellected_window = 7
        const pages = signIn()
        compare(window.sellected_window, MenuSelector.Vpn)
        compare(visiblePages(pages), ["vpnPage"])
    }

    function test_pagesSurviveSwitchesAndTheNarrowFormWidth() {
        open(onboarded)
        const pages = signIn()
        const before = pageNames.map(name => page(pages, name))
        const settings = page(pages, "settingsPage")
        window.sellected_window = MenuSelector.Settings
        settings.openCredentials()
        compare(settings.depth, 2)
        for (const value of [MenuSelector.Wallet, MenuSelector.Dfs, MenuSelector.Locations, MenuSelector.Vpn,
                             MenuSelector.Settings])
            window.sellected_window = value
        resize(449)
        compare(window.isMobile, true)
        const narrow = page(pages, "mainItemCol")
        for (const item of before)
            compare(item.parent, narrow)
        compare(container(), pages, "the container is not made again")
        compare(pageNames.map(name => page(pages, name)), before)
        compare(settings.depth, 2, "the sub-view stays")
        compare(settings.visible, true)
        verify(settings.height > 0 && settings.height < window.height - 72)
        resize(450)
        compare(window.isMobile, false)
        const wide = page(pages, "mainItemRow")
        for (const item of before)
            compare(item.parent, wide)
        compare(settings.depth, 2)
        compare(pageNames.map(name => page(pages, name)), before)
    }

    function test_aNewSignInMakesNewPagesOnTheVpnPage() {
        open(onboarded)
        let pages = signIn()
        const old = pageNames.map(name => page(pages, name))
        page(pages, "settingsPage").openCredentials()
        window.sellected_window = MenuSelector.Settings
        signOut()
        // The login page's sign-out handler returns to the VPN page.
        window.sellected_window = MenuSelector.Vpn
        pages = signIn()
        for (let i = 0; i < pageNames.length; ++i)
            verify(page(pages, pageNames[i]) !== old[i], pageNames[i])
        compare(page(pages, "settingsPage").depth, 1)
        compare(visiblePages(pages), ["vpnPage"])
    }

    function test_notificationsMoveBetweenPopupAndPage() {
        open(onboarded)
        const pages = signIn()
        const popup = page(pages, "notificationPopup")
        const narrowPage = page(pages, "notificationPage")
        window.sellected_window = MenuSelector.Dfs
        window.notificationsOpen = true
        compare(popup.visible, true)
        compare(narrowPage.visible, false)
        compare(popup.width, 472)
        compare(popup.height, pages.height * 0.8)
        compare(popup.x, pages.width - 472 - 14)
        compare(popup.y, pages.height - popup.height - 14)
        resize(440)
        compare(popup.visible, false)
        compare(narrowPage.visible, true)
        compare(narrowPage.parent, page(pages, "mainItemCol"))
        compare(window.notificationsOpen, true)
        resize(900)
        compare(popup.visible, true)
        compare(narrowPage.visible, false)
        compare(window.sellected_window, MenuSelector.Dfs, "the selection is left alone")
        compare(visiblePages(pages), ["dfsPage"])
    }

    function test_aClickOutsideThePopupClosesItAndReachesNoPage() {
        open(onboarded)
        const pages = signIn()
        const wallet = page(pages, "walletPage")
        window.sellected_window = MenuSelector.Wallet
        // A press on the page would reach its window-drag area.
        const drag = childOf(wallet, "pageDragArea") || wallet.children[0]
        const spy = Qt.createQmlObject("import QtTest; SignalSpy { signalName: \"pressed\" }", pages)
        spy.target = drag
        window.notificationsOpen = true
        const area = page(pages, "clickAwayArea")
        tryVerify(() => area.visible)
        mouseClick(wallet, 40, 40)
        compare(window.notificationsOpen, false)
        compare(page(pages, "notificationPopup").visible, false)
        compare(spy.count, 0, "the page under the click-away area gets nothing")
        compare(area.visible, false)
        mouseClick(wallet, 40, 40)
        compare(spy.count, 1, "with the popup closed the page gets the press")
        compare(window.sellected_window, MenuSelector.Wallet)
    }

    function test_escapeDismissesThePopup() {
        open(onboarded)
        const pages = signIn()
        window.notificationsOpen = true
        keyClick(Qt.Key_Escape)
        compare(window.notificationsOpen, false)
    }

    function test_onboardingDimmer_data() {
        const rows = []
        const flags = [
            { tag: "finished", stored: { onboard_finished: true }, dim: [] },
            { tag: "nothing done", stored: {}, dim: ["Vpn", "Wallet", "Dfs"] },
            { tag: "vpn done", stored: { onboard_vpn_finished: true }, dim: ["Wallet", "Dfs"] },
            { tag: "dfs done", stored: { onboard_dfs_finished: true }, dim: ["Vpn", "Wallet"] },
            { tag: "wallet done", stored: { onboard_wallet_finished: true }, dim: ["Vpn", "Dfs"] },
            { tag: "all series done", stored: { onboard_vpn_finished: true, onboard_dfs_finished: true,
                                                onboard_wallet_finished: true }, dim: [] },
        ]
        for (const row of flags)
            for (const name of ["Vpn", "Wallet", "Dfs", "Settings", "Locations"])
                rows.push({ tag: row.tag + ", " + name, stored: row.stored, page: MenuSelector[name],
                            dim: row.dim.indexOf(name) >= 0 })
        return rows
    }

    function test_onboardingDimmer(data) {
        open(data.stored)
        const pages = signIn()
        window.sellected_window = data.page
        compare(page(pages, "onboardingShadow").visible, data.dim, "container")
        compare(childOf(page(pages, "menu"), "menuOnboardingShadow").visible, data.dim, "menu")
    }

    // --- Export dialog ------------------------------------------------------------

    function openExport(pages, type, narrow) {
        const dialog = page(pages, "exportDialog")
        dialog.is_new_version = true
        dialog.type = type
        if (narrow)
            page(pages, "exportMobileDialog").visible = true
        else
            dialog.visible = true
        settle()
        return dialog
    }

    // A window announces its visibility through the event loop.
    function settle() { wait(20) }

    function column(pages) { return page(pages, "clDialog") }

    function tickAll(pages) {
        for (const box of column(pages).checkBoxes)
            box.checked = true
    }

    function test_exportDialogFillsTheColumnByType_data() {
        return [
            { tag: "file, wide", type: 0, narrow: false, words: [], hex: "", title: "Export as File" },
            { tag: "phrase, wide", type: 1, narrow: false, words: ["alpha", "bravo", "charlie"], hex: "",
              title: "Export as Phrase" },
            { tag: "hex, wide", type: 2, narrow: false, words: [], hex: "00ff10ab", title: "Export as HEX" },
            { tag: "file, narrow", type: 0, narrow: true, words: [], hex: "" },
            { tag: "phrase, narrow", type: 1, narrow: true, words: ["alpha", "bravo", "charlie"], hex: "" },
            { tag: "hex, narrow", type: 2, narrow: true, words: [], hex: "00ff10ab" },
        ]
    }

    function test_exportDialogFillsTheColumnByType(data) {
        open(onboarded, data.narrow ? 440 : 1000)
        ui.phrase = ["alpha", "bravo", "charlie"]
        ui.hex = "00ff10ab"
        const pages = signIn()
        tickAll(pages)
        const dialog = openExport(pages, data.type, data.narrow)
        const col = column(pages)
        compare(col.checkBoxes.map(box => box.checked), [false, false, false, false], "reset")
        compare(col._phrasesModel, data.words)
        compare(col._hex, data.hex)
        compare(ui.callsOf("getPhrase").length, data.type === 1 ? 1 : 0)
        compare(ui.callsOf("importedHex").length, data.type === 2 ? 1 : 0)
        compare(col.parent, page(pages, data.narrow ? "exportMobilItem" : "exportDesktop"))
        if (!data.narrow) {
            compare(dialog.title, data.title)
            compare(dialog.width, 450)
            compare(dialog.height, col.implicitHeight + 60)
            compare(dialog.modality, Qt.ApplicationModal)
        }
        // Reopening clears the boxes again.
        tickAll(pages)
        if (data.narrow) {
            page(pages, "exportMobileDialog").visible = false
            page(pages, "exportMobileDialog").visible = true
        } else {
            dialog.close()
            settle()
            dialog.visible = true
            settle()
        }
        compare(col.checkBoxes.map(box => box.checked), [false, false, false, false], "reset on reopening")
        compare(col._phrasesModel, data.words)
        compare(col._hex, data.hex)
        ui.phrase = []
        ui.hex = ""
    }

    function test_exportColumnForgetsTheSecretsWhenEitherFormHides_data() {
        return [ { tag: "wide", narrow: false }, { tag: "narrow", narrow: true } ]
    }

    function test_exportColumnForgetsTheSecretsWhenEitherFormHides(data) {
        open(onboarded, data.narrow ? 440 : 1000)
        ui.phrase = ["alpha", "bravo"]
        ui.hex = "c0ffee"
        const pages = signIn()
        openExport(pages, 1, data.narrow)
        compare(column(pages)._phrasesModel, ["alpha", "bravo"])
        // The column's own close button.
        mouseClick(childOf(column(pages), "exportCloseButton"))
        settle()
        compare(page(pages, "exportDialog").visible, false)
        compare(page(pages, "exportMobileDialog").visible, false)
        compare(column(pages)._phrasesModel, [])
        openExport(pages, 2, data.narrow)
        compare(column(pages)._hex, "c0ffee")
        if (data.narrow)
            page(pages, "exportMobileDialog").visible = false
        else
            page(pages, "exportDialog").close()
        settle()
        compare(column(pages)._hex, "")
        ui.phrase = []
        ui.hex = ""
    }

    function test_crossingTheNarrowWidthClosesTheOpenExport_data() {
        return [ { tag: "wide to narrow", from: 1000, to: 440, narrow: false },
                 { tag: "narrow to wide", from: 440, to: 1000, narrow: true } ]
    }

    function test_crossingTheNarrowWidthClosesTheOpenExport(data) {
        open(onboarded, data.from)
        ui.phrase = ["alpha", "bravo"]
        const pages = signIn()
        openExport(pages, 1, data.narrow)
        tickAll(pages)
        resize(data.to)
        settle()
        compare(page(pages, "exportDialog").visible, false)
        compare(page(pages, "exportMobileDialog").visible, false)
        compare(column(pages)._phrasesModel, [])
        compare(column(pages).checkBoxes.map(box => box.checked), [false, false, false, false])
        ui.phrase = []
    }

    function test_showExportPageShowsTheContainersExportPage() {
        open(onboarded)
        const pages = signIn()
        window.logined = true
        compare(page(pages, "exportPage").visible, false)
        window.showExportPage()
        compare(page(pages, "exportPage").visible, true)
    }

    function test_aliasesTheWindowReads() {
        open(onboarded)
        const pages = signIn()
        compare(pages.menu_selector, page(pages, "menu"))
        compare(pages.settings_page, page(pages, "settingsPage"))
        compare(pages.vpn_page, page(pages, "vpnPage"))
        compare(pages.wallet_page, page(pages, "walletPage"))
        compare(pages.menu_selector.width, 70)
        compare(pages.activeFocus, true)
    }
}
