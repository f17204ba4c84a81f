import QtQuick
import QtCore
import App 254.0

// Where an exported file goes. It keeps the file's id and size: the menu's
// row may move before a folder is chosen.
TarvelFolderDialog {
    id: exportFolderDialog

    property int index: -1
    property string fileId: ""
    property real filesize: 0

    // The folder is chosen: the file and where it goes (a file: URL).
    signal folderChosen(string fileId, string folderUrl, real size)

    // Takes the file and opens at the user's home folder, whatever folder the
    // last export went to.
    function prepare(rowIndex, id, size) {
        exportFolderDialog.index = rowIndex
        exportFolderDialog.fileId = id
        exportFolderDialog.filesize = size
        exportFolderDialog.currentFolder = "file:///"
        exportFolderDialog.currentFolder = StandardPaths.standardLocations(StandardPaths.HomeLocation)[0]
        exportFolderDialog.selectedFolder = exportFolderDialog.currentFolder
    }

    onAccepted: exportFolderDialog.folderChosen(exportFolderDialog.fileId, exportFolderDialog.selectedFolder.toString(),
                                                exportFolderDialog.filesize)
}
