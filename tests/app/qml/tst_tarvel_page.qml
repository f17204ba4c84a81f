import QtQuick
import QtQuick.Window
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The page base: its layers and switches, the glow's drift, which presses
// start a window move, and the grid tile at the screen's device pixel ratio
// (the program runs this case again with QT_SCALE_FACTOR 2).
TestCase {
    id: testCase
    name: "TarvelPage"
    when: windowShown
    visible: true
    width: 800
    height: 600

    property var page: null

    Item {
        id: host
        width: 800
        height: 600
    }

    function make(properties) {
        const component = Qt.createComponent("qrc:/UI/TarvelPage.qml")
        compare(component.status, Component.Ready, component.errorString())
        page = createTemporaryObject(component, host, properties || {})
        verify(page)
        return page
    }

    function child(name) { return Controls.find(page, name) }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        host.width = 800
        host.height = 600
        harness.useManualClock(false)
        harness.setWindowMember("isMobile", false)
        harness.setWindowMember("isDesktop", true)
        Colors.isDarkTheme = true
    }

    function test_defaults() {
        make()
        compare(page.width, 800)
        compare(page.height, 600)
        compare(page.color, Colors.background)
        compare(page.activeAnimation, false)
        compare(page.useShadow, true)
        compare(page.meshVisible, true)
        compare(page.animItemVisible, true)
        const mesh = child("mesh")
        compare(String(mesh.source), "qrc:/new_design/UI/Images/new_design/mesh_tile.png")
        compare(mesh.fillMode, Image.Tile)
        verify(mesh.smooth)
        compare(mesh.asynchronous, false)
        compare(mesh.status, Image.Ready, "loaded at once, for the first frame")
        for (const name of ["topShadow", "bottomShadow"]) {
            const fade = child(name)
            verify(fade.visible, name)
            compare(fade.width, 800)
            compare(fade.height, 180)
        }
        compare(child("topShadow").y, 0)
        compare(child("bottomShadow").y, 420)
        compare(child("topShadow").gradient.stops[0].color, Colors.background)
        compare(child("topShadow").gradient.stops[1].color, Colors.background_start)
        compare(child("bottomShadow").gradient.stops[0].color, Colors.background_start)
        compare(child("bottomShadow").gradient.stops[1].color, Colors.background)
        const glow = child("animItem")
        compare(glow.x, 120)
        compare(glow.y, 20)
        compare(glow.width, 800)
        compare(String(child("glow").source), "qrc:/new_design/UI/Images/new_design/dark_blue_shadow.svg")
        const band = child("cornerBand")
        verify(band.visible)
        compare(band.x, 550)
        compare(band.y, -500)
        compare(band.width, 500)
        compare(band.height, 1000)
        compare(band.rotation, -30)
        compare(harness.objectById(page, "driftX").running, false, "no drift unless asked")
    }

    function test_lightThemeGlow() {
        make()
        Colors.isDarkTheme = false
        compare(String(child("glow").source), "qrc:/new_design/UI/Images/new_design/light_blue_shadow.svg")
        compare(page.color, Colors.background)
    }

    function test_switches_data() {
        return [
            { tag: "no shadow", props: { useShadow: false }, mesh: true, fades: false, band: true, glow: true },
            { tag: "no mesh", props: { meshVisible: false }, mesh: false, fades: true, band: true, glow: true },
            { tag: "no glow", props: { animItemVisible: false }, mesh: true, fades: true, band: true, glow: false },
            { tag: "narrow", narrow: true, props: {}, mesh: true, fades: true, band: false, glow: true },
        ]
    }

    function test_switches(data) {
        if (data.narrow)
            harness.setWindowMember("isMobile", true)
        make(data.props)
        compare(child("mesh").visible, data.mesh)
        compare(child("topShadow").visible, data.fades)
        compare(child("bottomShadow").visible, data.fades)
        compare(child("cornerBand").visible, data.band)
        compare(child("animItem").visible, data.glow)
    }

    function test_bandFollowsThePagesPlace() {
        make()
        page.anchors.fill = undefined
        page.y = 40
        page.width = 600
        compare(child("cornerBand").y, -460)
        compare(child("cornerBand").x, 350)
    }

    // Hidden, a page keeps its size while its host changes, so that only the
    // page in view is laid out again; shown, it fills the host at once.
    function test_aHiddenPageKeepsItsSizeUntilItShows() {
        make()
        host.width = 500
        compare(page.width, 500)
        wait(0)
        page.visible = false
        host.width = 640
        host.height = 480
        compare(page.width, 500)
        compare(page.height, 600)
        compare(child("topShadow").height, 180)
        page.visible = true
        compare(page.width, 640)
        compare(page.height, 480)
        compare(child("topShadow").height, 144)
        host.width = 700
        compare(page.width, 700, "shown, it follows the host again")

        // Made hidden, it is laid out at its host's size all the same; once
        // it has had that size, it keeps it.
        make({ visible: false })
        compare(page.width, 700)
        compare(page.height, 480)
        host.width = 720
        compare(page.width, 720, "until it has had a size, it follows")
        wait(0)
        host.width = 760
        compare(page.width, 720)
        page.visible = true
        compare(page.width, 760)

        // In a host without a size it waits for one.
        host.width = 0
        make({ visible: false })
        wait(0)
        host.width = 780
        compare(page.width, 780)
    }

    function test_driftSequences() {
        make({ activeAnimation: true })
        const driftX = harness.objectById(page, "driftX")
        const driftY = harness.objectById(page, "driftY")
        verify(driftX.running)
        verify(driftY.running)
        // Stored as -1, "for ever".
        verify(driftX.loops < 0)
        verify(driftY.loops < 0)
        const steps = [[driftX, [[-120, 5000], [120, 4000]]], [driftY, [[-20, 6000], [20, 3000]]]]
        for (const [drift, expected] of steps) {
            compare(drift.animations.length, 2)
            for (let i = 0; i < 2; ++i) {
                compare(drift.animations[i].to, expected[i][0])
                compare(drift.animations[i].duration, expected[i][1])
                compare(drift.animations[i].easing.type, Easing.InOutQuad)
                compare(drift.animations[i].property, drift === driftX ? "x" : "y")
            }
        }
    }

    // On the manual clock, so that each step is exact.
    function test_driftRunsOnlyWhileShownAndAsked() {
        harness.useManualClock(true)
        make()
        const glow = child("animItem")
        const driftX = harness.objectById(page, "driftX")
        const driftY = harness.objectById(page, "driftY")
        harness.advanceClock(300)
        compare(glow.x, 120, "still without activeAnimation")
        page.activeAnimation = true
        verify(driftX.running && driftY.running)
        // Half of the 5 s towards -120 (an in-out curve): half way, within
        // a frame; y is 2.5 s into its 6 s towards -20.
        harness.advanceClock(2500)
        verify(Math.abs(glow.x) < 4, "x half way: " + glow.x)
        verify(glow.y < 8 && glow.y > 4, "y: " + glow.y)

        // Hiding freezes the glow where it is.
        page.visible = false
        verify(!driftX.running && !driftY.running)
        const frozen = { x: glow.x, y: glow.y }
        harness.advanceClock(400)
        compare(glow.x, frozen.x)
        compare(glow.y, frozen.y)

        // A hidden parent counts as hidden too.
        page.visible = true
        host.visible = false
        verify(!driftX.running)
        host.visible = true
        page.visible = false

        // Shown again: both sequences start anew from where the glow stands,
        // towards -120 and -20 first.
        glow.x = 60
        glow.y = 10
        page.visible = true
        verify(driftX.running && driftY.running)
        harness.advanceClock(500)
        verify(glow.x < 59 && glow.y < 9.9, glow.x + ", " + glow.y)
        verify(glow.x > -120 && glow.y > -20)

        page.activeAnimation = false
        verify(!driftX.running && !driftY.running)
    }

    // The still backdrop is drawn once into a picture that looks as the
    // layers drawn one by one; a drifting glow or a hidden page has none.
    function test_stillBackdropIsOnePicture() {
        make()
        const backdrop = child("backdrop")
        verify(backdrop.layer.enabled, "a shown, still page")
        waitForRendering(page)
        const layered = grabImage(page)
        page.activeAnimation = true
        verify(!backdrop.layer.enabled, "while the glow drifts")
        page.activeAnimation = false
        verify(backdrop.layer.enabled)
        page.visible = false
        verify(!backdrop.layer.enabled, "a hidden page")
        page.visible = true
        verify(backdrop.layer.enabled)

        // Drawn straight, the same picture but for rounding: the picture
        // keeps the blended layers' colours in eight bits before its own
        // blend. Every fifth pixel each way.
        backdrop.layer.enabled = false
        waitForRendering(page)
        const straight = grabImage(page)
        let worst = 0
        for (let y = 0; y < layered.height; y += 5) {
            for (let x = 0; x < layered.width; x += 5) {
                const a = layered.pixel(x, y)
                const b = straight.pixel(x, y)
                worst = Math.max(worst, Math.abs(a.r - b.r), Math.abs(a.g - b.g), Math.abs(a.b - b.b))
            }
        }
        verify(worst <= 4 / 255, "apart by " + Math.round(worst * 255) + " of 255")
    }

    // Component used by the press cases: a control on the page takes its
    // presses, the page's empty parts leave them to the drag area.
    Component {
        id: buttonOnPage
        MouseArea {
            objectName: "pageButton"
            x: 10
            y: 10
            width: 100
            height: 40
        }
    }

    function test_whichPressesMoveTheWindow_data() {
        return [
            { tag: "left on an empty part", button: Qt.LeftButton, at: [400, 300], drags: true },
            { tag: "right on an empty part", button: Qt.RightButton, at: [400, 300], drags: false },
            { tag: "middle on an empty part", button: Qt.MiddleButton, at: [400, 300], drags: false },
            { tag: "left on a control", button: Qt.LeftButton, at: [50, 30], drags: false },
            { tag: "left off desktop", button: Qt.LeftButton, at: [400, 300], drags: false, mobile: true },
        ]
    }

    function test_whichPressesMoveTheWindow(data) {
        if (data.mobile)
            harness.setWindowMember("isDesktop", false)
        make()
        buttonOnPage.createObject(page)
        const area = child("pageDragArea")
        compare(area.acceptedButtons, Qt.LeftButton)
        mousePress(page, data.at[0], data.at[1], data.button)
        compare(area.pressed, data.drags)
        mouseRelease(page, data.at[0], data.at[1], data.button)
        compare(area.pressed, false)
    }

    // The grid tile at the screen's device pixel ratio: at 2 the loader takes
    // the @2x tile (54 pixels, lines of 2), at 3 the @3x one, always drawn as
    // 27 px cells. The drawn grid is checked at ratio 1 (the software
    // renderer's tiling of denser pictures is not what the program's GL
    // renderer draws): faint 1 px lines every 27 px, the ground between.
    function test_gridTileAtTheScreensRatio() {
        const ratio = Number(harness.environment("QT_SCALE_FACTOR") || "1")
        fuzzyCompare(Screen.devicePixelRatio, ratio, 0.001)
        harness.setWindowMember("isMobile", true)
        make({ useShadow: false, animItemVisible: false, color: "#000000" })
        const mesh = child("mesh")
        compare(mesh.sourceSize.width, 27 * ratio, "the tile of this density")
        compare(mesh.sourceSize.height, 27 * ratio)
        compare(mesh.implicitWidth, 27)
        compare(mesh.implicitHeight, 27)
        if (ratio !== 1)
            return
        waitForRendering(page)
        const image = grabImage(host)
        const ground = Qt.rgba(0, 0, 0, 1)
        // #69839A at alpha 16 over black.
        const line = Qt.rgba(Math.round(0x69 * 16 / 255) / 255, Math.round(0x83 * 16 / 255) / 255,
                             Math.round(0x9A * 16 / 255) / 255, 1)
        const span = 27 * 4
        // A row off the horizontal lines (the tiling may start anywhere).
        let row = -1
        for (let y = 0; y < 27 && row < 0; ++y)
            if (Qt.colorEqual(image.pixel(3, y), ground) && Qt.colorEqual(image.pixel(30, y), ground)
                    && Qt.colorEqual(image.pixel(60, y), ground))
                row = y
        verify(row >= 0, "a row between the horizontal lines")
        // Every pixel of it is the ground or the line; lines 1 px wide, 27 apart.
        const runs = []
        let runStart = -1
        for (let x = 0; x < span; ++x) {
            const pixel = image.pixel(x, row)
            const isLine = fuzzyLine(pixel, line)
            verify(isLine || Qt.colorEqual(pixel, ground), "column " + x + ": " + pixel)
            if (isLine && runStart < 0)
                runStart = x
            if (!isLine && runStart >= 0) {
                runs.push([runStart, x - runStart])
                runStart = -1
            }
        }
        verify(runs.length >= 3, "vertical lines: " + JSON.stringify(runs))
        for (let i = 0; i < runs.length; ++i) {
            compare(runs[i][1], 1, "line width at column " + runs[i][0])
            if (i > 0)
                compare(runs[i][0] - runs[i - 1][0], 27, "cell width")
        }
    }

    // Within one step of 255 per channel (rounding of the blend).
    function fuzzyLine(pixel, line) {
        return Math.abs(pixel.r - line.r) <= 1.5 / 255 && Math.abs(pixel.g - line.g) <= 1.5 / 255
                && Math.abs(pixel.b - line.b) <= 1.5 / 255
    }
}
