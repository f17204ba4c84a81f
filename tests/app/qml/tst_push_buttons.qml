import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The push buttons: the text button, the icon button and the red glyph row,
// each against a table of its cases.
TestCase {
    id: testCase
    name: "PushButtons"
    when: windowShown
    visible: true
    width: 640
    height: 400

    readonly property Component textButton: Controls.component("TarvelButton")
    readonly property Component iconButton: Controls.component("TarvelIconButton")
    readonly property Component iconTextButton: Controls.component("TarvelIconTextButton")

    function make(component, properties) {
        compare(component.status, Component.Ready, component.errorString())
        const made = createTemporaryObject(component, testCase, Object.assign({ x: 20, y: 20 }, properties || {}))
        verify(made)
        return made
    }

    function cleanup() {
        Colors.isDarkTheme = true
        harness.stopCapture()
    }

    function label(button) {
        return Controls.find(button, "label")
    }

    function face(button) {
        return Controls.find(button, "face")
    }

    function test_textButton_data() {
        return [
            { tag: "defaults, dark", dark: true, text: "Cancel", face: "#043567", label: "#FFFFFF", radius: 16 },
            { tag: "defaults, light", dark: false, text: "Cancel", face: "#D0E8F5", label: "#090909", radius: 16 },
            { tag: "deposit style, dark", dark: true, style: "button_deposit_style", text: "Create", face: "#3891D5",
              label: "#FFFFFF", radius: 16 },
            { tag: "deposit style, light", dark: false, style: "button_deposit_style", text: "Create",
              face: "#3891D5", label: "#090909", radius: 16 },
            { tag: "light-blue style", dark: false, style: "button_lightblue_style_old", text: "Close",
              face: "#287EC7", label: "#FFFFFF", radius: 16 },
        ]
    }

    function test_textButton(data) {
        Colors.isDarkTheme = data.dark
        const properties = data.style ? { style: Colors[data.style], text: data.text } : {}
        const b = make(textButton, properties)
        compare(b.text, data.text)
        compare(label(b).text, data.text)
        compare(label(b).font.family, Montserrat.monserrat)
        compare(label(b).font.pixelSize, 14, "the label is smaller than the control's font")
        compare(b.font.pixelSize, 16)
        compare(label(b).elide, Text.ElideRight)
        verify(Qt.colorEqual(face(b).color, data.face), "face " + face(b).color)
        verify(Qt.colorEqual(label(b).color, data.label), "label " + label(b).color)
        compare(face(b).radius, data.radius)
        compare(face(b).border.width, 0)
        compare(b.width, label(b).implicitWidth + 50)
        compare(label(b).opacity, 1.0)
        compare(face(b).opacity, 1.0)
    }

    function test_textButtonDisabledLooksPressed() {
        const pressed = make(textButton, { width: 160, height: 50 })
        const disabled = make(textButton, { y: 100, width: 160, height: 50, enabled: false })
        compare(label(disabled).opacity, 0.7)
        compare(face(disabled).opacity, 0.7)
        mousePress(pressed, 80, 25)
        compare(label(pressed).opacity, 0.7)
        compare(face(pressed).opacity, 0.7)
        waitForRendering(pressed)
        verify(grabImage(pressed).equals(grabImage(disabled)), "pixel for pixel")
        mouseRelease(pressed, 80, 25)
        compare(label(pressed).opacity, 1.0)
        compare(face(pressed).opacity, 1.0)
    }

    function test_textButtonBorderTakesTheLabelColour() {
        const b = make(textButton, { border_width: 2 })
        compare(face(b).border.width, 2)
        verify(Qt.colorEqual(face(b).border.color, "#FFFFFF"))
        Colors.isDarkTheme = false
        verify(Qt.colorEqual(face(b).border.color, "#090909"), "follows the theme")
        b.text_color = "#FF0000"
        verify(Qt.colorEqual(face(b).border.color, "#FF0000"), "follows the label")
    }

    function test_textButtonAliases() {
        const b = make(textButton, { _radius: 4, bgColor: "#112233", hAlighment: Text.AlignLeft })
        compare(face(b).radius, 4)
        verify(Qt.colorEqual(face(b).color, "#112233"))
        compare(label(b).horizontalAlignment, Text.AlignLeft)
        b._opacity = 0.4
        mousePress(b, b.width / 2, b.height / 2)
        compare(label(b).opacity, 0.4, "the label's rule is replaced")
        compare(face(b).opacity, 0.7, "the face keeps its own")
        mouseRelease(b, b.width / 2, b.height / 2)
    }

    function test_textButtonClicksOnce() {
        const b = make(textButton)
        const clicks = Controls.spy(testCase, b, "clicked")
        mouseClick(b, b.width / 2, b.height / 2)
        compare(clicks.count, 1)
        b.enabled = false
        mouseClick(b, b.width / 2, b.height / 2)
        compare(clicks.count, 1)
    }

    function test_iconButton_data() {
        return [
            { tag: "defaults, dark", dark: true, face: "#043567", colour: "#FFFFFF" },
            { tag: "defaults, light", dark: false, face: "#D0E8F5", colour: "#090909" },
            { tag: "light-blue menu style", dark: true, style: "button_lightblue_style_old", face: "#287EC7",
              colour: "#FFFFFF" },
        ]
    }

    function test_iconButton(data) {
        Colors.isDarkTheme = data.dark
        const b = make(iconButton, data.style ? { style: Colors[data.style] } : {})
        compare(b.width, 140)
        compare(b.height, 48)
        compare(b.text, "NEW")
        compare(b._icon, IcoMoon.plus)
        const glyph = Controls.find(b, "glyph")
        compare(glyph.text, IcoMoon.plus)
        compare(glyph.font.pixelSize, 20)
        compare(glyph.width, 20)
        compare(glyph.verticalAlignment, Text.AlignTop)
        compare(label(b).font.pixelSize, 16)
        compare(label(b).font.family, Montserrat.monserrat)
        compare(label(b).horizontalAlignment, Text.AlignLeft)
        compare(label(b).x - (glyph.x + glyph.width), 12)
        verify(Qt.colorEqual(face(b).color, data.face))
        compare(face(b).radius, 16)
        compare(face(b).border.width, 0)
        verify(Qt.colorEqual(glyph.color, data.colour))
        verify(Qt.colorEqual(label(b).color, data.colour))
    }

    function test_iconButtonOnlyAPressDims() {
        const b = make(iconButton, { enabled: false })
        compare(b._opacity, 1.0)
        compare(face(b).opacity, 1.0)
        compare(label(b).opacity, 1.0)
        b.enabled = true
        mousePress(b, 70, 24)
        compare(b._opacity, 0.7)
        for (const part of [face(b), label(b), Controls.find(b, "glyph")])
            compare(part.opacity, 0.7)
        mouseRelease(b, 70, 24)
        compare(b._opacity, 1.0)
    }

    function test_iconButtonAlignmentIsInert() {
        const plain = make(iconButton)
        const right = make(iconButton, { y: 100, hAlighment: Text.AlignRight })
        compare(label(right).horizontalAlignment, Text.AlignLeft)
        waitForRendering(right)
        verify(grabImage(plain).equals(grabImage(right)))
    }

    function test_iconButtonClicksOnce() {
        const b = make(iconButton)
        const clicks = Controls.spy(testCase, b, "clicked")
        mouseClick(b, 70, 24)
        compare(clicks.count, 1)
    }

    function test_iconTextButton_data() {
        return [
            { tag: "glyph", x: row => 11 },
            { tag: "between glyph and label", x: row => 23 },
            { tag: "label", x: row => Controls.find(row, "label").x + 10 },
            { tag: "right end of the label cell", x: row => row.width - 3 },
        ]
    }

    function test_iconTextButton(data) {
        const row = make(iconTextButton, { text: "Delete file", icon: IcoMoon.trash })
        const glyph = Controls.find(row, "glyph")
        compare(glyph.width, 22)
        compare(glyph.height, 22)
        compare(glyph.font.pixelSize, 22)
        verify(Qt.colorEqual(glyph.color, "#D95458"))
        verify(Qt.colorEqual(label(row).color, "#D95458"))
        compare(label(row).height, 64)
        compare(label(row).width, label(row).paintedWidth + 20)
        compare(row.height, 64)
        const clicks = Controls.spy(testCase, row, "clicked")
        harness.captureMessages()
        mouseClick(row, data.x(row), row.height / 2)
        const lines = harness.capturedMessages()
        harness.stopCapture()
        compare(clicks.count, 1)
        compare(lines, ["pressed `Delete file`"])
        Colors.isDarkTheme = false
        verify(Qt.colorEqual(glyph.color, "#D95458"), "the same red in both themes")
    }
}
