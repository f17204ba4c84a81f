import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The main window's header in the real window: when it shows and how high
// it is, its help, notifications and settings buttons, and its shade while
// the video tutorial plays.
MainWindowCase {
    name: "Header"

    function headerChild(name) { return Controls.find(window.header, name) }

    function test_visibilityAndHeight_data() {
        return [
            { tag: "wide", width: 1000, shown: false, height: 0 },
            { tag: "narrow", width: 440, shown: true, height: 86 },
            { tag: "narrow, login page", width: 440, login: true, shown: false, height: 0 },
            { tag: "narrow, update page", width: 440, updater: true, shown: false, height: 0 },
            { tag: "narrow, full-screen code", width: 440, qr: true, shown: false, height: 0 },
            { tag: "windows, narrow", os: "windows", width: 440, shown: true, height: 118 },
            { tag: "windows, wide", os: "windows", width: 1000, shown: false, height: 0 },
            { tag: "ios", os: "ios", width: 1000, shown: true, height: 114 },
        ]
    }

    function test_visibilityAndHeight(data) {
        if (data.os)
            harness.setWindowMember("platformOverride", data.os)
        open(onboarded, data.width)
        if (!data.login)
            signIn()
        if (data.updater)
            child("updater").visible = true
        if (data.qr)
            window.qrFullscreenOpen = true
        const header = window.header
        compare(header.visible, data.shown)
        compare(header.height, data.height)
        compare(header.width, window.width)
        // The content leaves the caption free only while the header is hidden.
        compare(window.contentTopInset, data.shown ? 0 : window.windowsCaptionHeight)
        if (data.shown) {
            const row = headerChild("headerRow")
            compare(row.height, 56)
            compare(row.width, window.width - 32)
            compare(row.y + row.height, header.height, "the row sits at the bottom")
        }
        compare(harness.objectById(window, "windowsTitleBarLoader").active, data.os === "windows")
        compare(window.windowsCaptionHeight, data.os === "windows" ? 32 : 0)
    }

    function test_helpOnlyOnVpnWalletAndStorage_data() {
        return [
            { tag: "Vpn", page: MenuSelector.Vpn, shown: true },
            { tag: "Wallet", page: MenuSelector.Wallet, shown: true },
            { tag: "Dfs", page: MenuSelector.Dfs, shown: true },
            { tag: "Settings", page: MenuSelector.Settings, shown: false },
            { tag: "Locations", page: MenuSelector.Locations, shown: false },
        ]
    }

    function test_helpOnlyOnVpnWalletAndStorage(data) {
        open(onboarded, 440)
        signIn()
        window.sellected_window = data.page
        const help = headerChild("headerHelp")
        compare(help.visible, data.shown)
        if (data.shown) {
            mouseClick(help)
            compare(window.visibleTutorial, true)
        }
    }

    function test_bellOpeningReportsClosingDoesNot() {
        open(onboarded, 440)
        signIn()
        window.sellected_window = MenuSelector.Wallet
        const bell = headerChild("headerBell")
        const image = headerChild("headerBellImage")
        compare(image.source.toString(), "qrc:/new_design/UI/Images/new_design/bell_unselected.svg")
        mouseClick(bell)
        compare(window.notificationsOpen, true)
        compare(image.source.toString(), "qrc:/new_design/UI/Images/new_design/bell_selected.svg")
        compare(image.status, Image.Ready)
        compare(menuEvents(), [["main_menu_click", "Main Menu Click", "notifications"]])
        mouseClick(bell)
        compare(window.notificationsOpen, false)
        compare(menuEvents().length, 1, "closing sends nothing")
        compare(window.sellected_window, MenuSelector.Wallet)
    }

    function test_gearStoresThePageBefore() {
        open(onboarded, 440)
        const pages = signIn()
        window.sellected_window = MenuSelector.Dfs
        const gear = headerChild("headerGear")
        const image = headerChild("headerGearImage")
        compare(image.source.toString(), "qrc:/new_design/UI/Images/new_design/gear_unselected.svg")
        mouseClick(gear)
        compare(window.sellected_window, MenuSelector.Settings)
        compare(window.header.prev_window, MenuSelector.Dfs)
        compare(image.source.toString(), "qrc:/new_design/UI/Images/new_design/gear_selected.svg")
        compare(menuEvents(), [["main_menu_click", "Main Menu Click", "settings"]])
        // Pressed again on the settings page: no event, and the page to go
        // back to is kept.
        mouseClick(gear)
        compare(window.header.prev_window, MenuSelector.Dfs)
        compare(menuEvents().length, 1)
        // The settings page's back leads out of it.
        pages.settings_page.handleBack()
        compare(window.sellected_window, MenuSelector.Dfs)
    }

    function test_shadeClosesTheTutorial() {
        open(onboarded, 440)
        signIn()
        const shade = headerChild("headerTutorialShade")
        compare(shade.visible, false)
        window.showVideoTutorialFor("vpn_page")
        compare(window.tutorialVisible, true)
        compare(shade.visible, true)
        compare(shade.color, "#0d0d0d")
        compare(shade.opacity, 0.8)
        mouseClick(shade)
        compare(window.tutorialVisible, false)
        compare(shade.visible, false)
    }

    function test_lightThemeShowsTheLogoMark() {
        open(onboarded, 440)
        signIn()
        const mark = headerChild("headerLightMark")
        compare(mark.visible, false)
        compare(headerChild("headerLogo").source.toString(), Colors.logo_and_text)
        Colors.isDarkTheme = false
        compare(mark.visible, true)
        compare(mark.width, mark.height * 1.5)
    }
}
