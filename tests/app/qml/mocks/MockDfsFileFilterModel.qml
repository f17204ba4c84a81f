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
    // Sizes by path (0 for any other) and the free bytes of the data
    // folder's volume, which the reserve of 200 MiB must stay below.
    property var answerFileSizes: ({})
    property real answerAvailableBytes: 1e12
    function fileSize(path: string) { record("fileSize", arguments); return answerFileSizes[path] || 0 }
    function hasEnoughDiskSpace(size: double) {
        record("hasEnoughDiskSpace", arguments)
        return size >= 0 && size + 209715200 < answerAvailableBytes
    }
    property string answerExportData: ""
    function exportData(index: int) { record("exportData", arguments); return answerExportData }
}
