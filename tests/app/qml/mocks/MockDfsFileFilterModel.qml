import QtQml

// dfsFileFilterModel (and dfsDirFilterModel): the storage page's file list,
// rows a test fills; calls recorded; a test emits the export results and the
// listing's signals. searchIn records the text only; exportData answers
// `answerExportData`.
RecordingListMock {
    property int maxSpace: 0
    property real usedSpace: 0
    property string currentFolderId: ""
    // The real model's listings come later; a test sets it as one would.
    property bool loading: false
    readonly property int mode: 0

    signal message(string message)
    signal exportFailed(string message)
    signal fileAdded()
    signal fileRemoved()

    function jumpToFolder(folder: string) { record("jumpToFolder", arguments) }
    function filterByFolder(folderId: string) { record("filterByFolder", arguments) }
    function searchIn(text: string) { record("searchIn", arguments) }
    function exportFile(index: int, exportPath: string, size: double) { record("exportFile", arguments) }
    property string answerExportData: ""
    function exportData(index: int) { record("exportData", arguments); return answerExportData }
}
