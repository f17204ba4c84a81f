import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The wallet page's balance panel: the estimated and current figures with
// their stealth toggles, the mining panel and button, and the slots the
// page puts its wallet selector and action row into (above the balance on
// phones, beside it otherwise).
Item {
    id: balancePanel
    objectName: "balancePanel"
    height: walletCl.height + 50

    // The wallet page: its figures, mining state and actions.
    required property Item page
    // The window's settings.
    required property QtObject appSettings
    // The window's phone layout.
    required property bool mobile
    // The window's desktop form (a drag on the panel moves the window).
    required property bool desktop
    // The window's stealth mode, which the lock buttons switch.
    required property bool stealth
    // A flow of the page is open over the panel.
    required property bool flowShown
    signal stealthToggled()
    readonly property alias mobileWalletsSlot: itemForWalletsMobile
    readonly property alias mobileActionsSlot: mobileDepositAndWithdrawItem
    readonly property alias desktopActionsSlot: desktopDepositAndWithdrawItem
    // The figure the page writes the chosen wallet's balance into.
    readonly property alias balanceFigure: visibleBalanceText

    // The current figure: that of the wallet `walletId` among `wallets`, of
    // the first one while none is chosen, "~" while syncing.
    function showWalletBalance(wallets, walletId, syncing) {
        if (syncing) {
            visibleBalanceText.currentBalance = "~"
            return
        }
        if (!wallets)
            return
        if (walletId === "") {
            if (wallets.rowCount() > 0)
                visibleBalanceText.currentBalance = wallets.get(0).balance
            return
        }
        for (let i = 0; i < wallets.rowCount(); ++i) {
            const row = wallets.get(i)
            if (row.wallet_id === walletId) {
                visibleBalanceText.currentBalance = row.balance
                return
            }
        }
    }

    // Off the desktop presses pass through to what lies beneath.
    WindowMoveArea {
        x: walletCl.x
        y: walletCl.y
        width: walletCl.width
        height: walletCl.height
        enabled: balancePanel.desktop
    }

    ColumnLayout {
        id: walletCl
        objectName: "walletCl"
        width: parent.width - 20
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        spacing: 11

        Item {
            id: itemForWalletsMobile
            objectName: "itemForWalletsMobile"
            visible: balancePanel.mobile
            Layout.preferredHeight: 22
            Layout.preferredWidth: childrenRect.width
            Layout.alignment: Qt.AlignHCenter
        }

        Item {
            id: balanceBlock
            objectName: "balanceBlock"
            Layout.fillWidth: true
            Layout.preferredHeight: balancePanel.mobile ? mobileColumn.implicitHeight
                                             : (balancePanel.page.miningActive ? 180 : 140)

            // --- Mobile: the two balances as tabs over one figure.
            ColumnLayout {
                id: mobileColumn
                objectName: "mobileBalanceColumn"
                width: parent.width
                spacing: 0
                visible: balancePanel.mobile

                Item {
                    objectName: "mobileMiningPanelHolder"
                    Layout.fillWidth: true
                    Layout.preferredHeight: mobileMiningPanel.visible ? 52 : 40

                    MiningInformPanel {
                        id: mobileMiningPanel
                        objectName: "mobileMiningPanel"
                        anchors.fill: parent
                        visible: walletUIController ? walletUIController.syncing === true : false
                    }
                }

                Row {
                    id: rlMobileView
                    objectName: "rlMobileView"
                    property bool isShowEstimateBalance: true
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 8
                    clip: true
                    visible: balancePanel.appSettings.onboard_wallet_finished

                    ManropeText {
                        objectName: "estimatedTab"
                        height: 22
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        verticalAlignment: Text.AlignVCenter
                        color: rlMobileView.isShowEstimateBalance ? Colors.wallet_panel.tab_active : Colors.wallet_panel.muted
                        text: qsTr("Estimated balance")

                        MouseArea {
                            anchors.fill: parent
                            onClicked: rlMobileView.isShowEstimateBalance = true
                        }
                    }

                    Rectangle {
                        width: 1
                        height: 22
                        color: Colors.wallet_panel.muted
                    }

                    ManropeText {
                        objectName: "currentTab"
                        height: 22
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        verticalAlignment: Text.AlignVCenter
                        color: rlMobileView.isShowEstimateBalance ? Colors.wallet_panel.muted : Colors.wallet_panel.tab_active
                        text: qsTr("Current balance")

                        MouseArea {
                            anchors.fill: parent
                            onClicked: rlMobileView.isShowEstimateBalance = false
                        }
                    }

                    MouseArea {
                        objectName: "mobileStealthToggle"
                        width: 22
                        height: 22
                        enabled: balancePanel.appSettings.onboard_wallet_finished
                        onPressed: etUtils.vibrate()
                        onClicked: balancePanel.stealthToggled()

                        IconText {
                            anchors.centerIn: parent
                            font.pixelSize: 16
                            color: Colors.wallet_panel.muted
                            text: balancePanel.stealth ? IcoMoon.lock_close : IcoMoon.visability
                        }
                    }
                }

                ManropeText {
                    id: visibleBalanceText
                    objectName: "visibleBalanceText"
                    // The chosen wallet's balance, for both arrangements.
                    property string currentBalance: "~"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredHeight: 40
                    visible: balancePanel.appSettings.onboard_wallet_finished
                    font.pixelSize: 40
                    font.bold: true
                    color: Colors.def_color_text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.RichText
                    text: balancePanel.page.balanceText(rlMobileView.isShowEstimateBalance
                                                 ? balancePanel.page.estimateBalance : currentBalance)
                }

                Item {
                    Layout.preferredHeight: 50
                    Layout.fillWidth: true

                    ManropeText {
                        objectName: "mobileWaitNotice"
                        anchors.fill: parent
                        visible: text !== "" && balancePanel.appSettings.onboard_wallet_finished
                        text: balancePanel.page.waitReason
                        font.pixelSize: 12
                        color: Colors.grape_gray_color
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.WordWrap
                    }
                }
            }

            // --- Desktop: estimated at the left, current at the right.
            ColumnLayout {
                id: desktopBlock
                objectName: "desktopBalanceBlock"
                anchors.fill: parent
                spacing: 0
                visible: !balancePanel.mobile

                Item {
                    objectName: "desktopMiningPanelHolder"
                    Layout.fillWidth: true
                    Layout.preferredHeight: desktopMiningPanel.visible ? 52 : 0

                    MiningInformPanel {
                        id: desktopMiningPanel
                        objectName: "desktopMiningPanel"
                        anchors.fill: parent
                        visible: walletUIController ? walletUIController.syncing === true : false
                    }
                }

                RowLayout {
                    id: clWalletInfoDesktop
                    objectName: "clWalletInfoDesktop"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 66
                    spacing: 0

                    Column {
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: Math.max(estimatedLabelRow.width, estimatedFigure.width)

                        Row {
                            id: estimatedLabelRow
                            objectName: "estimatedLabelRow"
                            height: 16
                            spacing: 6
                            visible: !balancePanel.flowShown

                            ManropeText {
                                height: 16
                                font.pixelSize: 14
                                verticalAlignment: Text.AlignVCenter
                                color: Colors.grape_gray_color
                                text: qsTr("Estimated balance")
                            }

                            IconText {
                                width: 16
                                height: 16
                                font.pixelSize: 14
                                color: Colors.grape_gray_color
                                text: balancePanel.stealth ? IcoMoon.lock_close : IcoMoon.visability

                                MouseArea {
                                    objectName: "estimatedStealthToggle"
                                    width: 32
                                    height: 32
                                    anchors.centerIn: parent
                                    onPressed: etUtils.vibrate()
                                    onClicked: balancePanel.stealthToggled()
                                }
                            }
                        }

                        ManropeText {
                            id: estimatedFigure
                            objectName: "estimatedFigure"
                            height: 40
                            visible: balancePanel.appSettings.onboard_wallet_finished
                            font.pixelSize: 28
                            font.bold: true
                            color: Colors.def_color_text
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.RichText
                            text: balancePanel.page.balanceText(balancePanel.page.estimateBalance)
                        }
                    }

                    Item { Layout.fillWidth: true }

                    Column {
                        id: currentColumn
                        readonly property real naturalWidth: Math.max(currentLabelRow.implicitWidth,
                                                                      currentFigure.implicitWidth)
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: naturalWidth
                        Layout.maximumWidth: naturalWidth

                        Row {
                            id: currentLabelRow
                            objectName: "currentLabelRow"
                            anchors.right: parent.right
                            height: 16
                            spacing: 6
                            visible: !balancePanel.flowShown

                            ManropeText {
                                height: 16
                                font.pixelSize: 14
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                                color: Colors.grape_gray_color
                                text: qsTr("Current balance")
                            }

                            IconText {
                                width: 16
                                height: 16
                                font.pixelSize: 14
                                color: Colors.grape_gray_color
                                text: balancePanel.stealth ? IcoMoon.lock_close : IcoMoon.visability

                                MouseArea {
                                    objectName: "currentStealthToggle"
                                    width: 32
                                    height: 32
                                    anchors.centerIn: parent
                                    onPressed: etUtils.vibrate()
                                    onClicked: balancePanel.stealthToggled()
                                }
                            }
                        }

                        ManropeText {
                            id: currentFigure
                            objectName: "currentFigure"
                            width: Math.min(implicitWidth, currentColumn.width)
                            height: 40
                            anchors.right: parent.right
                            visible: balancePanel.appSettings.onboard_wallet_finished
                            font.pixelSize: 28
                            font.bold: true
                            color: Colors.def_color_text
                            horizontalAlignment: Text.AlignRight
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            textFormat: Text.RichText
                            text: balancePanel.page.balanceText(visibleBalanceText.currentBalance)
                        }
                    }
                }

                // The spacer says why the figures above are unknown.
                Item {
                    Layout.preferredHeight: 40
                    Layout.fillWidth: true

                    ManropeText {
                        objectName: "desktopWaitNotice"
                        anchors.fill: parent
                        visible: text !== "" && balancePanel.appSettings.onboard_wallet_finished
                        text: balancePanel.page.waitReason
                        font.pixelSize: 13
                        color: Colors.grape_gray_color
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                }

                Item {
                    id: desktopDepositAndWithdrawItem
                    objectName: "desktopDepositAndWithdrawItem"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    Layout.alignment: Qt.AlignRight
                }

                Item {
                    objectName: "desktopMiningLine"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 24
                    visible: balancePanel.page.miningActive && !balancePanel.page._is_syncing

                    Row {
                        anchors.right: parent.right
                        height: parent.height
                        spacing: 8

                        Rectangle {
                            width: 10
                            height: 10
                            radius: 5
                            anchors.verticalCenter: parent.verticalCenter
                            color: Colors.wallet_panel.mining_dot_ring

                            Rectangle {
                                width: 4
                                height: 4
                                radius: 2
                                anchors.centerIn: parent
                                color: Colors.wallet_panel.mining_dot
                            }
                        }

                        ManropeText {
                            objectName: "desktopMiningText"
                            height: 24
                            verticalAlignment: Text.AlignVCenter
                            color: Colors.accent_text
                            text: qsTr("Mining is active")
                        }
                    }
                }
            }
        }

        Item {
            id: mobileDepositAndWithdrawItem
            objectName: "mobileDepositAndWithdrawItem"
            visible: balancePanel.mobile
            Layout.fillWidth: true
            Layout.preferredHeight: 40
        }

        DeepIndigoButton {
            id: mobileMiningButton
            objectName: "mobileMiningButton"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            visible: balancePanel.mobile && (!balancePanel.page._is_syncing || balancePanel.page.miningActive)
            enabled: balancePanel.appSettings.onboard_wallet_finished
            text: balancePanel.page.miningActive ? qsTr("Stop mining") : qsTr("Start mining")
            onClicked: balancePanel.page.startMining()
        }

        Item {
            objectName: "mobileMiningLine"
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            visible: balancePanel.mobile && balancePanel.page.miningActive && !balancePanel.page._is_syncing

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                height: parent.height
                spacing: 8

                Rectangle {
                    width: 10
                    height: 10
                    radius: 5
                    anchors.verticalCenter: parent.verticalCenter
                    color: Colors.wallet_panel.mining_dot_ring

                    Rectangle {
                        width: 4
                        height: 4
                        radius: 2
                        anchors.centerIn: parent
                        color: Colors.wallet_panel.mining_dot
                    }
                }

                ManropeText {
                    objectName: "mobileMiningText"
                    height: 24
                    verticalAlignment: Text.AlignVCenter
                    color: Colors.accent_text
                    text: qsTr("Mining is active")
                }
            }
        }
    }
}
