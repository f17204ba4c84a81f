import QtQml

// connectController: the VPN page's controller. Its properties are plain
// values a test sets; its operations are recorded and answer what the test
// put in the `answer…` properties. countryModel is a VariantModel the harness
// hands in (roles nameCountry, count, type).
RecordingMock {
    property int connectStatus: 0
    property string selectedCountry: ""
    property string currentCountry: ""
    property bool localModeActive: false
    property string localModeLabel: qsTr("Ad blocking active")
    property string currentConnectedIpAddress: ""
    property string currentProxyIpAddress: ""
    property string sessionUptime: ""
    property string sessionDownload: ""
    property string sessionUpload: ""
    property bool trafficHeld: false
    property var countryModel: null
    property bool answerStopVpnConnection: true

    signal exitIpShown(string ip)
    signal exitIpHidden()
    signal devCountryResolved(string ip, string country)
    signal vpnError(string message)
    signal errorConnectToVpn()
    signal sessionStatsChanged()
    signal closeApp()

    // As the controller does: the pick is kept, and becomes the exit only
    // while not connected.
    function selectConnectCountry(country: string) {
        record("selectConnectCountry", arguments)
        selectedCountry = country
        if (connectStatus === 0)
            currentCountry = country
    }
    function setUseProxy(useProxy: bool) { record("setUseProxy", arguments) }
    function connectToVpnServer() { record("connectToVpnServer", arguments) }
    function stopVpnConnection() {
        record("stopVpnConnection", arguments)
        return answerStopVpnConnection
    }
    function disconnectVpnServer() { record("disconnectVpnServer", arguments) }
    function connectLocalMode() { record("connectLocalMode", arguments) }
    function resolveCountryForDev(ip: string) { record("resolveCountryForDev", arguments) }
    function getCountryByIndex(index: int) {
        record("getCountryByIndex", arguments)
        const row = countryModel ? countryModel.get(index) : {}
        return row.nameCountry || ""
    }
    function getCountByIndex(index: int) {
        record("getCountByIndex", arguments)
        const row = countryModel ? countryModel.get(index) : {}
        return row.count || 0
    }
}
