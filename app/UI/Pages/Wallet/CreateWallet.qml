import QtQuick
import Mirelk 1.0
import App 254.0

// The create-wallet form in its least form: the full page and its way back.
// It creates nothing; the form comes with its own step.
TarvelPage {
    id: createWallet
    objectName: "createWalletPage"

    signal back()

    Connections {
        target: root
        function onSellected_windowChanged() { loaderWithdrawal.visible = false }
    }

    MouseArea {
        anchors.fill: parent
    }

    BackButton {
        objectName: "createWalletBack"
        x: 20
        y: 20
        text: qsTr("Back to My wallet")
        onClickedBack: createWallet.back()
    }
}
