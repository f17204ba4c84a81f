import QtQml

// filePicker: the platform picker's calls recorded; a test emits its answers.
RecordingMock {
    signal filePicked(string pathFile, string dataFile)
    signal selectedFile(string pathFile)
    signal copied()
    signal error(string message)
    signal profileExported()

    function pickFolderAndSaveFile(fileName: string, content: string) {
        record("pickFolderAndSaveFile", arguments)
    }
    function pickProfileFile() { record("pickProfileFile", arguments) }
    function pickAnyFile() { record("pickAnyFile", arguments) }
    function exportFile(filePath: string) { record("exportFile", arguments) }
    function readFileContents(filePath: string) { record("readFileContents", arguments) }
}
