import QtQuick
import Mirelk 1.0
import App 254.0

// Test stand-in of the full-screen QR code hosted by the main window:
// the code it was given, the address and the amount, over the whole window.
// open() shows it and tells the window and the screen that a code is being
// presented; close() (Escape on the desktop, a tap on phones) reverses both
// and emits closed().
Rectangle {
    id: overlay
    objectName: "qrFullscreen"

    property string source: ""
    property string address: ""
    property string amount: ""
    readonly property bool tapCloses: typeof root !== "undefined" && !!root && !root.isDesktop

    signal closed()

    function presenting(on) {
        if (typeof root !== "undefined" && root)
            root.qrFullscreenOpen = on
        if (typeof screenBrightness !== "undefined" && screenBrightness)
            screenBrightness.presenting = on
    }

    function open() {
        visible = true
        presenting(true)
        forceActiveFocus()
    }

    function close() {
        if (!visible)
            return
        visible = false
        presenting(false)
        closed()
    }

    visible: false
    color: "#0D0A20"
    focus: visible
    Keys.onEscapePressed: close()
    Component.onDestruction: presenting(false)

    // Takes every press, so nothing below reacts while the code is up.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: if (overlay.tapCloses) overlay.close()
    }

    Column {
        anchors.centerIn: parent
        spacing: 16

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: 300
            radius: 12
            color: "#FFFFFF"

            Image {
                objectName: "qrImage"
                anchors.centerIn: parent
                width: 270
                height: 270
                cache: false
                sourceSize.width: 540
                sourceSize.height: 540
                source: overlay.source
            }
        }
        ManropeText {
            objectName: "qrAddress"
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#FFFFFF"
            font.pixelSize: 16
            textFormat: Text.PlainText
            text: overlay.address
        }
        ManropeText {
            objectName: "qrAmount"
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#FFFFFF"
            font.pixelSize: 14
            textFormat: Text.PlainText
            visible: overlay.amount !== ""
            text: overlay.amount
        }
        ManropeText {
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#8A93A8"
            font.pixelSize: 12
            text: "QrFullscreen stand-in"
        }
    }
}
