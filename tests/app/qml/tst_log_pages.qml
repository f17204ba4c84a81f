import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The log viewer over the real log model and its search, fed by the
// program's logger in the test's data folder: lines after opening, the
// search, clear, zoom, following, copies and what closing keeps. The log
// export page over listed files: day headers, "latest", sizes and the share.
TestCase {
    id: testCase
    name: "LogPages"
    when: windowShown
    visible: true
    width: 1000
    height: 720

    readonly property var tarvel: tarvelController
    property var page: null
    // The page and the model live for the whole run, as in the program.
    property var logPageItem: null

    Item {
        id: host
        width: 1000
        height: 720
    }

    function init() {
        tarvel.clear()
        walletUIController.clear()
        notificationToolTip.clear()
        root.isMobile = false
    }

    function cleanup() {
        if (page)
            page.destroy()
        page = null
    }

    function child(item, name) { return Controls.find(item, name) }
    function list() { return child(logPageItem, "listModelLog") }

    function viewer() {
        if (logPageItem === null) {
            const component = Qt.createComponent("qrc:/UI/Pages/LogPage.qml")
            verify(component.status === Component.Ready, component.errorString())
            logPageItem = component.createObject(host, { visible: false, width: 1000, height: 720 })
            verify(logPageItem !== null)
        }
        return logPageItem
    }

    // The messages the view shows, in order.
    function shownTexts() {
        const out = []
        for (let i = 0; i < sortFilterLogModel.rowCount(); ++i)
            out.push(sortFilterLogModel.data(sortFilterLogModel.index(i, 0), Qt.UserRole + 4))
        return out
    }
    function write(texts) {
        for (const text of texts)
            harness.writeLogLine(text)
        logModel.refresh()
    }
    function search(text) {
        const field = child(logPageItem, "searchField")
        field.text = text
    }

    // --- The viewer -------------------------------------------------------------------

    function test_1_linesAfterOpeningAppearAndTheSearchFilters() {
        harness.writeLogLine("written before the page ever opened")
        const pageItem = viewer()
        pageItem.visible = true
        compare(logModel.count, 0, "lines before the first opening are not shown")
        write(["Peer SECTION synced", "nothing here", "Section added", "peer  with   spaces here"])
        tryCompare(logModel, "count", 4)
        compare(shownTexts()[3], "peer with spaces here", "runs of spaces shown as one")

        const cases = [
            { typed: "section", rows: ["Peer SECTION synced", "Section added"], error: false },
            { typed: ".", rows: 4, error: false },
            { typed: "sect(", rows: 4, error: true },   // refused: the previous search stays
            { typed: "log_pages", rows: 0, error: false }, // a source file's name is not searched
            { typed: "", rows: 4, error: false },
        ]
        for (const c of cases) {
            search(c.typed)
            if (typeof c.rows === "number")
                compare(shownTexts().length, c.rows, c.typed)
            else
                compare(shownTexts(), c.rows, c.typed)
            compare(child(pageItem, "searchField").hasError, c.error, c.typed + ": the field's error border")
        }
        // The clear button empties the field and shows every entry.
        search("added")
        compare(shownTexts(), ["Section added"])
        const clear = child(pageItem, "clearSearchButton")
        verify(clear.visible, "shown while the field holds text")
        mouseClick(clear)
        compare(child(pageItem, "searchField").text, "")
        compare(shownTexts().length, 4)
        // Entries are plain text: a peer's markup is shown as written.
        write(["<b>bold</b> from a peer"])
        tryCompare(logModel, "count", 5)
        list().positionViewAtEnd()
        wait(50)
        const last = list().itemAtIndex(4)
        verify(last !== null)
        compare(child(last, "logMessage").textFormat, Text.PlainText)
    }

    function test_2_zoomClearFollowAndCopies() {
        const pageItem = viewer()
        pageItem.visible = true
        // Zoom between 10 and 18.
        pageItem.fontSize = 10
        mouseClick(child(pageItem, "smallerButton"))
        compare(pageItem.fontSize, 10)
        for (let i = 0; i < 12; ++i)
            mouseClick(child(pageItem, "largerButton"))
        compare(pageItem.fontSize, 18)
        root.isMobile = true
        verify(!child(pageItem, "smallerButton").visible && !child(pageItem, "largerButton").visible)
        root.isMobile = false
        pageItem.fontSize = 10

        // Clear, then new lines: only the new ones.
        mouseClick(child(pageItem, "clearLogButton"))
        compare(logModel.count, 0)
        const many = []
        for (let i = 0; i < 120; ++i)
            many.push("line " + i + " of a long run")
        write(many)
        tryCompare(logModel, "count", 120)
        compare(shownTexts()[0], "line 0 of a long run")

        // At the end the view follows; scrolled up it holds.
        const view = list()
        const timer = harness.objectById(pageItem, "timerAutoUpdate")
        mouseClick(child(pageItem, "toEndButton"))
        verify(timer.running, "to-end follows")
        verify(view.atYEnd)
        view.contentY = view.contentY - 40
        verify(!timer.running, "scrolling up stops the following")
        mouseClick(child(pageItem, "refreshButton"))
        verify(timer.running, "refresh follows again")
        mouseClick(child(pageItem, "toTopButton"))
        verify(!timer.running, "to-top holds")
        write(["a newer line"])
        tryCompare(logModel, "count", 121)
        wait(100)
        compare(view.indexAt(10, view.contentY + 1), 0, "the view stays at the first entry")

        // Double-clicks copy the message or the source location, not the date or thread.
        view.positionViewAtBeginning()
        wait(50)
        const first = view.itemAtIndex(0)
        mouseDoubleClickSequence(child(first, "logMessage"))
        mouseDoubleClickSequence(child(first, "logFunction"))
        mouseDoubleClickSequence(child(first, "logDate"))
        mouseDoubleClickSequence(child(first, "logThread"))
        const copies = walletUIController.callsOf("copyWalletAddress").map(c => c.args[0])
        compare(copies.length, 2)
        compare(copies[0], "line 0 of a long run")
        verify(/^qml_harness\.cpp:\d+$/.test(copies[1]), copies[1])
        compare(notificationToolTip.callsOf("showMessage").map(c => c.args[0]),
                ["Log: text copied.", "Log: function copied."])

        // Closing keeps the search, the size and the rows.
        search("newer")
        pageItem.fontSize = 14
        mouseClick(child(pageItem, "logCloseButton"))
        verify(!pageItem.visible)
        pageItem.visible = true
        compare(child(pageItem, "searchField").text, "newer")
        compare(shownTexts(), ["a newer line"])
        compare(pageItem.fontSize, 14)
        search("")
    }

    // --- The export page --------------------------------------------------------------

    function exportPage(files) {
        tarvel.answerLogFiles = files
        const component = Qt.createComponent("qrc:/UI/Pages/LogExportPage.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(host, { visible: false, width: 1000, height: 720 })
        page.visible = true
        return page
    }
    function file(name, day, time, size) { return { name: name, day: day, time: time, size: size } }

    function test_3_exportListsEveryFileByDay() {
        const pageItem = exportPage([file("mirelk-3.log", "17 December 2026", "10:00:03", 0),
                                     file("mirelk-2.log", "17 December 2026", "10:00:03", 1023),
                                     file("mirelk-1.log.old", "17 December 2026", "09:00:00", 1024),
                                     file("mirelk-0.log", "16 December 2026", "23:59:59", 1536)])
        const model = harness.objectById(pageItem, "logExportModel")
        const rows = []
        for (let i = 0; i < model.count; ++i) {
            const r = model.get(i)
            rows.push(r.isHeader ? "# " + r.day : r.name + (r.latest ? " latest" : ""))
        }
        compare(rows, ["# 17 December 2026", "mirelk-3.log latest", "mirelk-2.log", "mirelk-1.log.old",
                       "# 16 December 2026", "mirelk-0.log"])
        compare(child(pageItem, "logExportHint").text, "Tap a file to share it")
        const sizes = [[0, "0 B"], [1023, "1023 B"], [1024, "1 KB"], [1535, "1 KB"], [1536, "2 KB"],
                       [10 * 1024 * 1024, "10240 KB"]]
        for (const [bytes, text] of sizes)
            compare(pageItem.sizeText(bytes), text, bytes)
        // A click shares that file; the page stays as it was.
        const view = child(pageItem, "logExportList")
        wait(50)
        mouseClick(child(view.itemAtIndex(3), "logFileArea"))
        compare(tarvel.callsOf("shareLogs").map(c => c.args[0]), ["mirelk-1.log.old"])
        compare(model.count, 6)
        // Shown again: the list is read again.
        tarvel.answerLogFiles = []
        pageItem.visible = false
        pageItem.visible = true
        compare(model.count, 0)
        compare(child(pageItem, "logExportHint").text, "No logs found")
        mouseClick(child(pageItem, "logExportBack"))
        verify(!pageItem.visible)
    }
}
