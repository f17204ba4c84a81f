import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The wallet page's wallet selector: the chosen wallet's name in a chip
// that opens "My wallets". Hidden while a flow covers the page.
RowLayout {
    id: rlWallets
    objectName: "rlWallets"
    height: 22

    // The name shown, "" before a choice; masked in stealth mode.
    required property string walletName
    required property bool stealth
    // The page is syncing, or a flow covers it: the selector waits.
    required property bool syncing
    required property bool flowShown
    // The window's settings.
    required property QtObject appSettings
    // The window's phone layout.
    required property bool mobile
    readonly property bool selectorEnabled: !syncing && rlWallets.appSettings.onboard_wallet_finished

    signal listRequested()
    // A click while the selector waits: the page says what it waits for.
    signal waitExplained()
    spacing: 0

    Rectangle {
        id: selectWalletRect
        objectName: "selectWalletRect"
        Layout.preferredHeight: 22
        Layout.preferredWidth: 180
        Layout.maximumWidth: 180
        Layout.minimumWidth: selectWalletContent.implicitWidth
        Layout.alignment: rlWallets.mobile ? Qt.AlignHCenter : Qt.AlignRight
        radius: height / 2
        color: Colors.wallet.select_wallet_background_button
        opacity: rlWallets.appSettings.onboard_wallet_finished ? (rlWallets.selectorEnabled ? 1.0 : 0.7) : 0
        visible: !rlWallets.flowShown

        Row {
            id: selectWalletContent
            width: 180
            height: 22
            opacity: rlWallets.selectorEnabled ? 1.0 : 0.7

            ManropeText {
                id: selectedText
                objectName: "selectedText"
                width: 180 - 22
                height: 22
                leftPadding: 11
                font.pixelSize: 12
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                color: Colors.wallet.select_wallet_button
                text: rlWallets.walletName === "" ? qsTr("Wallets")
                                                       : Utils.mask(rlWallets.walletName, rlWallets.stealth)
            }

            IconText {
                width: 22
                height: 22
                rotation: 270
                color: Colors.def_color_text
                text: IcoMoon.down
            }
        }

        MouseArea {
            objectName: "selectWalletWait"
            anchors.fill: parent
            anchors.margins: -30
            enabled: !rlWallets.selectorEnabled && rlWallets.appSettings.onboard_wallet_finished
            onClicked: rlWallets.waitExplained()
        }

        MouseArea {
            id: selectWallet
            objectName: "selectWallet"
            anchors.fill: parent
            anchors.margins: -30
            enabled: rlWallets.selectorEnabled
            onClicked: {
                console.debug("select wallet")
                tarvelController.logEvent2("wallet_list_click", "Wallet List Click")
                rlWallets.listRequested()
            }
        }
    }
}
