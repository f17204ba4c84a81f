import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// "My wallets": the full-page list of the wallets, in place of the main
// content while selectWalletState is true. Its list exists from the
// start: it makes the automatic choice whether shown or not.
ColumnLayout {
    id: selectWalletPage
    objectName: "selectWalletPage"
    spacing: 0

    // The wallet page, whose choice and balance texts this list shows and
    // sets; the desktop menu of one wallet and the rename dialog it opens.
    required property Item page
    required property Item walletMenu
    required property var renameDialog
    // The balance panel's figure, which shows the chosen wallet's balance.
    required property Item balanceFigure
    // The window's wallet menu of the phone layout.
    required property QtObject mobileEditMenu
    // The window's settings.
    required property QtObject appSettings
    // The window's phone layout.
    required property bool mobile
    // The window's stealth mode.
    required property bool stealth
    readonly property alias list: selectWalletList

    onVisibleChanged: {
        if (visible && walletUIController)
            walletUIController.renamesLoad()
    }

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 56

        SquareButton {
            objectName: "selectWalletBack"
            x: selectWalletPage.mobile ? 10 : 0
            width: 40
            height: 40
            anchors.verticalCenter: parent.verticalCenter
            icon: IcoMoon.back
            onClicked: {
                if (walletUIController)
                    walletUIController.showWalletTransactions(selectWalletPage.page.cachedWallet, selectWalletPage.appSettings.hideMining)
                selectWalletPage.page.selectWalletState = false
                if (selectWalletPage.walletMenu.visible)
                    selectWalletPage.walletMenu.visible = false
            }
        }

        ManropeText {
            anchors.centerIn: parent
            width: parent.width - 80
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 16
            color: Colors.def_color_text
            text: qsTr("My wallets")
        }
    }

    ScrollView {
        id: selectWalletScroll
        objectName: "selectWalletScroll"
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AlwaysOff
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        Column {
            width: selectWalletScroll.availableWidth

            Item {
                width: parent.width
                height: 80

                Column {
                    width: parent.width - 20
                    anchors.centerIn: parent
                    spacing: 6

                    ManropeText {
                        color: Colors.grape_gray_color
                        text: qsTr("Net worth")
                    }
                    ManropeText {
                        objectName: "netWorthFigure"
                        visible: selectWalletPage.appSettings.onboard_wallet_finished
                        font.pixelSize: 32
                        font.bold: true
                        color: Colors.def_color_text
                        textFormat: Text.RichText
                        text: selectWalletPage.page.netWorthText()
                    }
                }

                BlueButton {
                    objectName: "addWalletDesktop"
                    visible: !selectWalletPage.mobile
                    filled: true
                    // As wide as its label, within the header's right half.
                    width: Math.min(Math.max(190, _label.implicitWidth + 32), parent.width / 2)
                    height: 40
                    anchors.right: parent.right
                    anchors.rightMargin: 18
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Add new wallet")
                    onClicked: selectWalletPage.page.addNewWallet()
                }
            }

            ListView {
                id: selectWalletList
                objectName: "selectWalletList"
                width: parent.width
                height: contentHeight
                clip: true
                spacing: 0
                interactive: false
                currentIndex: -1
                model: walletModel

                delegate: Rectangle {
                    id: walletRow
                    readonly property bool stealth: selectWalletPage.stealth
                    readonly property string shownAddress: Utils.mask(model.wallet_id, stealth)
                    width: ListView.view.width
                    height: 64
                    color: index === selectWalletList.currentIndex ? Colors.wallet.selected_wallet
                                                                    : Colors.wallet.not_selected_wallet

                    MouseArea {
                        id: walletRowArea
                        objectName: "walletRow"
                        anchors.fill: parent

                        // Chooses this row's wallet.
                        function run() {
                            if (selectWalletPage.renameDialog.visible)
                                selectWalletPage.renameDialog.close()
                            if (selectWalletPage.walletMenu.visible)
                                selectWalletPage.walletMenu.visible = false
                            selectWalletList.currentIndex = index
                            selectWalletPage.page.cachedWallet = model.wallet_id
                            selectWalletPage.page.selectedWallet = selectWalletPage.page.walletLabel(model)
                            if (walletUIController)
                                walletUIController.showWalletTransactions(model.wallet_id, selectWalletPage.appSettings.hideMining)
                            selectWalletPage.page.selectWalletState = false
                            selectWalletPage.balanceFigure.currentBalance = model.balance
                        }

                        onClicked: {
                            if (selectWalletPage.page.refuseInStealth())
                                return
                            tarvelController.logEvent2("wallet_select_click", "Wallet Select Click")
                            run()
                        }
                        onPressAndHold: {
                            if (!selectWalletPage.mobile || selectWalletPage.page.refuseInStealth())
                                return
                            selectWalletPage.mobileEditMenu.id_wallet = model.wallet_id
                            selectWalletPage.mobileEditMenu.index = index
                            selectWalletPage.mobileEditMenu.name_wallet = model.name
                            selectWalletPage.mobileEditMenu.open()
                        }
                    }

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        spacing: 10

                        Rectangle {
                            Layout.preferredWidth: 40
                            Layout.preferredHeight: 40
                            Layout.alignment: Qt.AlignVCenter
                            radius: 20
                            color: Colors.wallet.choose_wallet_background

                            ManropeText {
                                objectName: "walletBadge"
                                anchors.centerIn: parent
                                font.pixelSize: 16
                                font.bold: true
                                color: Colors.grape_gray_color
                                text: Utils.mask(walletRow.shownAddress.slice(0, 2).toUpperCase(), walletRow.stealth)
                            }
                        }

                        Column {
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignVCenter

                            ManropeText {
                                objectName: "walletName"
                                width: parent.width
                                elide: Text.ElideRight
                                font.pixelSize: 16
                                font.bold: true
                                color: Colors.def_color_text
                                // A name the user typed, shown as typed.
                                textFormat: Text.PlainText
                                text: Utils.mask(model.name !== "" ? model.name : qsTr("No name"), walletRow.stealth)
                            }
                            ManropeText {
                                objectName: "walletAddress"
                                width: 100
                                elide: Text.ElideMiddle
                                font.pixelSize: 14
                                color: Colors.grape_gray_color
                                text: walletRow.shownAddress
                            }
                        }

                        ManropeText {
                            objectName: "walletBalance"
                            Layout.alignment: Qt.AlignVCenter
                            font.pixelSize: 16
                            font.bold: true
                            color: Colors.def_color_text
                            text: selectWalletPage.page.rowBalanceText(model.balance)
                        }

                        SquareButton {
                            id: menuWallet
                            objectName: "menuWallet"
                            Layout.preferredWidth: 30
                            Layout.preferredHeight: 40
                            Layout.alignment: Qt.AlignVCenter
                            icon: IcoMoon.menu
                            koef_icon_size: 1.0
                            onClicked: {
                                if (selectWalletPage.page.refuseInStealth(Tooltip.Settings))
                                    return
                                if (selectWalletPage.renameDialog.visible)
                                    selectWalletPage.renameDialog.close()
                                if (selectWalletPage.walletMenu.visible)
                                    selectWalletPage.walletMenu.visible = false
                                if (selectWalletPage.mobile) {
                                    selectWalletPage.mobileEditMenu.id_wallet = model.wallet_id
                                    selectWalletPage.mobileEditMenu.index = index
                                    selectWalletPage.mobileEditMenu.name_wallet = model.name
                                    selectWalletPage.mobileEditMenu.open()
                                    return
                                }
                                const corner = menuWallet.mapToItem(selectWalletPage.page, 0, 0)
                                selectWalletPage.walletMenu.rightEdge = corner.x
                                selectWalletPage.walletMenu.y = corner.y
                                selectWalletPage.walletMenu.wallet_address = model.wallet_id
                                selectWalletPage.walletMenu.wallet_name = model.name
                                selectWalletPage.walletMenu.wallet_index = index
                                selectWalletPage.walletMenu.visible = true
                            }
                        }
                    }
                }
            }
        }
    }

    BlueButton {
        objectName: "addWalletMobile"
        visible: selectWalletPage.mobile
        filled: true
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        Layout.preferredHeight: 50
        text: qsTr("Add new wallet")
        onClicked: selectWalletPage.page.addNewWallet()
    }
}
