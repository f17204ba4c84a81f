import QtQml

// appSettings: the main window's settings keys with their defaults; the
// pushes are recorded, and the list readers read the stored texts as the
// window's do.
RecordingMock {
    property bool isDarkTheme: true
    property string lang: ""
    property bool useProxy: true
    property bool onboard_vpn_finished: false
    property bool onboard_dfs_finished: false
    property bool onboard_wallet_finished: false
    property bool onboard_finished: false
    property bool adBlockEnabled: false
    property bool filterNsfw: false
    property bool filterGambling: false
    property bool filterMalware: false
    property bool adsEnhanced: false
    property bool nsfwEnhanced: false
    property bool gamblingEnhanced: false
    property bool malwareEnhanced: false
    property int vpnModeIndex: 0
    property bool autologin: false
    property bool biometricEnabled: false
    property string autologinProfileId: ""
    property bool mobileWelcomeSeen: false
    property bool bugReportEnabled: false
    property string trackerToken: ""
    property bool showMessageSwitchToLightMode: true
    property string vpnAllowedDomains: "[]"
    property string vpnExcludedApps: "[]"
    property int vpnDnsIndex: 0
    property string vpnDnsCustom: ""

    function pushFilterLists() { record("pushFilterLists", arguments) }
    function pushDnsProvider() { record("pushDnsProvider", arguments) }
    function pushAllowedDomains() { record("pushAllowedDomains", arguments) }
    function pushExcludedApps() { record("pushExcludedApps", arguments) }
    function stringList(text) {
        try {
            const parsed = JSON.parse(text)
            return Array.isArray(parsed) && parsed.every(entry => typeof entry === "string") ? parsed : []
        } catch (e) {
            return []
        }
    }
    function allowedDomainsList() { return stringList(vpnAllowedDomains) }
    function excludedAppsList() { return stringList(vpnExcludedApps) }
}
