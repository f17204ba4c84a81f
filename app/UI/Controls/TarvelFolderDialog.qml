import QtQuick
import QtQuick.Dialogs

// Qt's folder chooser, answering the folder it shows when nothing in it is
// picked. Qt's own takes only a subfolder picked in its list, so in a folder
// without subfolders (an empty home, say) its accept button stays disabled.
// Whenever its pick is dropped, the folder shown becomes the pick, once the
// chooser has moved there.
FolderDialog {
    id: dialog

    function _pickShownFolder() {
        if (String(dialog.selectedFolder) === "" && String(dialog.currentFolder) !== "")
            dialog.selectedFolder = dialog.currentFolder
    }

    onSelectedFolderChanged: if (String(dialog.selectedFolder) === "") Qt.callLater(dialog._pickShownFolder)
    onCurrentFolderChanged: Qt.callLater(dialog._pickShownFolder)
}
