import QtCore
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// Qt's own save chooser, as the window's pages open it: a full path typed as
// the file name comes back joined to the folder shown, and FileChooser gives
// back the path that was typed.
TestCase {
    id: testCase
    name: "FileChooser"
    when: windowShown
    visible: true
    width: 800
    height: 600

    FileDialog {
        id: saveDialog
        fileMode: FileDialog.SaveFile
        options: FileDialog.DontUseNativeDialog
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        if (saveDialog.visible)
            saveDialog.reject()
    }

    function nameField() {
        // Qt's chooser draws in the window's overlay.
        return Controls.find(testCase.Overlay.overlay, "fileNameTextField")
    }

    function typeName(text) {
        const field = nameField()
        verify(field, "the chooser's name field")
        field.text = text
        field.editingFinished()
    }

    function test_aTypedFullPathIsThatPath_data() {
        return [
            { tag: "full path", typed: "/srv/elsewhere/card.png", expected: "file:///srv/elsewhere/card.png" },
            { tag: "home path", typed: "~/card.png", home: "/card.png" },
            { tag: "plain name", typed: "card.png", inFolder: "/card.png" },
        ]
    }

    function test_aTypedFullPathIsThatPath(data) {
        const folder = harness.freshFolder("shown")
        verify(folder !== "")
        saveDialog.parentWindow = testCase.Window.window
        saveDialog.currentFolder = "file://" + folder
        saveDialog.open()
        tryVerify(() => nameField() !== null && nameField().visible, 5000, "the chooser is up")
        typeName(data.typed)
        const expected = data.expected !== undefined ? data.expected
                       : data.home !== undefined ? "file://" + harness.environment("HOME") + data.home
                       : "file://" + folder + data.inFolder
        if (data.expected !== undefined)
            verify(String(saveDialog.selectedFile) !== expected, "Qt's chooser joins a typed path to its folder")
        compare(String(FileChooser.typedFile(saveDialog.selectedFile, saveDialog.currentFolder)), expected,
                "chooser answered " + saveDialog.selectedFile)
    }

    // The start folder is one that exists: the pictures folder, else home.
    function test_theStartFolderExists() {
        const pictures = String(StandardPaths.writableLocation(StandardPaths.PicturesLocation))
        const home = "file://" + harness.environment("HOME")
        const start = String(FileChooser.startFolder(StandardPaths.PicturesLocation))
        verify(start === pictures || start === home, start)
        compare(String(FileChooser.startFolder(StandardPaths.HomeLocation)), home)
    }
}
