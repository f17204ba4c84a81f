import QtQuick
import QtQuick.Window
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The data-folder window: file URLs and paths as one table with the
// platform as a parameter, the prefilled folder, the chooser, one answer per
// window, only absolute folders, its fixed size and place.
TestCase {
    id: testCase
    name: "SelectRootWindow"
    when: windowShown

    property var window: null
    property var closing: null

    function open(defaultRoot, properties) {
        harness.setWindowMember("defaultDataRoot", defaultRoot)
        const component = Qt.createComponent("qrc:/UI/SelectRootWindow.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null, properties || {})
        verify(window !== null)
        return window
    }

    function init() {
        failOnWarning(/^(?!This plugin does not support raise\(\)).*/)
        // The software renderer draws no shadow effect: the logo goes without.
        harness.setWindowMember("isSoftwareRendering", true)
        open("/home/user/Mirelk")
    }

    function cleanup() {
        if (window) {
            closing = window
            window = null
            closing.destroy()
            tryVerify(() => closing === null, 5000)
        }
        harness.setWindowMember("isSoftwareRendering", false)
    }

    function child(name) { return Controls.find(window.contentItem, name) }
    function chooser() { return harness.objectById(child("okButton"), "folderDialog") }

    function reopen(defaultRoot, properties) {
        cleanup()
        harness.setWindowMember("isSoftwareRendering", true)
        return open(defaultRoot, properties)
    }

    function test_prefill_data() {
        return [
            { tag: "default data root", root: "/srv/mirelk-root", expected: "/srv/mirelk-root", button: "OK" },
            { tag: "no default root: home", root: "", expected: "home", button: "OK" },
            { tag: "no root context value: home", root: undefined, expected: "home", button: "OK" },
            { tag: "neither", root: "", homes: [], expected: "", button: "Select" },
        ]
    }

    function test_prefill(data) {
        reopen(data.root, data.homes === undefined ? {} : { homeLocations: data.homes })
        const home = harness.environment("HOME")
        const expected = data.expected === "home" ? home : data.expected
        verify(expected !== undefined)
        compare(child("folderField").text, expected)
        compare(window.defaultFolder(), expected)
        compare(child("okButton").text, data.button)
        compare(String(chooser().currentFolder), window.pathToUrl(expected), "the chooser starts there")
    }

    function test_clearedFieldOpensTheChooser() {
        const field = child("folderField")
        const spy = Controls.spy(testCase, window, "folderSelected")
        field.text = ""
        compare(child("okButton").text, "Select")
        window.accept()
        compare(spy.count, 0)
        verify(chooser().visible, "the chooser is open")
        chooser().reject()
        compare(field.text, "", "cancelling leaves the field empty")
        compare(spy.count, 0)
        compare(window.answered, false)
    }

    function chooserWindow() { return harness.objectById(child("okButton"), "chooserWindow") }

    // The chooser's folder list: Qt's chooser lays it out in the overlay of
    // the window it belongs to.
    function folderList() {
        return harness.findInWindow(chooserWindow(), "folderDialogListView")
    }

    function test_enterInTheFieldAnswersAsOk_data() {
        return [
            { tag: "Return", key: Qt.Key_Return, text: "/srv/typed", sent: true },
            { tag: "Enter", key: Qt.Key_Enter, text: "/srv/typed", sent: true },
            { tag: "relative", key: Qt.Key_Return, text: "typed", sent: false },
        ]
    }

    function test_enterInTheFieldAnswersAsOk(data) {
        const field = child("folderField")
        const spy = Controls.spy(testCase, window, "folderSelected")
        tryVerify(() => window.active || window.visible, 5000)
        window.requestActivate()
        tryVerify(() => field.activeFocusTf, 5000, "the field has the caret from the start")
        field.text = data.text
        keyClick(data.key)
        compare(spy.count, data.sent ? 1 : 0)
        if (data.sent)
            compare(spy.signalArguments[0][0], data.text)
        compare(child("pathError").visible, !data.sent)
        keyClick(data.key)
        compare(spy.count, data.sent ? 1 : 0, "one answer")
    }

    function test_chooserOpensInAWindowOfItsOwn() {
        const field = child("folderField")
        field.text = ""
        window.accept()
        const own = chooserWindow()
        tryVerify(() => own.visible, 5000)
        verify(own !== window)
        compare(own.transientParent, window)
        verify(own.width >= 480 && own.height >= 400, own.width + "x" + own.height)
        verify(own.width > window.width && own.height > window.height * 2)
        // The folder list shows in it, whole, with room for rows.
        const list = folderList()
        verify(list !== null, "a folder list in the chooser's window")
        tryVerify(() => list.visible && list.height >= 150, 5000, "list height " + (list ? list.height : 0))
        const place = list.mapToItem(null, 0, 0)
        verify(place.x >= 0 && place.y >= 0 && place.x + list.width <= own.width && place.y + list.height <= own.height,
               "the list lies inside the window")
        // Closing the chooser's window cancels it.
        own.close()
        tryVerify(() => !chooser().visible, 5000)
        compare(field.text, "")
        compare(window.answered, false)
    }

    function test_chooserStartsAtTheTypedFolder() {
        const home = harness.environment("HOME")
        child("folderField").text = home
        child("browseFolderButton").clicked()
        tryVerify(() => chooserWindow().visible, 5000)
        compare(String(chooser().currentFolder), window.pathToUrl(home))
        chooser().reject()
        tryVerify(() => !chooserWindow().visible, 5000, "cancel closes its window")
        compare(child("folderField").text, home)
    }

    function test_chosenFolderFillsTheField() {
        chooser().open()
        chooser().selectedFolder = "file:///srv/chosen%20folder"
        chooser().accept()
        compare(child("folderField").text, "/srv/chosen folder")
        tryVerify(() => !chooserWindow().visible, 5000, "the choice closes its window")
    }

    function test_doubleClickAnswersOnce() {
        const spy = Controls.spy(testCase, window, "folderSelected")
        tryVerify(() => window.visible, 5000)
        mouseDoubleClickSequence(child("okButton"))
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "/home/user/Mirelk", "the prefilled text exactly")
        tryVerify(() => !window.visible, 5000, "closed after the answer")
    }

    function test_fixedSizeAndFlags() {
        compare(window.height, 140)
        compare(window.calculatedHeight, 140)
        compare(window.minimumHeight, 140)
        compare(window.maximumHeight, 140)
        compare(window.width, window.calculatedWidth)
        compare(window.minimumWidth, window.calculatedWidth)
        compare(window.maximumWidth, window.calculatedWidth)
        verify(window.calculatedWidth > 300)
        compare(window.flags, Qt.Window | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowCloseButtonHint)
        compare(window.isOnboardingState, false)
        compare(window.color, Colors.background)
        const logo = child("logo")
        compare(String(logo.source), "qrc:/images/UI/Images/tarvel_logo.png")
        compare(logo.height, 120)
        compare(logo.width, 120)
        compare(child("heading").text, "Please select folder for Tarvel data")
        compare(child("heading").color, Colors.message_window_text)
        compare(child("browseFrame").width, 44)
        compare(child("browseFrame").height, 40)
        compare(child("browseFolderButton").icon, IcoMoon.folder)
        compare(child("okButton").width, 120)
        compare(child("okButton").height, 35)
        verify(child("okButton").filled)
    }

    function test_logoShadowUnlessSoftwareRendering() {
        compare(child("logo").layer.enabled, false)
        cleanup()
        open("/home/user/Mirelk")
        compare(child("logo").layer.enabled, true)
    }

    function test_centredInItsScreen() {
        const expected = Utils.centredIn(Utils.screenArea(window.screen, Qt.application.screens.length),
                                         window.width, window.height)
        compare(window.x, expected.x)
        compare(window.y, expected.y)
    }

    function test_urlsAndPaths_data() {
        return [
            { tag: "windows drive", os: "windows", path: "C:/Data", url: "file:///C:/Data" },
            { tag: "linux home", os: "linux", path: "/home/user/data", url: "file:///home/user/data" },
            { tag: "blank", os: "linux", path: "/home/user/my data", url: "file:///home/user/my%20data" },
            { tag: "hash", os: "linux", path: "/data/#1", url: "file:///data/%231" },
            { tag: "percent", os: "linux", path: "/data/100%", url: "file:///data/100%25" },
            { tag: "question mark", os: "linux", path: "/data/why?", url: "file:///data/why%3F" },
            { tag: "non-ASCII", os: "linux", path: "/data/Müller/данные", url: "file:///data/M%C3%BCller/%D0%B4%D0%B0%D0%BD%D0%BD%D1%8B%D0%B5" },
            { tag: "windows blank", os: "windows", path: "C:/My Data", url: "file:///C:/My%20Data" },
        ]
    }

    function test_urlsAndPaths(data) {
        const url = window.pathToUrl(data.path)
        compare(url, data.url)
        compare(window.urlToPath(url, data.os), data.path, "round trip")
    }

    function test_malformedEscapeIsKept() {
        compare(window.urlToPath("file:///data/100%", "linux"), "/data/100%")
        compare(window.urlToPath("/plain/path", "linux"), "/plain/path")
        compare(window.urlToPath("file://host/share", "linux"), "host/share")
    }

    function test_oneAnswerPerWindow() {
        const field = Controls.find(window.contentItem, "folderField")
        compare(field.text, "/home/user/Mirelk", "prefilled from the default root")
        const spy = Controls.spy(this, window, "folderSelected")
        window.accept()
        window.accept()
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "/home/user/Mirelk")
        compare(Controls.find(window.contentItem, "okButton").enabled, false)
    }

    function test_onlyAbsoluteFoldersAreSent_data() {
        return [
            { tag: "relative", text: "data/mirelk", sent: false },
            { tag: "home shorthand", text: "~/mirelk", sent: false },
            { tag: "absolute", text: "/srv/mirelk", sent: true },
            { tag: "blanks only", text: "   ", sent: true },
        ]
    }

    function test_onlyAbsoluteFoldersAreSent(data) {
        const field = Controls.find(window.contentItem, "folderField")
        field.text = data.text
        const spy = Controls.spy(this, window, "folderSelected")
        window.accept()
        compare(spy.count, data.sent ? 1 : 0)
        if (data.sent)
            compare(spy.signalArguments[0][0], data.text, "exactly as typed")
        compare(Controls.find(window.contentItem, "pathError").visible, !data.sent)
        compare(window.answered, data.sent)
    }

    function test_windowsAbsoluteForms() {
        verify(window.isAbsolutePath("C:/Data", "windows"))
        verify(window.isAbsolutePath("D:\\Data", "windows"))
        verify(window.isAbsolutePath("\\\\server\\share", "windows"))
        verify(!window.isAbsolutePath("Data", "windows"))
        verify(!window.isAbsolutePath("/data", "windows"))
    }
}
