import QtQuick
import Mirelk 1.0
import App 254.0

// The walk-through's "Wallets" chip, in the place of the wallet selector.
Rectangle {
    id: onboardingWalletsChip
    objectName: "onboardingWalletsChip"
    width: 100
    height: 22
    radius: 11
    color: Colors.wallet.select_wallet_background_button

    Row {
        anchors.fill: parent

        ManropeText {
            objectName: "onboardingWalletsChipText"
            width: parent.width - 22
            height: 22
            leftPadding: 11
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: Colors.wallet.select_wallet_button
            text: qsTr("Wallets")
        }

        IconText {
            width: 22
            height: 22
            rotation: 270
            color: Colors.def_color_text
            text: IcoMoon.down
        }
    }
}
