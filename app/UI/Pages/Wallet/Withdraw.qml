import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The withdraw flow in its least form: the frame, the receiver and amount
// fields that a payment link or a scan fills, and the members the wallet
// page uses. It sends nothing: the form itself comes with its own step.
Rectangle {
    id: withdraw
    objectName: "withdrawPage"

    property string current_coin: "KELT"
    // Set by the wallet page after a scan or a payment link.
    property string prefilledAddress: ""
    property string prefilledAmount: ""
    // An amount fixed by the payee is not edited.
    readonly property bool amountLocked: prefilledAmount !== ""
    readonly property string _receive_address: withdrawalToTF.text
    readonly property string _amount: amountTF.text

    signal next()
    signal scanRequested()

    function handleBack() { loaderWithdrawal.visible = false }

    // A link or a scan sets both fields: an empty amount clears the field.
    onPrefilledAddressChanged: {
        if (prefilledAddress === "")
            return
        withdrawalToTF.text = prefilledAddress
        amountTF.text = prefilledAmount
    }
    onPrefilledAmountChanged: amountTF.text = prefilledAmount

    color: Colors.background
    radius: 8
    border.width: isMobile ? 0 : 1
    border.color: Colors.border_color

    Connections {
        target: root
        function onSellected_windowChanged() { loaderWithdrawal.visible = false }
    }

    // Clicks on the empty part stay here, off the page beneath.
    MouseArea {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16

        BackButton {
            objectName: "withdrawBack"
            text: qsTr("Back to My wallet")
            onClickedBack: withdraw.handleBack()
        }

        TarvelTextField {
            id: withdrawalToTF
            objectName: "withdrawalToTF"
            Layout.fillWidth: true
            Layout.preferredHeight: isMobile ? 60 : 48
            placeholderText: qsTr("Recipient address")
        }

        TarvelTextField {
            id: amountTF
            objectName: "amountTF"
            Layout.fillWidth: true
            Layout.preferredHeight: isMobile ? 60 : 48
            placeholderText: qsTr("Amount")
            coin_name: withdraw.current_coin
            readOnly: withdraw.amountLocked
        }

        Item { Layout.fillHeight: true }
    }
}
