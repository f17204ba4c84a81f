import QtQml

// filePicker: the mobile share and pick steps, recorded.
RecordingMock {
    signal filePicked(string pathFile, string dataFile)
    signal selectedFile(string pathFile)
    signal copied()
    signal error(string message)
    signal profileExported()

    function exportFile(filePath: string) { record("exportFile", arguments) }
}
