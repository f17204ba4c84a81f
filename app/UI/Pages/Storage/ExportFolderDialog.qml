import QtQuick
import QtCore
import Mirelk 1.0
import App 254.0

// Where an exported file goes. It keeps the file's id and size: the menu's
// row may move before a folder is chosen, and the file is looked up by its
// id then (an upload ending meanwhile puts its row first, a reload may take
// it away).
TarvelFolderDialog {
    id: exportFolderDialog

    // The storage page's file model, which writes the copy.
    required property var fileModel

    property int index: -1
    property string fileId: ""
    property real filesize: 0

    // The export could not start: what to tell the user, in the look given.
    signal refused(string text, int kind)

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

    // The row of the file now, -1 when it is gone (refused then).
    function rowOf(id) {
        const row = exportFolderDialog.fileModel && id !== ""
                    ? exportFolderDialog.fileModel.findIndexByField("fileId", id) : -1
        if (row < 0)
            exportFolderDialog.refused(qsTr("File not found"), Tooltip.ErrorMessage)
        return row
    }

    // The folder's URL goes to the model as it is (on Android too): the
    // model makes the local path of it.
    function exportInto(id, folderUrl, size) {
        const row = exportFolderDialog.rowOf(id)
        if (row >= 0)
            exportFolderDialog.fileModel.exportFile(row, folderUrl, size)
    }

    // Where the system's share step takes the file instead of a folder
    // (iOS): a local copy handed to the platform's picker.
    function shareCopy(id, picker) {
        const row = exportFolderDialog.rowOf(id)
        if (row < 0)
            return
        const path = exportFolderDialog.fileModel.exportData(row)
        if (path !== "" && picker)
            picker.exportFile(path)
    }

    onAccepted: exportFolderDialog.exportInto(exportFolderDialog.fileId, exportFolderDialog.selectedFolder.toString(),
                                              exportFolderDialog.filesize)
}
