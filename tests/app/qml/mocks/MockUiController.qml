import QtQml

// uiController: the client controller's request for VPN offers, recorded
// when QML emits it, and the language switch.
RecordingMock {
    signal sendVpnsRequest()
    onSendVpnsRequest: record("sendVpnsRequest", [])

    function changeTranslation(language) { record("changeTranslation", arguments) }
}
