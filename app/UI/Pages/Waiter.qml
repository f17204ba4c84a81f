import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Mirelk 1.0
import App 254.0

// The start-up waiter: covers the window, with the product logo and a busy
// indicator, until the node has converted its storage to the current layout
// (the root controller's isConverted()); then it removes itself for good.
TarvelPage {
    id: waiter
    objectName: "waiter"

    // The poll's interval; a property so that tests can lengthen it.
    property int pollIntervalMs: 200
    property bool _done: false

    activeAnimation: true
    color: Colors.background
    visible: true
    // Up under window controls drawn inside the client area, unless the
    // host sets its own margin.
    anchors.topMargin: -(typeof drawnCaptionHeight !== "undefined" ? drawnCaptionHeight : 0)

    // Without a root controller there is no node whose storage to wait for.
    function converted() {
        const controller = typeof tarvelController !== "undefined" ? tarvelController : null
        return controller === null || controller.isConverted()
    }

    // Hidden at once, so that not even the frame being prepared shows it;
    // destroyed as soon as the engine allows (not while it is being created).
    function finish() {
        if (_done)
            return
        _done = true
        poll.stop()
        waiter.visible = false
        Qt.callLater(waiter.destroy)
    }

    Component.onCompleted: {
        _watchingClient = true
        if (converted())
            finish()
    }

    // The node's set-up, which comes once its storage is converted, puts its
    // client controller in place of the stand-in: the waiter looks again at
    // that moment rather than at its next poll, so that the page below
    // shows as soon as the node is ready.
    property bool _watchingClient: false
    readonly property var _client: typeof uiController !== "undefined" ? uiController : null
    on_ClientChanged: if (_watchingClient && !_done && converted()) finish()

    // Takes every press and wheel turn: nothing below can be used and the
    // window cannot be dragged by the waiter.
    MouseArea {
        objectName: "inputBlocker"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Image {
        id: logo
        objectName: "waiterLogo"
        anchors.centerIn: parent
        height: 58
        width: height * 1.5
        sourceSize.height: 58 * Screen.devicePixelRatio
        fillMode: Image.PreserveAspectFit
        antialiasing: true
        source: Colors.modern_logo
    }

    BusyIndicator {
        id: busy
        objectName: "waiterBusy"
        anchors.top: logo.bottom
        anchors.topMargin: 60
        anchors.horizontalCenter: parent.horizontalCenter
        visible: waiter.visible
        running: waiter.visible
    }

    // Shown while the waiter waits, so that a long (or endless) wait is not
    // wordless.
    ManropeText {
        objectName: "waiterLabel"
        anchors.top: busy.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 16
        font.weight: 600
        color: Colors.def_color_text
        visible: waiter.visible
        text: qsTr("Optimizing storage...<br>Please wait...")
    }

    // The first poll comes at once, then one every interval.
    Timer {
        id: poll
        interval: waiter.pollIntervalMs
        repeat: true
        running: !waiter._done
        triggeredOnStart: true
        onTriggered: if (waiter.converted()) waiter.finish()
    }
}
