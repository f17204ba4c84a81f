import QtQuick

// What the storage page's folder model reports, and what follows: a notice
// for the user, and the folders of the folder now on show loaded again.
QtObject {
    id: folderEvents

    // The page's models: the folders, and the files an opened folder shows.
    required property var folderModel
    required property var fileModel

    // What to tell the user, as a plain notice.
    signal notice(string text)
    // The folders inside this folder are to be loaded again.
    signal reloadWanted(string folderId)
    // Another folder is on show, its list unfiltered by the search yet.
    signal folderShown(string folderId)

    function show(folderId) {
        folderEvents.fileModel.filterByFolder(folderId)
        folderEvents.reloadWanted(folderId)
        folderEvents.folderShown(folderId)
    }

    readonly property Connections _reports: Connections {
        target: folderEvents.folderModel
        function onFolderCreated(folderId, folderName) {
            folderEvents.notice(qsTr("Folder created: ") + folderName)
            folderEvents.reloadWanted(folderEvents.folderModel.currentFolderId)
        }
        function onFolderDeleted(folderId) {
            folderEvents.notice(qsTr("Folder deleted"))
            folderEvents.reloadWanted(folderEvents.folderModel.currentFolderId)
        }
        function onFolderOpened(folderId) {
            folderEvents.show(folderId)
        }
        // The breadcrumb's way back.
        function onNavigatedBack(folderId) {
            folderEvents.show(folderId)
        }
        function onError(message) {
            folderEvents.notice(message)
        }
    }
}
