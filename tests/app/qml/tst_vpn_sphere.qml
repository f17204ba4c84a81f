import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The globe on the manual clock, hosted by an item named as the VPN page is,
// with the page's int state: the normal cycle, a connect that comes up
// within the first inner turn, an adopted tunnel, a new connect while
// connected, a connect during a running turn, the link line and its glows,
// the trails' alphas, and repaints. Drawn with Mesa on the tests' X server:
// the glows are shader effects.
TestCase {
    id: testCase
    name: "VpnSphere"
    when: windowShown
    visible: true
    width: 720
    height: 360

    readonly property Component sphereComponent: Qt.createComponent("qrc:/UI/VpnSphere.qml")

    Rectangle {
        anchors.fill: parent
        color: Colors.background
    }

    // The page as the globe reads it: `vpnPage.state`, an int.
    Item {
        id: vpnPage
        property int state: 0
        width: 360
        height: 360
    }

    Item {
        id: secondPage
        x: 360
        width: 360
        height: 360
    }

    function init() {
        vpnPage.state = 0
        vpnPage.visible = true
        harness.useManualClock(true)
        harness.advanceClock(50)
    }

    function cleanup() {
        harness.useManualClock(false)
        Colors.isDarkTheme = true
        vpnPage.state = 0
        vpnPage.visible = true
    }

    function make(parentItem) {
        compare(sphereComponent.status, Component.Ready, sphereComponent.errorString())
        const made = createTemporaryObject(sphereComponent, parentItem || vpnPage)
        verify(made)
        return made
    }

    function ring(s, name) {
        return Controls.find(s, name + "Ring")
    }

    function rings(s) {
        return ["outer", "middle", "inner"].map(n => ring(s, n))
    }

    function line(s) {
        return Controls.find(s, "linkLine")
    }

    // Moves the clock a frame at a time until `condition` holds; the time
    // it took, or -1 when it did not hold within `limit` ms.
    function advanceUntil(condition, limit) {
        for (let t = 0; t <= limit; t += 16) {
            if (condition())
                return t
            harness.advanceClock(16)
        }
        return -1
    }

    // A globe created while not connected whose first turns have ended.
    function atRest() {
        const s = make()
        harness.advanceClock(3000)
        for (const r of rings(s))
            verify(!r.turning && r.rotation === 360, r.objectName + " at rest")
        return s
    }

    function glows(s) {
        return rings(s).map(r => r.glowTarget)
    }

    function test_layout() {
        const s = atRest()
        compare(s.width, 301)
        compare(s.height, 301)
        compare(s.rotation, 180)
        compare(s.center, Qt.point(150.5, 150.5))
        // Centred, on whole pixels.
        compare(s.x, Math.floor((360 - 301) / 2))
        verify(!s.visible, "hidden while not connected")
        const sides = [288, 242, 196]
        const radii = [141, 118, 95]
        const r = rings(s)
        for (let i = 0; i < 3; ++i) {
            compare(r[i].width, sides[i], r[i].objectName)
            compare(r[i].x, 150.5 - radii[i] - 3)
            compare(r[i].dot.x, radii[i])
            compare(r[i].dot.y, 0)
        }
        const holder = Controls.find(s, "lineHolder")
        compare(holder.x, 150)
        compare(holder.y, 12)
        compare(holder.height, 61)
        vpnPage.state = 1
        verify(s.visible)
        compare(r[2].radius, 93)
        compare(r[2].width, 192)
        compare(holder.height, 63, "the line spans to the inner ring's smaller circle")
        verify(!holder.visible, "the line only when connected")
        // At rest on screen the dots lie straight below the centre.
        vpnPage.state = 2
        harness.advanceClock(6000)
        const want = [291.5, 268.5, 245.5]
        for (let i = 0; i < 3; ++i) {
            const c = r[i].dot.mapToItem(s.parent, 3, 3)
            fuzzyCompare(c.x, s.x + 150.5, 0.01, r[i].objectName)
            fuzzyCompare(c.y, s.y + want[i], 0.01)
        }
    }

    function test_normalCycle() {
        const s = atRest()
        const [outer, middle, inner] = rings(s)
        vpnPage.state = 1
        verify(s.visible)
        verify(outer.turning && middle.turning && inner.turning)
        compare([outer.rotation, middle.rotation, inner.rotation], [-10, 20, -21])
        harness.advanceClock(750)
        fuzzyCompare(middle.arcLength, 27, 0.6, "trails grow over 1500 ms")
        harness.advanceClock(750)
        compare([outer.arcLength, middle.arcLength, inner.arcLength], [19, 54, 24.54])
        // Each ring repeats its turn while connecting.
        const innerEnd = advanceUntil(() => inner.rotation < 0, 1200)
        verify(innerEnd >= 0, "the inner ring starts again")
        verify(inner.turning)
        harness.advanceClock(500)
        verify(outer.turning && outer.rotation < 100, "the outer ring too: " + outer.rotation)
        // Connected: each ring ends the turn it is in and rests.
        vpnPage.state = 2
        compare(inner.radius, 95)
        compare(glows(s), [0, 0, 0])
        compare(line(s).opacity, 1)
        const innerRests = advanceUntil(() => !inner.turning, 3000)
        verify(innerRests >= 0)
        compare(inner.rotation, 360)
        verify(!line(s).shown)
        compare(line(s).height, 0)
        // The show-line timer, armed when the inner ring began its last
        // turn, fires 400 ms after that turn ended.
        const shows = advanceUntil(() => line(s).shown, 1000)
        verify(Math.abs(shows - 400) <= 32, "the line starts 400 ms after the rest: " + shows)
        harness.advanceClock(1000)
        compare(line(s).height, 61)
        harness.advanceClock(200)
        compare(glows(s), [1, 1, 1])
        compare(rings(s).map(r => r.glowOpacity), [1, 1, 1])
        compare([outer.turning, middle.turning], [false, false])
        compare([outer.rotation, middle.rotation], [360, 360])
        compare([outer.arcLength, middle.arcLength, inner.arcLength], [0, 0, 0], "trails gone")
        // 2000 ms after it began to grow the line fades; the glows stay.
        harness.advanceClock(800 + 1000 + 32)
        compare(line(s).opacity, 0)
        compare(glows(s), [1, 1, 1])
        vpnPage.state = 0
        verify(!s.visible)
        compare(glows(s), [0, 0, 0])
    }

    // The line lights each glow as its height passes 20, 40 and 60 px.
    function test_lineLightsTheGlows() {
        const s = atRest()
        vpnPage.state = 1
        harness.advanceClock(3000)
        vpnPage.state = 2
        verify(advanceUntil(() => line(s).shown, 4000) >= 0)
        let tallest = 0
        for (let t = 0; t < 1100; t += 16) {
            tallest = Math.max(tallest, line(s).height)
            compare(glows(s), [tallest > 60 ? 1 : 0, tallest > 40 ? 1 : 0, tallest > 20 ? 1 : 0],
                    "at " + tallest + " px")
            harness.advanceClock(16)
        }
        compare(tallest, 61)
    }

    function test_connectWithinTheFirstInnerTurnLightsNothing() {
        const s = atRest()
        vpnPage.state = 1
        harness.advanceClock(2000)
        vpnPage.state = 2
        harness.advanceClock(8000)
        for (const r of rings(s))
            verify(!r.turning && r.rotation === 360, r.objectName + " rests")
        verify(!line(s).shown, "no line grows")
        compare(line(s).height, 0)
        compare(glows(s), [0, 0, 0])
    }

    function test_adoptedSession() {
        vpnPage.state = 2
        const s = make()
        verify(s.visible)
        verify(s._adoptedSession)
        compare(line(s).opacity, 0)
        const r = rings(s)
        compare(r.map(x => x.rotation), [-10, 20, -21], "one turn from the start angles")
        verify(r.every(x => x.turning))
        harness.advanceClock(3000)
        verify(r.every(x => !x.turning && x.rotation === 360))
        compare(r.map(x => x.arcLength), [0, 0, 0], "no trails")
        compare(glows(s), [0, 0, 0])
        // Shown again after another page: the line grows but lights nothing.
        vpnPage.visible = false
        harness.advanceClock(1100)
        vpnPage.visible = true
        harness.advanceClock(1100)
        compare(glows(s), [0, 0, 0])
        verify(s._adoptedSession)
        vpnPage.state = 1
        verify(!s._adoptedSession, "until the next connect")
        verify(r.every(x => x.turning))
    }

    function test_connectAgainWhileConnected() {
        const s = atRest()
        vpnPage.state = 1
        harness.advanceClock(3000)
        vpnPage.state = 2
        harness.advanceClock(6000)
        compare(glows(s), [1, 1, 1])
        verify(line(s).shown)
        vpnPage.state = 1
        const r = rings(s)
        verify(r.every(x => x.turning), "all three turns start again")
        compare(r.map(x => x.rotation), [-10, 20, -21])
        verify(!line(s).shown)
        compare(glows(s), [0, 0, 0])
        harness.advanceClock(200)
        compare(r.map(x => x.glowOpacity), [0, 0, 0])
    }

    // A connect while the outer ring still turns skips the connect step: a
    // ring still turning repeats, a ring at rest stays at rest.
    function test_connectDuringARunningTurn() {
        const s = make()
        const [outer, middle, inner] = rings(s)
        harness.advanceClock(2600)
        verify(!inner.turning && outer.turning)
        const flag = line(s).shown
        vpnPage.state = 1
        compare(line(s).shown, flag, "the line's flag is left")
        verify(!inner.turning, "no turn is started")
        harness.advanceClock(400)
        verify(outer.turning && outer.rotation < 100, "the outer ring goes on: " + outer.rotation)
        verify(middle.turning)
        harness.advanceClock(3000)
        verify(!inner.turning && inner.rotation === 360, "the inner ring stays at rest")
        verify(outer.turning)
    }

    function test_trailAlphas_data() {
        return [
            { tag: "outer", ring: "outer", table: [[0, 0.04], [20, 0.32], [39, 0.586], [40, 0.6], [45, 0.8], [49, 0.96]] },
            { tag: "middle", ring: "middle", table: [[0, 0.04], [39, 0.586], [40, 0.6], [41, 0.68], [44, 0.92], [45, 1], [49, 1]] },
            { tag: "inner", ring: "inner", table: [[0, 0.04], [39, 0.586], [40, 0.6], [42, 0.76], [43, 0.84], [46, 1]] },
        ]
    }

    function test_trailAlphas(data) {
        const r = ring(make(), data.ring)
        for (const row of data.table)
            fuzzyCompare(r.trailAlpha(row[0]), row[1], 1e-9, "step " + row[0])
    }

    // Trails repaint while their length changes only, and not on a hidden
    // page; the turns there go on.
    function test_repaints() {
        const s = atRest()
        vpnPage.state = 1
        harness.advanceClock(1600)
        const r = rings(s)
        const grown = r.map(x => x.repaintRequests)
        verify(grown.every(n => n > 50), "repainted while growing: " + grown)
        harness.advanceClock(2000)
        compare(r.map(x => x.repaintRequests), grown, "turning does not repaint")
        verify(r[0].turning)
        // Another page: the turns repeat, nothing paints.
        vpnPage.visible = false
        vpnPage.state = 2
        harness.advanceClock(100)
        vpnPage.state = 1
        harness.advanceClock(1600)
        compare(r.map(x => x.repaintRequests), grown, "no repaint while hidden")
        verify(r.some(x => x.turning), "the turns go on hidden")
        const painted = r.map(x => x.paintCount)
        vpnPage.visible = true
        compare(r.map(x => x.repaintRequests), grown.map(n => n + 1), "one repaint on showing")
        tryVerify(() => r.every((x, i) => x.paintCount > painted[i]), 3000, "painted when shown")
    }

    // Photographs: connecting with grown trails, and at rest with the line
    // grown and the glows lit; both themes.
    function test_looks_data() {
        return [{ tag: "dark", dark: true }, { tag: "light", dark: false }]
    }

    function test_looks(data) {
        Colors.isDarkTheme = data.dark
        const s = atRest()
        vpnPage.state = 1
        harness.advanceClock(3000)
        vpnPage.state = 2
        verify(advanceUntil(() => line(s).shown, 4000) >= 0)
        harness.advanceClock(1100)
        // The connecting look beside it, in a page of its own that the
        // globe reads through a host of the same name.
        const second = Qt.createQmlObject("import QtQuick; Item { id: vpnPage; property int state: 1;"
                                          + " anchors.fill: parent; property var sphere:"
                                          + " Qt.createComponent('qrc:/UI/VpnSphere.qml').createObject(vpnPage) }",
                                          secondPage)
        harness.advanceClock(3000 + 1500)
        waitForRendering(testCase)
        const shot = grabImage(testCase)
        shot.save(harness.outputFolder() + "/vpn_sphere_" + data.tag + ".png")
        const bg = Qt.color(Colors.background)
        const away = p => Math.abs(p.r - bg.r) + Math.abs(p.g - bg.g) + Math.abs(p.b - bg.b)
        // At rest: the three dots below the centre, lit.
        for (const y of [245.5, 268.5, 291.5]) {
            const p = shot.pixel(s.x + 150, s.y + y)
            verify(away(p) > 0.5, "a dot at " + y + ": " + p)
            verify(p.b > 0.8, "blue " + p)
        }
        // The glow spreads past the dot.
        verify(away(shot.pixel(s.x + 150 + 6, s.y + 268)) > 0.05, "a glow beside the middle dot")
        // Connecting: something of the dots or trails shows on each circle.
        const c = second.sphere
        verify(c.visible)
        let inked = 0
        for (const radius of [141, 118, 93]) {
            for (let a = 0; a < 360; a += 1) {
                const p = c.mapToItem(testCase, 150.5 + radius * Math.cos(a * Math.PI / 180),
                                      150.5 + radius * Math.sin(a * Math.PI / 180))
                if (away(shot.pixel(Math.round(p.x), Math.round(p.y))) > 0.3) {
                    ++inked
                    break
                }
            }
        }
        compare(inked, 3, "each ring shows its dot or trail")
        second.sphere.destroy()
        second.destroy()
    }
}
