import QtQml

// etUtils: the release flag and the vibration call (no vibration here).
RecordingMock {
    property bool isRelease: true

    function setIsRelease(value: bool) {
        record("setIsRelease", arguments)
        isRelease = value
    }
    function vibrate(milliseconds) {
        record("vibrate", [milliseconds === undefined ? 400 : milliseconds])
        return false
    }
}
