import QtQuick
import QtQuick.Window
import QtTest
import QWindowKit 1.0
import Mirelk 1.0
import "controls.js" as Controls

// The caption strip in a test window: its glyphs and what each button
// calls, the colours while hovered, pressed and inactive in both themes, and
// what it registers with the window kit.
TestCase {
    id: testCase
    name: "TitleBar"
    when: windowShown

    property var host: null

    function init() {
        failOnWarning(/.*/)
        const component = Qt.createComponent("TitleBarWindow.qml")
        verify(component.status === Component.Ready, component.errorString())
        host = component.createObject(null)
        verify(host !== null)
        tryVerify(() => host.strip !== null && host.active, 5000)
        waitForRendering(host.contentItem)
    }

    function cleanup() {
        if (host)
            host.destroy()
        host = null
        Colors.isDarkTheme = true
    }

    function item(name) { return Controls.find(host.strip, name) }
    function glyphOf(button) { return Controls.find(button, "captionGlyph") }
    function highlightOf(button) { return Controls.find(button, "captionHighlight") }

    function test_glyphsAndClicks() {
        compare(glyphOf(item("minimizeButton")).text, "\uE921")
        compare(glyphOf(item("maximizeButton")).text, "\uE922")
        compare(glyphOf(item("closeButton")).text, "\uE8BB")
        mouseClick(item("minimizeButton"))
        mouseClick(item("maximizeButton"))
        mouseClick(item("closeButton"))
        compare(host.calls, ["showMinimized", "showMaximized", "close"])
    }

    function test_maximisedWindowShowsRestore() {
        // The platform announces the new state through the event loop.
        const spy = Controls.spy(testCase, host, "visibilityChanged")
        host.visibility = Window.Maximized
        tryCompare(spy, "count", 1)
        compare(glyphOf(item("maximizeButton")).text, "\uE923")
        mouseClick(item("maximizeButton"))
        compare(host.calls, ["showNormal"])
        host.visibility = Window.Windowed
        tryCompare(glyphOf(item("maximizeButton")), "text", "\uE922")
    }

    function test_layoutAndSizes() {
        compare(host.strip.height, 32)
        for (const name of ["minimizeButton", "maximizeButton", "closeButton"]) {
            compare(item(name).width, 46, name)
            compare(item(name).height, 32, name)
            compare(glyphOf(item(name)).font.pixelSize, 10)
        }
        const close = item("closeButton")
        compare(close.mapToItem(host.contentItem, close.width, 0).x, host.width, "close at the right edge")
        const icon = item("titleBarIcon")
        compare(icon.width, 16)
        compare(icon.sourceSize, Qt.size(32, 32))
        compare(icon.mapToItem(host.contentItem, 0, 0).x, 16)
        compare(icon.status, Image.Ready, "the icon file loads")
        compare(item("titleBarTitle").text, "Strip test window")
        compare(item("titleBarTitle").font.pixelSize, 12)
        const family = Qt.fontFamilies().indexOf("Segoe Fluent Icons") >= 0 ? "Segoe Fluent Icons" : "Segoe MDL2 Assets"
        compare(host.strip.iconFamily, family)
    }

    function test_hoverAndPressColours_data() {
        return [
            { tag: "close, dark", button: "closeButton", dark: true, hover: "#e81123", press: "#c42b1c",
              glyph: "#ffffff" },
            { tag: "close, light", button: "closeButton", dark: false, hover: "#e81123", press: "#c42b1c",
              glyph: "#ffffff" },
            { tag: "minimise, dark", button: "minimizeButton", dark: true, hover: "#18ffffff", press: "#28ffffff",
              glyph: "#ffffff" },
            { tag: "maximise, light", button: "maximizeButton", dark: false, hover: "#18000000", press: "#28000000",
              glyph: "#191919" },
        ]
    }

    function test_hoverAndPressColours(data) {
        Colors.isDarkTheme = data.dark
        const button = item(data.button)
        compare(highlightOf(button).visible, false)
        mouseMove(button, button.width / 2, button.height / 2)
        tryCompare(button, "hovered", true)
        compare(highlightOf(button).visible, true)
        compare(highlightOf(button).color, data.hover)
        compare(glyphOf(button).color, data.glyph)
        mousePress(button)
        tryCompare(button, "pressed", true)
        compare(highlightOf(button).color, data.press)
        mouseRelease(button)
        mouseMove(host.strip, 200, 16)
        tryCompare(button, "hovered", false)
        compare(highlightOf(button).visible, false)
    }

    function test_inactiveWindowDimsTheGlyphs_data() {
        return [ { tag: "dark", dark: true, dim: "#80ffffff" }, { tag: "light", dark: false, dim: "#80191919" } ]
    }

    function test_inactiveWindowDimsTheGlyphs(data) {
        Colors.isDarkTheme = data.dark
        compare(host.strip.glyphColor, Colors.def_color_text)
        const other = Qt.createQmlObject("import QtQuick; Window { width: 100; height: 100; visible: true }", testCase)
        other.requestActivate()
        tryCompare(host, "active", false)
        compare(host.strip.glyphColor, data.dim)
        compare(item("titleBarTitle").color, data.dim)
        compare(glyphOf(item("minimizeButton")).color, data.dim)
        const close = item("closeButton")
        mouseMove(close, close.width / 2, close.height / 2)
        tryCompare(close, "hovered", true)
        compare(glyphOf(close).color, "#ffffff", "the close glyph still turns white")
        other.destroy()
    }

    function test_registeredWithTheWindowKit() {
        const agent = host.strip.agent
        compare(agent.titleBar, host.strip)
        compare(agent.systemButton(WindowAgent.WindowIcon), item("titleBarIcon"))
        compare(agent.systemButton(WindowAgent.Minimize), item("minimizeButton"))
        compare(agent.systemButton(WindowAgent.Maximize), item("maximizeButton"))
        compare(agent.systemButton(WindowAgent.Close), item("closeButton"))
        compare(agent.systemButton(WindowAgent.Help), null)
        verify((host.flags & Qt.FramelessWindowHint) !== 0, "no system caption")
    }
}
