import QtQml

// dfsFileFilterModel (and dfsDirFilterModel): the storage page's file list,
// rows a test fills; calls recorded; a test emits the export results and the
// listing's signals.
RecordingListMock {
    property int maxSpace: 0
    property real usedSpace: 0
    property string currentFolderId: ""
    readonly property int mode: 0

    signal message(string message)
    signal fileAdded()
    signal fileRemoved()

    function jumpToFolder(folder: string) { record("jumpToFolder", arguments) }
    function filterByFolder(folderId: string) { record("filterByFolder", arguments) }
}
