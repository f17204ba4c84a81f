import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The connect glow on the manual clock: its route in every layout, what a
// direct, a multi-hop and a routeless show draw, the compact layout, the
// show's timeline, stopping and restarting, step lengths, and that a hidden
// glow runs and holds nothing. Drawn with Mesa on the tests' X server: the
// gradients and the blur are shader effects.
TestCase {
    id: testCase
    name: "ConnectGlow"
    when: windowShown
    visible: true
    width: 1140
    height: 580

    readonly property Component glowComponent: Controls.component("ConnectGlow")

    Rectangle {
        anchors.fill: parent
        color: Colors.background
    }

    function init() {
        harness.useManualClock(true)
        harness.advanceClock(50)
    }

    function cleanup() {
        harness.useManualClock(false)
        Colors.isDarkTheme = true
    }

    function make(properties) {
        compare(glowComponent.status, Component.Ready, glowComponent.errorString())
        const made = createTemporaryObject(glowComponent, testCase,
                                           Object.assign({ x: 10, y: 10, width: 560, height: 560 }, properties || {}))
        verify(made)
        return made
    }

    function all(g, name) {
        const found = []
        const queue = [g]
        while (queue.length) {
            const next = queue.shift()
            if (next.objectName === name)
                found.push(next)
            for (let i = 0; i < next.children.length; ++i)
                queue.push(next.children[i])
        }
        return found
    }

    function shown(g, name) {
        return all(g, name).filter(item => item.visible).length
    }

    function outCubic(t) {
        return 1 - Math.pow(1 - t, 3)
    }

    function inOutSine(t) {
        return -(Math.cos(Math.PI * t) - 1) / 2
    }

    function test_routePoints_data() {
        return [
            { tag: "normal direct", compact: false, multiHop: false, points: [[0.80, 0.31], [0.88, 0.69]] },
            { tag: "normal multi-hop", compact: false, multiHop: true,
              points: [[0.78, 0.30], [0.91, 0.43], [0.76, 0.57], [0.89, 0.70]] },
            { tag: "compact direct", compact: true, multiHop: false, points: [[0.74, 0.31], [0.79, 0.69]] },
            { tag: "compact multi-hop", compact: true, multiHop: true,
              points: [[0.72, 0.30], [0.82, 0.43], [0.70, 0.57], [0.80, 0.70]] },
        ]
    }

    function test_routePoints(data) {
        const g = make({ compact: data.compact, multiHop: data.multiHop })
        compare(g.sideNear, data.compact ? 0.70 : 0.76)
        compare(g.sideFar, data.compact ? 0.82 : 0.91)
        compare(g.routePoints.length, data.points.length)
        for (let i = 0; i < data.points.length; ++i) {
            fuzzyCompare(g.routePoints[i].x, data.points[i][0], 1e-9, "x " + i)
            fuzzyCompare(g.routePoints[i].y, data.points[i][1], 1e-9, "y " + i)
        }
        // Each segment runs from its point to the next.
        g.play()
        const segments = all(g, "segment")
        compare(segments.length, data.points.length - 1)
        for (let i = 0; i < segments.length; ++i) {
            const s = segments[i]
            const x1 = data.points[i][0] * 560, y1 = data.points[i][1] * 560
            const x2 = data.points[i + 1][0] * 560, y2 = data.points[i + 1][1] * 560
            fuzzyCompare(s.x, x1, 1e-6)
            fuzzyCompare(s.y, y1 - 1, 1e-6)
            fuzzyCompare(s.width, Math.hypot(x2 - x1, y2 - y1), 1e-6)
            compare(s.height, 2)
            fuzzyCompare(s.rotation, Math.atan2(y2 - y1, x2 - x1) * 180 / Math.PI, 1e-6)
            const end = s.mapToItem(g, s.width, 1)
            fuzzyCompare(end.x, x2, 1e-3, "reaches the next point")
            fuzzyCompare(end.y, y2, 1e-3)
        }
        const dots = all(g, "hopDot")
        for (let i = 0; i < dots.length; ++i) {
            fuzzyCompare(dots[i].x + 10, data.points[i][0] * 560, 1e-6)
            fuzzyCompare(dots[i].y + 10, data.points[i][1] * 560, 1e-6)
        }
        // The blurred layer holds every point with room for its dot and the
        // blur around it, and no more than a quarter of the control.
        const layer = Controls.find(g, "routeLayer")
        for (const point of data.points) {
            const x = point[0] * 560, y = point[1] * 560
            verify(x - 20 >= layer.x && x + 20 <= layer.x + layer.width, "across, " + x + " in " + layer.x + "+" + layer.width)
            verify(y - 20 >= layer.y && y + 20 <= layer.y + layer.height, "down, " + y + " in " + layer.y + "+" + layer.height)
        }
        verify(layer.width * layer.height <= 560 * 560 / 4, "layer " + layer.width + " x " + layer.height)
    }

    function test_whatAShowDraws_data() {
        return [
            { tag: "direct", multiHop: false, showRoute: true, segments: 1, dots: 2, pulses: 1 },
            { tag: "multi-hop", multiHop: true, showRoute: true, segments: 3, dots: 4, pulses: 3 },
            { tag: "no route", multiHop: false, showRoute: false, segments: 0, dots: 0, pulses: 0 },
            { tag: "no route, multi-hop", multiHop: true, showRoute: false, segments: 0, dots: 0, pulses: 0 },
        ]
    }

    function test_whatAShowDraws(data) {
        const g = make({ multiHop: data.multiHop, showRoute: data.showRoute })
        g.play()
        harness.advanceClock(100)
        compare(shown(g, "segment"), data.segments)
        compare(shown(g, "hopDot"), data.dots)
        compare(shown(g, "forwardPulse"), data.pulses)
        compare(shown(g, "backPulse"), data.pulses)
        compare(shown(g, "star"), 8, "stars as usual")
        for (const name of ["blob1", "blob2", "blob3", "cloud1", "cloud2"])
            compare(shown(g, name), 1, name)
    }

    function test_compactLayout() {
        const normal = make()
        const compact = make({ compact: true })
        for (const name of ["blob1", "blob2", "blob3"]) {
            const a = Controls.find(normal, name), b = Controls.find(compact, name)
            compare(b.x, a.x, name + " stays")
            compare(b.y, a.y)
            compare(b.width, a.width)
        }
        const clouds = [["cloud1", 0.84, 0.76], ["cloud2", 0.82, 0.74]]
        for (const c of clouds) {
            for (const pair of [[normal, c[1]], [compact, c[2]]]) {
                const cloud = Controls.find(pair[0], c[0])
                fuzzyCompare(cloud.x + cloud.width / 2, pair[1] * 560, 1e-6, c[0])
            }
        }
        const starsNormal = all(normal, "star"), starsCompact = all(compact, "star")
        compare(starsNormal.length, 8)
        for (let k = 0; k < 8; ++k)
            fuzzyCompare(starsNormal[k].x - starsCompact[k].x, 0.07 * 560, 1e-6, "star " + k)
        fuzzyCompare(starsNormal[0].x, 0.72 * 560, 1e-6)
        fuzzyCompare(starsNormal[2].y, 0.45 * 560, 1e-6)
        compare(starsNormal[2].width, 3)
    }

    function test_showTimeline() {
        const g = make()
        verify(!g.visible)
        compare(g.opacity, 0)
        g.play()
        verify(g.visible)
        compare(g.opacity, 0)
        harness.advanceClock(400)
        fuzzyCompare(g.opacity, outCubic(0.5), 1e-6)
        harness.advanceClock(400)
        compare(g.opacity, 1, "in at 800 ms")
        harness.advanceClock(1400)
        compare(g.opacity, 1, "held to 2200 ms")
        harness.advanceClock(550)
        fuzzyCompare(g.opacity, 1 - inOutSine(0.5), 1e-6)
        harness.advanceClock(549)
        verify(g.visible && g.opacity > 0, "still fading at 3299 ms")
        harness.advanceClock(1)
        compare(g.opacity, 0)
        verify(!g.visible, "hidden after 3300 ms")
        // A later play runs the whole show again.
        g.play()
        verify(g.visible)
        harness.advanceClock(3299)
        verify(g.visible)
        harness.advanceClock(1)
        verify(!g.visible)
    }

    function test_stopNow() {
        const g = make()
        g.stopNow()
        verify(!g.visible, "nothing shows on a hidden glow")
        compare(g.opacity, 0)
        g.play()
        harness.advanceClock(1000)
        g.stopNow()
        verify(!g.visible, "hidden at once")
        compare(g.opacity, 0)
        harness.advanceClock(3000)
        verify(!g.visible)
        compare(g.opacity, 0)
    }

    // A play during a show starts it over from its beginning.
    function test_playDuringAShow() {
        const g = make()
        g.play()
        harness.advanceClock(1500)
        g.play()
        verify(g.visible)
        compare(g.opacity, 0)
        harness.advanceClock(800)
        compare(g.opacity, 1)
        harness.advanceClock(2499)
        verify(g.visible, "the first show's end does not hide the second")
        harness.advanceClock(1)
        verify(!g.visible)
    }

    function test_stepLengths() {
        const g = make()
        const blobs = [["blob1", 5200, 6240, 7279], ["blob2", 6400, 7680, 8960], ["blob3", 7600, 9120, 10640]]
        for (const b of blobs) {
            const blob = Controls.find(g, b[0])
            compare(blob.period, b[1])
            compare(blob.xScaleStep, b[1], b[0])
            compare(blob.yScaleStep, b[2], b[0])
            compare(blob.swayStep, b[3], b[0])
        }
        // Blob 1 on the clock: at the right end of its sway at 7279 ms.
        const blob = Controls.find(g, "blob1")
        const centre = (560 - 0.72 * 560) / 2
        fuzzyCompare(blob.x, centre, 1e-6)
        fuzzyCompare(blob.y, (560 - 0.72 * 560) / 2 - 0.09 * 560, 1e-6, "born lifted by its drift")
        compare(blob.xScale, 1.12)
        compare(blob.yScale, 0.86)
        // Shown without a show, so that it outlasts 3300 ms.
        g.visible = true
        harness.advanceClock(7278)
        verify(blob.x < centre + 0.09 * 560)
        harness.advanceClock(1)
        fuzzyCompare(blob.x, centre + 0.09 * 560, 1e-6, "the sway's end at 7279 ms")
    }

    // The pulses within one show: forward ones leave at 300 ms and arrive at
    // 2500; back ones leave 300 ms apart from 900 ms.
    function test_pulseTimeline() {
        const g = make({ multiHop: true })
        g.play()
        const forward = all(g, "forwardPulse"), back = all(g, "backPulse")
        harness.advanceClock(300)
        compare(forward[0].t, 0)
        compare(forward[0].opacity, 0, "invisible at its start")
        harness.advanceClock(1100)
        fuzzyCompare(forward[2].t, 0.5, 1e-6)
        fuzzyCompare(forward[2].opacity, 0.5, 1e-6)
        harness.advanceClock(1100)
        compare(forward[1].t, 1)
        compare(back[0].t, 1 - inOutSine(1600 / 2200))
        compare(back[1].t, 1 - inOutSine(1300 / 2200))
        compare(back[2].t, 1 - inOutSine(1000 / 2200))
        fuzzyCompare(back[1].opacity, 0.28 * Math.min(1, Math.min(back[1].t, 1 - back[1].t) / 0.18), 1e-9)
    }

    // Hidden, nothing runs and no layer is held; shown again, each loop
    // starts at its first step while its values stay.
    function test_hiddenHoldsNothing() {
        const g = make()
        const blob = Controls.find(g, "blob1")
        const cloud = Controls.find(g, "cloud1")
        const star = all(g, "star")[3]
        const routeLayer = Controls.find(g, "routeLayer")
        const loops = () => [blob.swayLoop, blob.breatheXLoop, blob.breatheYLoop, cloud.billowLoop,
                             all(g, "forwardPulse")[0].loop, star.twinkleLoop]
        for (const l of loops())
            verify(l && !l.running, "no loop runs while hidden")
        verify(!blob.layer.enabled && !cloud.layer.enabled && !routeLayer.layer.enabled, "no layer")
        g.play()
        for (const l of loops())
            verify(l.running)
        verify(blob.layer.enabled && cloud.layer.enabled && routeLayer.layer.enabled)
        harness.advanceClock(3300)
        verify(!g.visible)
        for (const l of loops())
            verify(!l.running, "stopped when the show hides")
        verify(!blob.layer.enabled && !routeLayer.layer.enabled)
        const x = blob.x
        const o = star.opacity
        harness.advanceClock(2000)
        compare(blob.x, x, "nothing moves while hidden")
        compare(star.opacity, o)
    }

    // Photographs at 1500 ms, direct and multi-hop side by side, both themes.
    function test_looks_data() {
        return [{ tag: "dark", dark: true }, { tag: "light", dark: false }]
    }

    function test_looks(data) {
        Colors.isDarkTheme = data.dark
        const direct = make()
        const multi = make({ x: 570, multiHop: true })
        direct.play()
        multi.play()
        harness.advanceClock(1500)
        waitForRendering(testCase)
        const shot = grabImage(testCase)
        shot.save(harness.outputFolder() + "/connect_glow_" + data.tag + ".png")
        const bg = Qt.color(Colors.background)
        const away = (p) => Math.abs(p.r - bg.r) + Math.abs(p.g - bg.g) + Math.abs(p.b - bg.b)
        for (const g of [direct, multi]) {
            // The blobs' centre, lifted by the drift, is tinted.
            const centre = shot.pixel(g.x + 280, g.y + 280 - 50)
            verify(away(centre) > 0.1, "the blobs show " + centre)
            // A corner of the control stays the page's colour.
            verify(away(shot.pixel(g.x + 5, g.y + 5)) < 0.02, "nothing in the corner")
            // The first hop dot glows through the mist.
            const p = g.routePoints[0]
            const dot = shot.pixel(g.x + p.x * 560, g.y + p.y * 560)
            verify(away(dot) > 0.06, "a hop dot " + dot)
        }
    }
}
