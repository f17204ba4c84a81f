import QtQuick
import Mirelk 1.0
import App 254.0

// The outcome of a transaction: a check mark and "Transaction successful!",
// or the fault mark and "Transaction failed!". A refusal's text is held for
// the page that set it, not shown. The page takes the clicks on its empty
// area, so nothing reaches the wallet page beneath.
WalletSubPage {
    id: txStatusPage
    objectName: "txStatusPage"
    // The window's phone layout.
    required property bool mobile
    // The page is left: the window closes the flow.
    signal back()

    property bool txStatus: false
    property string expError: ""

    MouseArea {
        objectName: "txStatusClickCatcher"
        anchors.fill: parent
    }

    BackButton {
        objectName: "txStatusBack"
        x: txStatusPage.mobile ? 16 : 24
        y: txStatusPage.mobile ? 16 : 30
        width: 174
        height: 46
        text: qsTr("Back to My wallet")
        onClickedBack: txStatusPage.back()
    }

    Column {
        anchors.centerIn: parent
        spacing: 18

        IconText {
            objectName: "txStatusIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48
            height: 48
            text: txStatusPage.txStatus ? IcoMoon.check : IcoMoon.fault_tx
            font.pixelSize: 48
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: txStatusPage.txStatus ? Colors.green : Colors.red
        }

        ManropeText {
            objectName: "txStatusText"
            width: 300
            height: 24
            font.pixelSize: 18
            color: Colors.def_color_text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: txStatusPage.txStatus ? qsTr("Transaction successful!") : qsTr("Transaction failed!")
        }
    }
}
