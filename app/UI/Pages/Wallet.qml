import QtQuick
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// The wallet page in its least form, until the page itself lands: it
// shows its name while it is selected.
TarvelPage {
    objectName: "walletPage"
    visible: sellected_window === Mirelk.MenuSelector.Wallet

    // Nothing of its own is open to close.
    function handleBack() { return false }

    ManropeText {
        anchors.centerIn: parent
        color: Colors.def_color_text
        font.pixelSize: 20
        text: "Wallet"
    }
}
