import QtQml

// uiController: the client controller's request for VPN offers, recorded
// when QML emits it, the language switch, and the recovery words and HEX
// seed the export dialog reads (`phrase`, `hex`). The updater's calls answer
// from `checkUpdateAnswers` in turn, then `answerCheckUpdate`, and
// `answerDownloadUpdate`; `duringCheckUpdate`, when set, runs inside the
// check (as the real one waits for the service there). A test emits the
// upload result and the download's signals.
RecordingMock {
    property var checkUpdateAnswers: []
    property string answerCheckUpdate: ""
    property bool answerDownloadUpdate: true
    property var duringCheckUpdate: null

    signal sendVpnsRequest()
    onSendVpnsRequest: record("sendVpnsRequest", [])
    signal resultAddFile(string result, string fileName)
    signal updaterDownloadProgress(real bytesReceived, real bytesTotal)
    signal updaterDownloadFinished(bool success)

    // What getPhrase and importedHex answer (not members of the real class).
    readonly property var testMembers: ["phrase", "hex"]
    property var phrase: []
    property string hex: ""

    function changeTranslation(language: string) { record("changeTranslation", arguments) }
    function checkUpdate() {
        record("checkUpdate", arguments)
        if (typeof duringCheckUpdate === "function")
            duringCheckUpdate()
        if (checkUpdateAnswers.length > 0) {
            const answer = checkUpdateAnswers[0]
            checkUpdateAnswers = checkUpdateAnswers.slice(1)
            return answer
        }
        return answerCheckUpdate
    }
    function downloadUpdate() {
        record("downloadUpdate", arguments)
        return answerDownloadUpdate
    }
    function installUpdate() { record("installUpdate", arguments) }
    function getPhrase() { record("getPhrase", arguments); return phrase }
    function importedHex(unused: string) { record("importedHex", arguments); return hex }
}
