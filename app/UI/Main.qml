import QtQuick
import QtQuick.Window

// The main window until the shell's window replaces it: the version, the
// build date and the node's state.
Window {
    id: mainWindow
    objectName: "mainWindow"
    width: 960
    height: 640
    visible: true
    color: "#200a0d"
    title: "Mirelk " + tarvelVersion

    // The real client controller has a node; the placeholder has none.
    readonly property bool nodeInitialised: uiController !== null && uiController.hasNode
    readonly property string nodeState: nodeInitialised ? qsTr("Node initialised") : qsTr("Starting…")

    Connections {
        target: tarvelController
        function onCloseRequested() { mainWindow.close() }
    }

    Column {
        anchors.centerIn: parent
        spacing: 12

        Text {
            objectName: "versionText"
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#ffffff"
            font.pixelSize: 28
            font.bold: true
            text: "Mirelk " + tarvelVersion
        }
        Text {
            objectName: "buildDateText"
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#c8c8dc"
            font.pixelSize: 16
            text: qsTr("Build date: %1").arg(buildDate)
        }
        Text {
            objectName: "nodeStateText"
            anchors.horizontalCenter: parent.horizontalCenter
            color: mainWindow.nodeInitialised ? "#5fe08a" : "#f0c050"
            font.pixelSize: 20
            text: mainWindow.nodeState
        }
    }
}
