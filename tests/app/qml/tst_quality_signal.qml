import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The signal bars: their sizes, which bars are lit in which colours for each
// level, and the ping line.
TestCase {
    id: testCase
    name: "QualitySignal"
    when: windowShown
    visible: true
    width: 200
    height: 100

    readonly property Component qualitySignal: Controls.component("QualitySignal")

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: Colors.background
    }

    function make(properties) {
        compare(qualitySignal.status, Component.Ready, qualitySignal.errorString())
        const made = createTemporaryObject(qualitySignal, testCase, Object.assign({ x: 20, y: 20 }, properties || {}))
        verify(made)
        return made
    }

    function bar(s, i) {
        return Controls.find(s, "bar" + i)
    }

    function cleanup() {
        Colors.isDarkTheme = true
    }

    // The colour a fraction of the way from one colour to another.
    function mix(from, to, t) {
        const a = Qt.color(from)
        const b = Qt.color(to)
        return Qt.rgba(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1)
    }

    // Each channel of `c` between those of `a` and `b`, give or take.
    function between(c, a, b, tolerance) {
        const x = Qt.color(a)
        const y = Qt.color(b)
        for (const k of ["r", "g", "b"]) {
            const low = Math.min(x[k], y[k]) - tolerance / 255
            const high = Math.max(x[k], y[k]) + tolerance / 255
            if (c[k] < low || c[k] > high)
                return false
        }
        return true
    }

    function near(c, hex, tolerance) {
        const want = Qt.color(hex)
        return Math.abs(c.r - want.r) * 255 <= tolerance && Math.abs(c.g - want.g) * 255 <= tolerance
                && Math.abs(c.b - want.b) * 255 <= tolerance
    }

    // The colour at the left and right edge of each bar, halfway up it.
    function barInk(shot, s, i) {
        const b = bar(s, i)
        const p = b.mapToItem(testCase, 0, b.height / 2)
        return { left: shot.pixel(Math.round(p.x), Math.round(p.y)),
                 right: shot.pixel(Math.round(p.x) + 3, Math.round(p.y)) }
    }

    function test_defaultLook_data() {
        return [{ tag: "dark", dark: true }, { tag: "light", dark: false }]
    }

    function test_defaultLook(data) {
        Colors.isDarkTheme = data.dark
        const s = make()
        compare(s.width, 40)
        compare(s.height, 40)
        compare(s.qualityModel, 3)
        compare(s.pingMs, 87)
        verify(!s.isShowPing)
        compare(Controls.find(s, "ping"), null, "no ping text")
        const area = Controls.find(s, "barArea")
        compare(area.height, 24)
        compare(area.width, 40)
        const row = Controls.find(s, "bars")
        waitForItemPolished(row)
        compare(row.width, 16, "three bars of 4 with spacing 2")
        compare(row.x, 12, "centred")
        for (let i = 0; i < 3; ++i) {
            const b = bar(s, i)
            compare(b.width, 4)
            compare(b.height, 8 * (i + 1))
            compare(b.y + b.height, 24, "bottom-aligned")
            compare(b.radius, 2)
            compare(b.x, 6 * i)
        }
        waitForRendering(testCase)
        const shot = grabImage(testCase)
        shot.save(harness.outputFolder() + "/quality_signal_" + data.tag + ".png")
        for (let i = 0; i < 3; ++i) {
            const ink = barInk(shot, s, i)
            // A horizontal gradient from "#83FFC1" to "#00FF7F".
            verify(ink.left.g > 0.95 && ink.right.g > 0.95, "green bar " + i)
            verify(ink.left.r > ink.right.r + 0.2, "lighter at the left " + ink.left + " " + ink.right)
        }
    }

    // Level by level, from 3 down: which bars are lit, in which pair.
    function test_levels_data() {
        const green = [Colors.quality_signal.excelent_quality_begin, Colors.quality_signal.excelent_quality_end]
        const amber = [Colors.quality_signal.good_quality, Colors.quality_signal.good_quality]
        const red = [Colors.quality_signal.bad_quality, Colors.quality_signal.bad_quality]
        return [
            { tag: "good", steps: [2], lit: 2, pair: amber },
            { tag: "bad", steps: [1], lit: 1, pair: red },
            { tag: "none after bad", steps: [1, 0], lit: 0, pair: red },
            { tag: "none after good", steps: [2, 0], lit: 0, pair: amber },
            { tag: "five after good", steps: [2, 5], lit: 3, pair: amber },
            { tag: "five from the start", steps: [5], lit: 3, pair: green },
            { tag: "back to excellent", steps: [1, 3], lit: 3, pair: green },
        ]
    }

    function test_levels(data) {
        const s = make()
        for (const level of data.steps)
            s.qualityModel = level
        verify(Qt.colorEqual(s.colorQuality[0], data.pair[0]), "pair " + s.colorQuality)
        verify(Qt.colorEqual(s.colorQuality[1], data.pair[1]))
        waitForRendering(testCase)
        const shot = grabImage(testCase)
        // The outer pixel columns of a 4 px bar: the end colours, or up to a
        // quarter of the way in where a renderer samples pixel centres.
        const unlit = Colors.quality_signal.signal_color
        for (let i = 0; i < 3; ++i) {
            const ink = barInk(shot, s, i)
            const lit = i < data.lit
            const a = lit ? data.pair[0] : unlit
            const b = lit ? data.pair[1] : unlit
            verify(between(ink.left, a, mix(a, b, 0.25), 4), "bar " + i + " left " + ink.left + " not near " + a)
            verify(between(ink.right, mix(a, b, 0.75), b, 4), "bar " + i + " right " + ink.right + " not near " + b)
        }
    }

    function test_pingLine() {
        const s = make({ isShowPing: true })
        const ping = Controls.find(s, "ping")
        verify(ping && ping.visible)
        compare(ping.text, "87 ms")
        compare(ping.font.pixelSize, 12)
        compare(ping.font.family, Montserrat.manrope)
        verify(Qt.colorEqual(ping.color, Colors.mining_text_color))
        compare(ping.width, 40)
        compare(ping.height, 10)
        const area = Controls.find(s, "barArea")
        verify(ping.mapToItem(s, 0, 0).y >= area.y + area.height, "under the bars")
        verify(ping.mapToItem(s, 0, 0).y + ping.height <= s.height, "inside the box")
        s.pingMs = 140
        compare(ping.text, "140 ms")
        s.isShowPing = false
        compare(Controls.find(s, "ping"), null)
        s.isShowPing = true
        compare(Controls.find(s, "ping").text, "140 ms")
    }
}
