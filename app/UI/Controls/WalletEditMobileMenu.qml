import QtQuick
import QtQuick.Controls
import Mirelk 1.0
import App 254.0

// The wallet edit menu in its least form, until the wallet page lands: a
// non-modal popup at the bottom of its parent with the wallet it was given.
Popup {
    id: menu
    objectName: "editWalletPopup"
    property string id_wallet: ""
    property int index: -1
    property string name_wallet: ""

    modal: false
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    y: parent ? parent.height - height : 0
    height: 160
    padding: 0

    background: Rectangle { color: Colors.background; radius: 16 }
    contentItem: ManropeText {
        color: Colors.def_color_text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        text: "WalletEditMobileMenu " + menu.name_wallet
    }
}
