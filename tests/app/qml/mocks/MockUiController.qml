import QtQml

// uiController: the client controller's request for VPN offers, recorded
// when QML emits it, the language switch, and the recovery words and HEX
// seed the export dialog reads (`phrase`, `hex`).
RecordingMock {
    signal sendVpnsRequest()
    onSendVpnsRequest: record("sendVpnsRequest", [])

    property var phrase: []
    property string hex: ""

    function changeTranslation(language) { record("changeTranslation", arguments) }
    function getPhrase() { record("getPhrase", arguments); return phrase }
    function importedHex(unused) { record("importedHex", arguments); return hex }
}
