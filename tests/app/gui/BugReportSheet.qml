import QtQuick
import QtQuick.Window
import Mirelk 1.0
import App 254.0

// A window for a person to look at: the bug report over a page, on its token
// screen, on its form with three pictures, and the screenshot editor with a
// shape in each of its five colours. The test fills it through the functions
// below; trackerHelper and etUtils are the program's own objects.
Window {
    id: sheet
    width: 1280
    height: 800
    visible: true
    color: Colors.background
    title: "Bug report sheet"

    property int framesDrawn: 0
    onFrameSwapped: ++framesDrawn

    property alias dialog: trackerDialog

    // What the dialog reads of the program's settings: the token only.
    QtObject {
        id: appSettings
        property string trackerToken: ""
    }

    function setDarkTheme(dark) {
        Colors.isDarkTheme = dark
    }

    function showTokenScreen() {
        appSettings.trackerToken = ""
        trackerDialog.openWithScreenshot("")
    }

    function showForm(paths) {
        appSettings.trackerToken = "trk_sheet-token"
        trackerDialog.openWithScreenshot(paths[0])
        for (let i = 1; i < paths.length; ++i)
            trackerDialog.addImage(paths[i])
    }

    // One shape per colour, each tool used, over the first picture.
    function showEditorInFiveColours() {
        trackerDialog.openScreenshotEditor(0)
        const editor = trackerDialog._editorInstance
        const colours = editor.colorChoices
        const shapes = []
        for (let i = 0; i < colours.length; ++i) {
            const left = 40 + i * 150
            const shape = { type: editor.toolTypes[i % 3], color: colours[i], lineWidth: 4 }
            if (shape.type === "brush") {
                shape.points = []
                for (let p = 0; p < 30; ++p)
                    shape.points.push({ x: left + p * 4, y: 180 + 30 * Math.sin(p / 4) })
            } else {
                shape.x1 = left
                shape.y1 = 80
                shape.x2 = left + 110
                shape.y2 = 260
            }
            shapes.push(shape)
        }
        editor.currentColor = colours[2]
        editor.shapes = shapes
        return editor
    }

    // The page the report is about: light cards, so that the dimming shows.
    Item {
        id: page
        objectName: "sheetPage"
        anchors.fill: parent

        Grid {
            x: 20
            y: 20
            columns: 7
            spacing: 20
            Repeater {
                model: 28
                Rectangle {
                    width: 160
                    height: 170
                    radius: 12
                    color: index % 2 ? "#D0E8F5" : "#3891D5"
                }
            }
        }
    }

    TrackerDialog {
        id: trackerDialog
        captureTarget: page
    }
}
