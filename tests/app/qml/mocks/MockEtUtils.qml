import QtQml

// etUtils: the release flag, the vibration call (no vibration here) and the
// first node: serverIp answers `answerServerIp`, setServerIp records and
// answers `answerSetServerIp`, isValidNode takes dotted IPv4 addresses. The
// sensitive copies are recorded. The private folder is `answerPrivateFolder` (a
// folder beside the test program); savePrivateImage records the name and
// really writes the picture there, or answers "" while `answerSaveFails` is set.
RecordingMock {
    property string answerPrivateFolder: typeof harness !== "undefined" ? harness.outputFolder() : ""
    property bool answerSaveFails: false

    function privateTempFolder() { return answerPrivateFolder }
    function savePrivateImage(image, name: string) {
        record("savePrivateImage", [name])
        const path = answerPrivateFolder + "/" + name
        return !answerSaveFails && harness.writeImage(image, path) ? path : ""
    }

    property bool isRelease: true
    property string answerServerIp: ""
    property bool answerSetServerIp: true

    // Not recorded: bindings ask them.
    function serverIp() { return answerServerIp }
    function isValidNode(address: string) {
        const parts = String(address).split(".")
        return parts.length === 4 && parts.every(part => /^[0-9]{1,3}$/.test(part) && Number(part) <= 255)
    }
    function setServerIp(serverIp: string) {
        record("setServerIp", arguments)
        return answerSetServerIp
    }

    function setIsRelease(value: bool) {
        record("setIsRelease", arguments)
        isRelease = value
    }
    function copySensitiveText(text: string) { record("copySensitiveText", arguments) }
    function dropSensitiveText(text: string) { record("dropSensitiveText", arguments) }
    function vibrate(milliseconds) {
        record("vibrate", [milliseconds === undefined ? 400 : milliseconds])
        return false
    }
}
