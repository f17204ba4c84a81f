import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import Mirelk 1.0
import App 254.0
import "../controls.js" as Controls

// The settings page on the controllers' mocks: its stack, the way back and
// the deep links, the free-disk warning, the byte formatter, the switch and
// the row components, the main list's cards, the language list (on a real
// client controller and a small German translation), About and the licence
// credits.
TestCase {
    id: testCase
    name: "SettingsPage"
    when: windowShown
    visible: true
    width: 1000
    height: 720

    // Kept: a case puts a real client controller in the mock's place.
    property var ui: null
    readonly property var tarvel: tarvelController
    readonly property var box: warningMessageBox
    property var page: null
    property bool debugModeBefore: false

    Item {
        id: host
        width: 1000
        height: 720
    }

    function initTestCase() {
        ui = uiController
        debugModeBefore = UiSettings.debugMode
        harness.setWindowMember("sellected_window", MenuSelector.Settings)
    }

    function cleanupTestCase() {
        harness.setWindowMember("sellected_window", 0)
        harness.setWindowMember("uiController", ui)
        harness.setWindowMember("hasGeoDatabase", undefined)
    }

    function init() {
        failOnWarning(/.*/)
        UiSettings.debugMode = false
        tarvel.clear()
        tarvel.answerAvailableGB = "20.00"
        tarvel.availableGB = ""
        tarvel.answerDataFolder = ""
        ui.clear()
        ui.answerLanguage = "en"
        ui.blockchainLight = false
        appSettings.clear()
        appSettings.lang = ""
        appSettings.showMessageSwitchToLightMode = true
        for (const flag of ["onboard_finished", "onboard_vpn_finished", "onboard_dfs_finished", "onboard_wallet_finished"])
            appSettings[flag] = true
        box.clear()
        box.visible = false
        box.confirmed = false
        box.nameCallFunction = ""
        box.title = ""
        root.clear()
        root.biometricAvailable = false
        root.sellected_window = MenuSelector.Settings
        root.onboarding_current_page = 5
        tarvelHeader.prev_window = MenuSelector.Wallet
        notificationToolTip.clear()
        harness.clearOpenedUrls()
        harness.clearStoredSettings()
    }

    function cleanup() {
        harness.setWindowMember("isMobile", false)
        if (page)
            page.destroy()
        page = null
        UiSettings.debugMode = debugModeBefore
        harness.setWindowMember("uiController", ui)
        Colors.isDarkTheme = true
    }

    function open(properties) {
        const component = Qt.createComponent("qrc:/UI/Pages/Settings.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(host, properties || {})
        verify(page !== null)
        tryVerify(() => stack().currentItem !== null && !stack().busy)
        return page
    }

    function child(name) { return Controls.find(page, name) }
    function childOf(item, name) { return Controls.find(item, name) }
    function stack() { return child("stackview") }
    function topSection() { return stack().currentItem }
    function names() {
        const list = []
        for (let i = 0; i < stack().depth; ++i)
            list.push(stack().get(i).objectName)
        return list
    }
    function settled() { tryVerify(() => !stack().busy, 5000) }
    // A card of the main list, by name, clicked where a user would.
    function pick(name) {
        const card = child(name)
        verify(card !== null, name)
        verify(card.visible, name + " shown")
        waitForItemPolished(child("mainListColumn"))
        mouseClick(card)
        settled()
    }
    function toolTips() { return notificationToolTip.callsOf("showMessage").map(call => call.args) }

    // --- The stack and the way back ------------------------------------------------------

    function test_handleBackPopsAndLeavesAtTheRoot() {
        open()
        compare(names(), ["settingsMainList"])
        pick("aboutCard")
        mouseClick(childOf(topSection(), "licensesRow"))
        settled()
        compare(names(), ["settingsMainList", "aboutPage", "licensesPage"])
        page.handleBack()
        settled()
        compare(names().length, 2)
        page.handleBack()
        settled()
        compare(names(), ["settingsMainList"])
        compare(root.sellected_window, MenuSelector.Settings)
        page.handleBack()
        compare(root.sellected_window, MenuSelector.Wallet, "the page shown before the settings")
        compare(names(), ["settingsMainList"], "the root list is never popped")
    }

    function test_deepLinksFromAnyDepth_data() {
        return [
            { tag: "credentials from the root", depth: 1, link: "openCredentials", pages: ["settingsMainList", "credentialsPage"] },
            { tag: "credentials from depth 3", depth: 3, link: "openCredentials", pages: ["settingsMainList", "credentialsPage"] },
            { tag: "filters from the root", depth: 1, link: "openContentFilters",
              pages: ["settingsMainList", "vpnSettingsPage", "contentFiltersPage"] },
            { tag: "filters from depth 2", depth: 2, link: "openContentFilters",
              pages: ["settingsMainList", "vpnSettingsPage", "contentFiltersPage"] },
            { tag: "filters from depth 3", depth: 3, link: "openContentFilters",
              pages: ["settingsMainList", "vpnSettingsPage", "contentFiltersPage"] },
        ]
    }

    function test_deepLinksFromAnyDepth(data) {
        open()
        if (data.depth >= 2)
            pick("aboutCard")
        if (data.depth >= 3) {
            mouseClick(childOf(topSection(), "licensesRow"))
            settled()
        }
        compare(stack().depth, data.depth)
        const before = topSection()
        page[data.link]()
        // The sections above the root went at once, without the pop animation.
        if (data.depth > 1)
            verify(before === null || !before.visible || before.StackView.status === StackView.Inactive,
                   "the former top is gone at once")
        compare(stack().get(0).objectName, "settingsMainList")
        tryVerify(() => names().join(",") === data.pages.join(","), 5000, names().join(","))
        settled()
        compare(names(), data.pages)
    }

    function test_twoFilterLinksInARowStackOneFilterPage() {
        open()
        page.openContentFilters()
        page.openContentFilters()
        tryVerify(() => names().join(",") === "settingsMainList,vpnSettingsPage,contentFiltersPage", 5000,
                  names().join(","))
        settled()
        wait(100)
        compare(names(), ["settingsMainList", "vpnSettingsPage", "contentFiltersPage"])
    }

    function test_everySectionBackButtonPops_data() {
        return [
            { tag: "account", card: "accountCard", section: "accountPage" },
            { tag: "vpn", card: "vpnCard", section: "vpnSettingsPage" },
            { tag: "language", card: "languageCard", section: "languagePage" },
            { tag: "about", card: "aboutCard", section: "aboutPage" },
            { tag: "log out", card: "logoutCard", section: "accountPage" },
        ]
    }

    function test_everySectionBackButtonPops(data) {
        open()
        pick(data.card)
        compare(names(), ["settingsMainList", data.section])
        const back = childOf(topSection(), "sectionBack")
        verify(back !== null)
        compare(back.width, 32)
        compare(childOf(topSection(), "sectionTitle").font.pixelSize, 24)
        mouseClick(back)
        settled()
        compare(names(), ["settingsMainList"])
    }

    function test_frameOnDesktopAndPhone_data() {
        return [
            { tag: "desktop", mobile: false, out: 16, side: 18, column: 420 },
            { tag: "phone", mobile: true, out: 0, side: 16, column: 364 },
        ]
    }

    function test_frameOnDesktopAndPhone(data) {
        harness.setWindowMember("isMobile", data.mobile)
        open()
        compare(page.anchors.topMargin, -data.out)
        compare(page.anchors.bottomMargin, -data.out)
        compare(page.anchors.rightMargin, -data.out)
        const stackLeft = stack().mapToItem(page, 0, 0).x
        compare(stackLeft, data.side, "left margin")
        compare(page.width - stackLeft - stack().width, data.side, "right margin")
        const column = child("mainListColumn")
        compare(column.width, data.column)
        compare(column.x, (stack().width - data.column) / 2, "centred")
        harness.setWindowMember("isMobile", false)
    }

    // The software renderer draws no masks: the stack is clipped at its
    // edges and no band is drawn again.
    function test_stackClippedUnderTheSoftwareRenderer() {
        open()
        const clip = child("fadedEdgesClip")
        verify(clip.clip)
        compare(clip.edge, 0)
        verify(!child("topFade").visible)
        verify(!child("bottomFade").visible)
    }

    // --- Disk check ------------------------------------------------------------------

    function test_diskCheck_data() {
        return [
            { tag: "1.5 GB, closed ticked", gb: "1.50", wanted: true, warned: true, ticked: true, kept: false },
            { tag: "1.5 GB, closed unticked", gb: "1.50", wanted: true, warned: true, ticked: false, kept: true },
            { tag: "20 GB: no warning", gb: "20.00", wanted: true, warned: false, kept: true },
            { tag: "1.5 GB, not wanted", gb: "1.50", wanted: false, warned: false, kept: false },
            { tag: "no measurement", gb: "", wanted: true, warned: false, kept: true },
        ]
    }

    function test_diskCheck(data) {
        tarvel.answerAvailableGB = data.gb
        appSettings.showMessageSwitchToLightMode = data.wanted
        open()
        compare(tarvel.callsOf("availableFullModeInit").length, 1, "checked once at the start")
        compare(page.availableGB, data.gb)
        const timer = harness.objectById(page, "memoryCheckerTimer")
        compare(timer.interval, 300000)
        compare(timer.running, data.wanted)
        compare(box.visible, data.warned)
        if (!data.warned)
            return
        compare(box.title, "  Mirelk")
        compare(box.info_text, "You have less than 2 GB of free storage remaining.<br>To receive full rewards, more storage is required.<br>Otherwise, the app will switch to Light Chain Mode.")
        verify(box.use_check_box)
        compare(box.check_box_text, "Do not display this message again")
        compare(box.nameCallFunction, page.diskWarningTag)
        // Shown once: a check while it is up leaves it as it is.
        box.title = "as the user sees it"
        page.checkAvailableFullMode()
        compare(box.title, "as the user sees it")
        box.confirmed = data.ticked
        box.close()
        compare(appSettings.showMessageSwitchToLightMode, data.kept)
        verify(!timer.running, "stopped either way")
    }

    function test_anotherPagesWarningIsNotThisPagesAnswer() {
        open()
        const timer = harness.objectById(page, "memoryCheckerTimer")
        verify(timer.running)
        box.nameCallFunction = "somethingElse"
        box.visible = true
        box.confirmed = true
        box.close()
        verify(appSettings.showMessageSwitchToLightMode, "the other box's tick is not this page's")
        verify(timer.running)
    }

    function test_theTimerWaitsWhileTheChainIsLight() {
        tarvel.answerAvailableGB = "20.00"
        open({ memoryCheckIntervalMs: 50 })
        const timer = harness.objectById(page, "memoryCheckerTimer")
        compare(timer.interval, 50)
        ui.blockchainLight = true
        verify(harness.elapse(60))
        compare(tarvel.callsOf("availableFullModeInit").length, 1, "no check while light")
        verify(timer.running, "restarted")
        ui.blockchainLight = false
        tarvel.answerAvailableGB = "1.20"
        verify(harness.elapse(60))
        compare(tarvel.callsOf("availableFullModeInit").length, 2)
        compare(page.availableGB, "1.20")
        verify(box.visible)
        verify(!timer.running, "one check, then it stays stopped")
    }

    // --- Byte counts ------------------------------------------------------------------

    function test_formatBytes_data() {
        return [
            { tag: "0", bytes: 0, text: "0 bytes" },
            { tag: "1", bytes: 1, text: "1 bytes" },
            { tag: "1000", bytes: 1000, text: "1000 bytes" },
            { tag: "1023", bytes: 1023, text: "1023 bytes" },
            { tag: "1024", bytes: 1024, text: "1 KB" },
            { tag: "1536", bytes: 1536, text: "1.5 KB" },
            { tag: "-2048", bytes: -2048, text: "-2 KB" },
            { tag: "123456789", bytes: 123456789, text: "117.74 MB" },
            { tag: "2^40 from C++", bytes: harness.int64("1099511627776"), text: "1 TB" },
            { tag: "just under a MB rounds up", bytes: 1048575, text: "1 MB" },
            { tag: "past YB", bytes: Math.pow(1024, 9) * 3, text: "3072 YB" },
            { tag: "no decimals", bytes: 1536, decimals: 0, text: "2 KB" },
            { tag: "negative decimals", bytes: 123456789, decimals: -3, text: "118 MB" },
        ]
    }

    function test_formatBytes(data) {
        open()
        compare(data.decimals === undefined ? page.formatBytes(data.bytes) : page.formatBytes(data.bytes, data.decimals),
                data.text)
    }

    // --- The switch ------------------------------------------------------------------

    Component {
        id: switchInALayout
        RowLayout {
            width: 100
            height: 50
            property alias control: control
            TarvelSwitch {
                id: control
                Layout.preferredWidth: 100
                Layout.preferredHeight: 50
            }
        }
    }

    function test_switchSizeAndHandle() {
        harness.useManualClock(true)
        const made = Controls.component("TarvelSwitch").createObject(host)
        verify(made !== null)
        compare(made.width, 36)
        compare(made.height, 20)
        compare(made.implicitWidth, 36)
        compare(made.implicitHeight, 20)
        const handle = childOf(made, "handle")
        compare(handle.x, 0)
        compare(handle.color, Colors.switch_control.unhandled)
        mouseClick(made)
        verify(made.checked)
        compare(handle.color, Colors.switch_control.handled, "the colour at once")
        verify(harness.advanceClock(75))
        verify(handle.x > 0 && handle.x < 16, "on its way: " + handle.x)
        verify(harness.advanceClock(80))
        compare(handle.x, 16)
        // From a binding: the same animation.
        made.checked = false
        verify(harness.advanceClock(75))
        verify(handle.x > 0 && handle.x < 16, "on its way back: " + handle.x)
        verify(harness.advanceClock(80))
        compare(handle.x, 0)
        harness.useManualClock(false)
        made.destroy()
    }

    function test_switchGivenMoreRoomKeepsItsTrack() {
        const layout = switchInALayout.createObject(host)
        tryCompare(layout.control, "width", 100)
        const track = childOf(layout.control, "switchTrack")
        compare(track.width, 36)
        compare(track.height, 20)
        compare(track.x, 0)
        compare(track.y, 0)
        layout.destroy()
    }

    // --- Row components --------------------------------------------------------------

    function make(type, properties) {
        const text = "import QtQuick\nimport QtQuick.Layouts\nimport App 254.0\nColumnLayout { width: 400\n"
                   + "property alias row: row\n" + type + " { id: row } }"
        const holder = Qt.createQmlObject(text, host)
        for (const key in properties || {})
            holder.row[key] = properties[key]
        return holder
    }

    function test_settingsCard_data() {
        return [
            { tag: "plain", props: { title: "Account", subtitle: "Export", icon: IcoMoon.user }, subtitle: true, value: false, danger: false },
            { tag: "no subtitle", props: { title: "Account" }, subtitle: false, value: false, danger: false },
            { tag: "a value", props: { title: "Language", value: "Deutsch" }, subtitle: false, value: true, danger: false },
            { tag: "danger", props: { title: "Log out", subtitle: "Moved", danger: true }, subtitle: true, value: false, danger: true },
        ]
    }

    function test_settingsCard(data) {
        const holder = make("SettingsCard", data.props)
        const card = holder.row
        compare(card.height, 68, "one height with or without a subtitle")
        compare(card.width, 400)
        compare(childOf(card, "cardSubtitle").visible, data.subtitle)
        compare(childOf(card, "cardValue").visible, data.value)
        compare(childOf(card, "cardTitle").color, data.danger ? Colors.red : Colors.def_color_text)
        compare(childOf(card, "cardIcon").color, data.danger ? Colors.red : Colors.mining_text_color)
        compare(childOf(card, "cardSubtitle").color, Colors.grape_gray_color)
        const picked = Controls.spy(testCase, card, "picked")
        mouseClick(card)
        compare(picked.count, 1)
        holder.destroy()
    }

    function test_toggleCardOnlyTheSwitchReacts() {
        const holder = make("SettingsToggleCard", { title: "Proxy", checked: false })
        const card = holder.row
        compare(card.height, 68)
        const toggled = Controls.spy(testCase, card, "toggled")
        mouseClick(card, 60, card.height / 2)
        compare(toggled.count, 0, "the body is inert")
        verify(!card.checked)
        let seen = null
        card.toggled.connect(() => seen = card.checked)
        mouseClick(childOf(card, "cardSwitch"))
        compare(toggled.count, 1)
        compare(seen, true, "flipped before the signal")
        holder.destroy()
    }

    function test_actionItem() {
        const holder = make("ActionSettingsItem", { text: "Third-party licenses", icon: IcoMoon.license })
        const item = holder.row
        compare(item.height, 72)
        verify(childOf(item, "separator").visible)
        item.visibleSeparator = false
        verify(!childOf(item, "separator").visible)
        compare(childOf(item, "itemChevron").rotation, 270)
        compare(childOf(item, "itemIcon").color, Colors.grape_gray_color)
        const clicked = Controls.spy(testCase, item, "clicked")
        mouseClick(item)
        compare(clicked.count, 1)
        verify(item.mouseSettingsItem !== null)
        holder.destroy()
    }

    function test_switchItemShowsItsDescriptionWhenOn() {
        const holder = make("SwitchSettingsItem", { text: "Bug reports", description: "Screens are sent", checked: false })
        const item = holder.row
        compare(item.height, 72)
        verify(!childOf(item, "itemDescription").visible, "off: no description")
        const clicked = Controls.spy(testCase, item, "clicked")
        mouseClick(item)
        compare(clicked.count, 1)
        verify(item.checked)
        verify(childOf(item, "itemDescription").visible)
        verify(childOf(item, "itemSwitch").checked, "the switch follows")
        holder.destroy()
    }

    // --- Main list -------------------------------------------------------------------

    function test_biometricCardOnlyWithBiometrics() {
        open()
        const card = child("biometricCard")
        verify(!card.visible)
        const vpn = child("vpnCard")
        const language = child("languageCard")
        compare(language.y, vpn.y + vpn.height + 10, "no gap")
        root.biometricAvailable = true
        verify(card.visible)
        compare(childOf(card, "cardTitle").text, "Windows Hello")
        tryVerify(() => language.y > card.y)
        pick("biometricCard")
        compare(tarvel.callsOf("logEvent2").map(call => call.args), [["settings_biometric_click", "Settings Biometric Click"]])
        compare(names(), ["settingsMainList", "biometricSettingsPage"])
    }

    function test_developerRowsFollowDebugMode() {
        open()
        verify(!child("devMenuCard").visible)
        verify(!child("dataFolderCard").visible)
        UiSettings.debugMode = true
        verify(child("devMenuCard").visible)
        verify(child("dataFolderCard").visible)
        pick("devMenuCard")
        compare(names(), ["settingsMainList", "devMenuPage"])
    }

    function test_theTitlesActivatorLiesOverTheWordOnly() {
        open()
        const title = child("settingsTitle")
        const activator = child("settingsDevActivator")
        compare(activator.width, title.paintedWidth)
        verify(activator.width < child("mainListColumn").width / 2)
        activator.adPatternMatched()
        settled()
        compare(names(), ["settingsMainList", "attributionPage"])
    }

    function test_languageValue_data() {
        return [
            { tag: "stored de", lang: "de", resolved: "en", value: "Deutsch" },
            { tag: "empty, German loaded", lang: "", resolved: "de", value: "Deutsch" },
            { tag: "unknown code", lang: "xx", resolved: "en", value: "XX" },
            { tag: "nothing", lang: "", resolved: "", value: "" },
        ]
    }

    function test_languageValue(data) {
        appSettings.lang = data.lang
        ui.answerLanguage = data.resolved
        open()
        const value = childOf(child("languageCard"), "cardValue")
        compare(value.text, data.value)
        compare(value.visible, data.value !== "")
    }

    function test_showTutorialResetsTheTourAndSelectsVpn() {
        open()
        pick("aboutCard")
        stack().pop(null, StackView.Immediate)
        pick("tutorialCard")
        for (const flag of ["onboard_finished", "onboard_vpn_finished", "onboard_dfs_finished", "onboard_wallet_finished"])
            compare(appSettings[flag], false, flag)
        compare(root.onboarding_current_page, Onboarding.Vpn_Tab_To_Connect)
        compare(root.sellected_window, MenuSelector.Vpn)
        compare(names(), ["settingsMainList"], "the stack is left as it is")
    }

    function test_dataFolder_data() {
        return [
            { tag: "cancelled", answer: "", messages: [] },
            { tag: "picked", answer: "/home/alice/mirelk",
              messages: [["Data folder changed. Restart Mirelk to apply. Existing data is not moved.", Tooltip.Message]] },
        ]
    }

    function test_dataFolder(data) {
        UiSettings.debugMode = true
        tarvel.answerDataFolder = data.answer
        open()
        pick("dataFolderCard")
        compare(tarvel.callsOf("changeDataFolder").length, 1)
        compare(toolTips(), data.messages)
        compare(names(), ["settingsMainList"])
    }

    function test_logOutOpensTheAccountPageOnly() {
        appSettings.autologin = true
        open()
        pick("logoutCard")
        compare(names(), ["settingsMainList", "accountPage"])
        verify(appSettings.autologin)
        compare(ui.callsOf("logOut").length, 0)
        compare(tarvel.callsOf("closeApp").length, 0)
        const card = child("logoutCard")
        compare(childOf(card, "cardTitle").color, Colors.red)
    }

    // --- Language --------------------------------------------------------------------

    function languageRow(code) {
        const list = childOf(topSection(), "languageListView")
        for (let i = 0; i < list.count; ++i) {
            const row = list.itemAtIndex(i)
            if (row && row.code === code)
                return row
        }
        return null
    }

    function openLanguages() {
        pick("languageCard")
        compare(topSection().objectName, "languagePage")
        const list = childOf(topSection(), "languageListView")
        compare(list.count, 22)
        return list
    }

    function clickRow(code) {
        const list = childOf(topSection(), "languageListView")
        const index = [...Array(list.count).keys()].find(i => list.model.get(i).code === code)
        list.positionViewAtIndex(index, ListView.Contain)
        const row = languageRow(code)
        verify(row !== null, code)
        mouseClick(row)
    }

    function test_languageWithTheRealClientControllerAndATranslation() {
        const real = harness.realClientController()
        real.changeTranslation("en")
        harness.setWindowMember("uiController", real)
        open()
        const list = openLanguages()
        compare(list.model.get(0).name, "English")
        compare(list.model.get(21).code, "bn")
        verify(languageRow("en").current, "the controller's language while none is stored")

        clickRow("de")
        compare(real.resolvedLanguage(), "de")
        compare(appSettings.lang, "de")
        compare(tarvel.callsOf("retranslate").length, 1)
        compare(toolTips(), [["Sprache geändert", Tooltip.Message]])
        verify(languageRow("de").current)
        verify(!languageRow("en").current)
        compare(childOf(languageRow("de"), "langCheck").visible, true)
        compare(languageRow("de").color, Qt.color("#3070C8FF"))

        // The same code again: nothing.
        clickRow("de")
        compare(tarvel.callsOf("retranslate").length, 1)
        compare(toolTips().length, 1)

        // A code without a translation: the interface keeps German, nothing stored.
        page.pickLanguage("xx")
        compare(appSettings.lang, "de")
        compare(real.resolvedLanguage(), "de")
        compare(toolTips()[1], ["Übersetzung nicht verfügbar", Tooltip.ErrorMessage])
        verify(languageRow("de").current)

        // English removes the translation.
        clickRow("en")
        compare(real.resolvedLanguage(), "en")
        compare(appSettings.lang, "en")
        compare(toolTips()[2], ["Language changed", Tooltip.Message])
        verify(languageRow("en").current)
        stack().pop()
        settled()
        compare(childOf(child("languageCard"), "cardValue").text, "English")
    }

    function test_theSystemsLanguageIsStoredByAClickOnIt() {
        const real = harness.realClientController()
        real.changeTranslation("de")
        harness.setWindowMember("uiController", real)
        open()
        openLanguages()
        verify(languageRow("de").current)
        clickRow("de")
        compare(appSettings.lang, "de")
        compare(toolTips(), [["Sprache geändert", Tooltip.Message]])
        real.changeTranslation("en")
    }

    function test_theHeaderStaysAboveTheScrolledList() {
        open()
        const list = openLanguages()
        // One row under the header (not down to the last rows, whose scripts
        // the offscreen font engine warns about).
        list.contentY = 54
        verify(list.itemAtIndex(0).mapToItem(topSection(), 0, 0).y < childOf(topSection(), "sectionBack").y + 32)
        const back = childOf(topSection(), "sectionBack")
        mouseClick(back)
        settled()
        compare(names(), ["settingsMainList"])
    }

    // --- About and licences ------------------------------------------------------------

    function test_aboutVersionAndPoweredByWithoutASite() {
        open()
        pick("aboutCard")
        compare(childOf(topSection(), "productName").text, "Mirelk VPN")
        compare(childOf(topSection(), "versionLine").text, "version 0.5.2.5 x86_64")
        const area = childOf(topSection(), "poweredByArea")
        verify(!area.enabled, "no site set: no link")
        compare(childOf(topSection(), "poweredBy").color, Colors.settings_page.text, "nor a link's colour")
        mouseClick(childOf(topSection(), "poweredBy"))
        compare(harness.openedUrls(), [])
    }

    function test_poweredByOpensOnlyOverItsText() {
        harness.setStoredSetting("about/platformUrl", "https://ostrel.example/")
        open()
        pick("aboutCard")
        const text = childOf(topSection(), "poweredBy")
        compare(text.color, Colors.mining_text_color, "a link's colour")
        const line = text.parent
        mouseClick(line, 2, line.height / 2)
        compare(harness.openedUrls(), [], "the blank left of the text")
        mouseClick(line, line.width - 2, line.height / 2)
        compare(harness.openedUrls(), [], "the blank right of it")
        mouseClick(text)
        compare(harness.openedUrls(), ["https://ostrel.example/"])
    }

    function test_poweredByRefusesAPlainAddress() {
        harness.setStoredSetting("about/platformUrl", "http://ostrel.example/")
        open()
        pick("aboutCard")
        verify(!childOf(topSection(), "poweredByArea").enabled)
    }

    function licenseNames() {
        const list = childOf(topSection(), "licensesList")
        const rows = []
        for (let i = 0; i < list.model.count; ++i)
            rows.push(list.model.get(i).name)
        return rows
    }

    function test_licences_data() {
        return [{ tag: "without the geo database", geo: false }, { tag: "with it", geo: true }]
    }

    function test_licences(data) {
        harness.setWindowMember("hasGeoDatabase", data.geo)
        open()
        pick("aboutCard")
        mouseClick(childOf(topSection(), "licensesRow"))
        settled()
        compare(topSection().objectName, "licensesPage")
        const expected = ["Qt", "ip-location-db geo-whois-asn-country", "Boost", "msgpack-c", "SQLite", "BLAKE3", "libsodium", "fmt",
                          "QtKeychain", "zxing-cpp", "libqrencode", "BIP39 English word list (python-mnemonic)",
                          "Manrope", "Montserrat", "DM Sans", "iso-flags-svg"]
        compare(licenseNames(), data.geo ? expected : expected.filter(name => name !== "ip-location-db geo-whois-asn-country"))
        harness.setWindowMember("hasGeoDatabase", undefined)
    }

    function test_onlyTheLinkLineOpens() {
        open()
        pick("aboutCard")
        mouseClick(childOf(topSection(), "licensesRow"))
        settled()
        const list = childOf(topSection(), "licensesList")
        let row = null
        tryVerify(() => (row = list.itemAtIndex(0)) !== null)
        mouseClick(childOf(row, "licenseName"))
        mouseClick(childOf(row, "licenseText"))
        compare(harness.openedUrls(), [])
        mouseClick(childOf(row, "licenseLink"))
        compare(harness.openedUrls(), ["https://www.qt.io/"])
    }

    // The stack fades out its bottom edge: scrolled to the end, the last
    // link stands clear of the fade (4 % of the stack's height).
    function test_theLastLicenceLinkScrollsClearOfTheFade() {
        open()
        pick("aboutCard")
        mouseClick(childOf(topSection(), "licensesRow"))
        settled()
        const list = childOf(topSection(), "licensesList")
        tryVerify(() => list.count > 0)
        // As far as a flick goes.
        list.positionViewAtEnd()
        list.contentY = list.originY + list.contentHeight + list.bottomMargin - list.height
        let row = null
        tryVerify(() => (row = list.itemAtIndex(list.count - 1)) !== null)
        const link = childOf(row, "licenseLink")
        const linkBottom = link.mapToItem(stack(), 0, link.height).y
        verify(linkBottom <= stack().height * 0.96,
               "the last link ends at " + linkBottom + ", the fade starts at " + stack().height * 0.96)
    }
}
