import QtQuick
import QtTest
import QtCore
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0
import ".."
import "../controls.js" as Controls

// The storage page's file list, its file menu (export, delete) and its
// search field, in the real main window against the list-model mocks.
MainWindowCase {
    id: testCase
    name: "DfsFiles"
    realDocuments: ["/UI/Pages/Dfs.qml"]

    readonly property string actor: "0123456789abcdef0123456789abcdef01234567"
    readonly property var files: dfsFileFilterModel
    readonly property var dirs: dfsDirFilterModel
    readonly property var folders: dfsFolderModel
    readonly property string longName: "A rather long file name that goes on and on well past the width of any row.pdf"

    function init() {
        failOnWarning(/^(?!This plugin does not support raise\(\)).*/)
        tarvel.clear()
        ui.clear()
        filePicker.clear()
        tarvel.mainActor = actor
        tarvel.answerRemoveFile = true
        ui.networkSockets = 1
        for (const model of [files, dirs, folders]) {
            model.clearCalls()
            model.clear()
        }
        files.answerExportData = ""
        folders.currentFolderId = ""
        folders.currentFolderName = ""
        folders.canGoBack = false
    }

    function cleanup() {
        closeWindow()
        harness.setWindowMember("platformOverride", "")
        harness.setWindowMember("isSoftwareRendering", false)
        harness.clearStoredSettings()
        Colors.isDarkTheme = true
        tarvel.mainActor = ""
    }

    readonly property var finished: ({ onboard_finished: true, onboard_dfs_finished: true })

    function openPage(stored, width) {
        open(stored === undefined ? finished : stored, width || 1000)
        signIn()
        window.sellected_window = Mirelk.MenuSelector.Dfs
        return page()
    }

    function page() { return child("dfsPage") }
    function part(name) { return childOf(page(), name) }
    function byId(id) { return harness.objectById(part("dfsPageContent"), id) }
    function banner() { return child("notificationToolTip") }
    function fileRow(name, id, extra) {
        const row = { name: name, fileId: id, size: 1048576, type: "pdf", encrypted: false, created: "Mar 04, 09:15" }
        for (const key in extra || {})
            row[key] = extra[key]
        return row
    }
    function threeFiles() {
        files.fill([fileRow("a.pdf", "fa"), fileRow("b.png", "fb", { type: "png", encrypted: true, size: 2097152 }),
                    fileRow("c.txt", "fc", { type: "txt" })])
    }
    function rowItem(index) {
        const view = part("filesView")
        tryVerify(() => view.itemAtIndex(index) !== null && view.itemAtIndex(index).width > 0)
        return view.itemAtIndex(index)
    }
    function homeUrl() { return String(StandardPaths.standardLocations(StandardPaths.HomeLocation)[0]) }
    // The menu opened on a row by a right click at x.
    function openMenuOn(index, x) {
        const row = rowItem(index)
        waitForRendering(row)
        mouseClick(row, x === undefined ? 100 : x, 30, Qt.RightButton)
        const menu = part("menuFile")
        tryVerify(() => menu.visible)
        return menu
    }
    function menuEntry(name) {
        const entry = childOf(part("menuFile"), name)
        verify(entry !== null, name)
        return entry
    }

    // --- Rows ------------------------------------------------------------------

    function test_rowsShowNameSizeAndTime() {
        const dfs = openPage()
        files.fill([fileRow(longName, "f1", { size: 1572864 }), fileRow("<b>bold</b>.txt", "f2", { size: 0 })])
        compare(part("filesView").count, 2)
        const first = rowItem(0)
        waitForRendering(first)
        compare(first.height, 64)
        const name = childOf(first, "nameFiletext")
        compare(name.text, longName)
        compare(name.textFormat, Text.PlainText)
        verify(name.truncated, "the long name is cut with an ellipsis")
        compare(childOf(first, "sizeFileText").text, "1.5000 MB")
        const created = childOf(first, "createdFileText")
        compare(created.text, "Mar 04, 09:15")
        verify(created.width >= created.implicitWidth - 0.5, "the time keeps its width")
        verify(created.mapToItem(first, 0, 0).x + created.width <= first.width, "the time stays in the row")
        compare(childOf(rowItem(1), "nameFiletext").text, "<b>bold</b>.txt")
        compare(childOf(rowItem(1), "sizeFileText").text, "0.0000 MB")
        verify(part("recentFilesTitle").visible)
        compare(part("recentFilesTitle").text, "Recent files")
        // An empty folder: no rows, no title.
        files.clear()
        compare(part("filesView").count, 0)
        compare(part("recentFilesTitle").visible, false)
    }

    function test_imageFilesAreMasked_data() {
        return [
            { tag: "png", type: "png", software: false, image: true, layer: true },
            { tag: "pdf", type: "pdf", software: false, image: false, layer: false },
            { tag: "png, software renderer", type: "png", software: true, image: true, layer: false },
        ]
    }

    function test_imageFilesAreMasked(data) {
        harness.setWindowMember("isSoftwareRendering", data.software)
        const dfs = openPage()
        files.fill([fileRow("x." + data.type, "f1", { type: data.type })])
        const row = rowItem(0)
        const container = childOf(row, "imageContainer")
        compare(container.layer.enabled, data.layer)
        compare(childOf(row, "sourceImage").visible, data.image)
        compare(childOf(row, "plainFileImage").visible, !data.image)
        const picture = childOf(row, data.image ? "sourceImage" : "plainFileImage")
        compare(String(picture.source), "qrc:/images/UI/Images/file.png")
        tryCompare(picture, "status", Image.Ready)
        compare([container.width, container.height], [48, 48])
    }

    function test_theTourShowsOneSampleRow() {
        const dfs = openPage({ onboard_finished: false, onboard_dfs_finished: false })
        files.fill([fileRow("real.pdf", "f1")])
        const view = part("filesView")
        compare(view.count, 1)
        const row = rowItem(0)
        compare(childOf(row, "sampleFileName").text, "Non-Disclosure Agreement 2025")
        compare(childOf(row, "sampleFileSize").text, "2.1 MB")
        compare(childOf(row, "sampleFileCreated").text, "May 20, 14:44")
        compare(String(childOf(row, "sampleFilePicture").source), "qrc:/new_design/UI/Images/new_design/lorem_text.png")
        tryCompare(childOf(row, "sampleFilePicture"), "status", Image.Ready)
        verify(part("recentFilesTitle").visible)
        // The sample row opens no menu.
        waitForRendering(row)
        mouseClick(row, 100, 30, Qt.RightButton)
        compare(dfs.fileOverlayState, false)
        // At the tour's view step the tour draws its own row there.
        window.onboarding_current_page = Mirelk.Onboarding.Storage_View_Options
        compare(row.visible, false)
        window.onboarding_current_page = Mirelk.Onboarding.Storage_Space
        compare(row.visible, true)
    }

    // --- Opening the menu ------------------------------------------------------

    function test_menuPosition_data() {
        // The page is 1000 - 2 × 9 wide less the navigation; the table works
        // from the page's own size.
        return [
            { tag: "upward at the pointer", row: [0, 300], pointer: 100, at: (w, h) => [100, 300 - 126 + 25] },
            { tag: "right edge", row: [40, 300], pointer: 5000, at: (w, h) => [w - 200, 199] },
            { tag: "top", row: [0, 20], pointer: 10, at: (w, h) => [10, 0] },
            { tag: "bottom", row: [0, 5000], pointer: 10, at: (w, h) => [10, h - 126] },
            { tag: "left of the page", row: [-50, 300], pointer: 10, at: (w, h) => [0, 199] },
        ]
    }

    function test_menuPosition(data) {
        const dfs = openPage()
        const p = dfs.menuPosition(data.row[0], data.row[1], data.pointer)
        compare([p.x, p.y], data.at(dfs.width, dfs.height))
    }

    function test_aRightClickOpensTheMenuAboveTheRowAtThePointer() {
        const dfs = openPage()
        threeFiles()
        const row = rowItem(2)
        const menu = openMenuOn(2, 120)
        const corner = row.mapToItem(dfs, 0, 0)
        compare(menu.x, Math.min(corner.x + 120, dfs.width - 200))
        compare(menu.y, Math.max(0, corner.y - 126 + 25))
        const record = byId("blurredItem")
        compare([record.name, record.fileId, record.index, record.size, record.type, record.encrypted, record.created],
                ["c.txt", "fc", 2, "1048576", "txt", false, "Mar 04, 09:15"])
        verify(byId("fileMenuClickAway").visible)
        // Near the row's right end the menu ends at the page's edge.
        mouseClick(part("fileMenuClickAway"))
        tryVerify(() => !menu.visible)
        openMenuOn(2, row.width - 3)
        compare(menu.x + menu.width, dfs.width)
        verify(menu.y >= 0)
    }

    function test_whichPressesOpenTheMenu_data() {
        return [
            { tag: "desktop left click", width: 1000, press: "left", opens: false },
            { tag: "desktop right click", width: 1000, press: "right", opens: true },
            { tag: "desktop press and hold", width: 1000, press: "hold", opens: false },
            { tag: "mobile right click", width: 420, press: "right", opens: false },
            { tag: "mobile left click", width: 420, press: "left", opens: false },
            { tag: "mobile press and hold", width: 420, press: "hold", opens: true },
        ]
    }

    function test_whichPressesOpenTheMenu(data) {
        const dfs = openPage(finished, data.width)
        threeFiles()
        const row = rowItem(0)
        waitForRendering(row)
        if (data.press === "left")
            mouseClick(row, 60, 30)
        else if (data.press === "right")
            mouseClick(row, 60, 30, Qt.RightButton)
        else {
            mousePress(row, 60, 30)
            wait(Qt.styleHints.mousePressAndHoldInterval + 200)
            mouseRelease(row, 60, 30)
        }
        compare(dfs.fileOverlayState, data.opens)
        compare(part("menuFile").visible, data.opens)
    }

    // --- The menu --------------------------------------------------------------

    function test_aClickAwayClosesAndLogsNothing() {
        const dfs = openPage()
        threeFiles()
        const menu = openMenuOn(0)
        tarvel.clear()
        mouseClick(part("fileMenuClickAway"), 5, dfs.height - 5)
        compare(dfs.fileOverlayState, false)
        verify(!menu.visible)
        compare(tarvel.calls, [])
        compare(files.callsOf("exportFile"), [])
    }

    function test_theHeaderIconSaysWhetherTheFileIsEncrypted_data() {
        return [
            { tag: "encrypted", index: 1, glyph: IcoMoon.lock_close, label: "File encrypted", toast: "\uD83D\uDD12 File encrypted" },
            { tag: "plain", index: 0, glyph: IcoMoon.file, label: "File decrypted", toast: "\uD83D\uDD13 File decrypted" },
        ]
    }

    function test_theHeaderIconSaysWhetherTheFileIsEncrypted(data) {
        const dfs = openPage()
        threeFiles()
        const menu = openMenuOn(data.index)
        const icon = menuEntry("menuFileIcon")
        compare(icon.text, data.glyph)
        compare(menuEntry("menuFileState").text, data.label)
        waitForRendering(menu)
        // A click elsewhere on the header does nothing.
        mouseClick(menuEntry("menuFileState"), 120, 15)
        verify(menu.visible)
        verify(banner().message !== data.toast)
        // The tap area reaches 10 px beyond the icon.
        mouseClick(icon, icon.width + 6, 15)
        compare(banner().message, data.toast)
        compare(banner().currentType, Tooltip.Message)
        verify(menu.visible, "the menu stays open")
    }

    function test_exportOpensTheDialogAtHomeAndExportsTheFileOpened() {
        const dfs = openPage()
        threeFiles()
        openMenuOn(1)
        mouseClick(menuEntry("menuFileExport"))
        compare(tarvel.lastCall("logEvent2").args, ["dfs_export_click", "Storage Export Click", { source: "overlay" }])
        compare(dfs.fileOverlayState, false)
        const dialog = byId("exportFolderDialog")
        tryVerify(() => dialog.visible)
        compare(String(dialog.currentFolder), homeUrl())
        compare([dialog.fileId, dialog.index, dialog.filesize], ["fb", 1, 2097152])
        dialog.close()
        tryVerify(() => !dialog.visible)
        compare(files.callsOf("exportFile"), [], "a closed dialog exports nothing")
        // An upload ends meanwhile: its row comes first.
        files.insert(0, fileRow("new.pdf", "fnew"))
        dialog.selectedFolder = "file:///tmp/My%20Docs%20%C3%A9"
        dialog.accepted()
        // The URL as the dialog gives it, whichever form its text takes.
        const exported = files.callsOf("exportFile").map(c => [c.args[0], decodeURIComponent(c.args[1]), c.args[2]])
        compare(exported, [[2, "file:///tmp/My Docs \u00e9", 2097152]])
        compare(files.lastCall("exportFile").args[1], String(dialog.selectedFolder))
        // The file is gone before the folder was chosen.
        files.remove(2)
        dialog.accepted()
        compare(files.callsOf("exportFile").length, 1)
        compare(banner().message, "File not found")
        compare(banner().currentType, Tooltip.ErrorMessage)
    }

    function test_exportOnTheMobileSystems_data() {
        return [
            { tag: "ios", platform: "ios", path: "/data/tmp/files/dfs/x/b.png", dialog: false, shared: [["/data/tmp/files/dfs/x/b.png"]] },
            { tag: "ios, no copy", platform: "ios", path: "", dialog: false, shared: [] },
            { tag: "android", platform: "android", path: "", dialog: true, shared: [] },
        ]
    }

    function test_exportOnTheMobileSystems(data) {
        harness.setWindowMember("platformOverride", data.platform)
        const dfs = openPage(finished, 1000)
        threeFiles()
        files.answerExportData = data.path
        // Phones open the menu by press and hold.
        verify(window.isMobile)
        const row = rowItem(1)
        waitForRendering(row)
        mousePress(row, 60, 30)
        wait(Qt.styleHints.mousePressAndHoldInterval + 200)
        mouseRelease(row, 60, 30)
        tryVerify(() => dfs.fileOverlayState)
        mouseClick(menuEntry("menuFileExport"))
        const dialog = byId("exportFolderDialog")
        compare(files.callsOf("exportData").map(c => c.args), data.platform === "ios" ? [[1]] : [])
        compare(filePicker.callsOf("exportFile").map(c => c.args), data.shared)
        if (data.dialog) {
            tryVerify(() => dialog.visible)
            dialog.close()
            tryVerify(() => !dialog.visible)
            dialog.selectedFolder = "content://com.android.externalstorage.documents/tree/primary%3ADocs"
            dialog.accepted()
            compare(files.lastCall("exportFile").args,
                    [1, "content://com.android.externalstorage.documents/tree/primary%3ADocs", 2097152])
        } else {
            compare(dialog.visible, false)
        }
    }

    function test_deleteAsksThenRemovesAndReloads_data() {
        return [
            { tag: "removed", removes: true, answer: "agree", message: "" },
            { tag: "refused", removes: false, answer: "agree", message: "Failed to delete file" },
            { tag: "cancelled", removes: true, answer: "cancel", message: "" },
        ]
    }

    function test_deleteAsksThenRemovesAndReloads(data) {
        const dfs = openPage()
        folders.currentFolderId = "f1"
        folders.canGoBack = true
        threeFiles()
        tarvel.answerRemoveFile = data.removes
        openMenuOn(2)
        mouseClick(menuEntry("menuFileDelete"))
        compare(tarvel.lastCall("logEvent2").args, ["dfs_delete_click", "Storage Delete Click", { source: "overlay" }])
        compare(dfs.fileOverlayState, false)
        const box = byId("removeMessageBox")
        tryVerify(() => box.opened)
        compare([box.currentActor, box.fileId], [actor, "fc"])
        compare(Controls.find(box.contentItem, "message").text, "Are you sure you want to delete this file?")
        files.clearCalls()
        banner().showMessage("before", Tooltip.Message)
        const buttonName = data.answer === "agree" ? "agreeButton" : "cancelButton"
        const button = Controls.find(box.footer, buttonName) || Controls.find(box.contentItem, buttonName)
        verify(button !== null, buttonName)
        waitForRendering(button)
        mouseClick(button)
        tryVerify(() => !box.visible)
        if (data.answer === "cancel") {
            compare(tarvel.callsOf("removeFile"), [])
            compare(files.calls, [])
            return
        }
        compare(tarvel.callsOf("removeFile").map(c => c.args), [[actor, "fc"]])
        // The open folder is listed again.
        compare(files.calls.map(c => [c.name].concat(c.args)), [["jumpToFolder", actor], ["filterByFolder", "f1"]])
        if (data.message !== "") {
            compare(banner().message, data.message)
            compare(banner().currentType, Tooltip.ErrorMessage)
        } else {
            compare(banner().message, "before")
        }
    }

    // --- The model's texts on the banner ---------------------------------------

    function test_exportResultsReachTheBannerWithTheirLook_data() {
        return [
            { tag: "exported", emit: () => files.message("File exported"), text: "File exported", type: Tooltip.Message },
            { tag: "failed", emit: () => files.exportFailed("Invalid export path"), text: "Invalid export path",
              type: Tooltip.ErrorMessage },
        ]
    }

    function test_exportResultsReachTheBannerWithTheirLook(data) {
        openPage()
        data.emit()
        compare(banner().message, data.text)
        compare(banner().currentType, data.type)
        compare(banner().errorLook, data.type === Tooltip.ErrorMessage)
    }

    // --- Search ----------------------------------------------------------------

    function searchCalls(model) { return model.callsOf("searchIn") }

    function test_typingSearchesOnceAfterTheLastLetter_data() {
        return [
            { tag: "three letters", keys: ["c", "ca", "cat"], text: "cat" },
            { tag: "blanks", keys: [" ", "  ", "   "], text: "" },
            { tag: "trimmed", keys: [" ", " *.", " *.PnG "], text: "*.PnG" },
        ]
    }

    function test_typingSearchesOnceAfterTheLastLetter(data) {
        const dfs = openPage()
        const field = child("searchTF")
        compare(dfs.searchDelayMs, 500)
        let timer = null
        for (let i = 0; i < field.data.length; ++i)
            if (field.data[i].objectName === "searchTimer")
                timer = field.data[i]
        compare([timer.interval, timer.repeat, timer.running], [500, false, false])
        let last = 0
        for (const text of data.keys) {
            field.text = text
            last = Date.now()
            wait(60)
        }
        compare(searchCalls(files), [], "nothing while typing")
        tryVerify(() => searchCalls(files).length === 1 && searchCalls(dirs).length === 1, 2000)
        verify(searchCalls(files)[0].time - last >= 450, "500 ms after the last change")
        compare(searchCalls(files)[0].args, [data.text])
        compare(searchCalls(dirs)[0].args, [data.text])
        wait(600)
        compare(searchCalls(files).length, 1)
    }

    function test_enteringTheFieldLogsOnce() {
        const dfs = openPage()
        const field = child("searchTF")
        waitForRendering(field)
        mouseClick(field)
        tryVerify(() => field.activeFocus)
        field.text = "abc"
        field.text = "abcd"
        const logged = () => tarvel.callsOf("logEvent2").filter(c => c.args[0] === "dfs_search_click")
        compare(logged().map(c => c.args), [["dfs_search_click", "Storage Search Click"]])
        // A click on the page takes the focus away; that logs nothing.
        mouseClick(part("dfsPageClickArea"), 20, dfs.height - 20)
        tryVerify(() => !field.activeFocus)
        compare(logged().length, 1)
        field.forceActiveFocus()
        compare(logged().length, 2)
        compare([field.placeholderText, field.leftPadding, field.font.pointSize], ["Search", 38, 16])
    }

    function test_theFieldIsDisabledDuringTheTour() {
        openPage({ onboard_finished: false, onboard_dfs_finished: false })
        const field = child("searchTF")
        compare(field.enabled, false)
        field.forceActiveFocus()
        compare(field.activeFocus, false)
        compare(tarvel.callsOf("logEvent2").filter(c => c.args[0] === "dfs_search_click"), [])
    }

    function test_theTextAppliesAgainAfterEachLoad_data() {
        return [
            { tag: "refresh", load: dfs => dfs.refreshDfsContent(), filter: "" },
            { tag: "open", load: dfs => folders.folderOpened("f7"), filter: "f7" },
            { tag: "back", load: dfs => folders.navigatedBack(""), filter: "" },
        ]
    }

    function test_theTextAppliesAgainAfterEachLoad(data) {
        const dfs = openPage()
        const field = child("searchTF")
        field.text = "  cat "
        tryVerify(() => searchCalls(files).length === 1, 2000)
        files.clearCalls()
        dirs.clearCalls()
        data.load(dfs)
        const names = files.calls.map(c => c.name)
        compare(names[names.length - 1], "searchIn")
        verify(names.indexOf("filterByFolder") >= 0 && names.indexOf("filterByFolder") < names.indexOf("searchIn"))
        compare(files.lastCall("filterByFolder").args, [data.filter])
        compare(files.lastCall("searchIn").args, ["cat"])
        compare(field.text, "  cat ")
        // An empty field asks no search of a load.
        field.text = ""
        tryVerify(() => searchCalls(files).length === 2, 2000)
        files.clearCalls()
        data.load(dfs)
        compare(searchCalls(files), [])
    }
}
