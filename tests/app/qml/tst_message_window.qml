import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The second-instance window: centred in its screen's available area, and
// in the theme the user stored.
TestCase {
    name: "MessageWindow"

    property var window: null
    property var closing: null

    function open(stored) {
        harness.clearStoredSettings()
        for (const key in stored)
            harness.setStoredSetting(key, stored[key])
        const component = Qt.createComponent("qrc:/UI/MessageWindow.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
    }

    function init() {
        failOnWarning(/^(?!This plugin does not support raise\(\)).*/)
    }

    function cleanup() {
        if (window) {
            closing = window
            window = null
            closing.destroy()
            tryVerify(() => closing === null, 5000)
        }
        harness.clearStoredSettings()
        Colors.isDarkTheme = true
    }

    function test_centredInTheAvailableArea_data() {
        return [
            { tag: "1920 x 1080", area: { x: 0, y: 0, width: 1920, height: 1080 }, size: [500, 140], place: { x: 710, y: 470 } },
            { tag: "second screen", area: { x: 1920, y: 0, width: 1280, height: 1024 }, size: [500, 140], place: { x: 2310, y: 442 } },
            { tag: "screen at negative x", area: { x: -1280, y: 0, width: 1280, height: 800 }, size: [420, 180], place: { x: -850, y: 310 } },
        ]
    }

    // Both start-up windows take their place from these two helpers.
    function test_centredInTheAvailableArea(data) {
        compare(Utils.centredIn(data.area, data.size[0], data.size[1]), data.place)
    }

    function test_screenArea_data() {
        const screen = { virtualX: 1920, virtualY: 0, width: 1280, height: 1024,
                         desktopAvailableWidth: 3200, desktopAvailableHeight: 990 }
        return [
            { tag: "one screen: the desktop's available size", screen: screen, count: 1,
              area: { x: 1920, y: 0, width: 1280, height: 990 } },
            { tag: "several screens: the screen's size", screen: screen, count: 2,
              area: { x: 1920, y: 0, width: 1280, height: 1024 } },
        ]
    }

    function test_screenArea(data) {
        compare(Utils.screenArea(data.screen, data.count), data.area)
    }

    function test_placedAtTheCentreOfItsScreen() {
        open({})
        const expected = Utils.centredIn(Utils.screenArea(window.screen, Qt.application.screens.length),
                                         window.width, window.height)
        compare(window.x, expected.x)
        compare(window.y, expected.y)
    }

    function test_fixedSizeAndContent() {
        open({})
        const find = name => Controls.find(window.contentItem, name)
        compare(window.height, 140)
        compare(window.minimumHeight, 140)
        compare(window.maximumHeight, 140)
        compare(window.width, window.calculatedWidth)
        compare(window.minimumWidth, window.calculatedWidth)
        compare(window.maximumWidth, window.calculatedWidth)
        compare(window.calculatedWidth, find("logo").width + 10 + find("heading").parent.width + 20)
        compare(window.flags, Qt.Window | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowCloseButtonHint)
        compare(window.isOnboardingState, false)
        compare(String(find("logo").source), "qrc:/images/UI/Images/tarvel_logo.png")
        compare(find("logo").height, 120)
        compare(find("heading").text, "Mirelk is already running.")
        compare(find("heading").font.pixelSize, 18)
        compare(find("heading").color, Colors.message_window_text)
        compare(find("messageText").text, "Only one instance of the application is allowed at a time.")
        compare(find("messageText").font.pixelSize, 12)
        compare(find("messageText").color, Colors.detault_text_color)
        compare(find("okButton").text, "OK")
        compare(find("okButton").width, 120)
        compare(find("okButton").height, 35)
        verify(find("okButton").filled)
    }

    function test_followsTheStoredTheme_data() {
        return [ { tag: "light", stored: { isDarkTheme: false }, dark: false },
                 { tag: "dark", stored: { isDarkTheme: true }, dark: true },
                 { tag: "nothing stored", stored: {}, dark: true } ]
    }

    function test_followsTheStoredTheme(data) {
        Colors.isDarkTheme = !data.dark
        open(data.stored)
        compare(Colors.isDarkTheme, data.dark)
    }
}
