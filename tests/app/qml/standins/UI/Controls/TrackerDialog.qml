import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Mirelk 1.0
import App 254.0

// Test stand-in of the bug-report dialog hosted by the main window:
// captureScreenshot() waits 100 ms (so that whatever hides for the picture
// is gone), grabs `captureTarget` and then opens with the picture; without a
// target it opens without one. Nothing is sent from here.
Dialog {
    id: dialog
    objectName: "trackerDialog"

    property var captureTarget: null
    readonly property bool capturing: _capturing
    property bool _capturing: false
    property int captureDelayMs: 100
    // The grabbed picture (an image URL), empty without one.
    property url picture: ""

    function captureScreenshot() {
        if (_capturing)
            return
        _capturing = true
        picture = ""
        captureDelay.restart()
    }

    function finishCapture() {
        const target = captureTarget
        if (!target || !target.visible || target.width <= 0 || target.height <= 0) {
            _capturing = false
            open()
            return
        }
        const started = target.grabToImage(result => {
            dialog.picture = result.url
            dialog._capturing = false
            dialog.open()
        })
        if (!started) {
            _capturing = false
            open()
        }
    }

    title: "TrackerDialog stand-in"
    modal: true
    focus: true
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min((parent ? parent.width : 0) - 40, 560)
    height: Math.min((parent ? parent.height : 0) - 40, 480)
    standardButtons: Dialog.Close
    onClosed: picture = ""

    Timer {
        id: captureDelay
        interval: dialog.captureDelayMs
        onTriggered: dialog.finishCapture()
    }

    Image {
        objectName: "trackerPicture"
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        cache: false
        source: dialog.picture
    }
}
