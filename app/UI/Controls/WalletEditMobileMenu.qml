import QtQuick
import QtQuick.Controls
import Mirelk 1.0
import App 254.0

// The wallet's sheet in the mobile layout: on the bottom edge of the page
// host, as wide as it, with the wallet's two actions. The host sets the
// width and closes it on a click elsewhere.
Popup {
    id: menu
    objectName: "editWalletPopup"
    property string id_wallet: ""
    property int index: -1
    property string name_wallet: ""

    modal: false
    dim: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    y: parent ? parent.height - height : 0
    height: entries.implicitHeight + 60

    background: Rectangle {
        objectName: "editWalletBackground"
        color: Colors.wallet.background
        radius: 8

        // Squares the lower corners: only the top ones are round.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 8
            color: parent.color
        }
    }

    contentItem: Item {
        Column {
            id: entries
            objectName: "editWalletEntries"
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 34

            WalletMenuEntry {
                objectName: "editWalletCopy"
                width: parent.width
                glyph: IcoMoon.copy
                text: qsTr("Copy address")
                onClicked: {
                    tarvelController.logEvent2("wallet_copy_click", "Wallet Copy Click")
                    if (walletUIController)
                        walletUIController.copyWalletAddress(menu.id_wallet)
                    notificationToolTip.showMessage(qsTr("ADDRESS COPIED TO CLIPBOARD"), Tooltip.CopiedAddress, "")
                    menu.close()
                }
            }

            WalletMenuEntry {
                objectName: "editWalletRename"
                width: parent.width
                glyph: IcoMoon.edit
                text: qsTr("Rename wallet")
                onClicked: {
                    console.debug("rename wallet from the sheet")
                    walletPage.renameWallet(menu.id_wallet, menu.name_wallet, menu.index)
                    menu.close()
                }
            }
        }
    }
}
