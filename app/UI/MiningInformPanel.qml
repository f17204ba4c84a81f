import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// A small rounded panel: the state of the network and of mining, the
// estimated balance, the coin and the stealth toggle. While the chain
// synchronises the sync strip lies over its whole face. It starts and stops
// nothing on the node.
Rectangle {
    id: panel
    objectName: "miningInformPanel"

    // Phones always keep the full chain; elsewhere the client controller says.
    property bool miningActive: root.ios_platform || root.android_platform
                                || (uiController ? uiController.miningActive === true : false)
    property bool hideAmount: false

    // 0: until the first control generation; 1: while one runs; 2: after.
    property int _stateForm: 0
    readonly property bool _networkStatus: uiController ? uiController.networkStatus === true : false
    readonly property bool _secure: root.securityState === true

    readonly property string stateText: {
        if (_stateForm === 1)
            return qsTr("Generating controls for Veltrine...")
        if (_stateForm === 0)
            return _networkStatus ? qsTr("Network Active") : qsTr("Connecting to network...")
        const line = _networkStatus ? qsTr("Network ") + (miningActive ? qsTr("active") : qsTr("inactive"))
                                    : qsTr("Connecting to network...")
        return Utils.mask(line, _secure)
    }

    // The estimate with a comma for its point; unknown shows "~", unmasked.
    readonly property string figureText: {
        const figure = Utils.formatAmount(walletUIController ? walletUIController.estimatedBalance : "")
        return figure === "" ? "~" : Utils.mask(figure.replace(".", ","), _secure)
    }

    Layout.fillWidth: true
    Layout.preferredHeight: 56
    implicitHeight: 56
    color: Colors.mining_background
    border.width: 1
    border.color: Colors.border_color
    radius: 8

    Connections {
        target: tarvelController
        ignoreUnknownSignals: true
        function onDagControlStarted() { panel._stateForm = 1 }
        function onDagControlEnded() { panel._stateForm = 2 }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 6

        ManropeText {
            id: informText
            objectName: "miningStateLine"
            Layout.fillWidth: true
            Layout.leftMargin: -4
            Layout.preferredHeight: 24
            font.pixelSize: 12
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: panel._networkStatus ? Colors.mining_text_color : Colors.inactive_network_text_color
            text: panel.stateText
        }

        ManropeText {
            objectName: "miningBalanceFigure"
            Layout.preferredHeight: 24
            Layout.preferredWidth: implicitWidth
            visible: !panel.hideAmount
            font.pixelSize: 14
            rightPadding: 4
            verticalAlignment: Text.AlignVCenter
            color: Colors.plain.white
            text: panel.figureText
        }

        Item {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            Layout.alignment: Qt.AlignVCenter

            Image {
                anchors.fill: parent
                source: Colors.logo
                sourceSize: Qt.size(40, 40)
                fillMode: Image.PreserveAspectFit
            }

            MouseArea {
                objectName: "miningLogoArea"
                anchors.fill: parent
                enabled: UiSettings.debugMode
                visible: enabled
                onClicked: logPage.visible = true
            }
        }

        MouseArea {
            id: stealthToggle
            objectName: "miningStealthToggle"
            Layout.preferredWidth: 20
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignVCenter
            enabled: !root.isOnboardingState
            onPressed: etUtils.vibrate()
            onClicked: root.securityState = !root.securityState

            IconText {
                width: 20
                height: 20
                anchors.centerIn: parent
                font.pixelSize: 16
                color: Colors.tarvel_icon
                text: panel._secure ? IcoMoon.lock_close : IcoMoon.visability
            }
        }
    }

    SyncBlockchainLoader {
        objectName: "miningSyncLoader"
        anchors.fill: parent
        opacity: walletUIController && walletUIController.syncing ? 1 : 0
    }
}
