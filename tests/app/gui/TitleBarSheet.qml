import QtQuick
import QtQuick.Window
import Mirelk 1.0

// A window hosting the caption strip as the main window does (id `root`, the
// members the strip reads), over a plain page, for the move, resize and
// button cases. The window actions the strip calls are counted, not done,
// so a press on a button leaves the window where it is.
Window {
    id: root
    x: 200
    y: 150
    width: 640
    height: 400
    visible: true
    title: "Caption strip sheet"
    color: Colors.background

    readonly property string general_font: Montserrat.dmsans
    readonly property int windowsCaptionHeight: 32
    property int actions: 0

    function showMinimized() { ++actions }
    function showNormal() { ++actions }
    function showMaximized() { ++actions }
    function close() { ++actions }

    Text {
        objectName: "pageName"
        anchors.centerIn: parent
        color: Colors.def_color_text
        font.pixelSize: 20
        text: "Page under the strip"
    }

    Loader {
        objectName: "stripLoader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: root.windowsCaptionHeight
        z: 1000
        source: "qrc:/UI/Controls/WindowsTitleBar.qml"
    }
}
