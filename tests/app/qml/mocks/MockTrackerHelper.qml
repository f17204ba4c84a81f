import QtQml

// trackerHelper: the bug tracker's client. Calls are recorded; a test
// answers a sendBug with the success or error signal, as the tracker would
// later.
RecordingMock {
    property bool clipboardHasToken: false
    // Constants of the class: a test steers `configured` by its knob.
    property bool answerConfigured: true
    readonly property bool configured: answerConfigured
    readonly property string tokenPrefix: "trk_"
    readonly property string profileUrl: "https://tracker.test/profile"

    signal success(int issueId)
    signal error(string message)
    signal clipboardChanged()

    function refreshClipboard() { record("refreshClipboard", arguments) }
    function cleanupOldScreenshots(tempDir: string) { record("cleanupOldScreenshots", arguments) }
    function sendBug(token: string, title: string, description: string, screenshotPaths, appVersion: string) {
        record("sendBug", arguments)
    }
}
