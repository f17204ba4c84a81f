import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The busy spinner on the manual clock: its boxes, the heads of a spinner
// that never turned, restarts from the start angles, no turning while hidden,
// and tails that are painted once and brightest at their heads.
TestCase {
    id: testCase
    name: "LoadingSpinner"
    when: windowShown
    visible: true
    width: 320
    height: 160

    readonly property Component loadingSpinner: Controls.component("LoadingSpinner")
    readonly property var starts: [0, 120, 240]
    readonly property var radii: [52, 40, 28]

    Rectangle {
        anchors.fill: parent
        color: Colors.background
    }

    function init() {
        harness.useManualClock(true)
    }

    function cleanup() {
        harness.useManualClock(false)
        Colors.isDarkTheme = true
    }

    function make(properties) {
        compare(loadingSpinner.status, Component.Ready, loadingSpinner.errorString())
        const made = createTemporaryObject(loadingSpinner, testCase,
                                           Object.assign({ x: 20, y: 20 }, properties || {}))
        verify(made)
        return made
    }

    function orbit(s, i) {
        return Controls.find(s, "orbit" + (i + 1))
    }

    function angles(s) {
        return [0, 1, 2].map(i => orbit(s, i).rotation)
    }

    function tailPaints(s) {
        return [0, 1, 2].map(i => orbit(s, i).paintCount)
    }

    function test_boxes() {
        const s = make({ running: false })
        compare(s.width, 120)
        compare(s.height, 120)
        compare(s.rotation, 180)
        compare(s.wh, 6)
        compare(s.center, Qt.point(60, 60))
        const places = [5, 17, 29]
        const sides = [110, 86, 62]
        for (let i = 0; i < 3; ++i) {
            const o = orbit(s, i)
            compare(o.x, places[i], "orbit " + i)
            compare(o.y, places[i])
            compare(o.width, sides[i])
            compare(o.height, sides[i])
            const head = Controls.find(o, "head")
            compare(head.x, radii[i])
            compare(head.y, 0)
            compare(head.width, 6)
            verify(Qt.colorEqual(head.color, "#70C8FF"))
        }
        // Another size keeps the orbits on its own centre at the same radii.
        s.width = 200
        s.height = 160
        compare(orbit(s, 0).x, 100 - 52 - 3)
        compare(orbit(s, 0).y, 80 - 52 - 3)
        compare(orbit(s, 2).width, 62)
    }

    // Never turned: each head straight below the centre on its own radius.
    function test_headsInALineWhenNeverRun() {
        const s = make({ running: false })
        harness.advanceClock(500)
        compare(angles(s), [0, 0, 0])
        for (let i = 0; i < 3; ++i) {
            const head = Controls.find(orbit(s, i), "head")
            const c = head.mapToItem(s.parent, 3, 3)
            fuzzyCompare(c.x, s.x + 60, 0.001, "head " + i)
            fuzzyCompare(c.y, s.y + 60 + radii[i], 0.001)
        }
        waitForRendering(testCase)
        const shot = grabImage(testCase)
        for (let i = 0; i < 3; ++i) {
            const p = shot.pixel(s.x + 60, s.y + 60 + radii[i])
            verify(p.b > 0.9 && p.g > 0.7 && p.r > 0.35 && p.r < 0.55, "a blue head " + i + ": " + p)
        }
    }

    function test_turnsAndRestartsFromTheStartAngles() {
        const s = make()
        verify(s.running)
        compare(angles(s), starts, "each orbit starts at its own angle")
        harness.advanceClock(300)
        const moved = angles(s)
        fuzzyCompare(moved[0], 360 * 300 / 1400, 0.01)
        fuzzyCompare(moved[1], 120 + 360 * 300 / 1600, 0.01)
        fuzzyCompare(moved[2], 240 + 360 * 300 / 1200, 0.01)
        s.running = false
        const stopped = angles(s)
        harness.advanceClock(400)
        compare(angles(s), stopped, "stopped where they were")
        s.running = true
        compare(angles(s), starts, "a start begins at the start angles, not where they stopped")
        harness.advanceClock(700)
        fuzzyCompare(orbit(s, 0).rotation, 180, 0.01, "half a turn")
        fuzzyCompare(orbit(s, 1).rotation, 120 + 360 * 700 / 1600, 0.01)
        harness.advanceClock(800)
        fuzzyCompare(orbit(s, 0).rotation, 360 * 100 / 1400, 0.01, "round again")
    }

    // An owner that leaves `running` unbound: hiding the spinner stops it,
    // showing it again starts it over.
    function test_hiddenSpinnerDoesNotTurn() {
        const holder = createTemporaryQmlObject("import QtQuick; Item { width: 140; height: 140 }", testCase)
        compare(loadingSpinner.status, Component.Ready)
        const s = createTemporaryObject(loadingSpinner, holder)
        harness.advanceClock(200)
        holder.visible = false
        verify(s.running, "the owner's flag is left alone")
        verify(!s.turning)
        const hidden = angles(s)
        harness.advanceClock(700)
        compare(angles(s), hidden)
        for (let i = 0; i < 3; ++i)
            verify(!harness.objectById(Controls.find(orbit(s, i), "head"), "turn").running, "no animation runs " + i)
        holder.visible = true
        verify(s.turning)
        compare(angles(s), starts)
    }

    function test_tailsPaintedOnceBrightestAtTheHead_data() {
        return [{ tag: "dark", dark: true }, { tag: "light", dark: false }]
    }

    function test_tailsPaintedOnceBrightestAtTheHead(data) {
        Colors.isDarkTheme = data.dark
        const still = make({ running: false })
        const turning = make({ x: 180 })
        tryVerify(() => tailPaints(still).every(n => n === 1), 5000, "each tail painted " + tailPaints(still))
        tryVerify(() => tailPaints(turning).every(n => n === 1), 5000)
        harness.advanceClock(2000)
        waitForRendering(testCase)
        compare(tailPaints(turning), [1, 1, 1], "turning does not repaint")
        const shot = grabImage(testCase)
        shot.save(harness.outputFolder() + "/loading_spinner_" + data.tag + ".png")
        const bg = Qt.color(Colors.background)
        // Orbit 2 of the still spinner: 54 degrees of tail ending at its head.
        const o = orbit(still, 1)
        const tail = Controls.find(o, "tail")
        function at(fraction) {
            const a = (-90 - 54 + 54 * fraction) * Math.PI / 180
            const p = tail.mapToItem(testCase, 43 + 40 * Math.cos(a), 43 + 40 * Math.sin(a))
            const c = shot.pixel(Math.round(p.x), Math.round(p.y))
            return Math.abs(c.r - bg.r) + Math.abs(c.g - bg.g) + Math.abs(c.b - bg.b)
        }
        const nearHead = at(44.5 / 50)
        const middle = at(25.5 / 50)
        const farEnd = at(1.5 / 50)
        verify(nearHead > middle && middle > farEnd, "fades away from the head: "
               + [nearHead, middle, farEnd])
        verify(nearHead > 0.5, "visible near the head " + nearHead)
    }
}
