import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The main window and its settings object, each case on a store emptied and
// filled for it, with the recording mocks under the controllers' names. Any
// QML warning fails the case.
TestCase {
    id: testCase
    name: "MainWindow"

    readonly property string base: "https://lists.test/rules/"
    readonly property real day: 24 * 3600 * 1000
    property var window: null
    // The mocks, kept before any case puts null under their names.
    property var realUi: null
    property var realTarvel: null
    property var realConnect: null
    property var realKeyChain: null

    function initTestCase() {
        realUi = uiController
        realTarvel = tarvelController
        realConnect = connectController
        realKeyChain = keyChain
    }

    function init() {
        // Every warning fails, but the offscreen platform's word that it
        // cannot raise a window.
        failOnWarning(/^(?!This plugin does not support raise\(\)).*/)
        for (const mock of [realTarvel, realUi, realConnect, realKeyChain])
            mock.clear()
        realConnect.connectStatus = ConnectStatus.NotConnected
    }

    // Destroys the window and waits until it is gone: its settings objects
    // write what they hold as they go, so the next case's store must not
    // be filled before.
    property var closing: null
    function closeWindow() {
        if (!window)
            return
        closing = window
        window = null
        closing.destroy()
        tryVerify(() => closing === null, 5000)
    }

    function cleanup() {
        closeWindow()
        harness.setWindowMember("tarvelController", realTarvel)
        harness.setWindowMember("uiController", realUi)
        harness.setWindowMember("connectController", realConnect)
        harness.setWindowMember("keyChain", realKeyChain)
        harness.setWindowMember("platformOverride", "")
        harness.stopCapture()
        harness.clearStoredSettings()
        Colors.isDarkTheme = true
    }

    // A fresh store holding `stored`, then the window.
    function open(stored) {
        harness.clearStoredSettings()
        for (const key in stored || {})
            harness.setStoredSetting(key, stored[key])
        const component = Qt.createComponent("qrc:/Main.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
        return window
    }

    function child(name) {
        return Controls.find(window.contentItem, name)
    }

    // --- Settings -----------------------------------------------------------------

    function test_startupPush_data() {
        const light = ["geosite-category-ads-all.srs", "geosite-nsfw.srs", "hagezi-gambling.srs",
                       "geosite-malware.srs", "geosite-phishing.srs"].map(name => base + name)
        return [
            { tag: "empty store", stored: {}, filters: [], domains: [], dns: ["", ""] },
            { tag: "domains not JSON", stored: { vpnAllowedDomains: "not json" }, filters: [], domains: [], dns: ["", ""] },
            { tag: "domains an object", stored: { vpnAllowedDomains: "{}" }, filters: [], domains: [], dns: ["", ""] },
            { tag: "domains a number", stored: { vpnAllowedDomains: "5" }, filters: [], domains: [], dns: ["", ""] },
            { tag: "domains not strings", stored: { vpnAllowedDomains: "[1,null]" }, filters: [], domains: [], dns: ["", ""] },
            { tag: "domains", stored: { vpnAllowedDomains: "[\"a.test\",\"b.test\"]" }, filters: [],
              domains: ["a.test", "b.test"], dns: ["", ""] },
            { tag: "resolver 9", stored: { vpnDnsIndex: 9 }, filters: [], domains: [], dns: ["", ""] },
            { tag: "resolver -1", stored: { vpnDnsIndex: -1 }, filters: [], domains: [], dns: ["", ""] },
            { tag: "resolver 2", stored: { vpnDnsIndex: 2 }, filters: [], domains: [], dns: ["dns.google", "8.8.8.8"] },
            { tag: "custom resolver", stored: { vpnDnsIndex: 6, vpnDnsCustom: "10.1.2.3" }, filters: [], domains: [],
              dns: ["10.1.2.3", "10.1.2.3"] },
            { tag: "ads light, malware enhanced",
              stored: { "vpn/filterListBaseUrl": base, adBlockEnabled: true, filterMalware: true, malwareEnhanced: true },
              filters: [base + "geosite-category-ads-all.srs", base + "hagezi-tif.srs"], domains: [], dns: ["", ""] },
            { tag: "all light",
              stored: { "vpn/filterListBaseUrl": base, adBlockEnabled: true, filterNsfw: true, filterGambling: true,
                        filterMalware: true },
              filters: light, domains: [], dns: ["", ""] },
            { tag: "base without slash",
              stored: { "vpn/filterListBaseUrl": "https://lists.test/rules", filterGambling: true, gamblingEnhanced: true },
              filters: [base + "hagezi-gambling.srs"], domains: [], dns: ["", ""] },
            { tag: "no base", stored: { adBlockEnabled: true, filterMalware: true }, filters: [], domains: [], dns: ["", ""] },
            { tag: "plain http base", stored: { "vpn/filterListBaseUrl": "http://lists.test/", adBlockEnabled: true },
              filters: [], domains: [], dns: ["", ""] },
        ]
    }

    function test_startupPush(data) {
        open(data.stored)
        const calls = realTarvel.calls.map(call => call.name)
        const pushes = calls.filter(name => name.startsWith("set") && name !== "setUserProperties")
        compare(pushes, ["setFilterLists", "setAllowedDomains", "setDnsProvider"], "once each, in this order")
        compare(realTarvel.lastCall("setFilterLists").args[0], data.filters)
        compare(realTarvel.lastCall("setAllowedDomains").args[0], data.domains)
        compare(realTarvel.lastCall("setDnsProvider").args, data.dns)
        compare(realTarvel.callsOf("setUserProperties").length, 0, "nobody signed in")
    }

    // The window's mocks (`root` and its parts, appSettings, the members
    // the harness offers by name) match the real main window.
    function test_windowMocksMatchTheMainWindow() {
        open({ onboard_finished: true })
        // Signed in, the window hosts the pages, whose parts controls reach too.
        tryVerify(() => Controls.find(window.contentItem, "waiter") === null, 5000)
        Controls.find(window.contentItem, "loginPage").visible = false
        tryVerify(() => Controls.find(window.contentItem, "pageContainerLoader").item !== null, 5000)
        compare(harness.windowDrift(window), [])
    }

    function test_defaults() {
        open({})
        const s = window.appSettings
        compare(s.isDarkTheme, true)
        compare(s.hideMining, true)
        compare(s.useProxy, true)
        compare(s.depositSelectedWalletIndex, -1)
        compare(s.vpnAllowedDomains, "[]")
        compare(s.vpnExcludedApps, "[]")
        compare(s.showMessageSwitchToLightMode, true)
        for (const key of ["adBlockEnabled", "filterNsfw", "filterGambling", "filterMalware", "onboard_finished",
                           "biometricEnabled", "autologin", "bugReportEnabled"])
            compare(s[key], false, key)
        compare(s.lang, "")
        compare(s.trackerToken, "")
        compare(window.vpnDnsProviders.length, 7)
        compare(window.vpnDnsProviders[0].name, "Automatic")
        compare(window.vpnDnsProviders[6].custom, true)
        compare(window.vpnFilterCatalog.ads.light, [], "no base: empty lists")
        compare(Colors.isDarkTheme, true)
    }

    function test_storedThemeReachesThePalette() {
        open({ isDarkTheme: false })
        compare(Colors.isDarkTheme, false)
    }

    function test_onboardingFinishedFinishesEveryPage() {
        open({ onboard_finished: true })
        const s = window.appSettings
        verify(s.onboard_vpn_finished && s.onboard_wallet_finished && s.onboard_dfs_finished)
    }

    function test_formerBiometricSwitch_data() {
        return [
            { tag: "enabled false", stored: { iosFaceIdLogin: true, biometricEnabled: false },
              enabled: true, login: false, payment: false },
            { tag: "payment, enabled false", stored: { iosFaceIdPayment: true },
              enabled: true, login: false, payment: false },
            { tag: "enabled true", stored: { iosFaceIdLogin: true, iosFaceIdPayment: true, biometricEnabled: true },
              enabled: true, login: true, payment: true },
        ]
    }

    function test_formerBiometricSwitch(data) {
        open(data.stored)
        const s = window.appSettings
        compare(s.biometricEnabled, data.enabled)
        compare(s.iosFaceIdLogin, data.login)
        compare(s.iosFaceIdPayment, data.payment)
    }

    function test_biometricReport_data() {
        return [
            { tag: "same state, 29 days", reported: "true", age: 29, sent: false },
            { tag: "same state, 31 days", reported: "true", age: 31, sent: true },
            { tag: "never reported", reported: "", age: 0, sent: true },
            { tag: "other state", reported: "false", age: 1, sent: true },
        ]
    }

    function test_biometricReport(data) {
        const then = 1700000000000
        open({ biometricEnabled: true, biometricReported: data.reported, biometricReportedMs: then })
        const now = then + data.age * day
        window.appSettings.now = () => now
        compare(realTarvel.callsOf("setUserProperties").length, 0)
        window.logined = true
        const calls = realTarvel.callsOf("setUserProperties")
        compare(calls.length, data.sent ? 1 : 0)
        if (data.sent) {
            compare(calls[0].args[0], { biometric_enabled: true })
            compare(window.appSettings.biometricReported, "true")
            compare(window.appSettings.biometricReportedMs, now)
        }
        // A change of the switch once restored is reported at once.
        window.appSettings.biometricEnabled = false
        compare(realTarvel.lastCall("setUserProperties").args[0], { biometric_enabled: false })
    }

    function test_languageAppliedOnceWhenTheClientControllerComes() {
        harness.setWindowMember("uiController", null)
        open({ lang: "fr" })
        verify(harness.elapse(1000))
        compare(realUi.callsOf("changeTranslation").length, 0)
        compare(realTarvel.callsOf("retranslate").length, 0)
        harness.setWindowMember("uiController", realUi)
        compare(realUi.callsOf("changeTranslation").length, 1)
        compare(realUi.lastCall("changeTranslation").args, ["fr"])
        compare(realTarvel.callsOf("retranslate").length, 1)
        const order = realTarvel.lastCall("retranslate").time >= realUi.lastCall("changeTranslation").time
        verify(order, "translation first, then the texts")
        harness.setWindowMember("uiController", null)
        harness.setWindowMember("uiController", realUi)
        compare(realUi.callsOf("changeTranslation").length, 1, "exactly once")
    }

    function test_languageWithAClientControllerFromTheStart() {
        open({ lang: "de" })
        compare(realUi.callsOf("changeTranslation").length, 1)
        compare(realUi.lastCall("changeTranslation").args, ["de"])
    }

    function test_noStoredLanguageNoSwitch() {
        harness.setWindowMember("uiController", null)
        open({})
        harness.setWindowMember("uiController", realUi)
        compare(realUi.callsOf("changeTranslation").length, 0)
        compare(realTarvel.callsOf("retranslate").length, 0)
    }

    function test_filterListsPushedEverySixHours() {
        open({})
        const timer = window.appSettings.filterRefresh
        compare(timer.interval, 21600000)
        verify(timer.running && timer.repeat)
        const before = realTarvel.callsOf("setFilterLists").length
        window.appSettings.filterRefreshIntervalMs = 40
        tryVerify(() => realTarvel.callsOf("setFilterLists").length >= before + 2, 5000)
    }

    function test_filterListsPushedWhenTheTunnelComesUp() {
        open({ "vpn/filterListBaseUrl": base, filterNsfw: true })
        const before = realTarvel.callsOf("setFilterLists").length
        realConnect.connectStatus = ConnectStatus.InProcess
        compare(realTarvel.callsOf("setFilterLists").length, before)
        realConnect.connectStatus = ConnectStatus.Connected
        compare(realTarvel.callsOf("setFilterLists").length, before + 1)
        compare(realTarvel.lastCall("setFilterLists").args[0], [base + "geosite-nsfw.srs"])
        realConnect.connectStatus = ConnectStatus.NotConnected
        compare(realTarvel.callsOf("setFilterLists").length, before + 1)
    }

    function test_settingsPersistAndTheResolverRowFollowsTheIndex() {
        open({})
        window.appSettings.adBlockEnabled = true
        window.appSettings.vpnDnsIndex = 3
        closeWindow()
        compare(String(harness.storedSetting("adBlockEnabled")), "true")
        compare(String(harness.storedSetting("vpnDnsIndex")), "3")
        open({ vpnDnsIndex: 1 })
        compare(window.appSettings.dnsProviderRow().name, "Cloudflare")
        window.appSettings.store.vpnDnsIndex = 0
        compare(window.appSettings.dnsProviderRow().name, "Automatic")
    }

    // --- Tracker token ------------------------------------------------------------

    function test_trackerTokenRestoredFromTheCredentialStore() {
        open({})
        compare(realKeyChain.callsOf("readKey").length, 1)
        compare(realKeyChain.lastCall("readKey").args, ["trackerToken"])
        realKeyChain.keyRestored("autoLoginHash", "not-the-token")
        compare(window.appSettings.trackerToken, "", "answers for other keys are ignored")
        realKeyChain.keyRestored("trackerToken", "tok-1")
        compare(window.appSettings.trackerToken, "tok-1")
        compare(realKeyChain.callsOf("writeKey").length, 0, "a restored value is not written back")
    }

    function test_trackerTokenEditsAreWrittenAndEmptyDeletes() {
        open({})
        window.appSettings.trackerToken = "typed-token"
        compare(realKeyChain.lastCall("writeKey").args, ["trackerToken", "typed-token"])
        realKeyChain.keyRestored("trackerToken", "late-answer")
        compare(window.appSettings.trackerToken, "typed-token", "an edit before the late answer stays")
        window.appSettings.trackerToken = ""
        compare(realKeyChain.lastCall("deleteKey").args, ["trackerToken"])
        closeWindow()
        verify(!harness.hasStoredSetting("trackerToken"))
        verify(harness.storedSettingsText().indexOf("typed-token") < 0, "the store never holds the token")
    }

    function test_formerTrackerTokenMovesToTheCredentialStore() {
        open({ trackerToken: "legacy-token" })
        compare(window.appSettings.trackerToken, "legacy-token")
        compare(realKeyChain.lastCall("writeKey").args, ["trackerToken", "legacy-token"])
        verify(harness.hasStoredSetting("trackerToken"), "kept until the credential store has it")
        realKeyChain.keyStored("trackerToken")
        verify(!harness.hasStoredSetting("trackerToken"))
        verify(harness.storedSettingsText().indexOf("legacy-token") < 0)
    }

    function test_credentialStoreErrorKeepsTheTokenInMemory() {
        open({ trackerToken: "legacy-token" })
        harness.captureMessages()
        realKeyChain.error("Write key failed: no secret service")
        harness.stopCapture()
        compare(window.appSettings.trackerToken, "legacy-token")
        verify(harness.hasStoredSetting("trackerToken"), "not removed without keyStored")
        window.appSettings.trackerToken = "typed-token"
        harness.captureMessages()
        realKeyChain.error("Write key failed: no secret service")
        const messages = harness.capturedMessages()
        harness.stopCapture()
        compare(messages.length, 1)
        verify(messages[0].indexOf("Write key failed") >= 0)
        verify(messages[0].indexOf("typed-token") < 0 && messages[0].indexOf("legacy-token") < 0)
        compare(window.appSettings.trackerToken, "typed-token")
        // A later write that succeeds takes the former copy away too.
        realKeyChain.keyStored("trackerToken")
        verify(!harness.hasStoredSetting("trackerToken"))
    }

    // --- Window ---------------------------------------------------------------------

    function test_linuxPlatformProperties() {
        open({})
        compare(window.platformOs, "linux")
        compare(window.title, "Mirelk VPN")
        compare(window.isDesktop, true)
        compare(window.ios_platform, false)
        compare(window.android_platform, false)
        compare(window.macos_platform, false)
        compare(window.hasBiometricBrand, false)
        compare(window.canScanQr, false)
        compare(window.biometricBrand, "Biometrics")
        compare(window.biometricText, "Use biometrics")
        compare(window.versionStr, "version 0.5.2.5 x86_64")
        compare(window.windowsCaptionHeight, 0)
        compare(window.contentTopInset, 0)
        compare(window.drawnCaptionHeight, 0)
        compare(window.keyboardHeight, 0)
        compare(window.general_font, Montserrat.dmsans)
        compare(window.flags, Qt.Window | Qt.MaximizeUsingFullscreenGeometryHint)
        compare(window.minimumWidth, 400)
        compare(window.minimumHeight, 540)
        compare(window.sellected_window, MenuSelector.Vpn)
        compare(window.onboarding_current_page, Onboarding.Vpn_Tab_To_Connect)
        compare(window.isOnboardingState, true)
        compare(window.vpn_client_mode, true)
        compare(window.color, Colors.background)
    }

    function test_windowsPlatformProperties() {
        harness.setWindowMember("platformOverride", "windows")
        open({})
        compare(window.windowsCaptionHeight, 32)
        compare(window.contentTopInset, 32, "the header is hidden")
        compare(window.biometricBrand, "Windows Hello")
        compare(window.biometricText, "Use Windows Hello")
        // The caption strip's window kit takes the system caption off.
        compare(window.flags, Qt.Window | Qt.FramelessWindowHint)
        compare(window.isDesktop, true)
    }

    // The clamp takes the screen nearest the window's centre and moves the
    // window into that screen's area: a window in the gap below a shorter
    // second screen lands on it, not on no screen.
    function test_clampIntoTheNearestScreen_data() {
        const a = { x: 0, y: 0, width: 1920, height: 1080 }
        const b = { x: 1920, y: 0, width: 1280, height: 720 }
        const left = { x: -1280, y: 0, width: 1280, height: 1024 }
        return [
            { tag: "on the first screen", areas: [a, b], rect: { x: 100, y: 100, width: 800, height: 600 },
              expected: { x: 100, y: 100, width: 800, height: 600 } },
            { tag: "in the gap below the second", areas: [a, b], rect: { x: 2000, y: 800, width: 600, height: 200 },
              expected: { x: 2000, y: 520, width: 600, height: 200 } },
            { tag: "beyond the right edge", areas: [a, b], rect: { x: 3000, y: 100, width: 600, height: 400 },
              expected: { x: 2600, y: 100, width: 600, height: 400 } },
            { tag: "too large for the second", areas: [a, b], rect: { x: 2000, y: 0, width: 2000, height: 900 },
              expected: { x: 1920, y: 0, width: 1280, height: 720 } },
            { tag: "left of a screen at negative x", areas: [left, a], rect: { x: -2000, y: 50, width: 800, height: 600 },
              expected: { x: -1280, y: 50, width: 800, height: 600 } },
        ]
    }

    function test_clampIntoTheNearestScreen(data) {
        open({})
        const area = window.nearestArea(data.rect, data.areas)
        compare(window.clampedInto(data.rect, area), data.expected)
        compare(window.nearestArea(data.rect, []), null)
    }

    function test_mobileLayoutBelow450() {
        open({})
        window.width = 449
        tryCompare(window, "isMobile", true)
        window.width = 450
        tryCompare(window, "isMobile", false)
    }

    // A layer few sessions open is made at its first showing; then it shows
    // and hides with its page, whichever of the two is told, and stays made.
    function test_aLayerMadeAtItsFirstShowingShowsAndHidesWithItsPage() {
        open({})
        const layer = child("logPageLayer")
        verify(layer !== null)
        compare(child("logPage"), null, "not made before it shows")
        layer.visible = true
        const page = child("logPage")
        verify(page !== null)
        compare(page.visible, true)
        page.visible = false
        compare(layer.visible, false, "the page's own close hides the layer")
        layer.visible = true
        compare(page.visible, true, "shown again from elsewhere")
        compare(child("logPage"), page, "made once")
        layer.visible = false
        compare(page.visible, false)
    }

    function test_showVideoTutorialFor_data() {
        return [
            { tag: "vpn", page: "vpn_page", clip: "qrc:/video/UI/Video/vpn.mp4" },
            { tag: "dfs", page: "dfs_page", clip: "qrc:/video/UI/Video/storage.mp4" },
            { tag: "wallet", page: "wallet_page", clip: "qrc:/video/UI/Video/wallet.mp4" },
            { tag: "mining", page: "mining_page", clip: "qrc:/video/UI/Video/mining.mp4" },
            { tag: "other page", page: "settings_page", clip: "" },
            { tag: "empty", page: "", clip: "" },
        ]
    }

    function test_showVideoTutorialFor(data) {
        open({})
        compare(child("videoTutorialBox"), null, "made when it first shows")
        compare(window.tutorialVisible, false)
        window.showVideoTutorialFor(data.page)
        const box = child("videoTutorialBox")
        compare(box ? box.videoSource : "", data.clip)
        compare(box !== null && box.visible, data.clip !== "")
        compare(window.tutorialVisible, data.clip !== "")
    }

    function test_pageContainerOnlyWithLoginAndUpdatePageHidden() {
        open({})
        const loader = child("pageContainerLoader")
        const login = child("loginPage")
        const updater = child("updater")
        compare(loader.active, false)
        compare(loader.item, null)
        login.visible = false
        compare(loader.active, true)
        compare(loader.item.objectName, "generalPages")
        updater.visible = true
        compare(loader.item, null, "destroyed while the update page shows")
        updater.visible = false
        verify(loader.item !== null)
        login.visible = true
        compare(loader.item, null, "destroyed at sign-out")
    }

    function test_nullControllersGiveNoWarning() {
        for (const name of ["tarvelController", "uiController", "connectController", "keyChain"])
            harness.setWindowMember(name, null)
        open({ lang: "fr", trackerToken: "legacy-token", adBlockEnabled: true })
        compare(window.biometricAvailable, false)
        window.logined = true
        window.appSettings.pushFilterLists()
        window.appSettings.pushDnsProvider()
        window.appSettings.trackerToken = "x"
        compare(window.appSettings.trackerToken, "x")
        verify(harness.hasStoredSetting("trackerToken"), "nowhere to move the former token to")
        window.close()
    }

    function test_closeEndsThroughTheRootController() {
        open({})
        window.showVideoTutorialFor("vpn_page")
        window.close()
        compare(window.tutorialVisible, false, "the first close only hides the tutorial")
        compare(realTarvel.callsOf("closeApp").length, 0)
        window.close()
        compare(realTarvel.callsOf("closeApp").length, 1)
    }

    function test_biometricAvailabilityFollowsTheController() {
        realTarvel.answerBiometricAvailable = true
        open({})
        compare(window.biometricAvailable, true)
        realTarvel.answerBiometricAvailable = false
        realTarvel.biometricAvailableChanged()
        compare(window.biometricAvailable, false)
    }

    function test_bannerShowsThePlainTextForThreeSeconds() {
        open({})
        const banner = child("notificationToolTip")
        compare(banner.showInterval, 3000)
        banner.showInterval = 100
        banner.showMessage("<b>copied</b>")
        compare(banner.visible, true)
        compare(banner.message, "<b>copied</b>")
        tryCompare(banner, "visible", false, 3000)
    }

    function test_bannerAtTheTopCentreOfTheWindow() {
        open({})
        const banner = child("notificationToolTip")
        banner.showMessage("Copied", Tooltip.CopiedAddress)
        compare(banner.visible, true)
        compare(banner.y, 0, "no drawn caption on this platform")
        compare(banner.x, Math.round((window.width - banner.width) / 2))
        verify(banner.width < window.width - 20)
        window.width = 440
        tryCompare(window, "isMobile", true)
        compare(banner.width, 440 - 32)
    }

    function test_quitDialogOfTheWindow() {
        open({})
        const dialog = harness.objectById(window, "quitVpnBox")
        verify(dialog !== null)
        compare(dialog.objectName, "quitVpnBox")
        compare(dialog.width, 430)
        window.width = 440
        tryCompare(dialog, "width", 408)
        compare(dialog.narrow, true)
    }

    function test_updatePageShowsItselfOverThePages() {
        realUi.answerCheckUpdate = "0.6.0"
        open({})
        const updater = child("updater")
        child("loginPage").visible = false
        tryCompare(updater, "visible", true, 5000)
        compare(updater.version, "0.6.0")
        compare(child("pageContainerLoader").item, null, "no page container under the update page")
        realUi.answerCheckUpdate = ""
    }

    function test_secretViews() {
        open({})
        const view = Qt.createQmlObject("import QtQuick; Item { visible: false }", window.contentItem)
        window.registerSecretView(view)
        compare(window.secretOnScreen, false)
        view.visible = true
        compare(window.secretOnScreen, true)
        view.destroy()
        tryCompare(window, "secretOnScreen", false)
    }

    function test_qrFullscreenRunsItsCallbackOnceClosed() {
        open({})
        let called = 0
        window.showQrFullscreen("qrc:/images/UI/Images/tarvel_logo.png", "addr", "1", () => ++called)
        compare(called, 0, "not while the code is up")
        compare(window.qrFullscreenOpen, true)
        harness.objectById(window, "qrFullscreenLoader").item.close()
        compare(called, 1)
    }
}
