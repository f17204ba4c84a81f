import QtQuick
import QtQuick.Layouts
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The glass panel's three renderers (built for each platform name), its
// canvas helpers, and the glass button. Drawn with Mesa on the tests' X
// server: the mask is a shader effect.
TestCase {
    id: testCase
    name: "Glass"
    when: windowShown
    visible: true
    width: 480
    height: 360

    readonly property Component glassRectangle: Controls.component("GlassRectangle")
    readonly property Component glassButton: Controls.component("GlassButton")

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    function make(component, properties) {
        compare(component.status, Component.Ready, component.errorString())
        const made = createTemporaryObject(component, testCase, Object.assign({ x: 40, y: 40 }, properties || {}))
        verify(made)
        return made
    }

    function part(item, name) {
        return Controls.find(item, name)
    }

    function near(c, hex, tolerance) {
        const want = Qt.color(hex)
        return Math.abs(c.r - want.r) * 255 <= tolerance && Math.abs(c.g - want.g) * 255 <= tolerance
                && Math.abs(c.b - want.b) * 255 <= tolerance
    }

    function shot(item) {
        waitForRendering(testCase)
        if (item.useCachedGlassRenderer)
            tryVerify(() => part(item, "glassCanvas").available, 3000)
        waitForRendering(testCase)
        return grabImage(testCase)
    }

    function test_renderers_data() {
        return [
            { tag: "windows", os: "windows", colour: "#666475", layer: false, disc: false, fill: true, canvas: false },
            { tag: "android", os: "android", colour: "transparent", layer: false, disc: false, fill: false, canvas: true },
            { tag: "linux", os: "linux", colour: "transparent", layer: true, disc: true, fill: true, canvas: false },
            { tag: "osx", os: "osx", colour: "transparent", layer: true, disc: true, fill: true, canvas: false },
        ]
    }

    function test_renderers(data) {
        const g = make(glassRectangle, { platformName: data.os, width: 300, height: 80 })
        compare(g.radius, 40, "a pill")
        compare(g.k, 0.1)
        verify(Qt.colorEqual(g.mainBorderColor, "#666475"))
        verify(Qt.colorEqual(g.secondBorderColor, "#15152a"))
        verify(Qt.colorEqual(g.filledColor, "#22223D"))
        compare(g.rotationGlass, 175)
        compare(g.radiusFilledRect, 39)
        verify(Qt.colorEqual(g.color, data.colour), "panel " + g.color)
        compare(g.layer.enabled, data.layer)
        compare(part(g, "glassDisc").visible, data.disc)
        compare(part(g, "glassFill").visible, data.fill)
        compare(part(g, "glassCanvas").visible, data.canvas)
        compare(g.useCachedGlassRenderer, data.os === "android")
        const fill = part(g, "glassFill")
        compare(fill.x, 1)
        compare(fill.y, 1)
        compare(fill.width, 298)
        compare(fill.height, 78)

        const image = shot(g)
        verify(near(image.pixel(190, 80), "#22223D", 3), "inner fill " + image.pixel(190, 80))
        // Beyond the pill's rounded end: only the page.
        verify(near(image.pixel(42, 42), "#FFFFFF", 3), "outside the corner " + image.pixel(42, 42))
    }

    function test_windowsRimIsFlat() {
        const a = make(glassRectangle, { platformName: "windows", width: 300, height: 80 })
        const image = shot(a)
        // Along the top edge, at the middle and towards the ends.
        for (const x of [100, 190, 290])
            verify(near(image.pixel(x, 40), "#666475", 3), "rim at " + x + ": " + image.pixel(x, 40))
        a.k = 0.4
        a.secondBorderColor = "#FF0000"
        a.rotationGlass = 90
        verify(image.equals(shot(a)), "k, the band colour and the angle change nothing")
    }

    function test_discRimDarkensAlongTheBand_data() {
        return [{ tag: "linux", os: "linux" }, { tag: "android", os: "android" }]
    }

    function test_discRimDarkensAlongTheBand(data) {
        // A wide panel: the band, tilted 5 degrees, crosses the rounded ends.
        const g = make(glassRectangle, { platformName: data.os, width: 300, height: 80 })
        const image = shot(g)
        const top = image.pixel(190, 40)
        verify(near(top, "#666475", 12), "rim away from the band " + top)
        // The left end, on the panel's middle line (the band passes there).
        let darkest = 1
        for (let x = 40; x < 43; ++x)
            darkest = Math.min(darkest, image.pixel(x, 80).r)
        verify(darkest < top.r - 0.08, "the rim darkens along the band: " + darkest + " against " + top.r)
    }

    function test_discStopsTakeKUnchanged_data() {
        return [
            { tag: "default", k: 0.1 },
            { tag: "zero: one line", k: 0 },
            { tag: "above the canvas limit", k: 0.8 },
            { tag: "negative", k: -0.2 },
        ]
    }

    function test_discStopsTakeKUnchanged(data) {
        const g = make(glassRectangle, { platformName: "linux", width: 200, height: 60, k: data.k })
        const stops = part(g, "glassDisc").gradient.stops
        compare(stops.length, 5)
        const positions = []
        for (let i = 0; i < stops.length; ++i)
            positions.push(Math.round(stops[i].position * 1000) / 1000)
        compare(positions.join(","), [0, 0.5 - data.k, 0.5, 0.5 + data.k, 1].map(p => Math.round(p * 1000) / 1000)
                                                                              .join(","))
        verify(Qt.colorEqual(stops[2].color, g.secondBorderColor))
        for (const i of [0, 1, 3, 4])
            verify(Qt.colorEqual(stops[i].color, g.mainBorderColor))
        const disc = part(g, "glassDisc")
        compare(disc.width, 300, "1.5 × the larger side")
        compare(disc.rotation, 175)
        g.rotationGlass = 150
        compare(disc.rotation, 150)
    }

    function test_canvasLimitsK_data() {
        return [
            { tag: "above 0.49", k: 0.8, same: 0.49 },
            { tag: "negative", k: -0.3, same: 0 },
        ]
    }

    function test_canvasLimitsK(data) {
        const g = make(glassRectangle, { platformName: "android", width: 300, height: 80, k: data.same })
        const limited = shot(g)
        g.k = data.k
        const asked = shot(g)
        verify(asked.equals(limited), "k " + data.k + " paints as " + data.same)
        g.k = 0.25
        verify(!shot(g).equals(limited), "a k inside the limits is painted")
    }

    function test_canvasRepaintsOnItsInputs() {
        const g = make(glassRectangle, { platformName: "android", width: 200, height: 60 })
        const canvas = part(g, "glassCanvas")
        shot(g)
        const paints = Controls.spy(testCase, canvas, "paint")
        const changes = [
            () => g.width = 220, () => g.height = 64, () => g.radius = 10, () => g.k = 0.2,
            () => g.mainBorderColor = "#777777", () => g.secondBorderColor = "#000000",
            () => g.filledColor = "#101010", () => g.rotationGlass = 120, () => g.radiusFilledRect = 6,
        ]
        for (let i = 0; i < changes.length; ++i) {
            changes[i]()
            tryCompare(paints, "count", i + 1, 3000, "repaint " + i)
        }
        wait(100)
        compare(paints.count, changes.length, "no repaint without a change")
        compare(canvas.renderStrategy, Canvas.Cooperative)
    }

    function test_canvasColor_data() {
        return [
            { tag: "opaque pure red", colour: Qt.rgba(1, 0, 0, 1), text: "rgba(255,0,0,1)" },
            { tag: "opaque palette entry", colour: Qt.color("#22223D"), text: "rgba(34,34,61,1)" },
            { tag: "rounding", colour: Qt.rgba(0.5, 0.2, 0.998, 1), text: "rgba(128,51,254,1)" },
            { tag: "transparent", colour: Qt.color("transparent"), text: "rgba(0,0,0,0)" },
        ]
    }

    function test_canvasColor(data) {
        const g = make(glassRectangle, { platformName: "android" })
        compare(g.canvasColor(data.colour), data.text)
    }

    function test_canvasColorAlphaIsNotRounded() {
        const g = make(glassRectangle, { platformName: "android" })
        const half = Qt.rgba(0, 0.5, 1, 0.5)
        const text = g.canvasColor(half)
        const parts = /^rgba\((\d+),(\d+),(\d+),([0-9.e-]+)\)$/.exec(text)
        verify(parts, text)
        compare(parts.slice(1, 4).join(","), "0,128,255")
        compare(Number(parts[4]), half.a, "the alpha as a fraction, as it is")
        verify(Math.abs(Number(parts[4]) - 0.5) < 0.001)
    }

    // A context that records the path it is given.
    function recordingContext() {
        return {
            calls: [],
            beginPath() { this.calls.push("begin") },
            moveTo(x, y) { this.calls.push("move " + x + " " + y) },
            lineTo(x, y) { this.calls.push("line " + x + " " + y) },
            quadraticCurveTo(cx, cy, x, y) { this.calls.push("quad " + cx + " " + cy + " " + x + " " + y) },
            closePath() { this.calls.push("close") },
        }
    }

    function test_roundedRectPath_data() {
        return [
            { tag: "within the limits", x: 0, y: 0, w: 100, h: 40, r: 10, radius: 10 },
            { tag: "limited by the height", x: 2, y: 3, w: 100, h: 40, r: 50, radius: 20 },
            { tag: "limited by the width", x: 0, y: 0, w: 16, h: 40, r: 20, radius: 8 },
            { tag: "negative", x: 0, y: 0, w: 100, h: 40, r: -4, radius: 0 },
        ]
    }

    function test_roundedRectPath(data) {
        const g = make(glassRectangle, { platformName: "android" })
        const ctx = recordingContext()
        g.roundedRectPath(ctx, data.x, data.y, data.w, data.h, data.r)
        const x = data.x, y = data.y, w = data.w, h = data.h, r = data.radius
        compare(ctx.calls.join("; "), [
            "begin",
            "move " + (x + r) + " " + y,
            "line " + (x + w - r) + " " + y,
            "quad " + (x + w) + " " + y + " " + (x + w) + " " + (y + r),
            "line " + (x + w) + " " + (y + h - r),
            "quad " + (x + w) + " " + (y + h) + " " + (x + w - r) + " " + (y + h),
            "line " + (x + r) + " " + (y + h),
            "quad " + x + " " + (y + h) + " " + x + " " + (y + h - r),
            "line " + x + " " + (y + r),
            "quad " + x + " " + y + " " + (x + r) + " " + y,
            "close",
        ].join("; "))
    }

    function test_narrowCanvasPanelKeepsItsCorners() {
        // Radius 30 on a 40 × 20 panel: corners of 10 on the canvas.
        const g = make(glassRectangle, { platformName: "android", width: 40, height: 20, radius: 30 })
        const image = shot(g)
        verify(near(image.pixel(60, 50), "#22223D", 4), "middle " + image.pixel(60, 50))
        verify(near(image.pixel(40, 40), "#FFFFFF", 3), "the corner is cut " + image.pixel(40, 40))
        verify(!near(image.pixel(60, 40), "#FFFFFF", 30), "the top edge between the corners is drawn")
    }

    // --- GlassButton ------------------------------------------------------

    function test_buttonWidths_data() {
        return [
            { tag: "empty", text: "", dot: false, extra: 14 },
            { tag: "empty with the dot", text: "", dot: true, extra: 26 },
            { tag: "label", text: "Connected", dot: false, extra: 14 },
            { tag: "label with the dot", text: "Connected", dot: true, extra: 26 },
        ]
    }

    function test_buttonWidths(data) {
        const b = make(glassButton, { text: data.text, visibleIndicator: data.dot })
        const label = part(b, "label")
        compare(b.height, 44)
        compare(b.width, label.paintedWidth + data.extra)
        compare(b.Layout.preferredWidth, b.width)
        if (data.text === "")
            compare(b.width, data.extra)
        compare(label.font.pixelSize, 15)
        compare(b.ps, 15)
        verify(Qt.colorEqual(label.color, "white"))
        const dot = part(b, "statusDot")
        compare(dot.visible, data.dot)
        if (data.dot) {
            compare(dot.x, 11)
            compare(dot.width, 5)
            compare(dot.height, 5)
            compare(dot.radius, 2.5)
            verify(Qt.colorEqual(dot.color, "#83FFC1"))
            verify(Math.abs(dot.y + dot.height / 2 - b.height / 2) <= 0.5, "vertically centred")
            if (data.text !== "")
                compare(label.mapToItem(b, 0, 0).x, 11 + 5 + 3, "the label 3 px after the dot")
        } else if (data.text !== "") {
            compare(label.mapToItem(b, 0, 0).x, 7, "7 px each side")
        }
        // Centred anchors land on whole pixels: a label of odd height sits
        // half a pixel off.
        verify(Math.abs(label.mapToItem(b, 0, 0).y + label.height / 2 - b.height / 2) <= 0.5, "vertically centred")
        const without = b.width
        b.visibleIndicator = !b.visibleIndicator
        compare(b.width - without, data.dot ? -12 : 12)
        b.ps = 20
        compare(label.font.pixelSize, 20)
    }

    function test_buttonPress() {
        const b = make(glassButton, { text: "Connect" })
        const order = []
        for (const name of ["pressed", "release", "clicked"])
            b[name].connect(() => order.push(name))
        compare(b.opacity, 1.0)
        compare(b.scale, 1.0)
        mousePress(b, b.width / 2, 22)
        compare(b.opacity, 0.7)
        compare(b.scale, 0.98)
        compare(b.transformOrigin, Item.Center)
        mouseRelease(b, b.width / 2, 22)
        compare(b.opacity, 1.0)
        compare(b.scale, 1.0)
        compare(order.join(" "), "pressed release clicked")
    }

    function test_buttonDisabled() {
        const b = make(glassButton, { text: "Connect", enabled: false })
        const order = []
        for (const name of ["pressed", "release", "clicked"])
            b[name].connect(() => order.push(name))
        compare(b.opacity, 0.7)
        compare(b.scale, 1.0)
        mousePress(b, b.width / 2, 22)
        compare(b.scale, 1.0)
        mouseRelease(b, b.width / 2, 22)
        mouseClick(b, b.width / 2, 22)
        compare(order.length, 0, "no signals")
    }
}
