import QtQml

// uiController: the client controller's request for VPN offers, recorded
// when QML emits it, the language switch, and the recovery words and HEX
// seed the export dialog reads (`phrase`, `hex`). The updater's check
// answers by updateChecked, on the next turn of the event loop as the real
// one does later, from `checkUpdateAnswers` in turn, then `answerCheckUpdate`;
// while `holdCheckUpdate` is set the answer waits until it is cleared.
// downloadUpdate answers `answerDownloadUpdate`. A test emits the upload
// result and the download's signals. The chain mode is `blockchainLight`,
// which isBlockchainLight answers and setBlockchainLight writes; the two
// forced switches are recorded only (the real ones take effect at the
// node's next start).
//
// The session: `answerHasNode` false makes it the placeholder of the time
// before the node's set-up. A sign-in (logIn, autoLogIn, logInTo) answers on
// a later turn of the event loop, as the real one does from the node's
// thread: `answerSignIn` -1 with authEnded(true, 3), else with that
// loginError code; `answerSignInWithinCall` answers before the call returns
// (the real one does so without a node). multipleProfiles answers
// `answerProfiles`; a test emits prepare and logout.
RecordingMock {
    property bool networkStatus: false
    readonly property bool hasNode: answerHasNode
    property bool answerHasNode: true
    property string authHash: ""
    property bool answerProfileEmpty: true
    property bool answerNewProfile: false
    property int answerSignIn: -1
    property bool answerSignInWithinCall: false
    property var answerProfiles: []
    property string answerLanguage: "en"

    signal prepare()
    signal authEnded(bool status, int type)
    signal loginError(int error)
    signal logout()

    // How every sign-in answers (a knob, not a member of the class).
    readonly property var answerSignInRoad: () => {
        const answer = () => answerSignIn < 0 ? authEnded(true, 3) : loginError(answerSignIn)
        if (answerSignInWithinCall)
            answer()
        else
            Qt.callLater(answer)
    }
    function logIn() { record("logIn", arguments); answerSignInRoad() }
    function autoLogIn() { record("autoLogIn", arguments); answerSignInRoad() }
    function logInTo(actorId: string) { record("logInTo", arguments); answerSignInRoad() }
    function multipleProfiles() { record("multipleProfiles", arguments); return answerProfiles }
    // Not recorded: bindings ask them.
    function isProfileEmpty() { return answerProfileEmpty }
    function resolvedLanguage() { return answerLanguage }
    function isNewProfile() { record("isNewProfile", arguments); return answerNewProfile }
    function loadUserName(actorId: string) { record("loadUserName", arguments); return answerUserName }

    // The user-name register and the credentials: answers a test sets.
    property bool usernameActive: true
    property string answerUserName: ""
    property bool answerAddUsername: true
    property bool answerExistsUsername: false
    property bool answerRemoveUsername: true
    property bool answerVerifyPassword: true
    property bool answerChangeCredentials: true
    property bool answerDeleteProfile: true
    function addUsername(username: string) { record("addUsername", arguments); return answerAddUsername }
    function existsUsername(username: string) { record("existsUsername", arguments); return answerExistsUsername }
    function removeUsername() { record("removeUsername", arguments); return answerRemoveUsername }
    function verifyPassword(login: string, password: string) {
        record("verifyPassword", arguments)
        return answerVerifyPassword
    }
    function changeCredentials(currentLogin: string, currentPassword: string, newLogin: string, newPassword: string) {
        record("changeCredentials", arguments)
        return answerChangeCredentials
    }
    function deleteCurrentProfile() { record("deleteCurrentProfile", arguments); return answerDeleteProfile }
    function logOut() { record("logOut", arguments) }

    property bool miningActive: false
    property bool blockchainLight: false

    property var checkUpdateAnswers: []
    property string answerCheckUpdate: ""
    property bool answerDownloadUpdate: true
    property bool holdCheckUpdate: false
    property var heldCheckUpdate: []

    signal sendVpnsRequest()
    onSendVpnsRequest: record("sendVpnsRequest", [])
    signal resultAddFile(string result, string fileName)
    signal updateChecked(string version)
    signal updaterDownloadProgress(real bytesReceived, real bytesTotal)
    signal updaterDownloadFinished(bool success)

    // What getPhrase and importedHex answer (not members of the real class).
    readonly property var testMembers: ["phrase", "hex", "holdCheckUpdate", "heldCheckUpdate", "blockchainLight"]
    property var phrase: []
    property string hex: ""

    function changeTranslation(language: string) { record("changeTranslation", arguments) }
    function checkUpdate() {
        record("checkUpdate", arguments)
        let answer = answerCheckUpdate
        if (checkUpdateAnswers.length > 0) {
            answer = checkUpdateAnswers[0]
            checkUpdateAnswers = checkUpdateAnswers.slice(1)
        }
        if (holdCheckUpdate)
            heldCheckUpdate = heldCheckUpdate.concat([answer])
        else
            Qt.callLater(updateChecked, answer)
    }
    onHoldCheckUpdateChanged: {
        if (holdCheckUpdate)
            return
        const held = heldCheckUpdate
        heldCheckUpdate = []
        for (const answer of held)
            updateChecked(answer)
    }
    function downloadUpdate() {
        record("downloadUpdate", arguments)
        return answerDownloadUpdate
    }
    function installUpdate() { record("installUpdate", arguments) }
    // Not recorded: bindings ask it, and a record would make them depend on
    // the list they write.
    function isBlockchainLight() { return blockchainLight }
    function setBlockchainLight(isLight: bool) {
        record("setBlockchainLight", arguments)
        blockchainLight = isLight
    }
    function forceFullDagMode() { record("forceFullDagMode", arguments) }
    function forceLightDagMode() { record("forceLightDagMode", arguments) }
    // Open peer connections; the storage page waits for one before it adds.
    property int networkSockets: 0
    // A file: URL names its file decoded, as the real one does.
    function fileName(file: string) {
        record("fileName", arguments)
        const last = file.split("/").pop()
        if (!file.startsWith("file:"))
            return last
        try {
            return decodeURIComponent(last)
        } catch (e) {
            return last
        }
    }
    // The uploads asked; a test answers them with resultAddFile.
    function addFiles(files, service_folder: int, folder_id: string) { record("addFiles", arguments) }
    // The peer list: networkConnections answers `answerConnections`;
    // networkConnectionRemove only records, as the real one only queues the
    // removal to the node's thread (a test drops the row and emits
    // networkSocketsChanged as the node does later).
    property var answerConnections: []
    function networkConnections() { record("networkConnections", arguments); return answerConnections }
    function networkConnectionRemove(identifier: string) { record("networkConnectionRemove", arguments) }
    function setNeedWipe(needWipe: bool) { record("setNeedWipe", arguments) }
    // The attribution read-outs answer what a test sets.
    property string answerAdvertisingId: ""
    property string answerAppsFlyerId: ""
    property string answerConversionData: ""
    property string answerAioReportStatus: ""
    function advertisingId() { record("advertisingId", arguments); return answerAdvertisingId }
    function appsFlyerId() { record("appsFlyerId", arguments); return answerAppsFlyerId }
    function appsFlyerConversionData() { record("appsFlyerConversionData", arguments); return answerConversionData }
    function aioReportStatus() { record("aioReportStatus", arguments); return answerAioReportStatus }
    function getPhrase() { record("getPhrase", arguments); return phrase }
    // The profile import's calls answer within the call, as the real ones do.
    property bool answerValidatePhrase: true
    property bool answerImportPhrase: true
    property bool answerImportHex: true
    function validatePhrase(phrase: string) { record("validatePhrase", arguments); return answerValidatePhrase }
    function importPhrase(login: string, password: string, phrase: string) {
        record("importPhrase", arguments)
        return answerImportPhrase
    }
    function importHex(login: string, password: string, hex: string) {
        record("importHex", arguments)
        return answerImportHex
    }
    function importedHex(unused: string) { record("importedHex", arguments); return hex }
}
