import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The navigation menu of the page container in the real main window: its
// entries per form, the analytics events, the Alerts entry, the selection,
// highlight and dot rules with the onboarding tips, the label's smallest
// size and the logo of each theme.
MainWindowCase {
    name: "NavigationMenu"

    readonly property string imageBase: "qrc:/new_design/UI/Images/new_design/"
    readonly property var wideEntries: [
        ["menuVpn", "Vpn", "vpn"], ["menuLocations", "Locations", "locations"], ["menuStorage", "Storage", "storage"],
        ["menuWallet", "Wallet", "wallet"], ["menuAlerts", "Alerts", "alert"], ["menuSettings", "Settings", "settings"]
    ]

    function wideMenu(pages) { return pages.menu_selector }
    function narrowMenu(pages) { return harness.objectById(pages.menu_selector, "menuCl") }
    // The entry of that name in the form shown (both forms have the first four).
    function entry(menu, name) {
        return Controls.find(menu, name, item => item.objectName === name && item.visible)
    }

    function entriesOf(menu) {
        return wideEntries.map(row => entry(menu, row[0])).filter(item => item && item.visible)
    }

    function test_entriesOrderAndIconsPerForm_data() {
        return [ { tag: "wide", width: 1000, count: 6, axis: "y" }, { tag: "narrow", width: 440, count: 4, axis: "x" } ]
    }

    function test_entriesOrderAndIconsPerForm(data) {
        open(onboarded, data.width)
        const pages = signIn()
        const menu = data.width < 450 ? narrowMenu(pages) : wideMenu(pages)
        compare(menu.visible, true)
        const entries = entriesOf(menu)
        compare(entries.length, data.count)
        let last = -1
        for (let i = 0; i < entries.length; ++i) {
            const row = wideEntries[i]
            const item = entries[i]
            compare(item.objectName, row[0])
            compare(item.text, row[1])
            compare(item.image_activate, imageBase + row[2] + "_selected.png")
            compare(item.image_inactivate, imageBase + row[2] + "_unselected.png")
            const at = item.mapToItem(menu, 0, 0)[data.axis]
            verify(at > last, row[0] + " after the one before")
            last = at
            const icon = childOf(item, "menuIcon")
            compare(icon.status, Image.Ready, row[2] + " icon loads")
        }
        if (data.width < 450) {
            // Evenly spread: the gaps between the four entries are equal.
            const xs = entries.map(item => item.mapToItem(menu, 0, 0).x)
            fuzzyCompare(xs[1] - xs[0], xs[2] - xs[1], 1)
            fuzzyCompare(xs[2] - xs[1], xs[3] - xs[2], 1)
            compare(menu.height, 72)
            compare(menu.border.width, 0)
        } else {
            compare(menu.width, 70)
            compare(menu.border.width, 1)
            compare(entries[0].width, 72)
            compare(entries[0].height, 72)
        }
    }

    function test_iconSizes_data() {
        return [ { tag: "wide", width: 1000, scale: 1 }, { tag: "narrow", width: 440, scale: 1.2 } ]
    }

    function test_iconSizes(data) {
        open(onboarded, data.width)
        const pages = signIn()
        const menu = data.width < 450 ? narrowMenu(pages) : wideMenu(pages)
        const vpn = childOf(entry(menu, "menuVpn"), "menuIcon")
        const wallet = childOf(entry(menu, "menuWallet"), "menuIcon")
        fuzzyCompare(vpn.width, 44 * data.scale, 0.01)
        fuzzyCompare(wallet.width, 22 * data.scale, 0.01)
        compare(vpn.source.toString(), imageBase + "vpn_selected.png")
        compare(wallet.source.toString(), imageBase + "wallet_unselected.png")
    }

    function test_clicksSelectAndReport_data() {
        return [
            { tag: "same page", from: MenuSelector.Vpn, entry: "menuVpn", to: MenuSelector.Vpn, events: [] },
            { tag: "locations", from: MenuSelector.Vpn, entry: "menuLocations", to: MenuSelector.Locations,
              events: [["main_menu_click", "Main Menu Click", "locations"]] },
            { tag: "storage", from: MenuSelector.Vpn, entry: "menuStorage", to: MenuSelector.Dfs,
              events: [["main_menu_click", "Main Menu Click", "storage"]] },
            { tag: "wallet", from: MenuSelector.Dfs, entry: "menuWallet", to: MenuSelector.Wallet,
              events: [["main_menu_click", "Main Menu Click", "wallet"]] },
            { tag: "settings", from: MenuSelector.Wallet, entry: "menuSettings", to: MenuSelector.Settings,
              events: [["main_menu_click", "Main Menu Click", "settings"]] },
            { tag: "vpn", from: MenuSelector.Settings, entry: "menuVpn", to: MenuSelector.Vpn,
              events: [["main_menu_click", "Main Menu Click", "vpn"]] },
            { tag: "settings again", from: MenuSelector.Settings, entry: "menuSettings", to: MenuSelector.Settings,
              events: [] },
        ]
    }

    function test_clicksSelectAndReport(data) {
        open(onboarded)
        const pages = signIn()
        window.sellected_window = data.from
        tarvel.clear()
        mouseClick(entry(wideMenu(pages), data.entry))
        compare(window.sellected_window, data.to)
        compare(menuEvents(), data.events)
    }

    function test_narrowBarClicks() {
        open(onboarded, 440)
        const pages = signIn()
        mouseClick(entry(narrowMenu(pages), "menuStorage"))
        compare(window.sellected_window, MenuSelector.Dfs)
        compare(menuEvents(), [["main_menu_click", "Main Menu Click", "storage"]])
    }

    function test_alertsTwiceOpensAndKeepsTheSelection() {
        open(onboarded)
        const pages = signIn()
        window.sellected_window = MenuSelector.Wallet
        const alerts = entry(wideMenu(pages), "menuAlerts")
        compare(alerts.selected, false)
        mouseClick(alerts)
        compare(window.notificationsOpen, true)
        // The click-away area is over the menu now; the entry is reached
        // through the area again only after a dismiss, so the second click
        // is the entry's own handler run by hand.
        childOf(alerts, "menuAlertsArea").clicked(null)
        compare(window.notificationsOpen, true, "not toggled")
        compare(menuEvents(), [["main_menu_click", "Main Menu Click", "notifications"],
                               ["main_menu_click", "Main Menu Click", "notifications"]])
        compare(window.sellected_window, MenuSelector.Wallet)
        compare(alerts.selected, true)
        compare(entry(wideMenu(pages), "menuWallet").selected, true, "the page's entry stays selected")
    }

    function test_alertsDrawnSelectedWhileHeld() {
        open(onboarded)
        const pages = signIn()
        const alerts = entry(wideMenu(pages), "menuAlerts")
        mousePress(alerts)
        compare(alerts.selected, true)
        compare(childOf(alerts, "menuLabel").color, "#70c8ff")
        mouseRelease(alerts)
        // The release is a click: the notifications are open now.
        compare(alerts.selected, true)
        window.notificationsOpen = false
        compare(alerts.selected, false)
        compare(childOf(alerts, "menuLabel").color, "#575468")
    }

    function test_highlightWithOnboardingTips_data() {
        return [
            { tag: "first tip", tip: Onboarding.Vpn_Tab_To_Connect, alerts: false, settings: false },
            { tag: "notifications and settings", tip: Onboarding.Notifications_And_Settings, alerts: true, settings: true },
            { tag: "storage notifications and settings", tip: Onboarding.Storage_Notification_and_Settings,
              alerts: true, settings: true },
            { tag: "wallet access", tip: Onboarding.Wallet_Access, alerts: false, settings: false },
            { tag: "finished", tip: Onboarding.Finished, alerts: false, settings: false },
        ]
    }

    function test_highlightWithOnboardingTips(data) {
        open(onboarded)
        const pages = signIn()
        window.sellected_window = MenuSelector.Dfs
        window.onboarding_current_page = data.tip
        const menu = wideMenu(pages)
        compare(entry(menu, "menuAlerts").selected, data.alerts)
        compare(entry(menu, "menuSettings").selected, data.settings)
        compare(entry(menu, "menuStorage").selected, true, "the page shown stays selected")
        compare(entry(menu, "menuVpn").selected, false)
    }

    function test_onboardingDots_data() {
        return [
            { tag: "nothing done, on vpn", stored: {}, page: MenuSelector.Vpn, dots: [false, false, true, true] },
            { tag: "nothing done, on locations", stored: {}, page: MenuSelector.Locations, dots: [true, false, true, true] },
            { tag: "nothing done, on storage", stored: {}, page: MenuSelector.Dfs, dots: [true, false, false, true] },
            { tag: "nothing done, on wallet", stored: {}, page: MenuSelector.Wallet, dots: [true, false, true, false] },
            { tag: "vpn done", stored: { onboard_vpn_finished: true }, page: MenuSelector.Settings,
              dots: [false, false, true, true] },
            { tag: "storage and wallet done", stored: { onboard_dfs_finished: true, onboard_wallet_finished: true },
              page: MenuSelector.Settings, dots: [true, false, false, false] },
            { tag: "all done", stored: { onboard_finished: true }, page: MenuSelector.Locations,
              dots: [false, false, false, false] },
        ]
    }

    function test_onboardingDots(data) {
        open(data.stored)
        const pages = signIn()
        window.sellected_window = data.page
        for (const width of [1000, 440]) {
            resize(width)
            const menu = width < 450 ? narrowMenu(pages) : wideMenu(pages)
            const dots = ["menuVpn", "menuLocations", "menuStorage", "menuWallet"].map(
                name => childOf(entry(menu, name), "onboardingDot").visible)
            compare(dots, data.dots, "width " + width)
        }
    }

    function test_longLabelStopsAtNinePixels() {
        open(onboarded)
        const pages = signIn()
        const item = entry(wideMenu(pages), "menuLocations")
        const label = childOf(item, "menuLabel")
        compare(label.width, 70)
        compare(label.minimumPixelSize, 9)
        const metrics = Qt.createQmlObject("import QtQuick; TextMetrics {}", label)
        metrics.font = label.font
        metrics.font.pixelSize = 9
        metrics.text = "Locationslocationslocations"
        item.text = metrics.text
        verify(metrics.advanceWidth > 70, "too long even at 9 px")
        fuzzyCompare(label.paintedWidth, metrics.advanceWidth, 2)
        // A label a little too long shrinks to fit.
        metrics.text = "Locationslocat"
        metrics.font.pixelSize = 11
        verify(metrics.advanceWidth > 70)
        item.text = metrics.text
        verify(label.paintedWidth <= 70, "fits after shrinking: " + label.paintedWidth)
        metrics.font.pixelSize = 9
        verify(label.paintedWidth >= metrics.advanceWidth - 1, "not below 9 px")
    }

    function test_themeSwapsTheLogo() {
        open(onboarded)
        const pages = signIn()
        const logo = childOf(wideMenu(pages), "menuLogo")
        compare(logo.source.toString(), imageBase + "mirelk_white.png")
        Colors.isDarkTheme = false
        compare(logo.source.toString(), imageBase + "mirelk_black.png")
        tryCompare(logo, "status", Image.Ready)
        Colors.isDarkTheme = true
        compare(logo.source.toString(), imageBase + "mirelk_white.png")
    }
}
