import QtQuick
import App 254.0

// The question before a stored file is deleted. It keeps the actor and the
// file's id it was asked for: the menu's row may move before the answer.
TarvelMessageBox {
    id: removeMessageBox

    property string currentActor: ""
    property string fileId: ""

    // The user agreed: the file to delete, of that actor.
    signal removeConfirmed(string actor, string fileId)

    function ask(actor, id) {
        removeMessageBox.currentActor = actor
        removeMessageBox.fileId = id
        removeMessageBox.open()
    }

    // Closes at once when answered: a modal box takes every press while it
    // fades out, and the first press after the answer (the add button's, say,
    // once the list shows the file gone) would be lost.
    exit: null
    title: "Mirelk"
    info_text: qsTr("Are you sure you want to delete this file?")
    use_check_box: false
    onAgree: {
        removeMessageBox.removeConfirmed(removeMessageBox.currentActor, removeMessageBox.fileId)
        removeMessageBox.close()
    }
}
