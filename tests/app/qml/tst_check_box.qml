import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The shared check box: its default, one toggle per click wherever it lands,
// the flags that do and do not stop clicks, its height and its colours.
TestCase {
    id: testCase
    name: "CheckBox"
    when: windowShown
    visible: true
    width: 500
    height: 400

    readonly property Component box: Controls.component("TarvelCheckBox")
    property bool source: true

    function make(properties) {
        compare(box.status, Component.Ready, box.errorString())
        const made = createTemporaryObject(box, testCase,
                                           Object.assign({ x: 20, y: 20, width: 300, text: "Remember me" },
                                                         properties || {}))
        verify(made)
        waitForRendering(made)
        return made
    }

    function cleanup() {
        Colors.isDarkTheme = true
        source = true
    }

    function test_startsChecked() {
        const b = make()
        verify(b.checked)
        compare(b.text, "Remember me")
        const bare = createTemporaryObject(box, testCase)
        verify(bare.checked, "a box declared without checked is ticked")
        compare(bare.text, "")
    }

    function test_oneTogglePerClick_data() {
        return [
            { tag: "box", x: b => 11, y: b => b.height / 2 },
            { tag: "label", x: b => 40, y: b => b.height / 2 },
            { tag: "empty space right of the label", x: b => b.width - 10, y: b => b.height / 2 },
        ]
    }

    function test_oneTogglePerClick(data) {
        const b = make({ text: "OK" })
        const changes = Controls.spy(testCase, b, "checkedChanged")
        const clicks = Controls.spy(testCase, b, "clicked")
        const toggles = Controls.spy(testCase, b, "toggled")
        mouseClick(b, data.x(b), data.y(b))
        compare(changes.count, 1)
        verify(!b.checked)
        mouseClick(b, data.x(b), data.y(b))
        compare(changes.count, 2)
        verify(b.checked)
        compare(clicks.count, 0, "the base's own click signal stays silent")
        compare(toggles.count, 0)
    }

    function test_checkableDoesNotStopClicks() {
        const b = make({ checkable: false })
        mouseClick(b, 11, b.height / 2)
        verify(!b.checked)
    }

    function test_keyboardStaysTheBase() {
        const b = make()
        b.forceActiveFocus()
        keyClick(Qt.Key_Space)
        verify(!b.checked, "space toggles a checkable box")
        b.checkable = false
        keyClick(Qt.Key_Space)
        verify(!b.checked, "and not one that is not checkable")
    }

    function test_disabledIgnoresClicksAndLooksTheSame() {
        const a = make()
        const b = make({ x: 20, y: 100, enabled: false })
        waitForRendering(b)
        const before = grabImage(b)
        mouseClick(b, 11, b.height / 2)
        mouseClick(b, 60, b.height / 2)
        verify(b.checked)
        verify(before.equals(grabImage(b)))
        verify(grabImage(a).equals(before), "the look of an enabled box")
    }

    function test_clickReplacesABinding() {
        const b = make({ checked: Qt.binding(() => testCase.source) })
        source = false
        verify(!b.checked, "the binding holds until a click")
        source = true
        verify(b.checked)
        mouseClick(b, 11, b.height / 2)
        verify(!b.checked)
        source = false
        source = true
        verify(!b.checked, "the binding is gone")
    }

    function test_heightFollowsTheLabel() {
        const b = make({ text: "" })
        compare(b.implicitHeight, 22)
        compare(b.height, 22)
        b.text = "One line"
        compare(b.height, 22)
        b.text = "A label long enough to wrap over several lines of a narrow box, as a long translation does."
        verify(b.implicitHeight > 22)
        compare(b.height, b.implicitHeight)
        const label = Controls.find(b, "label")
        verify(label.lineCount > 1)
        const wider = b.implicitHeight
        b.width = 160
        verify(b.implicitHeight > wider, "narrower, taller")
        b.text = ""
        compare(b.height, 22)
    }

    function test_longWordWraps() {
        const b = make({ width: 120, text: "Averyveryverylongwordwithoutanyblanksinit" })
        const label = Controls.find(b, "label")
        verify(label.lineCount > 1)
        verify(label.contentWidth <= label.width + 0.5)
    }

    function test_fontHasNoEffect() {
        const a = make()
        const b = make({ y: 100 })
        b.font.pixelSize = 40
        b.font.bold = true
        const label = Controls.find(b, "label")
        compare(label.font.pixelSize, 14)
        verify(!label.font.bold)
        compare(label.font.family, Montserrat.manrope)
        waitForRendering(b)
        verify(grabImage(a).equals(grabImage(b)))
    }

    function test_boxLayout() {
        const b = make()
        const square = Controls.find(b, "box")
        compare(square.width, 22)
        compare(square.height, 22)
        compare(square.radius, 4)
        compare(square.border.width, 1)
        const mark = Controls.find(b, "checkmark")
        compare(mark.text, IcoMoon.checkmark)
        compare(mark.font.pixelSize, 14)
        verify(mark.visible)
        b.checked = false
        verify(!mark.visible)
        const label = Controls.find(b, "label")
        compare(label.mapToItem(b, 0, 0).x - square.mapToItem(b, 0, 0).x, 22 + 8)
    }

    function test_colours_data() {
        const square = b => Controls.find(b, "box")
        return [
            { tag: "fill checked", checked: true, get: b => square(b).color, dark: "#181C33", light: "#FFFFFF" },
            { tag: "fill unchecked", checked: false, get: b => square(b).color, dark: "#181C33", light: "#FFFFFF" },
            { tag: "fill unchecked, wallet list", checked: false, unchecked: true, get: b => square(b).color,
              dark: "#333D46", light: "#E9E9E9" },
            { tag: "fill checked, wallet list", checked: true, unchecked: true, get: b => square(b).color,
              dark: "#181C33", light: "#FFFFFF" },
            { tag: "border", checked: true, get: b => square(b).border.color, dark: "#70C8FF", light: "#70C8FF" },
            { tag: "checkmark", checked: true, get: b => Controls.find(b, "checkmark").color,
              dark: "#70C8FF", light: "#70C8FF" },
            { tag: "label", checked: true, get: b => Controls.find(b, "label").color, dark: "#FFFFFF", light: "#191919" },
        ]
    }

    function test_colours(data) {
        const b = make({ checked: data.checked })
        if (data.unchecked)
            b.unchecked = Qt.binding(() => Colors.wallet_withdraw_page.uncheckBackground)
        verify(Qt.colorEqual(data.get(b), data.dark), "dark " + data.get(b))
        Colors.isDarkTheme = false
        verify(Qt.colorEqual(data.get(b), data.light), "light " + data.get(b))
    }
}
