import QtQuick
import Mirelk 1.0
import App 254.0

// The form that adds a wallet to the profile: an optional name (none for a
// profile whose wallets come from its seed phrase), the coin, and "Create".
// The wallet page puts the status page in its place once the wallet exists.
TarvelPage {
    id: createWalletRoot
    objectName: "createWalletPage"

    signal back()
    // The window's notification tooltip.
    required property QtObject toolTip
    // The first wallet of a new profile takes no name.
    required property bool isNewProfile
    // Phones leave room for the status bar.
    required property bool phone
    // The window's page on show: a change of page closes the flow.
    required property int shownPage
    onShownPageChanged: createWalletRoot.back()

    // One creation at a time: the controller would make a wallet for each
    // press. It reports no failure, so a creation that never answers gives
    // the button back after a while.
    property bool pending: false
    property int answerTimeout: 15000

    ListModel {
        id: coinList
        ListElement { coin: "KELT"; icon: "qrc:/images/UI/Images/tarvel.png" }
    }

    function create() {
        if (pending)
            return
        console.log("pressed create.")
        pending = true
        answerTimer.restart()
        tarvelController.addNewWallet(createWalletRoot.isNewProfile ? "" : nameWalletTF.text)
    }

    Timer {
        id: answerTimer
        interval: createWalletRoot.answerTimeout
        onTriggered: {
            createWalletRoot.pending = false
            createWalletRoot.toolTip.showMessage(qsTr("The wallet could not be created."), Tooltip.ErrorMessage)
        }
    }

    Connections {
        target: tarvelController
        ignoreUnknownSignals: true
        function onWalletCreated() {
            answerTimer.stop()
            createWalletRoot.pending = false
        }
    }

    // Nothing beneath the form takes the pointer.
    MouseArea {
        objectName: "createWalletShield"
        anchors.fill: parent
    }

    BackButton {
        id: backToWallet
        objectName: "createWalletBack"
        x: 0
        y: createWalletRoot.phone ? 50 : 0
        onClickedBack: createWalletRoot.back()
    }

    Column {
        objectName: "createWalletColumn"
        anchors.centerIn: parent
        spacing: 0

        ManropeText {
            objectName: "createWalletTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: paintedWidth
            height: 24
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 16
            color: Colors.createWalletPage.title_text
            text: qsTr("Create new wallet")
        }

        Item { width: 1; height: 20 }

        TarvelTextField {
            id: nameWalletTF
            objectName: "nameWalletTF"
            width: 360
            visible: !createWalletRoot.isNewProfile
            height: visible ? 40 : 0
            placeholderText: qsTr("Wallet name") + " (" + qsTr("optional") + ")"
        }

        Item {
            objectName: "nameWalletGap"
            width: 1
            visible: nameWalletTF.visible
            height: visible ? 20 : 0
        }

        TarvelCoinComboBox {
            id: selectCoinCB
            objectName: "selectCoinCB"
            width: 360
            height: 50
            model: coinList
            currentIcon: currentIndex >= 0 && currentIndex < coinList.count ? coinList.get(currentIndex).icon : ""
            currentCoin: currentIndex >= 0 && currentIndex < coinList.count ? coinList.get(currentIndex).coin : ""
            placeholderText: qsTr("Wallet coin")
        }

        Item { width: 1; height: 40 }

        BlueButton {
            objectName: "createWalletButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            height: 50
            filled: true
            enabled: !createWalletRoot.pending
            text: qsTr("Create")
            onClicked: createWalletRoot.create()
        }
    }
}
