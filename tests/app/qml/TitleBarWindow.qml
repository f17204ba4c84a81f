import QtQuick
import QtQuick.Window
import Mirelk 1.0

// A test window hosting the caption strip the way the main window does: id
// `root`, the members the strip reads, and the window actions it calls
// recorded instead of done.
Window {
    id: root
    width: 640
    height: 360
    visible: true
    title: "Strip test window"
    color: Colors.background

    readonly property string general_font: Montserrat.dmsans
    readonly property int windowsCaptionHeight: 32
    property var calls: []
    readonly property alias strip: loader.item

    function showMinimized() { calls = calls.concat(["showMinimized"]) }
    function showNormal() { calls = calls.concat(["showNormal"]) }
    function showMaximized() { calls = calls.concat(["showMaximized"]) }
    function close() { calls = calls.concat(["close"]) }

    Loader {
        id: loader
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: root.windowsCaptionHeight
        z: 1000
        source: "qrc:/UI/Controls/WindowsTitleBar.qml"
    }
}
