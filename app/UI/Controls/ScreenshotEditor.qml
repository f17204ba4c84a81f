import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Mirelk 1.0
import App 254.0

// Marks up one picture of a bug report with rectangles, arrows and strokes
// and writes the result as a PNG file into the private temporary folder
// (etUtils.savePrivateImage), never beside the source. Shapes are plain
// records in logical pixels of the displayed picture; every change builds a
// new list or record, so bindings on them follow.
Popup {
    id: editor
    objectName: "screenshotEditor"

    property string imageSource: ""
    readonly property bool hasAnnotations: shapes.length > 0
    readonly property int toolRect: 0
    readonly property int toolArrow: 1
    readonly property int toolBrush: 2
    readonly property var toolTypes: ["rect", "arrow", "brush"]
    readonly property var colorChoices: [Colors.screenshot_editor.pen_red, Colors.screenshot_editor.pen_orange,
                                          Colors.screenshot_editor.pen_green, Colors.screenshot_editor.pen_blue,
                                          Colors.screenshot_editor.pen_white]
    property int currentTool: toolBrush
    property color currentColor: Colors.screenshot_editor.pen_red
    property real currentLineWidth: 3
    property var shapes: []
    property var currentShape: null
    property bool _saving: false

    // The path of the written file (a plain path).
    signal previewReady(string path)
    // The annotated picture could not be written; nothing was emitted.
    signal saveFailed()

    // The displayed picture's size in an area of `areaWidth` by `areaHeight`:
    // aspect-fit, enlarged when smaller; the whole area while not loaded.
    function displayedSize(sourceWidth, sourceHeight, areaWidth, areaHeight) {
        if (!(sourceWidth > 0) || !(sourceHeight > 0))
            return Qt.size(areaWidth, areaHeight)
        const scale = Math.min(areaWidth / sourceWidth, areaHeight / sourceHeight)
        return Qt.size(sourceWidth * scale, sourceHeight * scale)
    }

    function rectGeometry(shape) {
        const left = Math.min(shape.x1, shape.x2)
        const top = Math.min(shape.y1, shape.y2)
        const width = Math.abs(shape.x2 - shape.x1)
        const height = Math.abs(shape.y2 - shape.y1)
        return { left: left, top: top, width: width, height: height, radius: Math.min(4, Math.min(width, height) / 2) }
    }

    function arrowHead(shape) {
        const dx = shape.x2 - shape.x1
        const dy = shape.y2 - shape.y1
        const theta = Math.atan2(dy, dx)
        const head = Math.min(16, 0.3 * Math.sqrt(dx * dx + dy * dy))
        return {
            length: head,
            leftX: shape.x2 - head * Math.cos(theta - 0.4), leftY: shape.y2 - head * Math.sin(theta - 0.4),
            rightX: shape.x2 - head * Math.cos(theta + 0.4), rightY: shape.y2 - head * Math.sin(theta + 0.4)
        }
    }

    function _paintShapes(context, list) {
        context.reset()
        context.clearRect(0, 0, context.canvas.width, context.canvas.height)
        context.lineCap = "round"
        context.lineJoin = "round"
        for (const shape of list)
            _paintShape(context, shape)
    }

    function _paintShape(context, shape) {
        context.strokeStyle = shape.color
        context.lineWidth = shape.lineWidth
        if (shape.type === "rect") {
            const g = editor.rectGeometry(shape)
            const right = g.left + g.width
            const bottom = g.top + g.height
            context.beginPath()
            context.moveTo(g.left + g.radius, g.top)
            context.lineTo(right - g.radius, g.top)
            context.arcTo(right, g.top, right, g.top + g.radius, g.radius)
            context.lineTo(right, bottom - g.radius)
            context.arcTo(right, bottom, right - g.radius, bottom, g.radius)
            context.lineTo(g.left + g.radius, bottom)
            context.arcTo(g.left, bottom, g.left, bottom - g.radius, g.radius)
            context.lineTo(g.left, g.top + g.radius)
            context.arcTo(g.left, g.top, g.left + g.radius, g.top, g.radius)
            context.closePath()
            context.stroke()
        } else if (shape.type === "arrow") {
            const head = editor.arrowHead(shape)
            context.beginPath()
            context.moveTo(shape.x1, shape.y1)
            context.lineTo(shape.x2, shape.y2)
            context.stroke()
            context.beginPath()
            context.moveTo(shape.x2, shape.y2)
            context.lineTo(head.leftX, head.leftY)
            context.moveTo(shape.x2, shape.y2)
            context.lineTo(head.rightX, head.rightY)
            context.stroke()
        } else if (shape.type === "brush" && shape.points.length >= 2) {
            context.beginPath()
            context.moveTo(shape.points[0].x, shape.points[0].y)
            for (let i = 1; i < shape.points.length; ++i)
                context.lineTo(shape.points[i].x, shape.points[i].y)
            context.stroke()
        }
    }

    function _colorText(value) {
        return String(value).toLowerCase()
    }

    function _newShape(x, y) {
        const record = { type: toolTypes[currentTool], color: _colorText(currentColor), lineWidth: currentLineWidth }
        if (currentTool === toolBrush)
            record.points = [{ x: x, y: y }]
        else {
            record.x1 = x; record.y1 = y; record.x2 = x; record.y2 = y
        }
        return record
    }

    function _moved(shape, x, y) {
        const record = Object.assign({}, shape)
        if (shape.type === "brush")
            record.points = shape.points.concat([{ x: x, y: y }])
        else {
            record.x2 = x; record.y2 = y
        }
        return record
    }

    function _commit() {
        if (!currentShape)
            return
        shapes = shapes.concat([currentShape])
        currentShape = null
    }

    function undo() {
        if (shapes.length === 0)
            return
        shapes = shapes.slice(0, shapes.length - 1)
    }

    function clear() {
        shapes = []
        currentShape = null
    }

    function reset() {
        clear()
        currentTool = toolBrush
    }

    function _fileName(prefix) {
        return prefix + Date.now() + ".png"
    }

    function done() {
        if (_saving)
            return
        if (shapes.length === 0) {
            close()
            return
        }
        _saving = true
        const started = container.grabToImage(result => {
            const path = etUtils.savePrivateImage(result.image, editor._fileName("bugreport_preview_"))
            editor._saving = false
            if (path === "")
                editor.saveFailed()
            else
                editor.previewReady(path)
            editor.close()
        })
        if (!started)
            console.warn("[Tracker] the editor's picture could not be taken")
    }

    // At the source picture's own size; works while the editor is closed, unseen.
    function renderFinal(callback) {
        if (_saving)
            return
        if (shapes.length === 0) {
            callback("")
            return
        }
        _saving = true
        const wasShowing = visible
        if (!wasShowing) {
            opacity = 0
            open()
        }
        const size = picture.sourceSize.width > 0 && picture.sourceSize.height > 0
            ? Qt.size(picture.sourceSize.width, picture.sourceSize.height)
            : Qt.size(container.width, container.height)
        const started = container.grabToImage(result => {
            const path = etUtils.savePrivateImage(result.image, editor._fileName("bugreport_final_"))
            editor._saving = false
            if (!wasShowing) {
                editor.close()
                editor.opacity = 1
            }
            callback(path)
        }, size)
        if (!started)
            console.warn("[Tracker] the editor's picture could not be taken")
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    background: null
    // No fading: an unseen final render keeps its opacity of 0 throughout.
    enter: Transition {}
    exit: Transition {}
    Overlay.modal: Rectangle { color: Colors.shade.editor_scrim }
    onAboutToShow: _saving = false
    onShapesChanged: canvas.requestPaint()
    onCurrentShapeChanged: strokeCanvas.requestPaint()

    contentItem: Item {
        Item {
            id: imageArea
            objectName: "imageArea"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: toolbar.top; margins: 8 }

            Item {
                id: container
                objectName: "imageContainer"
                readonly property size shown: editor.displayedSize(picture.sourceSize.width, picture.sourceSize.height,
                                                                   imageArea.width, imageArea.height)
                anchors.centerIn: parent
                width: shown.width
                height: shown.height
                clip: true

                Image {
                    id: picture
                    objectName: "editorPicture"
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    cache: false
                    source: editor.imageSource
                }

                // The committed shapes are drawn again only when they change; the
                // shape being drawn has a canvas of its own above them, so that a
                // move of the pointer draws that one shape alone.
                Canvas {
                    id: canvas
                    objectName: "shapeCanvas"
                    anchors.fill: parent
                    onPaint: editor._paintShapes(getContext("2d"), editor.shapes)
                }

                Canvas {
                    id: strokeCanvas
                    objectName: "strokeCanvas"
                    anchors.fill: parent
                    // The brush stroke on the canvas: its first point and how many
                    // of its points are drawn. A move adds the new segments only,
                    // drawn over what is there (the pens are opaque and the joins
                    // round, so the stroke looks as if drawn whole).
                    property var _strokeStart: null
                    property int _strokeDrawn: 0
                    // A new size empties the canvas: the next paint draws whole.
                    onWidthChanged: _strokeStart = null
                    onHeightChanged: _strokeStart = null
                    onPaint: {
                        const context = getContext("2d")
                        const shape = editor.currentShape
                        const points = shape && shape.type === "brush" ? shape.points : null
                        if (points && points[0] === _strokeStart && _strokeDrawn >= 1 && points.length >= _strokeDrawn) {
                            if (points.length === _strokeDrawn)
                                return
                            context.strokeStyle = shape.color
                            context.lineWidth = shape.lineWidth
                            context.beginPath()
                            context.moveTo(points[_strokeDrawn - 1].x, points[_strokeDrawn - 1].y)
                            for (let i = _strokeDrawn; i < points.length; ++i)
                                context.lineTo(points[i].x, points[i].y)
                            context.stroke()
                            _strokeDrawn = points.length
                            return
                        }
                        editor._paintShapes(context, shape ? [shape] : [])
                        _strokeStart = points ? points[0] : null
                        _strokeDrawn = points ? points.length : 0
                    }
                }

                MouseArea {
                    objectName: "drawArea"
                    anchors.fill: parent
                    preventStealing: true
                    onPressed: mouse => editor.currentShape = editor._newShape(mouse.x, mouse.y)
                    onPositionChanged: mouse => {
                        if (editor.currentShape)
                            editor.currentShape = editor._moved(editor.currentShape, mouse.x, mouse.y)
                    }
                    onReleased: editor._commit()
                }
            }
        }

        Item {
            id: toolbar
            objectName: "editorToolbar"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: toolColumn.implicitHeight + 32
            clip: true

            // Rounded above; its lower corners lie below the window's edge.
            Rectangle {
                width: parent.width
                height: parent.height + 16
                radius: 16
                color: Colors.menu_selector.background
                border.width: 1
                border.color: Colors.menu_selector.border_color
            }

            Column {
                id: toolColumn
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                          leftMargin: 12; rightMargin: 12; bottomMargin: 16 }
                spacing: 10

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6

                    Repeater {
                        model: [editor.toolRect, editor.toolArrow, editor.toolBrush]
                        delegate: Rectangle {
                            required property int modelData
                            readonly property bool selected: editor.currentTool === modelData
                            objectName: ["rectTool", "arrowTool", "brushTool"][modelData]
                            width: 44
                            height: 44
                            radius: 22
                            color: selected ? Qt.rgba(editor.currentColor.r, editor.currentColor.g,
                                                      editor.currentColor.b, 0.2) : Colors.plain.clear
                            readonly property color signColor: selected ? editor.currentColor : Colors.accent_text

                            Rectangle {
                                visible: modelData === editor.toolRect
                                anchors.centerIn: parent
                                width: 18
                                height: 14
                                radius: 2
                                color: Colors.plain.clear
                                border.width: 2
                                border.color: parent.signColor
                            }
                            DmsansText {
                                visible: modelData !== editor.toolRect
                                anchors.centerIn: parent
                                text: modelData === editor.toolArrow ? "\u2197" : "\u270E"
                                font.pixelSize: modelData === editor.toolArrow ? 22 : 20
                                color: parent.signColor
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: editor.currentTool = modelData
                            }
                        }
                    }

                    Rectangle {
                        width: 1
                        height: 28
                        anchors.verticalCenter: parent.verticalCenter
                        color: Colors.menu_selector.border_color
                    }

                    Repeater {
                        model: editor.colorChoices
                        delegate: Rectangle {
                            required property string modelData
                            required property int index
                            readonly property bool ringed: editor._colorText(editor.currentColor) === modelData.toLowerCase()
                            objectName: "swatch" + index
                            width: 36
                            height: 36
                            radius: 18
                            anchors.verticalCenter: parent.verticalCenter
                            color: Colors.plain.clear
                            border.width: ringed ? 2 : 0
                            border.color: Colors.mining_text_color

                            Rectangle {
                                anchors.centerIn: parent
                                width: 20
                                height: 20
                                radius: 10
                                color: modelData
                                border.width: modelData === Colors.screenshot_editor.pen_white ? 1 : 0
                                border.color: Colors.menu_selector.border_color
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: editor.currentColor = modelData
                            }
                        }
                    }
                }

                Row {
                    id: actions
                    width: parent.width
                    spacing: 8
                    readonly property real pillWidth: Math.max(0, (width - 2 * 48 - 3 * spacing) / 2)

                    Rectangle {
                        objectName: "editorCancel"
                        width: actions.pillWidth
                        height: 48
                        radius: 24
                        color: Colors.plain.clear
                        border.width: 1
                        border.color: Colors.menu_selector.border_color
                        DmsansText {
                            anchors.centerIn: parent
                            text: qsTr("Cancel")
                            font.pixelSize: 15
                            color: Colors.accent_text
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: editor.close()
                        }
                    }

                    Repeater {
                        model: [{ name: "editorUndo", sign: "\u21A9", size: 20 }, { name: "editorClear", sign: "\u2716", size: 16 }]
                        delegate: Rectangle {
                            required property var modelData
                            objectName: modelData.name
                            width: 48
                            height: 48
                            radius: 24
                            color: Colors.plain.clear
                            border.width: 1
                            border.color: Colors.menu_selector.border_color
                            opacity: editor.hasAnnotations ? 1 : 0.3
                            DmsansText {
                                anchors.centerIn: parent
                                text: modelData.sign
                                font.pixelSize: modelData.size
                                color: Colors.accent_text
                            }
                            MouseArea {
                                anchors.fill: parent
                                enabled: editor.hasAnnotations
                                onClicked: modelData.name === "editorUndo" ? editor.undo() : editor.clear()
                            }
                        }
                    }

                    Rectangle {
                        objectName: "editorDone"
                        width: actions.pillWidth
                        height: 48
                        radius: 24
                        color: Colors.blue_button.filled_color
                        DmsansText {
                            anchors.centerIn: parent
                            text: qsTr("Done")
                            font.pixelSize: 15
                            font.weight: 600
                            color: Colors.blue_button.filled_text_color
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: editor.done()
                        }
                    }
                }
            }
        }
    }
}
