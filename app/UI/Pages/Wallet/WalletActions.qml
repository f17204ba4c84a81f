import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The wallet page's action row: the wallet selector's desktop place, the
// mining button, the scanner shortcut, withdraw and deposit.
RowLayout {
    id: rlDepositWithdraw
    objectName: "rlDepositWithdraw"
    spacing: 5

    // The page is syncing: the sends wait; mining shows while it runs.
    required property bool syncing
    required property bool miningActive
    // The width the wallet selector takes in its desktop place.
    required property real walletsWidth
    // A camera can read codes here.
    required property bool canScan
    // The window's settings.
    required property QtObject appSettings
    // The window's phone layout.
    required property bool mobile
    readonly property alias desktopWalletsSlot: itemForWalletsDesktop

    signal miningClicked()
    signal scanClicked()
    signal withdrawClicked()
    signal depositClicked()

    Item {
        id: itemForWalletsDesktop
        objectName: "itemForWalletsDesktop"
        visible: !rlDepositWithdraw.mobile
        Layout.preferredHeight: 22
        Layout.preferredWidth: rlDepositWithdraw.walletsWidth
        Layout.alignment: Qt.AlignVCenter
    }

    Item {
        visible: !rlDepositWithdraw.mobile
        Layout.fillWidth: true
        Layout.preferredHeight: 22
    }

    DeepIndigoButton {
        objectName: "desktopMiningButton"
        visible: !rlDepositWithdraw.mobile && (!rlDepositWithdraw.syncing || rlDepositWithdraw.miningActive)
        enabled: rlDepositWithdraw.appSettings.onboard_wallet_finished
        Layout.fillWidth: true
        Layout.preferredWidth: 140
        Layout.maximumWidth: 200
        Layout.minimumWidth: 40
        Layout.preferredHeight: 40
        text: rlDepositWithdraw.miningActive ? qsTr("Stop mining") : qsTr("Start mining")
        onClicked: rlDepositWithdraw.miningClicked()
    }

    // A shortcut into the withdraw form, narrower than its neighbours.
    MouseArea {
        id: scanButton
        objectName: "scanButton"
        visible: rlDepositWithdraw.canScan
        enabled: !rlDepositWithdraw.syncing
        Layout.preferredWidth: 48
        Layout.preferredHeight: 40
        onClicked: rlDepositWithdraw.scanClicked()

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            opacity: scanButton.pressed || !scanButton.enabled ? 0.7 : 1.0
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: Colors.deep_indigo_button.begin_gradient_color }
                GradientStop { position: 1.0; color: Colors.deep_indigo_button.end_gradient_color }
            }
        }

        IconText {
            anchors.centerIn: parent
            font.pixelSize: 20
            color: Colors.deep_indigo_text_color
            opacity: scanButton.pressed || !scanButton.enabled ? 0.7 : 1.0
            text: IcoMoon.qrCode
        }
    }

    DeepIndigoButton {
        objectName: "withdrawButton"
        enabled: !rlDepositWithdraw.syncing
        Layout.fillWidth: true
        Layout.preferredWidth: 140
        Layout.maximumWidth: rlDepositWithdraw.mobile ? 400 : 140
        Layout.minimumWidth: 40
        Layout.preferredHeight: 40
        text: qsTr("Withdraw")
        onClicked: rlDepositWithdraw.withdrawClicked()
    }

    BlueButton {
        objectName: "depositButton"
        filled: true
        Layout.fillWidth: true
        Layout.preferredWidth: 140
        Layout.maximumWidth: rlDepositWithdraw.mobile ? 400 : 140
        Layout.minimumWidth: 40
        text: qsTr("Deposit")
        onClicked: rlDepositWithdraw.depositClicked()
    }
}
