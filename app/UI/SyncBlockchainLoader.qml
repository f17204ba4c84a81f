import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The strip that tells how far the node has brought its chain: a busy
// indicator, a status line and a progress line counting sections (or
// actors while those are fetched). It follows the controllers only; the
// events of the special phases write fixed texts over the lines' bindings
// until their end resets them.
Item {
    id: strip
    objectName: "syncBlockchainLoader"

    // The progress line stays shown while a check, a control generation or
    // the actors' download runs, whatever the numbers say.
    property bool alwaysShowSection: false

    readonly property bool _syncing: walletUIController ? walletUIController.syncing === true : false
    readonly property var _syncTo: walletUIController ? walletUIController.syncTo : undefined
    readonly property var _progress: walletUIController ? walletUIController.progress : undefined
    // Reached the last section, or none started (both empty: 0 <= 0). Without
    // the controller both are unknown and the comparison is false.
    readonly property bool isFinal: Number(_syncTo) <= Number(_progress)
    readonly property bool _networkStatus: uiController ? uiController.networkStatus === true : false
    readonly property bool showSection: alwaysShowSection || !isFinal

    readonly property alias statusText: statusLine.text
    readonly property alias progressText: progressLine.text

    // Groups of three digits from the right, for texts of six characters or more.
    function formatNumber(text) {
        const source = String(text)
        if (source.length < 6)
            return source
        let grouped = ""
        for (let i = source.length - 1, copied = 1; i >= 0; --i, ++copied) {
            grouped = source[i] + grouped
            if (copied % 3 === 0 && i > 0)
                grouped = " " + grouped
        }
        return grouped
    }

    function defaultStatus() {
        if (_syncing)
            return isFinal ? qsTr("Preparing Veltrine...") : qsTr("Downloading Veltrine...")
        return _networkStatus ? qsTr("Receiving data from the network...") : qsTr("Waiting for connection...")
    }

    // Asks the chain mode each time it is computed: a reset, or a change of
    // the numbers.
    function defaultProgress() {
        const to = _syncTo
        const reached = _progress
        if (!uiController)
            return ""
        if (uiController.isBlockchainLight())
            return "(light)"
        if (typeof to !== "string" || typeof reached !== "string")
            return ""
        return qsTr("(%1 / %2 ").arg(formatNumber(reached)).arg(formatNumber(to)) + qsTr("sections") + ")"
    }

    function resetStatus() { statusLine.text = Qt.binding(() => strip.defaultStatus()) }
    function resetProgress() { progressLine.text = Qt.binding(() => strip.defaultProgress()) }

    implicitWidth: parent ? parent.width : 0
    implicitHeight: 60
    Layout.fillWidth: true
    visible: opacity !== 0

    Behavior on opacity {
        OpacityAnimator { duration: 40 }
    }

    onVisibleChanged: {
        if (visible)
            return
        resetStatus()
        resetProgress()
        alwaysShowSection = false
    }

    Connections {
        target: walletUIController
        ignoreUnknownSignals: true
        function onSyncingChanged() {
            strip.resetStatus()
            strip.resetProgress()
        }
    }

    Connections {
        target: tarvelController
        ignoreUnknownSignals: true
        function onDagSearchControlStarted() {
            statusLine.text = qsTr("Checking the integrity of Veltrine...")
            strip.alwaysShowSection = true
        }
        function onDagSearchControlEnded() {
            strip.resetStatus()
            strip.alwaysShowSection = false
        }
        function onDagControlStarted() {
            statusLine.text = qsTr("Generating controls for Veltrine...")
            strip.alwaysShowSection = true
        }
        function onDagControlEnded() {
            strip.resetStatus()
            strip.alwaysShowSection = false
        }
        function onActorsStarted() {
            statusLine.text = qsTr("Downloading actors...")
            progressLine.text = ""
            strip.alwaysShowSection = true
        }
        function onActorsProgress(current, all) {
            progressLine.text = current >= all ? qsTr("Finishing...")
                                               : qsTr("(%1 / %2 ").arg(current).arg(all) + qsTr("actors") + ")"
        }
        function onActorsEnded() {
            strip.resetStatus()
            strip.resetProgress()
            strip.alwaysShowSection = false
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Colors.mining_background
        border.width: 1
        border.color: Colors.border_color
    }

    Row {
        anchors.fill: parent

        Item {
            width: strip.height
            height: strip.height

            BusyIndicator {
                objectName: "syncBusyIndicator"
                width: 46
                height: 46
                anchors.centerIn: parent
                antialiasing: true
                running: strip.visible
            }
        }

        Column {
            width: Math.max(0, strip.width - strip.height)
            height: strip.height

            MonserratText {
                id: statusLine
                objectName: "syncStatusLine"
                width: parent.width
                height: strip.showSection ? parent.height / 2 : parent.height
                color: Colors.loaderBlochain.text
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: strip.showSection ? Text.AlignBottom : Text.AlignVCenter
                elide: Text.ElideRight
                text: strip.defaultStatus()
            }

            MonserratText {
                id: progressLine
                objectName: "syncProgressLine"
                width: parent.width
                height: parent.height / 2
                visible: strip.showSection
                color: Colors.loaderBlochain.text
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignTop
                elide: Text.ElideRight
                text: strip.defaultProgress()
            }
        }
    }
}
