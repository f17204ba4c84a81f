import QtQuick
import QtTest
import App 254.0
import "controls.js" as Controls

// Window moves start on a drag, never on a bare press: a click handed to the
// window manager as a move whose release came first left the window glued
// to the pointer until the next click.
TestCase {
    id: testCase
    name: "WindowMove"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: areaComponent
        WindowMoveArea {
            width: 400
            height: 300
            acceptedButtons: Qt.AllButtons
        }
    }

    SignalSpy { id: moves; signalName: "moveStarted" }
    SignalSpy { id: clicks; signalName: "clicked" }

    function make(properties) {
        const area = createTemporaryObject(areaComponent, testCase, properties || {})
        verify(area)
        moves.clear()
        clicks.clear()
        moves.target = area
        clicks.target = area
        return area
    }

    function init() {
        failOnWarning(/.*/)
    }

    function test_aClickWithNoPauseStartsNoMove() {
        const area = make()
        mouseClick(area, 200, 150, Qt.LeftButton)
        compare(moves.count, 0, "a press and release is a click, not a move")
        compare(clicks.count, 1, "the click still reaches the area")
        mousePress(area, 200, 150, Qt.LeftButton)
        mouseRelease(area, 200, 150, Qt.LeftButton, Qt.NoModifier, 0)
        compare(moves.count, 0)
    }

    function test_aSmallWobbleIsStillAClick() {
        const area = make()
        const near = Math.max(1, Qt.styleHints.startDragDistance - 2)
        mousePress(area, 200, 150, Qt.LeftButton)
        mouseMove(area, 200 + near, 150, -1, Qt.LeftButton)
        mouseRelease(area, 200 + near, 150, Qt.LeftButton)
        compare(moves.count, 0, "within the drag distance no move starts")
    }

    function test_aDragStartsOneMove() {
        const area = make()
        const far = Qt.styleHints.startDragDistance + 10
        mousePress(area, 100, 100, Qt.LeftButton)
        mouseMove(area, 100 + far, 100, -1, Qt.LeftButton)
        compare(moves.count, 1, "a drag past the distance hands the move over")
        mouseMove(area, 100 + 2 * far, 100 + far, -1, Qt.LeftButton)
        compare(moves.count, 1, "once per press")
        mouseRelease(area, 100 + 2 * far, 100 + far, Qt.LeftButton)
        // After the release, pointer travel without a button moves nothing.
        mouseMove(area, 20, 20)
        mouseMove(area, 300, 250)
        compare(moves.count, 1)
        verify(!area.pressed, "the release ended the press")
    }

    function test_whichDragsMove_data() {
        return [
            { tag: "left", button: Qt.LeftButton, enabled: true, moves: 1 },
            { tag: "right", button: Qt.RightButton, enabled: true, moves: 0 },
            { tag: "middle", button: Qt.MiddleButton, enabled: true, moves: 0 },
            { tag: "left, moves off", button: Qt.LeftButton, enabled: false, moves: 0 },
        ]
    }

    function test_whichDragsMove(data) {
        const area = make({ moveEnabled: data.enabled })
        const far = Qt.styleHints.startDragDistance + 10
        mouseDrag(area, 100, 100, far, far, data.button)
        compare(moves.count, data.moves)
    }

    // The page base and the window use the same area: a click on an empty
    // part of a page moves nothing, a drag does.
    function test_thePageBaseMovesOnlyOnADrag() {
        const component = Qt.createComponent("qrc:/UI/TarvelPage.qml")
        compare(component.status, Component.Ready, component.errorString())
        const page = createTemporaryObject(component, testCase)
        verify(page)
        const area = Controls.find(page, "pageDragArea")
        verify(area)
        moves.clear()
        moves.target = area
        mouseClick(page, 200, 150)
        compare(moves.count, 0)
        mouseDrag(page, 200, 150, 60, 0)
        compare(moves.count, 1)
    }
}
