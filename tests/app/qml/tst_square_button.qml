import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The glyph button and the back button: sizes, press colours, the mobile
// touch margin, the order of their signals and what passes beneath them.
TestCase {
    id: testCase
    name: "SquareButton"
    when: windowShown
    visible: true
    width: 600
    height: 400

    readonly property Component square: Controls.component("SquareButton")
    readonly property Component back: Controls.component("BackButton")

    // What lies under a button on a page.
    Component {
        id: beneath
        MouseArea {
            anchors.fill: parent
            property int clicks: 0
            property int doubleClicks: 0
            onClicked: ++clicks
            onDoubleClicked: ++doubleClicks
        }
    }

    function make(component, properties) {
        compare(component.status, Component.Ready, component.errorString())
        const made = createTemporaryObject(component, testCase, Object.assign({ x: 100, y: 100 }, properties || {}))
        verify(made)
        return made
    }

    // The main window's layout follows its width (below 450 px: mobile).
    function setWindowWidth(width) {
        root.width = width
        harness.setWindowMember("isMobile", width < 450)
    }

    function cleanup() {
        Colors.isDarkTheme = true
        setWindowWidth(1000)
    }

    function glyph(button) {
        return Controls.find(button, "glyph")
    }

    function caption(button) {
        return Controls.find(button, "caption")
    }

    function test_defaultSize() {
        const b = make(square)
        compare(b.width, 102)
        compare(b.height, 44)
        compare(b.icon, IcoMoon.bookmark)
        const g = glyph(b)
        compare(g.width, 24)
        compare(g.height, 24)
        const centre = g.mapToItem(b, g.width / 2, g.height / 2)
        compare(centre.x, b.width / 2)
        compare(centre.y, b.height / 2)
        verify(!caption(b).visible)
        b.size = 60
        compare(b.width, 60)
    }

    function test_captionAddsHeightAndElides() {
        const b = make(square, { text: "Settings" })
        const c = caption(b)
        verify(c.visible)
        compare(c.font.pixelSize, 10)
        verify(c.implicitHeight > 0)
        compare(b.height, 24 + c.height + 20)
        verify(b.height > 44)
        verify(!c.truncated)
        b.width = 40
        b.text = "A caption far wider than its button"
        verify(c.truncated, "ends in an ellipsis")
        compare(c.width, 40)
    }

    function test_iconScale_data() {
        return [{ tag: "1.0", k: 1.0, px: 24 }, { tag: "0.5", k: 0.5, px: 12 }, { tag: "0.8", k: 0.8, px: 19.2 }]
    }

    function test_iconScale(data) {
        const b = make(square, { koef_icon_size: data.k })
        const g = glyph(b)
        // A pixel size is whole: 19.2 is drawn at 19.
        compare(g.font.pixelSize, Math.floor(data.px))
        compare(g.width, 24, "the same place")
        compare(g.height, 24)
    }

    function test_rotationTurnsTheGlyphOnly() {
        const b = make(square, { rotation_icon: 90 })
        compare(glyph(b).rotation, 90)
        compare(b.rotation, 0)
    }

    function test_pressColours_data() {
        return [
            { tag: "dark", dark: true, rest: "#7B7891", lit: "#FFFFFF" },
            { tag: "light", dark: false, rest: "#575468", lit: "#090909" },
        ]
    }

    function test_pressColours(data) {
        Colors.isDarkTheme = data.dark
        const b = make(square, { text: "Menu" })
        const g = glyph(b)
        const c = caption(b)
        verify(Qt.colorEqual(g.color, data.rest))
        verify(Qt.colorEqual(c.color, data.rest))
        compare(g.opacity, 1.0)
        mousePress(b, b.width / 2, b.height / 2)
        verify(Qt.colorEqual(g.color, data.lit), "pressed " + g.color)
        verify(Qt.colorEqual(c.color, data.lit))
        compare(g.opacity, 0.7)
        compare(c.opacity, 0.7)
        mouseRelease(b, b.width / 2, b.height / 2)
        verify(Qt.colorEqual(g.color, data.rest))
        compare(g.opacity, 1.0)
        b.selected = true
        verify(Qt.colorEqual(g.color, data.lit), "selected")
        compare(g.opacity, 1.0)
        mousePress(b, b.width / 2, b.height / 2)
        verify(Qt.colorEqual(g.color, data.lit))
        compare(g.opacity, 0.7)
        mouseRelease(b, b.width / 2, b.height / 2)
        verify(Qt.colorEqual(g.color, data.lit), "released, still selected")
        compare(g.opacity, 1.0)
    }

    function test_fixedPressedColourOnlyDims() {
        const b = make(square, { pressed_color: "#123456" })
        const g = glyph(b)
        mousePress(b, b.width / 2, b.height / 2)
        verify(Qt.colorEqual(g.color, "#123456"))
        compare(g.opacity, 0.7)
        mouseRelease(b, b.width / 2, b.height / 2)
        verify(Qt.colorEqual(g.color, "#123456"))
    }

    function test_mobileTouchMargin_data() {
        return [
            { tag: "440 px wide", width: 440, clicks: 1 },
            { tag: "1200 px wide", width: 1200, clicks: 0 },
        ]
    }

    function test_mobileTouchMargin(data) {
        setWindowWidth(data.width)
        const b = make(square)
        const clicks = Controls.spy(testCase, b, "clicked")
        mouseClick(b, -9, -9)
        mouseClick(b, b.width + 9, b.height / 2)
        mouseClick(b, b.width / 2, b.height + 9)
        compare(clicks.count, 3 * data.clicks)
        mouseClick(b, -12, b.height / 2)
        compare(clicks.count, 3 * data.clicks, "no further than 10 px")
        mouseClick(b, b.width / 2, b.height / 2)
        compare(clicks.count, 3 * data.clicks + 1)
    }

    function test_signalOrder() {
        const b = make(square)
        const order = []
        b.pressed.connect(() => order.push("pressed"))
        b.released.connect(() => order.push("released"))
        b.clicked.connect(() => order.push("clicked"))
        mouseClick(b, b.width / 2, b.height / 2)
        compare(order, ["pressed", "released", "clicked"])
        order.length = 0
        mousePress(b, b.width / 2, b.height / 2)
        mouseMove(b, b.width + 60, b.height + 60)
        mouseRelease(b, b.width + 60, b.height + 60)
        compare(order, ["pressed", "released"], "dragged out: no click")
    }

    function test_disabledStopsTheMouseAndKeepsTheLook() {
        const b = make(square)
        b.enabled = false
        const clicks = Controls.spy(testCase, b, "clicked")
        mousePress(b, b.width / 2, b.height / 2)
        compare(glyph(b).opacity, 1.0)
        verify(Qt.colorEqual(glyph(b).color, Colors.grape_gray_color))
        mouseRelease(b, b.width / 2, b.height / 2)
        compare(clicks.count, 0)
    }

    function test_doubleClickPassesBeneath() {
        const under = createTemporaryObject(beneath, testCase)
        const b = make(square)
        const clicks = Controls.spy(testCase, b, "clicked")
        mouseClick(b, b.width / 2, b.height / 2)
        compare(clicks.count, 1)
        compare(under.clicks, 0, "a single click stays with the button")
        wait(Qt.styleHints.mouseDoubleClickInterval + 50)
        mouseDoubleClickSequence(b, b.width / 2, b.height / 2)
        compare(under.doubleClicks, 1, "the double-click goes on beneath")
        compare(under.clicks, 0)
    }

    function test_backButtonLayout() {
        const b = make(back)
        compare(b.height, 50)
        const label = Controls.find(b, "label")
        compare(label.text, "Back to my wallet")
        compare(label.font.pixelSize, 16)
        verify(label.font.bold)
        compare(b.width, 50 + label.paintedWidth)
        const sq = Controls.find(b, "square")
        compare(sq.width, 50)
        compare(sq.height, 50)
        compare(sq.rotation, 90)
        compare(sq.icon, IcoMoon.down)
        compare(glyph(sq).font.pixelSize, 24)
        compare(label.x, 50)
        compare(label.y + label.height / 2, 25)
        b.text = ""
        compare(b.width, 50)
        b.text = "Back to the list of every wallet of this profile"
        verify(b.width > 300)
    }

    function test_backButtonClicksOnce_data() {
        return [
            { tag: "square", x: 25 },
            { tag: "label", x: 80 },
        ]
    }

    function test_backButtonClicksOnce(data) {
        const b = make(back)
        const backs = Controls.spy(testCase, b, "clickedBack")
        mouseClick(b, data.x, 25)
        compare(backs.count, 1)
    }

    function test_backButtonPressLook_data() {
        return [
            { tag: "dark", dark: true, rest: "#7B7891", lit: "#FFFFFF" },
            { tag: "light", dark: false, rest: "#575468", lit: "#090909" },
        ]
    }

    function test_backButtonPressLook(data) {
        Colors.isDarkTheme = data.dark
        const b = make(back)
        const chevron = glyph(Controls.find(b, "square"))
        const label = Controls.find(b, "label")
        verify(Qt.colorEqual(chevron.color, data.rest))
        verify(Qt.colorEqual(label.color, data.lit), "the label always has the pressed colour")
        mousePress(b, 25, 25)
        verify(Qt.colorEqual(chevron.color, data.lit))
        compare(label.opacity, 1.0)
        mouseRelease(b, 25, 25)
        waitForRendering(b)
        const rest = grabImage(b)
        mousePress(b, 80, 25)
        verify(Qt.colorEqual(chevron.color, data.rest), "pressing the label lights nothing")
        waitForRendering(b)
        verify(grabImage(b).equals(rest), "nothing changes on screen")
        const backs = Controls.spy(testCase, b, "clickedBack")
        mouseRelease(b, 80, 25)
        compare(backs.count, 1)
    }
}
