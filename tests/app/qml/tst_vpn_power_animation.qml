import QtQuick
import QtTest
import Mirelk 1.0
import App 254.0
import "controls.js" as Controls

// The power glyph on the manual clock: its states, every transition sampled
// at its step ends, a cancel during the wipe, the spinner clock, the press
// squash, its geometry at other sizes and its halo. Drawn with Mesa on the
// tests' X server: the halo is a shader effect.
TestCase {
    id: testCase
    name: "VpnPowerAnimation"
    when: windowShown
    visible: true
    width: 640
    height: 260

    readonly property Component glyphComponent: Controls.component("VpnPowerAnimation")
    readonly property color idle: "#2E375F"
    readonly property color lit: "#70C8FF"

    Rectangle {
        anchors.fill: parent
        color: Colors.background
    }

    function init() {
        harness.useManualClock(true)
        // The animation timer takes up the new clock at its first steps.
        harness.advanceClock(50)
    }

    function cleanup() {
        harness.useManualClock(false)
        Colors.isDarkTheme = true
    }

    function make(properties) {
        compare(glyphComponent.status, Component.Ready, glyphComponent.errorString())
        const made = createTemporaryObject(glyphComponent, testCase,
                                           Object.assign({ x: 20, y: 20, width: 96, height: 96 }, properties || {}))
        verify(made)
        return made
    }

    // A glyph that has reached the look of `mode`.
    function settled(mode, properties) {
        const g = make(Object.assign({ mode: mode }, properties || {}))
        harness.advanceClock(1000)
        return g
    }

    function part(g, name) {
        return Controls.find(g, name)
    }

    function values(g) {
        return {
            arcProgress: g.arcProgress, arcErase: g.arcErase, stemProgress: g.stemProgress,
            stemRetract: g.stemRetract, spinnerOpacity: g.spinnerOpacity, glowStrength: g.glowStrength
        }
    }

    function colourNear(c, want, tolerance) {
        const w = Qt.color(want)
        return Math.abs(c.r - w.r) * 255 <= tolerance && Math.abs(c.g - w.g) * 255 <= tolerance
                && Math.abs(c.b - w.b) * 255 <= tolerance
    }

    // The colour a fraction of the way between two colours.
    function mix(from, to, t) {
        const a = Qt.color(from)
        const b = Qt.color(to)
        return Qt.rgba(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1)
    }

    function inOutCubic(t) {
        return t < 0.5 ? 4 * t * t * t : 1 - Math.pow(-2 * t + 2, 3) / 2
    }

    function outCubic(t) {
        return 1 - Math.pow(1 - t, 3)
    }

    // Checks the listed values of `g`; a colour entry compares strokeColor.
    function expect(g, when, wanted) {
        for (const key in wanted) {
            if (key === "strokeColor")
                verify(colourNear(g.strokeColor, wanted[key], 2), when + ": strokeColor " + g.strokeColor
                       + " not " + wanted[key])
            else
                fuzzyCompare(g[key], wanted[key], 0.002, when + ": " + key)
        }
    }

    function grab() {
        waitForRendering(testCase)
        return grabImage(testCase)
    }

    function test_modesSelectStates_data() {
        const off = { arcProgress: 1, arcErase: 0, stemProgress: 1, stemRetract: 0, spinnerOpacity: 0,
                      glowStrength: 0, strokeColor: idle }
        return [
            { tag: "off", mode: 0, state: "off", values: off, clock: false },
            { tag: "connecting", mode: 1, state: "connecting", clock: true,
              values: { arcProgress: 1, arcErase: 1, stemProgress: 1, stemRetract: 1, spinnerOpacity: 1,
                        glowStrength: 0, strokeColor: idle } },
            { tag: "connected", mode: 2, state: "connected", clock: false,
              values: { arcProgress: 1, arcErase: 0, stemProgress: 1, stemRetract: 0, spinnerOpacity: 0,
                        glowStrength: 1, strokeColor: lit } },
            { tag: "unknown", mode: 5, state: "", values: off, clock: false },
        ]
    }

    function test_modesSelectStates(data) {
        // Each arrives from connecting, so the unknown mode shows its way back.
        const g = settled(1)
        g.mode = data.mode
        harness.advanceClock(1000)
        compare(g.state, data.state)
        expect(g, data.tag, data.values)
        compare(g.connecting, data.clock)
        const phase = g.loopPhase
        harness.advanceClock(100)
        compare(g.loopPhase !== phase, data.clock, "the spinner clock runs only while connecting")
        compare(part(g, "spinnerLayer").visible, data.values.spinnerOpacity > 0)
    }

    function test_firstEntryUsesTheGeneralTransition() {
        const g = make({ mode: 2 })
        compare(g.state, "connected")
        expect(g, "at creation", { glowStrength: 0, arcProgress: 1 })
        harness.advanceClock(180)
        expect(g, "half way", { glowStrength: 0.5, arcProgress: 1, strokeColor: mix(idle, lit, 0.5) })
        harness.advanceClock(180)
        expect(g, "lit at 360 ms", { glowStrength: 1, strokeColor: lit })
    }

    // Each change from the look it leaves, with its samples: time from the
    // change, then the values at that time.
    function test_transitions_data() {
        return [
            { tag: "off to connecting", from: 0, to: 1, samples: [
                [160, { arcErase: inOutCubic(0.5), stemRetract: inOutCubic(160 / 380), spinnerOpacity: 0 }],
                [320, { arcErase: 1, arcProgress: 1, spinnerOpacity: 0 }],
                [380, { stemRetract: 1, spinnerOpacity: 0 }],
                [490, { spinnerOpacity: 0.5 }],
                [600, { spinnerOpacity: 1, arcErase: 1, stemRetract: 1, strokeColor: idle }]] },
            { tag: "connecting to connected", from: 1, to: 2, samples: [
                [100, { spinnerOpacity: 0.5, arcProgress: 1, arcErase: 1, stemRetract: 1 }],
                [200, { spinnerOpacity: 0, arcProgress: 0, arcErase: 0, stemRetract: 1, glowStrength: 0 }],
                [460, { arcProgress: outCubic(0.5), strokeColor: mix(idle, lit, 0.5),
                        glowStrength: outCubic(260 / 640), stemRetract: 1 - inOutCubic(260 / 380) }],
                [580, { stemRetract: 0 }],
                [720, { arcProgress: 1, strokeColor: lit }],
                [840, { glowStrength: 1, arcErase: 0 }]] },
            { tag: "connected to off", from: 2, to: 0, samples: [
                [160, { glowStrength: 1 - outCubic(0.5), strokeColor: mix(lit, idle, 160 / 420),
                        arcProgress: 1, arcErase: 0 }],
                [320, { glowStrength: 0, arcProgress: 1, arcErase: 0 }],
                [420, { strokeColor: idle, arcProgress: 1, arcErase: 0, stemRetract: 0 }]] },
            { tag: "connecting to off", from: 1, to: 0, samples: [
                [90, { spinnerOpacity: 0.5, arcErase: 1, stemRetract: 1 }],
                [180, { spinnerOpacity: 0, arcProgress: 0, arcErase: 0, stemRetract: 1, strokeColor: idle }],
                [390, { arcProgress: inOutCubic(0.5), stemRetract: 1 - inOutCubic(210 / 360) }],
                [540, { stemRetract: 0 }],
                [600, { arcProgress: 1, arcErase: 0, strokeColor: idle, glowStrength: 0 }]] },
            { tag: "connected to connecting", from: 2, to: 1, samples: [
                [100, { spinnerOpacity: 0.5, glowStrength: 1 - 100 / 360 }],
                [180, { arcErase: 0.5, stemRetract: 0.5, strokeColor: mix(lit, idle, 0.5), glowStrength: 0.5 }],
                [200, { spinnerOpacity: 1 }],
                [360, { arcErase: 1, stemRetract: 1, glowStrength: 0, strokeColor: idle, arcProgress: 1 }]] },
            { tag: "off to connected", from: 0, to: 2, samples: [
                [90, { arcProgress: 1, arcErase: 0, glowStrength: 0.25 }],
                [180, { arcProgress: 1, glowStrength: 0.5, strokeColor: mix(idle, lit, 0.5) }],
                [360, { arcProgress: 1, glowStrength: 1, strokeColor: lit }]] },
        ]
    }

    function test_transitions(data) {
        const g = settled(data.from)
        g.mode = data.to
        let now = 0
        for (const sample of data.samples) {
            harness.advanceClock(sample[0] - now)
            now = sample[0]
            expect(g, now + " ms", sample[1])
        }
        // Nothing moves after the last step.
        const end = values(g)
        harness.advanceClock(300)
        const later = values(g)
        for (const key in end)
            fuzzyCompare(later[key], end[key], 0.0001, "still " + key)
    }

    // A cancel while the ring is being wiped: the wipe stops where it is,
    // the spinner fades out, then the half-wiped ring goes and draws in
    // again from the right lip.
    function test_cancelDuringTheWipe() {
        const g = settled(0)
        g.mode = 1
        harness.advanceClock(160)
        const erase = g.arcErase
        const retract = g.stemRetract
        verify(erase > 0.3 && erase < 0.7, "half wiped: " + erase)
        g.mode = 0
        compare(g.state, "off")
        harness.advanceClock(100)
        expect(g, "during the fade", { arcErase: erase, arcProgress: 1, stemRetract: retract, spinnerOpacity: 0 })
        harness.advanceClock(80)
        expect(g, "at 180 ms", { arcErase: 0, arcProgress: 0 })
        fuzzyCompare(g.ringStart, -48.59, 0.0001, "from the right lip")
        compare(g.ringSweep, 0)
        harness.advanceClock(420)
        expect(g, "at 600 ms", { arcErase: 0, arcProgress: 1, stemRetract: 0, strokeColor: idle })
    }

    function test_eachConnectRestartsTheClock() {
        const g = settled(1)
        const first = [g.loopPhase]
        harness.advanceClock(300)
        const reached = g.loopPhase
        fuzzyCompare(reached, (1000 + 300) % 766 / 766, 0.0001)
        g.mode = 0
        harness.advanceClock(200)
        compare(g.loopPhase, reached, "kept when stopped")
        g.mode = 1
        compare(g.loopPhase, 0, "a new attempt starts at 0")
        harness.advanceClock(383)
        fuzzyCompare(g.loopPhase, 0.5, 0.0001)
        fuzzyCompare(g.stemPulse, g.spokeOpacity(0.5 + 10 / 23), 0.0001)
        // The glyph pulses as far as the spinner shows.
        fuzzyCompare(part(g, "glyphLayer").opacity, 1 - g.spinnerOpacity * (1 - g.stemPulse), 0.0001)
    }

    function test_spokeOpacity_data() {
        return [
            { tag: "0", phase: 0, want: 0 },
            { tag: "5/23", phase: 5 / 23, want: 0.5 },
            { tag: "10/23", phase: 10 / 23, want: 1 },
            { tag: "15/23", phase: 15 / 23, want: 0.5 },
            { tag: "20/23", phase: 20 / 23, want: 0 },
            { tag: "22/23", phase: 22 / 23, want: 0 },
            { tag: "1 + 10/23", phase: 1 + 10 / 23, want: 1 },
        ]
    }

    function test_spokeOpacity(data) {
        const g = make()
        fuzzyCompare(g.spokeOpacity(data.phase), data.want, 0.0001)
    }

    function test_smoothStep() {
        const g = make()
        const table = [[0, 0], [0.25, 0.15625], [0.5, 0.5], [0.75, 0.84375], [1, 1]]
        for (const row of table)
            fuzzyCompare(g.smoothStep(row[0]), row[1], 1e-9, "t " + row[0])
        // Spoke 0 never shows; at phase 0 the stem is at full brightness.
        compare(g.spokeAlpha(0), 0)
        compare(g.stemPulse, 1)
        // Each spoke lags the one before it by three frames of 23.
        g.loopPhase = 0.2
        fuzzyCompare(g.spokeAlpha(3), g.spokeOpacity(0.2 - 9 / 23 + 10 / 23), 1e-9)
    }

    // Stem ends in stage units, from the computed values and from the ink
    // of a glyph drawn at twice the stage size.
    function test_stemEnds_data() {
        return [
            { tag: "0", retract: 0, top: 16, bottom: 46 },
            { tag: "0.5", retract: 0.5, top: 17, bottom: 46 - 14.286 * 0.5 },
            { tag: "1", retract: 1, top: 18, bottom: 31.714 },
        ]
    }

    function test_stemEnds(data) {
        const g = make({ width: 192, height: 192 })
        harness.advanceClock(400)
        g.stemRetract = data.retract
        const glyph = part(g, "glyphLayer")
        fuzzyCompare(glyph.stemTop, data.top, 0.0001)
        fuzzyCompare(glyph.stemBottom, data.bottom, 0.0001)
        // The ink down the centre column above the ring's lips, round caps
        // included (3 stage units, 6 pixels at k = 2).
        const shot = grab()
        const bg = Qt.color(Colors.background)
        let first = -1
        let last = -1
        for (let y = 0; y < 120; ++y) {
            const p = shot.pixel(g.x + 96, g.y + y)
            if (Math.abs(p.r - bg.r) + Math.abs(p.g - bg.g) + Math.abs(p.b - bg.b) > 0.15) {
                if (first < 0)
                    first = y
                last = y
            }
        }
        verify(Math.abs(first - (data.top - 3) * 2) <= 2, "ink from " + first)
        verify(Math.abs(last - (data.bottom + 3) * 2) <= 2, "ink to " + last)
    }

    function test_pressTwice() {
        const g = settled(0)
        g.playPress()
        harness.advanceClock(333)
        fuzzyCompare(g.pressScale, 0.85, 0.0001)
        harness.advanceClock(100)
        const between = g.pressScale
        verify(between > 0.85 && between < 1)
        g.playPress()
        harness.advanceClock(200)
        verify(g.pressScale < between, "squashes again from where it was: " + g.pressScale)
        compare(part(g, "glyphLayer").scale, g.pressScale)
        compare(part(g, "spinnerLayer").scale, g.pressScale)
        harness.advanceClock(465)
        verify(g.pressScale < 1, "still under way 665 ms after the last press")
        harness.advanceClock(1)
        compare(g.pressScale, 1, "back at 666 ms")
    }

    function test_otherSizes() {
        const wide = settled(2, { width: 192, height: 96 })
        compare(wide.k, 1)
        const empty = settled(2, { x: 300, width: 0, height: 96 })
        compare(empty.k, 0)
        verify(!part(empty, "glyphLayer").visible)
        verify(!part(empty, "spinnerLayer").visible)
        const shot = grab()
        // The wide glyph in its left square only; nothing to the right.
        verify(colourNear(shot.pixel(wide.x + 48, wide.y + 80), lit, 40), "ring bottom " + shot.pixel(wide.x + 48, wide.y + 80))
        const bg = Qt.color(Colors.background)
        for (let y = 0; y < 96; y += 2) {
            for (let x = 120; x < 192; x += 2)
                verify(colourNear(shot.pixel(wide.x + x, wide.y + y), bg, 3), "blank at " + x + "," + y)
            for (let x = -30; x < 96; x += 3)
                verify(colourNear(shot.pixel(empty.x + x, empty.y + y), bg, 3), "nothing at " + x + "," + y)
        }
    }

    function test_haloOnlyWhileLit() {
        const g = settled(0)
        const glyph = part(g, "glyphLayer")
        compare(glyph.layer.effect, null)
        compare(Controls.find(testCase, "glow"), null, "no halo while idle")
        g.mode = 1
        harness.advanceClock(1000)
        compare(Controls.find(testCase, "glow"), null, "nor while connecting")
        g.mode = 2
        harness.advanceClock(200)
        compare(g.glowStrength, 0)
        compare(Controls.find(testCase, "glow"), null)
        harness.advanceClock(16)
        verify(g.glowStrength > 0)
        verify(Controls.find(testCase, "glow") !== null, "the halo while it shows")
        g.mode = 0
        harness.advanceClock(320)
        compare(g.glowStrength, 0)
        compare(Controls.find(testCase, "glow"), null, "gone again")
    }

    // The strokes' edges are smoothed: a row across the idle ring's lower left
    // side meets its outer and inner edges between pixels, and those pixels
    // are partly covered (drawn with plain coverage they would be ink or
    // background alone). The ring's middle stays full ink.
    function test_edgesAreSmoothed() {
        const g = settled(0)
        const shot = grab()
        const bg = Qt.color(Colors.background)
        // 22 px below the centre: the outer edge at x 20.8, the inner at 29.1.
        const y = g.y + 48 + 22
        let between = 0
        let ink = 0
        for (let x = g.x + 14; x < g.x + 34; ++x) {
            const c = shot.pixel(x, y)
            if (colourNear(c, idle, 12))
                ++ink
            else if (!colourNear(c, bg, 12))
                ++between
        }
        verify(ink >= 6, "the stroke's middle in full ink: " + ink + " pixels")
        verify(between >= 2, "partly covered pixels at the edges: " + between)
    }

    // The looks for a person, in both themes: idle, connecting, lit, and two
    // moments of change; the lit and idle ink measured on the ring.
    function test_looks_data() {
        return [{ tag: "dark", dark: true }, { tag: "light", dark: false }]
    }

    function test_looks(data) {
        Colors.isDarkTheme = data.dark
        const off = settled(0, { x: 20 })
        const connecting = settled(1, { x: 140 })
        const connected = settled(2, { x: 260 })
        const wiping = settled(0, { x: 380 })
        const lighting = settled(1, { x: 500 })
        wiping.mode = 1
        lighting.mode = 2
        harness.advanceClock(200)
        // Into the spinner for one, the ring drawing in lit for the other.
        harness.advanceClock(200)
        const shot = grab()
        shot.save(harness.outputFolder() + "/vpn_power_animation_" + data.tag + ".png")
        // A point of the ring clear of every spoke, 22.5 degrees from the bottom.
        const ringBottom = g => shot.pixel(g.x + 36, g.y + 78)
        verify(colourNear(ringBottom(off), idle, 12), "idle ink " + ringBottom(off))
        verify(colourNear(ringBottom(connected), lit, 12), "lit ink " + ringBottom(connected))
        const bg = Qt.color(Colors.background)
        verify(colourNear(ringBottom(connecting), bg, 3), "no ring while connecting " + ringBottom(connecting))
        // The halo lies outside the lit outline.
        const halo = shot.pixel(connected.x + 48, connected.y + 89)
        verify(!colourNear(halo, bg, 6) && halo.b > bg.b, "a halo below the ring " + halo)
        const plainEdge = shot.pixel(off.x + 48, off.y + 89)
        verify(colourNear(plainEdge, bg, 6), "none below the idle ring " + plainEdge)
        // The stem of the spinner look is on: the top spoke's footprint.
        verify(!colourNear(shot.pixel(connecting.x + 48, connecting.y + 25), bg, 6), "the stem on the top spoke")
    }
}
