import QtQml

// tarvelController: the calls QML makes of the root controller, recorded;
// isBiometricAvailable answers `answerBiometricAvailable`; isConverted takes
// its answers from `convertedAnswers` in turn, then answers `answerConverted`;
// isBatteryOptimized answers `answerBatteryOptimized`; sendTx as below. The disk check
// (availableFullModeInit) puts `answerAvailableGB` into availableGB, as the
// real one writes the free space it measured; a test emits the wallet's
// and the chain's signals.
RecordingMock {
    property string availableGB: ""
    // The current profile's main actor, which the storage page lists.
    property string mainActor: ""
    readonly property real fullDagModeMinSize: 15.5
    property string answerAvailableGB: "20.00"

    property bool answerBiometricAvailable: false
    property var convertedAnswers: []
    property bool answerConverted: true
    property bool answerBatteryOptimized: false

    signal closeRequested()
    signal biometricAvailableChanged()
    signal exportImportKeystore(string message)
    signal errorNameTokenExist(string name)
    signal errorSymbolTokenExist(string symbol)
    signal addedToken()
    signal wipeData(int type, string title, string message)
    signal walletCreated()
    signal createTxError(string error)
    signal failedTxCreate(string error)
    signal dagTxApproved(string hash)
    signal dagTxNotApproved(string hash)
    signal dagControlStarted()
    signal dagControlEnded()
    signal dagSearchControlStarted()
    signal dagSearchControlEnded()
    signal actorsStarted()
    signal actorsEnded()
    signal actorsProgress(int progress, int all)
    signal biometricAuth(bool result)
    signal registrationProfileCreated(string actorId)
    signal showMessageErrorBox(string title, string message)
    signal updateHash(string hash)
    signal convertionStarted()
    signal fileRemoved()
    signal dnsCheckResult(string address, bool reachable)
    signal installedAppsReady(var apps)

    function verifyWithBiometric(reason: string) { record("verifyWithBiometric", arguments) }
    // Records the request only: a test emits walletCreated as the real one
    // does once the wallet's row is in walletModel.
    function addNewWallet(nameWallet: string) { record("addNewWallet", arguments) }
    // Records the request only: the node answers refusals alone, which a
    // test emits (errorNameTokenExist).
    function createToken(tokenCount: string, tokenName: string, symbol: string, relAddress: string, color: string) {
        record("createToken", arguments)
    }
    // As the real one: fileRemoved within the call when the store removed
    // the file (`answerRemoveFile`).
    property bool answerRemoveFile: true
    function removeFile(actor: string, fileName: string) {
        record("removeFile", arguments)
        if (answerRemoveFile)
            fileRemoved()
    }
    // sendTx answers `answerSendTx` (the hash, "" for a refusal); with
    // `answerSendTxError` set, it first emits `answerSendTxSignal` with it,
    // as the real one does inside the call.
    property string answerSendTx: ""
    property string answerSendTxError: ""
    property string answerSendTxSignal: "failedTxCreate"
    function sendTx(walletFrom: string, walletTo: string, coinName: string, amount: string) {
        record("sendTx", arguments)
        if (answerSendTxError !== "") {
            if (answerSendTxSignal === "createTxError")
                createTxError(answerSendTxError)
            else
                failedTxCreate(answerSendTxError)
        }
        return answerSendTx
    }
    property string answerExportedData: ""
    function exportProfile(path: string, fileName: string) { record("exportProfile", arguments) }
    function exportedData() { record("exportedData", arguments); return answerExportedData }
    function fillMainActorData() { record("fillMainActorData", arguments) }
    function importProfile(pathToFile: string, login: string, password: string) { record("importProfile", arguments) }
    function importProfileForIos(fileContent: string, login: string, password: string) {
        record("importProfileForIos", arguments)
    }
    // As the real one: the sign-in follows one turn later.
    function sighUp(ip: string, login: string, password: string, confirmPassword: string) {
        record("sighUp", arguments)
        Qt.callLater(() => uiController.authEnded(true, 3))
    }

    function availableFullModeInit() {
        record("availableFullModeInit", arguments)
        availableGB = answerAvailableGB
    }

    // The rule-set lists as filterListDetails describes them
    // (`answerFilterDetails`), and the status the summary reads; a test
    // emits filterStatusChanged; the folder is fixed, as the class's is.
    // forceRefreshFilterLists only records.
    property var answerFilterDetails: []
    property string filterBuildState: ""
    property string filterFileSize: ""
    property string filterUpdatedAt: ""
    readonly property string filterListsPath: "/home/user/.local/share/Mirelk/filters"
    signal filterStatusChanged()
    function filterListDetails() { record("filterListDetails", arguments); return answerFilterDetails }
    function forceRefreshFilterLists() { record("forceRefreshFilterLists", arguments) }

    function logEvent(name: string, params) { record("logEvent", arguments) }
    function logEvent2(first: string, second: string, params) { record("logEvent2", arguments) }
    function setFilterLists(urls) { record("setFilterLists", arguments) }
    function setDnsProvider(doh: string, plain: string) { record("setDnsProvider", arguments) }
    function setAllowedDomains(domains) { record("setAllowedDomains", arguments) }
    function setExcludedApps(packages) { record("setExcludedApps", arguments) }
    // The answers come when a test emits them, as the real ones come later.
    function checkDnsServer(address: string) { record("checkDnsServer", arguments) }
    function requestInstalledApps() { record("requestInstalledApps", arguments) }
    // The allowed-domain list's rule, as the real one keeps entries; a
    // query that bindings ask, so not recorded.
    function isAllowedDomain(text: string) {
        const domain = String(text).trim().toLowerCase()
        return domain.length <= 253 && domain.indexOf(".") >= 0
            && /^[a-z0-9]([a-z0-9.-]*[a-z0-9])?$/.test(domain)
    }
    function setUserProperties(props) { record("setUserProperties", arguments) }
    function retranslate() { record("retranslate", arguments) }
    // The log files a test gives, as the real one lists them.
    property var answerLogFiles: []
    function logFiles() {
        record("logFiles", arguments)
        return answerLogFiles
    }
    function shareLogs(fileName: string) { record("shareLogs", arguments) }
    function closeApp() { record("closeApp", arguments) }
    // The folder picker's outcome: `answerDataFolder` (empty: cancelled).
    property string answerDataFolder: ""
    function changeDataFolder() { record("changeDataFolder", arguments); return answerDataFolder }
    function appActivated() { record("appActivated", arguments) }
    function requestBatteryExemption() { record("requestBatteryExemption", arguments) }
    function isBatteryOptimized() {
        record("isBatteryOptimized", arguments)
        return answerBatteryOptimized
    }
    function isConverted() {
        record("isConverted", arguments)
        if (convertedAnswers.length > 0) {
            const answer = convertedAnswers[0]
            convertedAnswers = convertedAnswers.slice(1)
            return answer
        }
        return answerConverted
    }
    function isBiometricAvailable() {
        record("isBiometricAvailable", arguments)
        return answerBiometricAvailable
    }
}
