import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// A developer tool of the settings: the node's open peer connections with
// their address, identifier and traffic, refreshed on demand or every few
// seconds; a click on a row drops every connection to that peer.
Item {
    id: connectionsPage
    objectName: "connectionsPage"

    // The settings page's byte formatter.
    property var formatBytes: bytes => String(bytes)
    property int refreshIntervalMs: 5000
    // The controller only queues a removal to the node's thread, so the
    // refresh right after the click still lists the peer: the next change
    // of the connection count refreshes once more.
    property bool _removalPending: false

    signal back()

    function updateConnectionsList() {
        const answer = uiController ? uiController.networkConnections() : null
        connectionsList.model = answer ? answer : []
    }

    function shortIdentifier(identifier) {
        const text = String(identifier)
        return text.substring(0, 4) + ".." + text.substring(Math.max(0, text.length - 4))
    }

    // Two lines of rich text; the peer's own texts are escaped.
    function rowText(record) {
        if (!record)
            return qsTr("No connection data")
        return Colors.richTextEscaped(record.ip) + " | " + Colors.richTextEscaped(shortIdentifier(record.identifier))
                + "<br>i: " + formatBytes(record.incoming) + " o: " + formatBytes(record.outgoing)
    }

    function removeConnection(record, area) {
        if (!record || !uiController)
            return
        const identifier = String(record.identifier === undefined || record.identifier === null ? "" : record.identifier)
        if (identifier === "" || identifier === "0")
            return
        area.enabled = false
        uiController.networkConnectionRemove(identifier)
        area.enabled = true
        _removalPending = true
        updateConnectionsList()
    }

    Component.onCompleted: updateConnectionsList()

    Connections {
        target: uiController
        enabled: connectionsPage._removalPending
        function onNetworkSocketsChanged() {
            connectionsPage._removalPending = false
            connectionsPage.updateConnectionsList()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 20
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Layout.leftMargin: 15
            Layout.rightMargin: 15
            spacing: 8

            SquareButton {
                objectName: "sectionBack"
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                size: 32
                icon: IcoMoon.down
                rotation_icon: 90
                menu_button: true
                onClicked: connectionsPage.back()
            }
            ManropeText {
                objectName: "connectionsSummary"
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                font.pixelSize: 16
                color: Colors.def_color_text
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                textFormat: Text.StyledText
                text: {
                    const connected = uiController && uiController.networkStatus
                    const count = connected ? String(uiController.networkSockets) : qsTr("no")
                    const first = typeof etUtils !== "undefined" && etUtils ? etUtils.serverIp() : ""
                    const summary = qsTr("Connections:") + " <b>" + Colors.richTextEscaped(count) + "</b>"
                    // Without a first node there is no address to name.
                    if (first === "")
                        return summary
                    return summary + ", " + qsTr("first:") + " <b>" + Colors.richTextEscaped(first) + "</b>"
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Layout.leftMargin: 15
            Layout.rightMargin: 15

            TarvelCheckBox {
                id: autoupdateCB
                objectName: "autoupdateCB"
                Layout.preferredWidth: 140
                text: qsTr("Autoupdate")
                unchecked: Colors.wallet_withdraw_page.uncheckBackground
                visible: UiSettings.debugMode
                checked: UiSettings.debugMode

                Timer {
                    objectName: "autoupdateTimer"
                    interval: connectionsPage.refreshIntervalMs
                    repeat: true
                    running: autoupdateCB.checked
                    onTriggered: connectionsPage.updateConnectionsList()
                }
            }
            Item { Layout.fillWidth: true }
            BlueButton {
                objectName: "updateConnectionsButton"
                Layout.preferredWidth: 180
                Layout.preferredHeight: 40
                filled: true
                visible: UiSettings.debugMode
                text: qsTr("Update connections")
                onClicked: connectionsPage.updateConnectionsList()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: connectionsList
                objectName: "connectionsList"
                anchors.fill: parent
                anchors.topMargin: 5
                clip: true
                model: []
                ScrollBar.vertical: ScrollBar {
                    objectName: "connectionsScrollBar"
                    active: true
                    policy: connectionsList.contentHeight > connectionsList.height ? ScrollBar.AlwaysOn
                                                                                   : ScrollBar.AlwaysOff
                }

                delegate: Item {
                    id: connectionRow
                    objectName: "connectionRow"
                    required property var modelData
                    width: ListView.view ? ListView.view.width : 0
                    height: 40

                    Text {
                        objectName: "connectionText"
                        anchors.left: parent.left
                        anchors.leftMargin: 14
                        anchors.right: dot.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.StyledText
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        maximumLineCount: 2
                        font.pixelSize: 13
                        color: Colors.settings_page.text
                        text: connectionsPage.rowText(connectionRow.modelData)
                    }
                    Rectangle {
                        id: dot
                        objectName: "connectionDot"
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12
                        radius: 6
                        visible: !!connectionRow.modelData
                        color: connectionRow.modelData && connectionRow.modelData.active ? Colors.green : Colors.red
                    }
                    MouseArea {
                        id: rowArea
                        objectName: "connectionArea"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: connectionsPage.removeConnection(connectionRow.modelData, rowArea)
                    }
                }
            }

            Text {
                objectName: "noConnections"
                anchors.centerIn: parent
                visible: connectionsList.count === 0
                text: qsTr("No connections available")
                font.pixelSize: 16
                color: Colors.settings_page.text
            }
        }
    }
}
