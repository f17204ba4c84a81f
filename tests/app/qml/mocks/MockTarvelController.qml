import QtQml

// tarvelController: the calls QML makes of the root controller, recorded;
// isBiometricAvailable answers `answerBiometricAvailable`.
RecordingMock {
    property bool answerBiometricAvailable: false

    signal closeRequested()
    signal biometricAvailableChanged()

    function logEvent(name, params) { record("logEvent", arguments) }
    function logEvent2(first, second, params) { record("logEvent2", arguments) }
    function setFilterLists(urls) { record("setFilterLists", arguments) }
    function setDnsProvider(doh, plain) { record("setDnsProvider", arguments) }
    function setAllowedDomains(domains) { record("setAllowedDomains", arguments) }
    function setExcludedApps(packages) { record("setExcludedApps", arguments) }
    function setUserProperties(props) { record("setUserProperties", arguments) }
    function retranslate() { record("retranslate", arguments) }
    function closeApp() { record("closeApp", arguments) }
    function appActivated() { record("appActivated", arguments) }
    function isBiometricAvailable() {
        record("isBiometricAvailable", arguments)
        return answerBiometricAvailable
    }
}
