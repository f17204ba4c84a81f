import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The screenshot editor: the displayed size, the records each tool makes,
// copy-on-write, the rectangle and arrow geometry, undo/clear/reset, the
// swatch ring, and what Done and the final render write (through etUtils'
// private folder, here a folder beside the test program).
TestCase {
    id: testCase
    name: "ScreenshotEditor"
    when: windowShown
    visible: true
    width: 800
    height: 600

    property var editor: null
    property string blackPicture: ""

    Rectangle {
        id: paintedSource
        width: 200
        height: 100
        color: "black"
    }

    // A black picture of 200 by 100 pixels on disk, made once.
    function initTestCase() {
        const path = harness.outputFolder() + "/editor_source_200x100.png"
        let saved = false
        paintedSource.grabToImage(result => { saved = result.saveToFile(path) })
        tryVerify(() => saved, 5000)
        blackPicture = path
    }

    function init() {
        failOnWarning(/.*/)
        etUtils.clear()
        etUtils.answerSaveFails = false
        editor = createTemporaryObject(Controls.component("ScreenshotEditor"), testCase)
        verify(editor !== null)
    }

    function openOn(path) {
        editor.imageSource = path === "" ? "" : "file://" + path
        editor.open()
        tryVerify(() => editor.opened, 3000)
        const picture = Controls.find(editor.contentItem, "editorPicture")
        if (path !== "")
            tryVerify(() => picture.status === Image.Ready, 3000)
        waitForRendering(editor.contentItem)
    }

    function area() {
        return Controls.find(editor.contentItem, "drawArea")
    }

    function drag(points) {
        const target = area()
        mousePress(target, points[0][0], points[0][1])
        for (let i = 1; i < points.length; ++i)
            mouseMove(target, points[i][0], points[i][1])
        mouseRelease(target, points[points.length - 1][0], points[points.length - 1][1])
    }

    function test_displayedSize_data() {
        return [
            { tag: "unloaded", w: 0, h: 0, W: 600, H: 400, width: 600, height: 400 },
            { tag: "smaller, enlarged", w: 100, h: 50, W: 400, H: 400, width: 400, height: 200 },
            { tag: "wider", w: 1600, h: 400, W: 800, H: 400, width: 800, height: 200 },
            { tag: "taller", w: 300, h: 900, W: 600, H: 600, width: 200, height: 600 }
        ]
    }

    function test_displayedSize(data) {
        const size = editor.displayedSize(data.w, data.h, data.W, data.H)
        compare(size.width, data.width)
        compare(size.height, data.height)
    }

    function test_containerTakesTheDisplayedSize() {
        openOn("")
        const container = Controls.find(editor.contentItem, "imageContainer")
        const imageArea = Controls.find(editor.contentItem, "imageArea")
        compare(container.width, imageArea.width)
        compare(container.height, imageArea.height)
        openOn(blackPicture)
        const expected = editor.displayedSize(200, 100, imageArea.width, imageArea.height)
        compare(container.width, expected.width)
        compare(container.height, expected.height)
        verify(container.width > 200)
    }

    function test_recordsPerTool() {
        openOn(blackPicture)
        editor.currentTool = editor.toolRect
        drag([[10, 12], [40, 30], [60, 50]])
        editor.currentTool = editor.toolArrow
        editor.currentColor = "#4488FF"
        drag([[70, 20], [90, 80]])
        editor.currentTool = editor.toolBrush
        drag([[5, 5], [6, 7], [9, 9]])
        compare(editor.shapes.length, 3)
        const rect = editor.shapes[0]
        compare(rect.type, "rect")
        compare(rect.color, "#ff4444")
        compare(rect.lineWidth, 3)
        compare([rect.x1, rect.y1, rect.x2, rect.y2], [10, 12, 60, 50])
        const arrow = editor.shapes[1]
        compare(arrow.type, "arrow")
        compare(arrow.color, "#4488ff")
        compare([arrow.x1, arrow.y1, arrow.x2, arrow.y2], [70, 20, 90, 80])
        const brush = editor.shapes[2]
        compare(brush.type, "brush")
        compare(brush.points.map(p => [p.x, p.y]), [[5, 5], [6, 7], [9, 9]])
        compare(editor.currentShape, null)
    }

    function test_everyChangeIsANewValue() {
        openOn(blackPicture)
        const shapesSpy = Controls.spy(testCase, editor, "shapesChanged")
        const currentSpy = Controls.spy(testCase, editor, "currentShapeChanged")
        const before = editor.shapes
        const target = area()
        mousePress(target, 10, 10)
        const pressed = editor.currentShape
        mouseMove(target, 20, 20)
        mouseMove(target, 30, 25)
        compare(pressed.points.length, 1, "the record of the press is never changed")
        mouseRelease(target, 30, 25)
        // press, two moves, release
        compare(currentSpy.count, 4)
        compare(shapesSpy.count, 1)
        compare(before.length, 0, "the old list is never changed")
        const committed = editor.shapes
        editor.undo()
        compare(shapesSpy.count, 2)
        compare(committed.length, 1)
        compare(editor.shapes.length, 0)
    }

    function test_rectGeometry_data() {
        return [
            { tag: "down-right", s: { x1: 10, y1: 20, x2: 50, y2: 60 }, g: [10, 20, 40, 40, 4] },
            { tag: "up-left", s: { x1: 50, y1: 60, x2: 10, y2: 20 }, g: [10, 20, 40, 40, 4] },
            { tag: "narrow", s: { x1: 0, y1: 0, x2: 6, y2: 30 }, g: [0, 0, 6, 30, 3] },
            { tag: "flat", s: { x1: 0, y1: 5, x2: 30, y2: 0 }, g: [0, 0, 30, 5, 2.5] },
            { tag: "zero", s: { x1: 7, y1: 7, x2: 7, y2: 7 }, g: [7, 7, 0, 0, 0] }
        ]
    }

    function test_rectGeometry(data) {
        const g = editor.rectGeometry(data.s)
        compare([g.left, g.top, g.width, g.height, g.radius], data.g)
    }

    function test_arrowHead_data() {
        return [
            { tag: "zero", s: { x1: 5, y1: 5, x2: 5, y2: 5 }, head: 0 },
            { tag: "short", s: { x1: 0, y1: 0, x2: 30, y2: 40 }, head: 15 },
            { tag: "just under 53.3", s: { x1: 0, y1: 0, x2: 53, y2: 0 }, head: 15.9 },
            { tag: "just over 53.3", s: { x1: 0, y1: 0, x2: 0, y2: 54 }, head: 16 },
            { tag: "long", s: { x1: 0, y1: 0, x2: 300, y2: 400 }, head: 16 }
        ]
    }

    function test_arrowHead(data) {
        const head = editor.arrowHead(data.s)
        fuzzyCompare(head.length, data.head, 1e-9)
        const theta = Math.atan2(data.s.y2 - data.s.y1, data.s.x2 - data.s.x1)
        fuzzyCompare(head.leftX, data.s.x2 - data.head * Math.cos(theta - 0.4), 1e-9)
        fuzzyCompare(head.rightY, data.s.y2 - data.head * Math.sin(theta + 0.4), 1e-9)
    }

    function test_onePointBrushCountsAndUndoClearReset() {
        openOn(blackPicture)
        const undoButton = Controls.find(editor.contentItem, "editorUndo")
        const clearButton = Controls.find(editor.contentItem, "editorClear")
        compare(undoButton.opacity, 0.3)
        mouseClick(undoButton)
        compare(editor.shapes.length, 0)
        mouseClick(area(), 30, 30)
        compare(editor.shapes.length, 1)
        compare(editor.shapes[0].points.length, 1)
        verify(editor.hasAnnotations)
        compare(undoButton.opacity, 1)
        drag([[1, 1], [3, 3]])
        mouseClick(undoButton)
        compare(editor.shapes.length, 1)
        mouseClick(clearButton)
        compare(editor.shapes.length, 0)
        compare(clearButton.opacity, 0.3)

        editor.currentColor = "#44CC44"
        editor.currentTool = editor.toolArrow
        drag([[1, 1], [3, 3]])
        editor.reset()
        compare(editor.shapes.length, 0)
        compare(editor.currentTool, editor.toolBrush)
        compare(String(editor.currentColor), "#44cc44")
    }

    // A stroke being drawn shows every segment whether each move was drawn
    // alone or several came before one frame, and looks the same once it is
    // committed; a new stroke does not keep the last one's unfinished lines.
    function test_aStrokeShowsEverySegmentWhileDrawnAndOnceCommitted() {
        openOn(blackPicture)
        editor.currentColor = "#FFFFFF"
        editor.currentTool = editor.toolBrush
        const container = Controls.find(editor.contentItem, "imageContainer")
        const target = area()
        const points = [[20, 20], [60, 20], [60, 60], [100, 60], [100, 100], [140, 100], [140, 140], [180, 140]]
        // Grabbed whole, as the editor's own picture is: points of the
        // drawing area are found in it through the area's place.
        const origin = container.mapToItem(editor.contentItem, 0, 0)
        const grab = () => grabImage(editor.contentItem)
        const lit = (image, x, y) => {
            const c = image.pixel(origin.x + x, origin.y + y)
            return c.r > 0.7 && c.g > 0.7 && c.b > 0.7
        }
        const segmentsLit = image => {
            const missing = []
            for (let i = 1; i < points.length; ++i) {
                const x = (points[i - 1][0] + points[i][0]) / 2
                const y = (points[i - 1][1] + points[i][1]) / 2
                if (!lit(image, x, y))
                    missing.push(i)
            }
            return missing
        }
        const litCount = image => {
            let count = 0
            for (let y = 0; y < container.height; y += 2)
                for (let x = 0; x < container.width; x += 2)
                    count += lit(image, x, y) ? 1 : 0
            return count
        }
        mousePress(target, points[0][0], points[0][1])
        // Two moves drawn one by one, then five before a single frame.
        for (let i = 1; i < 3; ++i) {
            mouseMove(target, points[i][0], points[i][1])
            waitForRendering(container)
        }
        for (let i = 3; i < points.length; ++i)
            mouseMove(target, points[i][0], points[i][1])
        waitForRendering(container)
        const drawing = grab()
        compare(segmentsLit(drawing), [])
        mouseRelease(target, points[points.length - 1][0], points[points.length - 1][1])
        compare(editor.shapes.length, 1)
        waitForRendering(container)
        const committed = grab()
        compare(segmentsLit(committed), [])
        const before = litCount(drawing)
        const after = litCount(committed)
        verify(Math.abs(before - after) <= before / 50, before + " lit while drawn, " + after + " once committed")

        // A stroke undone mid-way and a new one elsewhere: only the new one shows.
        editor.undo()
        mousePress(target, 20, 180)
        mouseMove(target, 60, 180)
        waitForRendering(container)
        const fresh = grab()
        verify(lit(fresh, 40, 180))
        verify(!lit(fresh, 40, 20))
        mouseRelease(target, 60, 180)
    }

    function test_swatchRingIgnoresCase() {
        openOn(blackPicture)
        const ringed = () => [0, 1, 2, 3, 4].filter(i => Controls.find(editor.contentItem, "swatch" + i).ringed)
        compare(ringed(), [0])
        editor.currentColor = "#44cc44"
        compare(ringed(), [2])
        mouseClick(Controls.find(editor.contentItem, "swatch4"))
        compare(String(editor.currentColor), "#ffffff")
        compare(ringed(), [4])
        editor.currentColor = "#123456"
        compare(ringed(), [])
        mouseClick(Controls.find(editor.contentItem, "rectTool"))
        compare(editor.currentTool, editor.toolRect)
    }

    // WCAG's contrast ratio of two colours.
    function contrast(a, b) {
        const channel = c => c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)
        const luminance = c => 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
        const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x)
        return (light + 0.05) / (dark + 0.05)
    }

    // The toolbar's labels and idle tool signs read on its bar in both themes.
    function test_theToolbarReadsInBothThemes_data() {
        return [{ tag: "dark", dark: true }, { tag: "light", dark: false }]
    }

    function test_theToolbarReadsInBothThemes(data) {
        Colors.isDarkTheme = data.dark
        try {
            openOn(blackPicture)
            const bar = Colors.menu_selector.background
            const texts = [Controls.find(editor.contentItem, "editorCancel").children[0],
                           Controls.find(editor.contentItem, "editorUndo").children[0],
                           Controls.find(editor.contentItem, "editorClear").children[0]]
            for (const text of texts)
                verify(contrast(text.color, bar) >= 4.5, text.text + ": " + contrast(text.color, bar))
            const idle = ["rectTool", "arrowTool", "brushTool"].map(name => Controls.find(editor.contentItem, name))
                                                               .find(tool => !tool.selected)
            verify(contrast(idle.signColor, bar) >= 4.5, "the idle tool's sign: " + contrast(idle.signColor, bar))
        } finally {
            Colors.isDarkTheme = true
        }
    }

    function test_doneWithoutShapesWritesNothing() {
        openOn(blackPicture)
        const ready = Controls.spy(testCase, editor, "previewReady")
        mouseClick(Controls.find(editor.contentItem, "editorDone"))
        tryVerify(() => !editor.visible, 3000)
        compare(ready.count, 0)
        compare(etUtils.callsOf("savePrivateImage").length, 0)
    }

    function test_doneWritesTheDisplayedSizeAndTheFinalRenderTheSourceSize() {
        openOn(blackPicture)
        const container = Controls.find(editor.contentItem, "imageContainer")
        const ready = Controls.spy(testCase, editor, "previewReady")
        editor.currentTool = editor.toolRect
        drag([[20, 20], [60, 40], [80, 60]])
        editor.done()
        editor.done() // while the first is saving: nothing
        tryCompare(ready, "count", 1, 5000)
        compare(etUtils.callsOf("savePrivateImage").length, 1)
        const path = ready.signalArguments[0][0]
        verify(path.startsWith(etUtils.answerPrivateFolder + "/bugreport_preview_"), path)
        verify(path.endsWith(".png"))
        verify(!path.startsWith("file:"))
        const size = harness.imageFileSize(path)
        compare(size.width, Math.round(container.width))
        compare(size.height, Math.round(container.height))
        // The rectangle's top edge is red, the inside stays black.
        const edge = harness.imageFilePixel(path, 50, 20)
        verify(edge.r > 0.8 && edge.g < 0.4 && edge.b < 0.4, String(edge))
        const inside = harness.imageFilePixel(path, 50, 40)
        verify(inside.r < 0.1 && inside.g < 0.1, String(inside))
        tryVerify(() => !editor.visible, 3000)

        // Closed: rendered unseen at the source's size, and closed again.
        let finalPath = null
        editor.renderFinal(p => { finalPath = p })
        verify(editor.visible)
        compare(editor.opacity, 0)
        tryVerify(() => finalPath !== null, 5000)
        verify(finalPath.startsWith(etUtils.answerPrivateFolder + "/bugreport_final_"), finalPath)
        const finalSize = harness.imageFileSize(finalPath)
        compare(finalSize.width, 200)
        compare(finalSize.height, 100)
        tryVerify(() => !editor.visible, 3000)
        compare(editor.opacity, 1)
    }

    function test_aFailedWriteIsReportedNotPassedOn() {
        openOn(blackPicture)
        etUtils.answerSaveFails = true
        const ready = Controls.spy(testCase, editor, "previewReady")
        const failed = Controls.spy(testCase, editor, "saveFailed")
        mouseClick(area(), 30, 30)
        editor.done()
        tryCompare(failed, "count", 1, 5000)
        compare(ready.count, 0)
        verify(!editor._saving)
        let finalPath = null
        editor.renderFinal(p => { finalPath = p })
        tryVerify(() => finalPath !== null, 5000)
        compare(finalPath, "")
        editor.clear()
        editor.renderFinal(p => { finalPath = "none:" + p })
        compare(finalPath, "none:")
    }

    // A picture of the editor with a shape in each colour, kept for review.
    function test_pictureWithFiveColours() {
        openOn(blackPicture)
        const tools = [editor.toolRect, editor.toolArrow, editor.toolBrush, editor.toolRect, editor.toolArrow]
        for (let i = 0; i < 5; ++i) {
            editor.currentColor = editor.colorChoices[i]
            editor.currentTool = tools[i]
            drag([[20 + 60 * i, 30], [40 + 60 * i, 80], [60 + 60 * i, 120]])
        }
        compare(editor.shapes.map(shape => shape.color), editor.colorChoices.map(c => c.toLowerCase()))
        waitForRendering(editor.contentItem)
        const grabbed = grabImage(editor.contentItem)
        grabbed.save(harness.outputFolder() + "/screenshot_editor_five_colours.png")
        const canvas = Controls.find(editor.contentItem, "shapeCanvas")
        const origin = canvas.mapToItem(editor.contentItem, 0, 0)
        // The first rectangle's left edge is the first colour.
        const edge = grabbed.pixel(origin.x + 20, origin.y + 60)
        verify(Qt.colorEqual(edge, "#FF4444") || (edge.r > 0.8 && edge.g < 0.4), String(edge))
    }
}
