import QtQuick
import Mirelk 1.0
import App 254.0

// A receiving code alone and large over the whole window, for someone else
// to scan from the screen: the same card as the shared picture. open()
// shows it and tells the window and the screen that a code is presented;
// close() (Escape; a tap on phones, handed back once scanned) reverses both
// and emits closed(). The two flags are reset however the overlay goes.
Item {
    id: fullscreen
    objectName: "qrFullscreen"

    property string source: ""
    property string address: ""
    property string amount: ""
    readonly property bool tapCloses: typeof root !== "undefined" && !!root && root.canScanQr === true

    signal closed()

    function presenting(on) {
        if (typeof root !== "undefined" && root)
            root.qrFullscreenOpen = on
        if (typeof screenBrightness !== "undefined" && screenBrightness)
            screenBrightness.presenting = on
    }

    function open() {
        visible = true
        if (typeof root !== "undefined" && root)
            root.qrFullscreenOpen = true
        if (typeof screenBrightness !== "undefined" && screenBrightness)
            screenBrightness.presenting = true
    }

    function close() {
        if (!visible)
            return
        if (typeof screenBrightness !== "undefined" && screenBrightness)
            screenBrightness.presenting = false
        if (typeof root !== "undefined" && root)
            root.qrFullscreenOpen = false
        visible = false
        closed()
    }

    visible: false
    opacity: 0
    onVisibleChanged: opacity = visible ? 1 : 0
    Behavior on opacity {
        NumberAnimation { duration: 150 }
    }
    Component.onDestruction: presenting(false)

    Rectangle {
        anchors.fill: parent
        color: Colors.background
    }

    // Every button, hover and wheel stays here, off the window beneath.
    MouseArea {
        objectName: "qrFullscreenArea"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
        onClicked: if (fullscreen.tapCloses) fullscreen.close()
    }

    // A card taller than the window (its height follows its content) is
    // drawn smaller, so that the whole code and the hint stay on screen.
    readonly property real fit: card.height > 0
                                ? Math.min(1, (height - 32 - 20 - hint.height) / card.height) : 1
    readonly property real shownCardHeight: card.height * fit

    QrShareCard {
        id: card
        objectName: "qrFullscreenCard"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (fullscreen.height - fullscreen.shownCardHeight - 20 - hint.height) / 2
           - (card.height - fullscreen.shownCardHeight) / 2
        scale: fullscreen.fit
        width: Math.min(fullscreen.width - 32, fullscreen.height * 0.78, 720)
        address: fullscreen.address
        amount: fullscreen.amount
        qrSource: fullscreen.source
    }

    ManropeText {
        id: hint
        objectName: "qrFullscreenHint"
        y: card.y + (card.height + fullscreen.shownCardHeight) / 2 + 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: fullscreen.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 13
        color: Colors.grape_gray_color
        text: fullscreen.tapCloses ? qsTr("Tap anywhere to close") : qsTr("Press Esc to close")
    }

    // The keyboard focus stays with the page beneath: a window-wide key.
    Shortcut {
        sequence: "Escape"
        context: Qt.WindowShortcut
        enabled: fullscreen.visible
        onActivated: fullscreen.close()
    }
}
