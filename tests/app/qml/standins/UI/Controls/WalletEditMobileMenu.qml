import QtQuick
import QtQuick.Controls
import Mirelk 1.0
import App 254.0

// Test stand-in of WalletEditMobileMenu, hosted by the page container: the members the
// container and its tests use, and its name.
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
