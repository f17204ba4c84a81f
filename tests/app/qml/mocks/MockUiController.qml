import QtQml

// uiController: the client controller's request for VPN offers, recorded
// when QML emits it.
RecordingMock {
    signal sendVpnsRequest()
    onSendVpnsRequest: record("sendVpnsRequest", [])
}
