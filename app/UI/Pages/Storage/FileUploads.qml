import QtQuick
import Mirelk 1.0

// The storage page's road for files to the store. URLs go to the controller
// as they came (file: URLs, percent-encoded): it makes the local path of
// them; cut by text they would name no file. One call per file: the
// controller stores the first path of a list, and each file reports its own
// outcome. Chosen and dropped files go up only whole: nothing of a selection
// when one name clashes or one file does not fit; the mobile pickers' picks
// go up unchecked.
QtObject {
    id: uploads

    // The page's models (null until the node is up): the files of the folder
    // on show, whose names an upload must not repeat, and the folders.
    required property var fileModel
    required property var folderModel
    // The controller that takes the files and names them (uiController).
    required property var controller

    // A selection stays back: what to tell the user, in the look given.
    signal refused(string text, int kind)
    // Files were handed to the controller.
    signal handedOver()

    // The free space an upload must leave on the data folder's volume is
    // the model's to know; the page only says when it is missing.
    readonly property string noSpaceText: qsTr("Not enough free space to upload file")

    function urlTexts(urls) {
        const list = []
        for (let i = 0; i < urls.length; ++i)
            list.push(String(urls[i]))
        return list
    }

    // A row of the list already has the name of one of the files.
    function hasDuplicate(fileList) {
        if (!uploads.fileModel)
            return false
        for (let j = 0; j < uploads.fileModel.count; ++j) {
            const row = uploads.fileModel.get(j)
            for (let i = 0; i < fileList.length; ++i) {
                if (uploads.controller.fileName(fileList[i]) === row.name) {
                    uploads.refused(qsTr("Duplicate name"), Tooltip.Message)
                    return true
                }
            }
        }
        return false
    }

    // Every file must leave the reserve free on the data folder's volume.
    function hasSpaceFor(fileList) {
        for (let i = 0; i < fileList.length; ++i) {
            if (!uploads.fileModel.hasEnoughDiskSpace(uploads.fileModel.fileSize(fileList[i]))) {
                uploads.refused(uploads.noSpaceText, Tooltip.ErrorMessage)
                return false
            }
        }
        return true
    }

    function uploadEach(fileList) {
        const folder = uploads.folderModel ? uploads.folderModel.currentFolderId : ""
        for (let i = 0; i < fileList.length; ++i)
            uploads.controller.addFiles([fileList[i]], 0, folder)
        uploads.handedOver()
    }

    function uploadChecked(fileList) {
        if (fileList.length === 0 || !uploads.fileModel)
            return
        if (uploads.hasDuplicate(fileList))
            return
        if (!uploads.hasSpaceFor(fileList))
            return
        uploads.uploadEach(fileList)
    }
}
