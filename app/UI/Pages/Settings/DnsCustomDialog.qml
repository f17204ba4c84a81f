import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The dialog for a DNS server of the user's own: the address is stored and
// selected only after the root controller found a DNS server answering
// there. Closing the dialog ends its check, and only the answer for the
// address it asked about counts.
Popup {
    id: dnsCustomDialog
    objectName: "dnsCustomDialog"
    // The window's settings.
    required property QtObject appSettings

    // The entry that opened the dialog, chosen when the check succeeds.
    property int pendingIndex: 0
    // A check of this dialog is under way.
    property bool checking: false
    // The address that check asked about.
    property string checkedAddress: ""
    readonly property alias input: dnsInput
    readonly property alias errorText: dnsError.text

    function openWith(value, index) {
        pendingIndex = index
        checking = false
        checkedAddress = ""
        dnsInput.text = value
        open()
    }

    function save() {
        if (checking || !tarvelController)
            return
        const value = dnsInput.text.trim()
        if (value === "") {
            dnsError.text = qsTr("Enter a DNS address")
            return
        }
        dnsError.text = ""
        checkedAddress = value
        checking = true
        tarvelController.checkDnsServer(value)
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min((parent ? parent.width : 400) - 40, 360)
    padding: 16
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    // The popup sets its dimmer's opacity; the sheet inside keeps its own.
    Overlay.modal: Item {
        BlackRectangle {}
    }

    // A check left running when the user cancels must not store anything.
    onClosed: {
        checking = false
        checkedAddress = ""
    }

    Connections {
        target: tarvelController
        function onDnsCheckResult(address, reachable) {
            if (!dnsCustomDialog.checking || address !== dnsCustomDialog.checkedAddress)
                return
            dnsCustomDialog.checking = false
            if (!reachable) {
                dnsError.text = qsTr("This DNS server isn't responding")
                return
            }
            appSettings.vpnDnsCustom = address
            appSettings.vpnDnsIndex = dnsCustomDialog.pendingIndex
            appSettings.pushDnsProvider()
            dnsCustomDialog.close()
        }
    }

    // The card fill is translucent: an opaque base keeps the page beneath
    // from showing through.
    background: Rectangle {
        radius: 12
        color: Colors.background
        CardFill {
            damped: false
            anchors.fill: parent
            border.width: 1
            border.color: Colors.border_color
        }
    }

    contentItem: ColumnLayout {
        spacing: 12

        ManropeText {
            objectName: "dnsDialogTitle"
            Layout.fillWidth: true
            text: qsTr("Custom DNS")
            font.pixelSize: 17
            font.weight: Font.DemiBold
            color: Colors.def_color_text
        }
        TarvelTextField {
            id: dnsInput
            objectName: "dnsInput"
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            // 15 px; the field's font is set in points.
            font.pointSize: 11.25
            onTextChanged: dnsError.text = ""

            // The hint inside the empty box (the field's own caption would
            // sit on its border).
            ManropeText {
                objectName: "dnsHint"
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                visible: dnsInput.text === ""
                text: qsTr("DNS address, e.g.") + " 198.51.100.53"
                font.pixelSize: 15
                color: Colors.grape_gray_color
            }
        }
        ManropeText {
            id: dnsError
            objectName: "dnsError"
            Layout.fillWidth: true
            Layout.preferredHeight: text === "" ? 0 : implicitHeight
            visible: text !== ""
            color: Colors.red
            font.pixelSize: 13
            wrapMode: Text.WordWrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Rectangle {
                objectName: "dnsCancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 40
                radius: 8
                color: Colors.vpn_filters.chip_track
                ManropeText {
                    anchors.centerIn: parent
                    text: qsTr("Cancel")
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: Colors.grape_gray_color
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: dnsCustomDialog.close()
                }
            }
            Rectangle {
                objectName: "dnsSave"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 40
                radius: 8
                color: Colors.vpn_filters.chip_selected
                ManropeText {
                    objectName: "dnsSaveLabel"
                    anchors.centerIn: parent
                    text: dnsCustomDialog.checking ? qsTr("Checking…") : qsTr("Save")
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: Colors.mining_text_color
                }
                MouseArea {
                    objectName: "dnsSaveArea"
                    anchors.fill: parent
                    enabled: !dnsCustomDialog.checking
                    cursorShape: Qt.PointingHandCursor
                    onClicked: dnsCustomDialog.save()
                }
            }
        }
    }
}
