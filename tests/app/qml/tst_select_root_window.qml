import QtQuick
import QtTest
import "controls.js" as Controls

// The data-folder window: file URLs and paths as one table with the
// platform as a parameter, one answer per window, only absolute folders.
TestCase {
    name: "SelectRootWindow"

    property var window: null
    property var closing: null

    function init() {
        failOnWarning(/^(?!This plugin does not support raise\(\)).*/)
        harness.setWindowMember("defaultDataRoot", "/home/user/Mirelk")
        const component = Qt.createComponent("qrc:/UI/SelectRootWindow.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
    }

    function cleanup() {
        closing = window
        window = null
        closing.destroy()
        tryVerify(() => closing === null, 5000)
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
