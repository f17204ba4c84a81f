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
RecordingMock {
    property bool networkStatus: false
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
    function getPhrase() { record("getPhrase", arguments); return phrase }
    function importedHex(unused: string) { record("importedHex", arguments); return hex }
}
