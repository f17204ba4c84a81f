import QtQuick
import QtTest
import QtQuick.Controls
import Mirelk 1.0
import "../controls.js" as Controls

// The login page's language and developer pop-ups on the controllers' mocks:
// which language is current, the order of a change's calls, the pop-up's
// height and scroll bar, and the developer rows.
TestCase {
    id: testCase
    name: "LoginPopups"
    when: windowShown
    visible: true
    width: 1000
    height: 720

    readonly property var ui: uiController
    readonly property var welcome: welcomePage
    readonly property var store: keyChain
    readonly property var tarvel: tarvelController
    property var page: null
    property bool debugModeBefore: false

    Item {
        id: host
        width: 1000
        height: 720
    }

    function initTestCase() {
        debugModeBefore = UiSettings.debugMode
    }

    function init() {
        failOnWarning(/.*/)
        UiSettings.debugMode = false
        ui.clear()
        ui.answerHasNode = true
        ui.answerProfileEmpty = false
        ui.answerNewProfile = false
        ui.answerSignIn = -1
        ui.answerSignInWithinCall = false
        ui.answerProfiles = []
        ui.phrase = []
        ui.hex = ""
        tarvel.clear()
        tarvel.answerBiometricAvailable = false
        store.clear()
        welcome.clear()
        welcome.email = ""
        welcome.password = ""
        welcome.isReg = false
        welcome.storedHash = ""
        etUtils.isRelease = true
        etUtils.answerServerIp = ""
        etUtils.answerSetServerIp = true
        etUtils.clear()
        appSettings.autologin = false
        appSettings.biometricEnabled = false
        appSettings.autologinProfileId = ""
        appSettings.mobileWelcomeSeen = false
        appSettings.onboard_finished = true
        appSettings.onboard_vpn_finished = true
        appSettings.onboard_dfs_finished = true
        appSettings.onboard_wallet_finished = true
        root.clear()
        root.logined = false
        root.isNewProfile = false
        root.sellected_window = 3
        root.onboarding_current_page = 5
        root.biometricAvailable = false
        settingsWindow.sellectedWindow = 3
        notificationToolTip.clear()
    }

    function cleanup() {
        if (page)
            page.destroy()
        page = null
        UiSettings.debugMode = debugModeBefore
        ui.answerHasNode = true
    }

    function open() {
        const component = Qt.createComponent("qrc:/UI/Pages/LoginPage.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(host)
        verify(page !== null)
        return page
    }

    function child(name) { return Controls.find(page, name) }
    function named(id) { return harness.objectById(page, id) }
    function card() { return child("signInCard") }
    function waiterShown() { return child("loginWaiter").visible }
    function calls(mock, name) { return mock.callsOf(name).map(call => call.args) }

    // A click where the layout has put the item by now.
    function click(name) {
        wait(50)
        const item = child(name)
        verify(item !== null, name)
        mouseClick(item)
    }

    // The card usable: profiles listed, the store without a hash entry.
    function ready() {
        started()
        store.keyError("Hash", "Read key failed: Entry not found")
        verify(!waiterShown())
        return page
    }

    // The page up with profiles listed and the store asked for the hash.
    function started() {
        open()
        ui.prepare()
        compare(calls(store, "readKey"), [["Hash"]])
        return page
    }

    // --- Language ----------------------------------------------------------------------

    function langPopup() { return named("loginLangPopup") }
    function openLanguages() {
        click("languageArea")
        tryVerify(() => langPopup().opened)
        wait(50)
        return langPopup()
    }
    // The list and its scroll bar belong to the pop-up's own document.
    function langList() { return langPopup().contentItem }
    function row(code) { return Controls.find(langList(), "langRow_" + code) }
    function callOrder() {
        const names = []
        for (const mock of [ui, tarvel])
            for (const call of mock.calls)
                if (call.name === "changeTranslation" || call.name === "retranslate")
                    names.push({ name: call.name, time: call.time, args: call.args })
        return names
    }

    function test_theSystemsLanguageIsCurrentUntilOneIsChosen() {
        appSettings.lang = ""
        ui.answerLanguage = "de"
        ready()
        compare(child("languageCode").text, "DE")
        const popup = openLanguages()
        const list = langList()
        compare(list.objectName, "loginLangList")
        compare(list.count, 22)
        verify(row("de").isCurrent, "the system's German is current")
        verify(!row("en").isCurrent)
        compare(Qt.colorEqual(row("de").color, "#3070C8FF"), true)
        // Choosing it stores it, so the language no longer follows the system.
        let settingWritten = -1
        const watcher = function() { settingWritten = callOrder().length }
        appSettings.langChanged.connect(watcher)
        mouseClick(row("de"))
        appSettings.langChanged.disconnect(watcher)
        compare(appSettings.lang, "de")
        compare(callOrder().map(c => c.name + ":" + c.args.join()), ["changeTranslation:de", "retranslate:"])
        compare(settingWritten, 2, "the setting is written after the translation and the texts")
        tryVerify(() => !popup.visible)
    }

    function test_choosingAnotherLanguageThenTheCurrentOne() {
        appSettings.lang = "fr"
        ready()
        compare(child("languageCode").text, "FR")
        openLanguages()
        // Japanese lies below the first rows: the list scrolls to it.
        langList().positionViewAtIndex(6, ListView.Contain)
        wait(50)
        mouseClick(row("ja"))
        compare(appSettings.lang, "ja")
        compare(child("languageCode").text, "JA")
        compare(callOrder().map(c => c.name + ":" + c.args.join()), ["changeTranslation:ja", "retranslate:"])
        // The current one again: no call, the pop-up only closes.
        ui.clear()
        tarvel.clear()
        const popup = openLanguages()
        langList().positionViewAtIndex(6, ListView.Contain)
        wait(50)
        verify(row("ja").isCurrent)
        mouseClick(row("ja"))
        compare(callOrder(), [])
        tryVerify(() => !popup.visible)
    }

    function test_heightAndScrollBar_data() {
        return [
            { tag: "desktop, tall", mobile: false, pageHeight: 720, height: 360 },
            { tag: "desktop, under 460", mobile: false, pageHeight: 440, height: 340 },
            { tag: "mobile, under 480", mobile: true, pageHeight: 450, height: 330 },
        ]
    }
    function test_heightAndScrollBar(data) {
        root.isMobile = data.mobile
        host.height = data.pageHeight
        ready()
        const popup = openLanguages()
        compare(popup.height, data.height)
        compare(popup.width, 220)
        const bar = Controls.find(langList(), "loginLangScrollBar")
        compare(bar.policy, ScrollBar.AlwaysOn, "22 rows never fit: the bar always shows")
        if (!data.mobile) {
            compare(popup.x, page.width - 220 - 16)
            compare(popup.y, 84)
        }
        keyClick(Qt.Key_Escape)
        tryVerify(() => !popup.visible)
        root.isMobile = false
        host.height = 720
    }

    // --- Developer ---------------------------------------------------------------------

    function test_developerRows() {
        UiSettings.debugMode = true
        appSettings.bugReportEnabled = false
        ready()
        click("devArea")
        const popup = named("loginDevPopup")
        tryVerify(() => popup.opened)
        wait(50)
        const tracker = Controls.find(popup.contentItem, "devRow_tracker")
        mouseClick(tracker)
        verify(appSettings.bugReportEnabled)
        verify(popup.opened, "the pop-up stays open")
        mouseClick(tracker)
        verify(!appSettings.bugReportEnabled, "twice: the value it had")
        verify(popup.opened)
        logPage.visible = false
        mouseClick(Controls.find(popup.contentItem, "devRow_logs"))
        tryVerify(() => !popup.visible)
        verify(logPage.visible, "Logs shows the log viewer")
        logPage.visible = false

        click("devArea")
        tryVerify(() => popup.opened)
        wait(50)
        logExportPage.visible = false
        mouseClick(Controls.find(popup.contentItem, "devRow_export"))
        tryVerify(() => !popup.visible)
        verify(logExportPage.visible, "Export logs shows the export page")
        logExportPage.visible = false
    }
}
