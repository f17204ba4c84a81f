import QtQuick
import QtQuick.Window
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The picture button: its size, press look and clicks, and the size its
// picture is decoded at on this screen.
TestCase {
    id: testCase
    name: "ImageButton"
    when: windowShown
    visible: true
    width: 300
    height: 200

    readonly property real screenRatio: Screen.devicePixelRatio
    readonly property Component imageButton: Controls.component("ImageButton")

    function make(component, properties) {
        compare(component.status, Component.Ready, component.errorString())
        const made = createTemporaryObject(component, testCase, Object.assign({ x: 20, y: 20 }, properties || {}))
        verify(made)
        return made
    }

    function test_imageButton() {
        const b = make(imageButton)
        compare(b.width, 48)
        compare(b.height, 48)
        b.width = 64
        compare(b.height, 64, "the height follows the width")
        const picture = Controls.find(b, "picture")
        compare(String(b.image), "qrc:/new_design/UI/Images/new_design/question_button.png")
        tryCompare(picture, "status", Image.Ready)
        verify(picture.smooth)
        verify(picture.antialiasing)
        verify(picture.cache)
        compare(picture.opacity, 1.0)
        mousePress(b, 20, 20)
        compare(picture.opacity, 0.7)
        mouseRelease(b, 20, 20)
        compare(picture.opacity, 1.0)
        const clicks = Controls.spy(testCase, b, "clicked")
        mouseClick(b, 20, 20)
        compare(clicks.count, 1)
    }

    // At the screen's device-pixel ratio (the program is run again with
    // QT_SCALE_FACTOR 1.25 and 1.5): the picture is decoded at the drawn size.
    function test_imageButtonDecodesAtTheDrawnSize() {
        const expected = Number(harness.environment("QT_SCALE_FACTOR") || "1")
        const b = make(imageButton)
        const picture = Controls.find(b, "picture")
        tryCompare(picture, "status", Image.Ready)
        fuzzyCompare(screenRatio, expected, 0.001)
        const side = Math.floor(48 * expected)
        compare(picture.sourceSize.width, side)
        compare(picture.sourceSize.height, side)
        // The decoded picture itself, not only the request.
        compare(picture.implicitWidth, side)
        compare(picture.implicitHeight, side)
    }
}
