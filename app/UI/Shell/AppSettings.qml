import QtQuick
// Qualified: the settings page of App is also called Settings.
import Qt.labs.settings as Labs
import Mirelk 1.0
import App 254.0

// The interface settings: every key below persists at the top level of
// the store; the tracker token lives in the credential store only.
QtObject {
    id: appSettings

    // The window's resolver rows and filter rule sets, the sign-in state
    // (the biometric report waits for it) and the platform.
    required property var dnsProviders
    required property var filterCatalog
    required property bool logined
    required property bool androidPlatform

    property alias isDarkTheme: store.isDarkTheme
    property alias hideMining: store.hideMining
    property alias softwareRendering: store.softwareRendering
    property alias depositSelectedWalletIndex: store.depositSelectedWalletIndex
    property alias vpnModeIndex: store.vpnModeIndex
    property alias autologinProfileId: store.autologinProfileId
    property alias mobileWelcomeSeen: store.mobileWelcomeSeen
    property alias adBlockEnabled: store.adBlockEnabled
    property alias adsEnhanced: store.adsEnhanced
    property alias filterNsfw: store.filterNsfw
    property alias nsfwEnhanced: store.nsfwEnhanced
    property alias filterGambling: store.filterGambling
    property alias gamblingEnhanced: store.gamblingEnhanced
    property alias filterMalware: store.filterMalware
    property alias malwareEnhanced: store.malwareEnhanced
    property alias vpnExcludedApps: store.vpnExcludedApps
    property alias vpnAllowedDomains: store.vpnAllowedDomains
    property alias vpnDnsIndex: store.vpnDnsIndex
    property alias vpnDnsCustom: store.vpnDnsCustom
    property alias onboard_finished: store.onboard_finished
    property alias onboard_vpn_finished: store.onboard_vpn_finished
    property alias onboard_dfs_finished: store.onboard_dfs_finished
    property alias onboard_wallet_finished: store.onboard_wallet_finished
    property alias showMessageSwitchToLightMode: store.showMessageSwitchToLightMode
    property alias iosFaceIdLogin: store.iosFaceIdLogin
    property alias iosFaceIdPayment: store.iosFaceIdPayment
    property alias biometricEnabled: store.biometricEnabled
    property alias selectedWallet: store.selectedWallet
    property alias showWalletState: store.showWalletState
    property alias autologin: store.autologin
    property alias showMiningReward: store.showMiningReward
    property alias useProxy: store.useProxy
    property alias batteryPromptDeclined: store.batteryPromptDeclined
    property alias bugReportEnabled: store.bugReportEnabled
    property alias biometricReported: store.biometricReported
    property alias biometricReportedMs: store.biometricReportedMs
    property alias lang: store.lang

    // In memory only; filled from and written to the credential store.
    property string trackerToken: ""

    // Intervals and the clock, as properties so that tests can shorten
    // or step them.
    property int filterRefreshIntervalMs: 21600000
    property real biometricReportMaxAgeMs: 2592000000
    property var now: () => Date.now()

    readonly property string trackerTokenKey: "trackerToken"

    property Labs.Settings store: Labs.Settings {
        id: store
        property bool isDarkTheme: true
        property bool hideMining: true
        property bool softwareRendering: false
        property int depositSelectedWalletIndex: -1
        property int vpnModeIndex: 0
        property string autologinProfileId: ""
        property bool mobileWelcomeSeen: false
        property bool adBlockEnabled: false
        property bool adsEnhanced: false
        property bool filterNsfw: false
        property bool nsfwEnhanced: false
        property bool filterGambling: false
        property bool gamblingEnhanced: false
        property bool filterMalware: false
        property bool malwareEnhanced: false
        property string vpnExcludedApps: "[]"
        property string vpnAllowedDomains: "[]"
        property int vpnDnsIndex: 0
        property string vpnDnsCustom: ""
        property bool onboard_finished: false
        property bool onboard_vpn_finished: false
        property bool onboard_dfs_finished: false
        property bool onboard_wallet_finished: false
        property bool showMessageSwitchToLightMode: true
        property bool iosFaceIdLogin: false
        property bool iosFaceIdPayment: false
        property bool biometricEnabled: false
        property string selectedWallet: ""
        property int showWalletState: 0
        property bool autologin: false
        property bool showMiningReward: false
        property bool useProxy: true
        property bool batteryPromptDeclined: false
        property bool bugReportEnabled: false
        property string biometricReported: ""
        property real biometricReportedMs: 0
        property string lang: ""
    }

    // A JSON array of strings as a list; anything else as an empty list.
    function stringList(text) {
        let parsed
        try {
            parsed = JSON.parse(text)
        } catch (e) {
            return []
        }
        if (!Array.isArray(parsed) || !parsed.every(entry => typeof entry === "string"))
            return []
        return parsed
    }

    function allowedDomainsList() { return stringList(vpnAllowedDomains) }
    function excludedAppsList() { return stringList(vpnExcludedApps) }

    function pushAllowedDomains() {
        if (tarvelController)
            tarvelController.setAllowedDomains(allowedDomainsList())
    }

    function pushExcludedApps() {
        if (tarvelController)
            tarvelController.setExcludedApps(excludedAppsList())
    }

    // The row at vpnDnsIndex; row 0 for an index that names no row.
    function dnsProviderRow() {
        const rows = dnsProviders
        const index = vpnDnsIndex
        return Number.isInteger(index) && index >= 0 && index < rows.length ? rows[index] : rows[0]
    }

    function pushDnsProvider() {
        const row = dnsProviderRow()
        const doh = row.custom ? vpnDnsCustom : row.doh
        const plain = row.custom ? vpnDnsCustom : row.plain
        if (tarvelController)
            tarvelController.setDnsProvider(doh, plain)
    }

    function filterListUrls() {
        const catalog = filterCatalog
        const categories = [
            { lists: catalog.ads, on: adBlockEnabled, enhanced: adsEnhanced },
            { lists: catalog.nsfw, on: filterNsfw, enhanced: nsfwEnhanced },
            { lists: catalog.gambling, on: filterGambling, enhanced: gamblingEnhanced },
            { lists: catalog.malware, on: filterMalware, enhanced: malwareEnhanced }
        ]
        let urls = []
        for (const category of categories)
            if (category.on)
                urls = urls.concat(category.enhanced ? category.lists.enhanced : category.lists.light)
        return urls
    }

    function pushFilterLists() {
        if (tarvelController)
            tarvelController.setFilterLists(filterListUrls())
    }

    function reportBiometricState() {
        if (!logined)
            return
        const state = biometricEnabled ? "true" : "false"
        const changed = biometricReported !== state
        const stale = now() - biometricReportedMs > biometricReportMaxAgeMs
        if (!changed && !stale)
            return
        if (tarvelController)
            tarvelController.setUserProperties({ biometric_enabled: biometricEnabled })
        biometricReported = state
        biometricReportedMs = now()
    }

    // Held back until the stored values are in (the completion handler).
    property bool _biometricReportReady: false
    onBiometricEnabledChanged: if (_biometricReportReady) reportBiometricState()
    onLoginedChanged: if (logined) reportBiometricState()

    // The stored language, applied once the client controller exists.
    property bool _languagePending: false
    property var _clientController: typeof uiController !== "undefined" ? uiController : null
    on_ClientControllerChanged: applyStoredLanguage()

    function applyStoredLanguage() {
        if (!_languagePending || !_clientController)
            return
        _languagePending = false
        _clientController.changeTranslation(lang)
        if (tarvelController)
            tarvelController.retranslate()
    }

    // The tracker token: the credential store's answer fills it unless the
    // user has typed one meanwhile; each edit is written there.
    property bool _tokenFromStore: false
    property bool _tokenEdited: false
    property bool _legacyTokenPending: false
    property var _keyChain: typeof keyChain !== "undefined" ? keyChain : null

    onTrackerTokenChanged: {
        if (_tokenFromStore)
            return
        _tokenEdited = true
        if (!_keyChain)
            return
        if (trackerToken === "")
            _keyChain.deleteKey(trackerTokenKey)
        else
            _keyChain.writeKey(trackerTokenKey, trackerToken)
    }

    function dropLegacyToken(key) {
        if (key !== trackerTokenKey || !_legacyTokenPending)
            return
        _legacyTokenPending = false
        SettingsKeys.remove(trackerTokenKey)
    }

    function restoreTrackerToken() {
        const legacy = SettingsKeys.value(trackerTokenKey, "")
        if (typeof legacy === "string" && legacy !== "") {
            _tokenFromStore = true
            trackerToken = legacy
            _tokenFromStore = false
            if (_keyChain) {
                _legacyTokenPending = true
                _keyChain.writeKey(trackerTokenKey, legacy)
            }
            return
        }
        if (_keyChain)
            _keyChain.readKey(trackerTokenKey)
    }

    property Connections _keyChainAnswers: Connections {
        target: appSettings._keyChain
        ignoreUnknownSignals: true
        function onKeyRestored(key, value) {
            if (key !== appSettings.trackerTokenKey || appSettings._tokenEdited)
                return
            appSettings._tokenFromStore = true
            appSettings.trackerToken = value
            appSettings._tokenFromStore = false
        }
        // Once the credential store holds the token (or its removal), a
        // former plain copy in the settings store goes.
        function onKeyStored(key) { appSettings.dropLegacyToken(key) }
        function onKeyDeleted(key) { appSettings.dropLegacyToken(key) }
        // The error texts carry the key and the store's reason, never a value.
        function onError(errorText) { console.log("[Settings] Credential store: " + errorText) }
    }

    property Timer filterRefresh: Timer {
        interval: appSettings.filterRefreshIntervalMs
        repeat: true
        running: true
        onTriggered: appSettings.pushFilterLists()
    }

    property Connections _tunnel: Connections {
        target: typeof connectController !== "undefined" ? connectController : null
        ignoreUnknownSignals: true
        function onConnectStatusChanged() {
            if (connectController.connectStatus === ConnectStatus.Connected)
                appSettings.pushFilterLists()
        }
    }

    Component.onCompleted: {
        if (onboard_finished) {
            onboard_vpn_finished = true
            onboard_wallet_finished = true
            onboard_dfs_finished = true
        }
        if ((iosFaceIdLogin || iosFaceIdPayment) && !biometricEnabled) {
            biometricEnabled = true
            iosFaceIdLogin = false
            iosFaceIdPayment = false
        }
        _biometricReportReady = true
        reportBiometricState()
        Colors.isDarkTheme = isDarkTheme
        pushFilterLists()
        pushAllowedDomains()
        pushDnsProvider()
        if (androidPlatform)
            pushExcludedApps()
        restoreTrackerToken()
        if (lang !== "") {
            _languagePending = true
            applyStoredLanguage()
        }
    }
}
