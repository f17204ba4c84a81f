import QtQuick
import QtQuick.Controls
import QtTest
import Mirelk 1.0
import App 254.0
import "controls.js" as Controls

// The dimming sheet and the frosted backdrop over a window with a header and
// a page loader of its own. Drawn with Mesa on the tests' X server: the blur
// is a shader effect.
TestCase {
    id: testCase
    name: "Backdrops"
    when: windowShown
    visible: true
    width: 400
    height: 300

    // The window's parts that the backdrop reads by name.
    Rectangle {
        id: header
        objectName: "header"
        width: testCase.width
        height: 86
        visible: false
        color: "#2040A0"
        // Stripes, so that a blur has something to soften.
        Repeater {
            model: 20
            Rectangle { x: index * 20; width: 10; height: header.height; color: "white" }
        }
    }

    Loader {
        id: pages
        y: header.visible ? header.height : 0
        width: testCase.width
        height: testCase.height - y
        sourceComponent: Rectangle {
            color: "white"
            // A checkerboard with a square that a page animation moves.
            Grid {
                columns: 20
                Repeater {
                    model: 300
                    Rectangle {
                        width: 20
                        height: 20
                        color: (index + Math.floor(index / 20)) % 2 ? "black" : "white"
                    }
                }
            }
            Rectangle {
                objectName: "mover"
                x: 40
                y: 60
                width: 80
                height: 80
                color: "red"
            }
        }
    }

    Component {
        id: blurComponent
        Blur { anchors.fill: parent }
    }

    Component {
        id: sheetComponent
        BlackRectangle {}
    }

    function init() {
        header.visible = false
        pages.active = true
        harness.setWindowMember("tarvelHeader", header)
        harness.setWindowMember("loader_Item", pages)
        harness.setWindowMember("isMobile", false)
    }

    function cleanup() {
        harness.stopCapture()
        harness.setWindowMember("tarvelHeader", root.tarvelHeader)
        harness.setWindowMember("loader_Item", root.loader_Item)
        harness.setWindowMember("isMobile", false)
    }

    function makeBlur(properties) {
        compare(blurComponent.status, Component.Ready, blurComponent.errorString())
        const blur = createTemporaryObject(blurComponent, testCase, properties || {})
        verify(blur)
        return blur
    }

    function part(item, name) {
        return Controls.find(item, name)
    }

    // The mean difference between neighbouring pixels: how sharp an area is.
    function localContrast(image, x0, y0, w, h) {
        let sum = 0
        let count = 0
        for (let y = y0; y < y0 + h; y += 3) {
            for (let x = x0; x < x0 + w - 1; ++x) {
                const a = image.pixel(x, y)
                const b = image.pixel(x + 1, y)
                sum += Math.abs(a.r - b.r) + Math.abs(a.g - b.g) + Math.abs(a.b - b.b)
                ++count
            }
        }
        return sum / count
    }

    function near(c, r, g, b, tolerance) {
        return Math.abs(c.r * 255 - r) <= tolerance && Math.abs(c.g * 255 - g) <= tolerance
                && Math.abs(c.b * 255 - b) <= tolerance
    }

    // --- BlackRectangle ---------------------------------------------------

    function test_sheetDarkensAndTakesNoInput() {
        const under = createTemporaryQmlObject("import QtQuick; MouseArea { anchors.fill: parent; property int clicks: 0;"
                                               + " onClicked: ++clicks }", testCase)
        const sheet = createTemporaryObject(sheetComponent, testCase)
        verify(sheet)
        compare(sheet.width, testCase.width, "fills its parent")
        compare(sheet.height, testCase.height)
        verify(Qt.colorEqual(sheet.color, "black"))
        compare(sheet.opacity, 0.3)
        mouseClick(testCase, 390, 290)
        compare(under.clicks, 1, "the click reaches the item under the sheet")
        waitForRendering(testCase)
        const shot = grabImage(testCase)
        // The page's white squares at 70 %.
        verify(near(shot.pixel(5, 5), 178.5, 178.5, 178.5, 2), "dimmed white " + shot.pixel(5, 5))
        sheet.opacity = 0.7
        waitForRendering(testCase)
        verify(near(grabImage(testCase).pixel(5, 5), 76.5, 76.5, 76.5, 2), "the stronger dimming")
    }

    // The pop-up machinery drives the opacity of its overlay item (0 to 1
    // with its transitions), so a dialog lays the sheet inside a plain item.
    function test_sheetAsTheModalOverlayCoversTheWindow() {
        const popup = createTemporaryQmlObject("import QtQuick; import QtQuick.Controls; import App 254.0;"
                                               + " Popup { x: 150; y: 100; width: 100; height: 100; modal: true;"
                                               + " Overlay.modal: Item { BlackRectangle {} } }", testCase)
        waitForRendering(testCase)
        const before = grabImage(testCase)
        popup.open()
        tryCompare(popup, "opened", true)
        waitForRendering(testCase)
        const shot = grabImage(testCase)
        for (const [x, y] of [[5, 5], [394, 5], [5, 294], [394, 294], [30, 150]]) {
            const was = before.pixel(x, y)
            verify(near(shot.pixel(x, y), was.r * 178.5, was.g * 178.5, was.b * 178.5, 2),
                   "at " + x + "," + y + ": " + was + " → " + shot.pixel(x, y))
        }
        popup.close()
    }

    // --- Blur -------------------------------------------------------------

    function test_blurDefaults() {
        const blur = makeBlur()
        compare(blur.radiusBlur, 64)
        compare(blur.sourceItem, root.dfsPage, "the storage page by default")
        const tint = part(blur, "tint")
        verify(Qt.colorEqual(tint.color, "#40000000"), tint.color)
        compare(tint.width, blur.width)
        const fast = part(blur, "blur")
        // Blurred at half the size: 5/8 of the radius there.
        compare(fast.radius, 40)
        verify(!fast.transparentBorder, "border pixels repeated")
        verify(!fast.cached)
        compare(part(blur, "headerCapture").sourceItem, header)
        compare(part(blur, "contentCapture").sourceItem, pages.item)
        verify(part(blur, "headerCapture").live && part(blur, "contentCapture").live)
        verify(!part(blur, "headerCapture").hideSource, "the window's parts stay where they are")
        verify(!part(blur, "composite").visible, "the composite feeds the blur only")
        blur.radiusBlur = 20
        compare(fast.radius, 12.5)
    }

    function test_blurLayout_data() {
        return [
            { tag: "desktop", mobile: false, headerShown: false, headerHeight: 0, contentY: 0 },
            { tag: "mobile", mobile: true, headerShown: true, headerHeight: 86, contentY: 86 },
        ]
    }

    function test_blurLayout(data) {
        header.visible = data.headerShown
        harness.setWindowMember("isMobile", data.mobile)
        const blur = makeBlur()
        // The captures lie at half the size, drawn doubled: in the window
        // each covers its part, and its picture has half the part's pixels.
        const placed = name => {
            const capture = part(blur, name)
            return { area: capture.mapToItem(testCase, Qt.rect(0, 0, capture.width, capture.height)),
                     texture: capture.textureSize }
        }
        const headerCapture = placed("headerCapture")
        const contentCapture = placed("contentCapture")
        compare(headerCapture.area, Qt.rect(0, 0, testCase.width, data.headerHeight))
        compare(contentCapture.area, Qt.rect(0, data.contentY, testCase.width, testCase.height - data.contentY))
        compare(headerCapture.texture, Qt.size(testCase.width / 2, data.headerHeight / 2))
        compare(contentCapture.texture, Qt.size(testCase.width / 2, (testCase.height - data.contentY) / 2))
        waitForRendering(testCase)
        const shot = grabImage(testCase)
        // The blurred header is blue, the blurred page grey (with the red
        // square's glow); both under the tint.
        const top = shot.pixel(200, 30)
        if (data.mobile)
            verify(top.b > top.r + 0.1, "the header strip at the top " + top)
        else
            verify(Math.abs(top.b - top.g) < 0.1, "the page at the top " + top)
    }

    function test_blurIsLive() {
        const blur = makeBlur()
        waitForRendering(testCase)
        const before = grabImage(testCase)
        const mover = part(pages.item, "mover")
        mover.x = 260
        waitForRendering(testCase)
        const after = grabImage(testCase)
        verify(!before.equals(after), "a page moving behind the backdrop shows through")
        const was = before.pixel(80, 100)
        const now = after.pixel(80, 100)
        verify(was.r > was.g + 0.1, "reddish where the square was " + was)
        verify(now.r - now.g < was.r - was.g, "less red once it moved " + now)
    }

    function test_blurSoftensThePage() {
        waitForRendering(testCase)
        const sharp = localContrast(grabImage(testCase), 200, 150, 180, 130)
        const blur = makeBlur()
        waitForRendering(testCase)
        const shot = grabImage(testCase)
        const soft = localContrast(shot, 200, 150, 180, 130)
        verify(soft < sharp / 4, "local contrast " + soft + " against " + sharp)
        // Border pixels repeated: the edge is as bright as the inside.
        const edge = shot.pixel(1, 150)
        const inside = shot.pixel(60, 150)
        verify(Math.abs(edge.g - inside.g) < 0.2, "edge " + edge + " inside " + inside)
    }

    function test_blurLivesOnlyWhileShown() {
        const blur = makeBlur()
        verify(part(blur, "headerCapture"))
        blur.visible = false
        compare(part(blur, "headerCapture"), null, "no captures while hidden")
        compare(part(blur, "blur"), null, "no blur while hidden")
        blur.visible = true
        verify(part(blur, "contentCapture"))
        compare(part(blur, "contentCapture").sourceItem, pages.item)
    }

    function test_blurWithTheLoaderInactive() {
        harness.captureMessages()
        pages.active = false
        const blur = makeBlur()
        compare(blur.contentItem, null)
        compare(part(blur, "contentCapture").sourceItem, null)
        waitForRendering(testCase)
        pages.active = true
        compare(part(blur, "contentCapture").sourceItem, pages.item, "the page comes back")
        waitForRendering(testCase)
        pages.active = false
        waitForRendering(testCase)
        compare(harness.capturedMessages().join("\n"), "")
    }

    function test_blurOfAnotherPageShowsTheSame() {
        const plain = makeBlur()
        waitForRendering(testCase)
        const first = grabImage(testCase)
        plain.destroy()
        wait(0)
        const other = makeBlur({ sourceItem: header })
        waitForRendering(testCase)
        verify(grabImage(testCase).equals(first))
    }
}
