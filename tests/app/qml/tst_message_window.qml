import QtQuick
import QtTest
import Mirelk 1.0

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
        closing = window
        window = null
        closing.destroy()
        tryVerify(() => closing === null, 5000)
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

    function test_centredInTheAvailableArea(data) {
        open({})
        compare(window.centredIn(data.area, data.size[0], data.size[1]), data.place)
    }

    function test_placedAtTheCentreOfItsScreen() {
        open({})
        const expected = window.centredIn({ x: window.Screen.virtualX, y: window.Screen.virtualY,
                                            width: window.Screen.desktopAvailableWidth,
                                            height: window.Screen.desktopAvailableHeight }, window.width, window.height)
        compare(window.x, expected.x)
        compare(window.y, expected.y)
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
