import QtQml

// dfsFolderModel: the folders of the folder on show, rows a test fills and
// the folder position a test sets; calls recorded; a test emits the
// outcomes.
RecordingListMock {
    property string currentFolderId: ""
    property string currentFolderName: ""
    property bool isCollapsed: false
    property bool canGoBack: false

    signal navigatedBack(string folderId)
    signal folderCreated(string folderId, string folderName)
    signal folderDeleted(string folderId)
    signal folderOpened(string folderId)
    signal error(string message)

    function refresh(ownerActor: string, parentFolderId: string) { record("refresh", arguments) }
    function createFolder(ownerActor: string, folderName: string) { record("createFolder", arguments) }
    function openFolder(index: int) { record("openFolder", arguments) }
    function goBack() { record("goBack", arguments) }
    function clearCurrentFolder() { record("clearCurrentFolder", arguments) }
    function deleteFolder(index: int) { record("deleteFolder", arguments) }
    function getFileCount(folderId: string) { record("getFileCount", arguments); return 0 }
}
