import QtQuick
import Mirelk 1.0
import App 254.0

// The confirmation of a created wallet in its least form: the full page and
// its way back. The page comes with its own step.
TarvelPage {
    id: statusCreateWallet
    objectName: "statusCreateWalletPage"

    signal closeStatusCreateWallet()

    Connections {
        target: root
        function onSellected_windowChanged() { loaderWithdrawal.visible = false }
    }

    MouseArea {
        anchors.fill: parent
    }

    BackButton {
        objectName: "statusCreateWalletBack"
        x: 20
        y: 20
        text: qsTr("Back to My wallet")
        onClickedBack: statusCreateWallet.closeStatusCreateWallet()
    }

    ManropeText {
        objectName: "statusCreateWalletText"
        anchors.centerIn: parent
        font.pixelSize: 20
        font.bold: true
        color: Colors.def_color_text
        text: qsTr("Wallet created")
    }
}
