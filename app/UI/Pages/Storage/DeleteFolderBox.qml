import QtQuick
import App 254.0

// The question before a folder is deleted. It keeps the folder's id: a
// reload before the answer may move the folder's row or take it away.
TarvelMessageBox {
    id: deleteFolderMessageBox

    property int folderIndex: -1
    property string folderName: ""
    property string folderId: ""

    // The user agreed: the folder to delete.
    signal deleteConfirmed(string folderId)

    function ask(index, name, id) {
        deleteFolderMessageBox.folderIndex = index
        deleteFolderMessageBox.folderName = name
        deleteFolderMessageBox.folderId = id
        deleteFolderMessageBox.open()
    }

    // Closes at once when answered, as the file's question does.
    exit: null
    title: "Mirelk"
    info_text: qsTr("Are you sure you want to delete this folder?")
    use_check_box: false
    onAgree: {
        deleteFolderMessageBox.deleteConfirmed(deleteFolderMessageBox.folderId)
        deleteFolderMessageBox.close()
    }
}
