import QtQuick
import Mirelk 1.0
import App 254.0

// The wallet page's desktop menu of one wallet on "My wallets". The opener gives the
// corner of the menu button; the menu's top-right corner meets it at
// whatever width the labels need.
Rectangle {
    id: menuDesktopWallet
    objectName: "menuDesktopWallet"
    // The window's notification tooltip.
    required property QtObject toolTip
    property string wallet_address: ""
    property string wallet_name: ""
    property int wallet_index: -1
    property int maxWidthChildElement: 212
    property real rightEdge: 0

    signal renameRequested(string address, string name, int index)

    x: rightEdge - width
    width: maxWidthChildElement
    height: menuDesktopEntries.implicitHeight + 30
    radius: 8
    color: Colors.wallet.background
    visible: false

    onVisibleChanged: {
        maxWidthChildElement = visible ? Math.max(212, Math.ceil(Math.max(menuDesktopCopy.naturalWidth,
                                                                          menuDesktopRename.naturalWidth)) + 32)
                                       : 212
    }

    Column {
        id: menuDesktopEntries
        objectName: "menuDesktopEntries"
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 34

        WalletMenuEntry {
            id: menuDesktopCopy
            objectName: "menuDesktopCopy"
            width: parent.width
            glyph: IcoMoon.copy
            text: qsTr("Copy address")
            onClicked: {
                tarvelController.logEvent2("wallet_copy_click", "Wallet Copy Click")
                if (walletUIController)
                    walletUIController.copyWalletAddress(menuDesktopWallet.wallet_address)
                menuDesktopWallet.visible = false
                menuDesktopWallet.toolTip.showMessage(qsTr("ADDRESS COPIED TO CLIPBOARD"), Tooltip.CopiedAddress)
            }
        }

        WalletMenuEntry {
            id: menuDesktopRename
            objectName: "menuDesktopRename"
            width: parent.width
            glyph: IcoMoon.edit
            text: qsTr("Rename wallet")
            onClicked: {
                tarvelController.logEvent2("wallet_rename_click", "Wallet Rename Click")
                menuDesktopWallet.renameRequested(menuDesktopWallet.wallet_address, menuDesktopWallet.wallet_name,
                                                  menuDesktopWallet.wallet_index)
                menuDesktopWallet.visible = false
            }
        }
    }
}
