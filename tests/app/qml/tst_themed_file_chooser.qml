import QtQuick
import QtQuick.Controls
import QtTest
import Mirelk 1.0
import App 254.0
import "controls.js" as Controls

// The program's own chooser on real folders: rows picked by the pointer and
// the keyboard, names and paths typed, several files, folders, the one
// answer per opening and the frame in both themes.
TestCase {
    id: testCase
    name: "ThemedFileChooser"
    when: windowShown
    visible: true
    width: 900
    height: 700

    property var chooser: null
    property string folder: ""

    // A phone's width.
    Item {
        id: narrowHost
        width: 400
        height: 680
    }

    Component {
        id: chooserComponent
        TarvelFileChooser {}
    }
    Component {
        id: folderComponent
        TarvelFolderDialog {}
    }

    function init() {
        Colors.isDarkTheme = true
        folder = harness.freshFolder("chooser")
        verify(folder !== "")
        for (const name of ["b.png", "a.txt", "c.png", "sub/inner.png"])
            verify(harness.writeFreshFile(folder + "/" + name, name))
    }

    function cleanup() {
        if (chooser) {
            chooser.close()
            chooser.destroy()
            chooser = null
        }
        Colors.isDarkTheme = true
    }

    function make(properties, folderMode) {
        const made = (folderMode ? folderComponent : chooserComponent).createObject(testCase, properties)
        verify(made !== null)
        chooser = made
        made.currentFolder = "file://" + folder
        made.open()
        tryVerify(() => made.opened, 5000, "the chooser opens")
        return made
    }

    function part(name) { return Controls.find(testCase.Overlay.overlay, name) }
    function rows() {
        const list = part(chooser.folderMode ? "folderDialogListView" : "fileDialogListView")
        verify(list)
        return list
    }
    // The rows shown, each by its name and place.
    function rowPlaces() {
        const list = rows()
        const places = []
        for (let i = 0; i < list.contentItem.children.length; ++i) {
            const row = list.contentItem.children[i]
            if (row.objectName === "fileChooserRow" && row.visible)
                places.push(row.fileName + "@" + row.y)
        }
        return places.sort().join(" ")
    }
    // Until the list holds `count` rows that keep their places for 200 ms.
    function waitForStillRows(count) {
        tryVerify(() => rows().count === count, 5000, "rows " + rows().count)
        let before = rowPlaces()
        for (let i = 0; i < 50; ++i) {
            wait(200)
            const now = rowPlaces()
            if (now === before && rows().count === count)
                return
            before = now
        }
        fail("the rows never stood still: " + before)
    }
    function rowNamed(name) {
        const list = rows()
        let found = null
        tryVerify(() => (found = Controls.find(list.contentItem, "", item => item.objectName === "fileChooserRow"
                                                                        && item.fileName === name)) !== null,
                  5000, "a row " + name)
        return found
    }
    function shownNames() {
        const list = rows()
        const names = []
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            const item = list.itemAtIndex(i)
            names.push(item ? item.fileName : "?")
        }
        return names
    }
    function url(path) { return "file://" + path }

    // Folders first, then the files the filters let through.
    function test_listsFoldersFirstAndTheFilteredFiles_data() {
        return [
            { tag: "no filter", filters: [], names: ["sub", "a.txt", "b.png", "c.png"] },
            { tag: "pictures", filters: ["PNG image (*.png)"], names: ["sub", "b.png", "c.png"] },
            { tag: "folders", folderMode: true, filters: [], names: ["sub"] },
        ]
    }

    function test_listsFoldersFirstAndTheFilteredFiles(data) {
        make({ nameFilters: data.filters }, data.folderMode === true)
        tryVerify(() => rows().count === data.names.length, 5000, "rows " + rows().count)
        compare(shownNames(), data.names)
        compare(part("fileChooserPath").text, folder)
    }

    // Open: a click picks the file, Return on the list answers; a double
    // click on a folder enters it and Backspace goes back up.
    function test_openPicksAFileByPointerAndKeys() {
        const made = make({ fileMode: 0 })
        const spy = Controls.spy(testCase, made, "accepted")
        mouseDoubleClickSequence(rowNamed("sub"))
        tryCompare(made, "currentFolder", url(folder + "/sub"))
        compare(part("fileChooserPath").text, folder + "/sub")
        keyClick(Qt.Key_Backspace)
        tryCompare(made, "currentFolder", url(folder))
        verify(!part("fileChooserAccept").enabled, "nothing picked yet")
        // The folder is listed again on its own thread: a click or key
        // before the listing is whole and still may land on a row that then
        // moves.
        waitForStillRows(4)
        mouseClick(rowNamed("b.png"))
        compare(String(made.selectedFile), url(folder + "/b.png"))
        keyClick(Qt.Key_Down)
        compare(String(made.selectedFile), url(folder + "/c.png"), "the keyboard moves the pick")
        verify(part("fileChooserAccept").enabled)
        keyClick(Qt.Key_Return)
        compare(spy.count, 1)
        compare(String(made.selectedFile), url(folder + "/c.png"))
        tryVerify(() => !made.visible)
    }

    // The keys alone: the list has them at the start, Tab moves to the
    // name field, Return saves.
    function test_keysAloneNameAndSave() {
        const made = make({ fileMode: 2, defaultSuffix: "png" })
        const spy = Controls.spy(testCase, made, "accepted")
        tryVerify(() => rows().activeFocus, 5000, "the list takes the keys")
        keyClick(Qt.Key_Tab)
        verify(part("fileNameTextField").activeFocus, "Tab reaches the name field")
        keyClick("x")
        keyClick(Qt.Key_Return)
        compare(spy.count, 1)
        compare(String(made.selectedFile), url(folder + "/x.png"))
    }

    // Several files: Ctrl adds and takes away.
    function test_openFilesTakesEveryFilePicked() {
        const made = make({ fileMode: 1 })
        mouseClick(rowNamed("a.txt"))
        mouseClick(rowNamed("c.png"), 10, 10, Qt.LeftButton, Qt.ControlModifier)
        mouseClick(rowNamed("b.png"), 10, 10, Qt.LeftButton, Qt.ControlModifier)
        mouseClick(rowNamed("a.txt"), 10, 10, Qt.LeftButton, Qt.ControlModifier)
        compare(made.selectedFiles.map(String), [url(folder + "/c.png"), url(folder + "/b.png")])
        mouseClick(part("fileChooserAccept"))
        compare(made.selectedFiles.map(String), [url(folder + "/c.png"), url(folder + "/b.png")])
        tryVerify(() => !made.visible)
    }

    // A name typed: in the folder shown, a full or ~/ path as that path, the
    // suffix added to a saved name without one; a folder typed is entered.
    function test_aTypedNameOrPath_data() {
        return [
            { tag: "save, plain name", mode: 2, typed: "card", answer: "/card.png" },
            { tag: "save, name with a suffix", mode: 2, typed: "card.jpeg", answer: "/card.jpeg" },
            { tag: "save, full path", mode: 2, typed: "/srv/elsewhere/card.png", full: "/srv/elsewhere/card.png" },
            { tag: "save, home path", mode: 2, typed: "~/card.png", home: "/card.png" },
            { tag: "save, a folder", mode: 2, typed: "sub", enters: "/sub" },
            { tag: "open, a file", mode: 0, typed: "sub/inner.png", answer: "/sub/inner.png" },
            { tag: "open, a full path", mode: 0, typed: "FOLDER/a.txt", answer: "/a.txt" },
            { tag: "open, no such file", mode: 0, typed: "missing.txt", refused: true },
        ]
    }

    function test_aTypedNameOrPath(data) {
        const made = make({ fileMode: data.mode, defaultSuffix: "png" })
        const spy = Controls.spy(testCase, made, "accepted")
        const field = part("fileNameTextField")
        verify(field && field.visible)
        field.forceActiveFocus()
        field.text = data.typed.replace("FOLDER", folder)
        keyClick(Qt.Key_Return)
        if (data.enters !== undefined) {
            compare(spy.count, 0)
            tryCompare(made, "currentFolder", url(folder + data.enters))
            compare(field.text, "")
            return
        }
        if (data.refused) {
            compare(spy.count, 0)
            verify(made.visible)
            verify(made.typedNameRefused)
            return
        }
        compare(spy.count, 1)
        const expected = data.full !== undefined ? url(data.full)
                       : data.home !== undefined ? url(harness.environment("HOME") + data.home)
                       : url(folder + data.answer)
        compare(String(made.selectedFile), expected)
    }

    // Folders: the folder shown is the answer until one of the list is
    // picked, in a folder without subfolders too.
    function test_folderModeAnswersTheShownOrPickedFolder() {
        const made = make({}, true)
        compare(String(made.selectedFolder), url(folder))
        verify(part("fileChooserAccept").enabled)
        mouseClick(rowNamed("sub"))
        compare(String(made.selectedFolder), url(folder + "/sub"))
        mouseDoubleClickSequence(rowNamed("sub"))
        tryCompare(made, "currentFolder", url(folder + "/sub"))
        compare(String(made.selectedFolder), url(folder + "/sub"), "an empty folder is its own answer")
        tryVerify(() => part("fileChooserEmpty").visible, 5000, "the empty folder says so")
        verify(part("fileChooserAccept").enabled)
        mouseClick(part("fileChooserUp"))
        tryCompare(made, "currentFolder", url(folder))
        compare(String(made.selectedFolder), url(folder))
        const spy = Controls.spy(testCase, made, "accepted")
        mouseClick(part("fileChooserAccept"))
        compare(spy.count, 1)
    }

    // One answer per opening; Escape answers as Cancel.
    function test_oneAnswerPerOpening() {
        const made = make({ fileMode: 0 })
        const accepted = Controls.spy(testCase, made, "accepted")
        const rejected = Controls.spy(testCase, made, "rejected")
        mouseClick(rowNamed("a.txt"))
        const accept = part("fileChooserAccept")
        const reject = part("fileChooserReject")
        accept.clicked()
        accept.clicked()
        reject.clicked()
        compare([accepted.count, rejected.count], [1, 0])
        tryVerify(() => !made.visible)
        made.open()
        tryVerify(() => made.opened)
        compare(String(made.selectedFile), "", "a new opening starts with no pick")
        keyClick(Qt.Key_Escape)
        compare([accepted.count, rejected.count], [1, 1])
    }

    // The frame, rows and buttons take the theme's colours.
    function test_theFrameFollowsTheTheme_data() {
        return [ { tag: "dark", dark: true }, { tag: "light", dark: false } ]
    }

    function test_theFrameFollowsTheTheme(data) {
        Colors.isDarkTheme = data.dark
        const made = make({ fileMode: 2, title: "Save the picture" })
        const frame = made.background
        compare(frame.objectName, "fileChooserFrame")
        verify(Qt.colorEqual(frame.color, Colors.file_chooser.background))
        verify(Qt.colorEqual(frame.color, data.dark ? "#1C1F35" : "#F2F3F7"), String(frame.color))
        verify(Qt.colorEqual(part("fileChooserListFrame").color, Colors.file_chooser.list))
        verify(Qt.colorEqual(part("fileChooserTitle").color, Colors.def_color_text))
        compare(part("fileChooserTitle").text, "Save the picture")
        mouseClick(rowNamed("b.png"))
        const picked = rowNamed("b.png")
        verify(Qt.colorEqual(picked.color, Colors.file_chooser.row_picked))
        compare(part("fileNameTextField").text, "b.png", "a file picked names the saved file")
        waitForRendering(made.contentItem)
        const image = grabImage(testCase.Overlay.overlay)
        image.save(harness.outputFolder() + "/themed_file_chooser_" + data.tag + ".png")
    }

    // At a phone's width the name field keeps its room (the filter's label
    // goes) and both answers lie inside the frame.
    function test_aPhoneWidthKeepsTheFieldAndTheAnswers_data() {
        return [ { tag: "dark", dark: true }, { tag: "light", dark: false } ]
    }

    function test_aPhoneWidthKeepsTheFieldAndTheAnswers(data) {
        Colors.isDarkTheme = data.dark
        const made = chooserComponent.createObject(testCase, { parent: narrowHost, fileMode: 2,
                                                               nameFilters: ["PNG image (*.png)"] })
        verify(made !== null)
        chooser = made
        made.currentFolder = "file://" + folder
        made.open()
        tryVerify(() => made.opened, 5000)
        compare(made.width, 360)
        verify(!part("fileChooserFilter").visible)
        verify(part("fileNameTextField").width >= 200, part("fileNameTextField").width)
        const frame = made.background.mapToItem(null, 0, 0, made.background.width, made.background.height)
        for (const name of ["fileChooserAccept", "fileChooserReject", "fileNameTextField", "fileChooserListFrame"]) {
            const item = part(name)
            const place = item.mapToItem(null, 0, 0, item.width, item.height)
            verify(place.x >= frame.x && place.x + place.width <= frame.x + frame.width
                   && place.y + place.height <= frame.y + frame.height, name)
        }
        rowNamed("b.png")
        waitForRendering(made.contentItem)
        grabImage(testCase.Overlay.overlay).save(harness.outputFolder() + "/themed_file_chooser_phone_" + data.tag + ".png")
    }
}
