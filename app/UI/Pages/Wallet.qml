import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// The wallet page: the page state its elements share by name, the balance
// panel, the start-up decisions (chain mode, a payment link that came
// before the page), the back handling, and the wallet flows, which it shows
// in the main window's flow host `loaderWithdrawal`. Its connections work
// whether it is shown or not.
TarvelPage {
    id: walletPage
    objectName: "walletPage"
    visible: root.sellected_window === Mirelk.MenuSelector.Wallet
    anchors.topMargin: root.macos_platform ? 6 - safeAreaMarginTop : 0

    // --- Page state --------------------------------------------------------------
    property bool selectWalletState: false
    property string selectedWallet: ""
    property string cachedWallet: ""
    readonly property string estimateBalance: walletUIController ? walletUIController.estimatedBalance : "~"
    readonly property bool _is_syncing: estimateBalance === "~"
                                        || (walletUIController ? walletUIController.syncing === true : false)
    readonly property string securityModeText: qsTr("Secure mode is active.")
    property bool miningActive: false
    // Sample amounts for the walk-through's list, drawn once.
    readonly property var onboardingTransactionList: {
        const amounts = []
        for (let i = 0; i < 10; ++i)
            amounts.push(Number((30 + Math.random() * 270).toFixed(3)))
        return amounts
    }

    // The transactions card: shown once the walk-through is done, before
    // that only while the page is not syncing; its rows while there are
    // any and no flow covers them (the walk-through's samples always).
    readonly property bool _hasTxs: appSettings.onboard_wallet_finished && walletTxsModel !== null
                                    && walletTxsModel !== undefined && walletTxsModel.count > 0 && !_is_syncing
    readonly property bool _cardShown: appSettings.onboard_wallet_finished || !_is_syncing
    readonly property bool _rowsShown: !appSettings.onboard_wallet_finished
                                       || (_hasTxs && !loaderWithdrawal.visible)
    // What the rows show. Switched after the change that asks for it has
    // been delivered: a view given the model while the model announces its
    // new rows would count those rows twice.
    property var _txListModel: 0
    readonly property var _wantedTxListModel: _cardShown && _rowsShown
                                              ? (appSettings.onboard_wallet_finished ? walletTxsModel : 10) : 0
    on_WantedTxListModelChanged: Qt.callLater(walletPage._switchTxListModel)
    // A new model, or the balance panel (the list's header) growing once
    // the rows are placed, leaves the view at its first row with the panel
    // scrolled out of sight: the view goes back to its top, unless the user
    // has scrolled it since the model came.
    property bool _scrolledByUser: false
    function _switchTxListModel() {
        if (_txListModel === _wantedTxListModel)
            return
        _txListModel = _wantedTxListModel
        _scrolledByUser = false
        Qt.callLater(walletPage._listToTop)
    }
    function _listToTop() {
        if (!_scrolledByUser)
            txsModelList.positionViewAtBeginning()
    }
    // Shown while the wallet's walk-through is unfinished: the page dimmed,
    // a sample figure and a "Wallets" chip in place of the real ones, and
    // the step card with its dotted leader. The page's own actions ignore
    // clicks meanwhile, so the dimming needs to take none.
    readonly property bool _touring: !appSettings.onboard_wallet_finished
    // The step, 1 to 3; a value of another tour reads as the first.
    readonly property int _tourStep: {
        const page = root.onboarding_current_page
        if (page === Mirelk.Onboarding.Wallet_Transaction_List)
            return 2
        if (page === Mirelk.Onboarding.Wallet_Select)
            return 3
        return 1
    }

    // The walk-through's sample rows are dated 15 June 2025 (seconds).
    readonly property real _sampleDate: 1750021200 * 1000

    // The number of wallets, also while no model is published (the model
    // appearing with rows counts as a change).
    readonly property int _walletCount: walletModel ? walletModel.count : 0
    on_WalletCountChanged: chooseFirstWallet()

    // The completion's disk check waits for a first measured value: an empty
    // availableGB is unknown, not zero.
    property bool _diskCheckPending: false
    readonly property string _coinSpan: "<span style='font-size:16px;'> KELT</span>"

    // --- Functions ---------------------------------------------------------------
    // A figure with the ticker, masked in stealth mode; "~" while syncing and
    // for an unknown value.
    function balanceText(value) {
        const figure = _is_syncing ? "~" : (Utils.formatAmount(value) || "~")
        return Utils.mask(figure + _coinSpan, root.securityState === true)
    }

    // A transaction's time (milliseconds since the epoch) in local time.
    function formatDate(dateTx) {
        return Qt.formatDateTime(new Date(Number(dateTx)), "HH:mm - dd/MM/yy")
    }

    // A wallet row's balance: "~.~~~" while unknown or not yet computed.
    function rowBalanceText(balance) {
        const figure = Utils.formatAmount(balance) || "~.~~~"
        return Utils.mask(figure + (isMobile ? " K" : " KELT"), root.securityState === true)
    }

    function netWorthText() {
        let text
        if (_is_syncing)
            text = "~" + _coinSpan
        else {
            const figure = Utils.formatAmount(estimateBalance)
            text = figure === "" ? "~" : figure + "<span style='font-size:16px;'>KELT</span>"
        }
        return Utils.mask(text, root.securityState === true)
    }

    function walletLabel(row) {
        return row.name !== undefined && row.name !== "" ? row.name : row.wallet_id
    }

    // Whenever the number of wallets changes, the first one is chosen, and
    // the current balance follows it.
    function chooseFirstWallet() {
        if (!walletModel || walletModel.count <= 0)
            return
        selectWalletList.currentIndex = 0
        const row = walletModel.get(0)
        cachedWallet = row.wallet_id
        selectedWallet = walletLabel(row)
        if (walletUIController)
            walletUIController.showWalletTransactions(cachedWallet, appSettings.hideMining)
        updateCurrentBalance()
    }

    function refuseInStealth(icon) {
        if (!root.securityState)
            return false
        if (icon === undefined)
            notificationToolTip.showMessage(securityModeText)
        else
            notificationToolTip.showMessage(securityModeText, icon)
        return true
    }

    function addNewWallet() {
        if (refuseInStealth(Tooltip.Settings))
            return
        tarvelController.logEvent2("wallet_add_click", "Wallet Add Click")
        loaderWithdrawal.sourceComponent = componentCreateWallet
        loaderWithdrawal.visible = true
    }

    // Scan, Withdraw and Deposit: nothing before the walk-through ends, the
    // event before the stealth test.
    function openFlowButton(afName, mixpanelName, component, debugLine) {
        if (!appSettings.onboard_wallet_finished)
            return
        tarvelController.logEvent2(afName, mixpanelName)
        if (refuseInStealth(Tooltip.Settings))
            return
        if (debugLine !== "")
            console.debug(debugLine)
        loaderWithdrawal.sourceComponent = component
        loaderWithdrawal.visible = true
    }

    // "From" names the sending side: the other party of an incoming or a
    // minting row, the shown wallet otherwise.
    function showTxDetails(row) {
        console.debug("show tx data", row.hash, row.wallet, row.participant, row.dateTx, row.amount)
        const incoming = row.typeTx === 7 || row.is_deposit === true
        txDetailedPopup.hash = row.hash
        txDetailedPopup.section = row.section
        txDetailedPopup.typeTx = row.typeTx
        txDetailedPopup.sender = incoming ? row.participant : row.wallet
        txDetailedPopup.participant = incoming ? row.wallet : row.participant
        txDetailedPopup.date_time = String(row.dateTx)
        txDetailedPopup.amount = row.amount
        txDetailedPopup.is_deposit = row.is_deposit
        txDetailedPopup.open()
    }

    function handleBack() {
        if (txDetailedPopup.visible) {
            txDetailedPopup.close()
            return true
        }
        if (selectWalletState) {
            if (walletUIController)
                walletUIController.showWalletTransactions(cachedWallet, appSettings.hideMining)
            selectWalletState = false
            if (menuDesktopWallet.visible)
                menuDesktopWallet.visible = false
            return true
        }
        if (editWalletPopup.visible) {
            editWalletPopup.close()
            return true
        }
        if (menuDesktopWallet.visible) {
            menuDesktopWallet.visible = false
            return true
        }
        if (popup.visible) {
            popup.close()
            return true
        }
        if (hideMenu.visible) {
            hideMenu.visible = false
            return true
        }
        return false
    }

    // The mobile sheet's way to the rename dialog.
    function renameWallet(idWallet, nameWallet, index) {
        console.debug("rename wallet", idWallet, nameWallet, index)
        tarvelController.logEvent2("wallet_rename_click", "Wallet Rename Click")
        popup.id_wallet = idWallet
        popup.name_wallet = nameWallet
        popup.index = String(index)
        popup.printValues()
        popup.open()
    }

    function openFlow(component) {
        if (loaderWithdrawal.sourceComponent !== component)
            loaderWithdrawal.sourceComponent = component
        loaderWithdrawal.visible = true
    }

    // The withdraw form with both fields set from a link or a scan. The
    // address is cleared first, so that the same link again still sets both
    // fields the user may have changed since.
    function openWithdrawFilled(address, amount) {
        openFlow(componentWithdraw)
        const form = loaderWithdrawal.item
        form.prefilledAddress = ""
        form.prefilledAmount = amount || ""
        form.prefilledAddress = address || ""
    }

    function openPaymentLink(address, amount) {
        if (!appSettings.onboard_wallet_finished || root.securityState)
            return
        root.sellected_window = Mirelk.MenuSelector.Wallet
        openWithdrawFilled(address, amount)
    }

    function updateCurrentBalance() {
        if (_is_syncing) {
            visibleBalanceText.currentBalance = "~"
            return
        }
        if (!walletModel)
            return
        if (cachedWallet === "") {
            if (walletModel.rowCount() > 0)
                visibleBalanceText.currentBalance = walletModel.get(0).balance
            return
        }
        for (let i = 0; i < walletModel.rowCount(); ++i) {
            const row = walletModel.get(i)
            if (row.wallet_id === cachedWallet) {
                visibleBalanceText.currentBalance = row.balance
                return
            }
        }
    }

    // The failure page replaces the withdraw form only once the send call
    // that reported the failure has returned.
    function showTxFailure(reason) {
        openFlow(componentTxStatusFailed)
        loaderWithdrawal.item.expError = reason
    }

    function txFailed(reason) {
        console.log("transaction create failed. Tx is empty or not approved.")
        Qt.callLater(walletPage.showTxFailure, reason)
    }

    function txDecided(hash, approved) {
        if (root.sellected_window === Mirelk.MenuSelector.Wallet && !loaderWithdrawal.visible) {
            openFlow(approved ? componentTxStatus : componentTxStatusFailed)
            return
        }
        notificationToolTip.showMessage(qsTr("Transaction ") + hash
                                        + (approved ? qsTr(" approved.") : qsTr(" was not approved.")))
    }

    // A full chain needs the disk space for it; unknown space decides nothing.
    function checkDiskForMining() {
        if (!miningActive)
            return
        const available = tarvelController ? tarvelController.availableGB : ""
        if (available === "" || available === undefined) {
            _diskCheckPending = true
            return
        }
        _diskCheckPending = false
        if (Number(available) < tarvelController.fullDagModeMinSize) {
            miningActive = false
            uiController.setBlockchainLight(true)
        }
    }

    function startMining() {
        const wantActivate = !miningActive
        tarvelController.logEvent2("wallet_mining_click", "Wallet Mining Click",
                                   { action: wantActivate ? "start" : "stop" })
        if (wantActivate) {
            if (tarvelController.availableGB === "")
                tarvelController.availableFullModeInit()
            if (Number(tarvelController.availableGB) < tarvelController.fullDagModeMinSize) {
                notificationToolTip.showMessage(qsTr("Not enough storage available.\nOnly Light Mode can be enabled"))
                return
            }
        }
        miningConfirmBox.isStart = wantActivate
        miningConfirmBox.info_text = wantActivate
                ? qsTr("This will download the full chain. Are you ready to start mining?")
                : qsTr("This will delete the downloaded chain data. Are you sure you want to stop mining?")
        miningConfirmBox.open()
    }

    Component.onCompleted: {
        miningActive = uiController ? !uiController.isBlockchainLight() : false
        checkDiskForMining()
        const link = walletUriParser ? walletUriParser.takePendingLink() : null
        if (link && link.valid)
            openPaymentLink(link.address, link.amount)
        _switchTxListModel()
        // Wallets listed before the page: chosen once.
        if (cachedWallet === "")
            chooseFirstWallet()
        updateCurrentBalance()
    }

    onVisibleChanged: {
        if (!visible) {
            menuDesktopWallet.visible = false
            txDetailedPopup.close()
            popup.close()
            selectWalletState = false
            return
        }
        if (!appSettings.onboard_wallet_finished)
            root.onboarding_current_page = Mirelk.Onboarding.Wallet_Estimate_Balance
    }

    onWidthChanged: {
        if (!menuDesktopWallet.visible)
            return
        menuDesktopWallet.visible = false
        txDetailedPopup.close()
    }

    // --- Signals -----------------------------------------------------------------
    Connections {
        target: walletUriParser
        ignoreUnknownSignals: true
        function onPaymentLinkOpened(address, amount) { walletPage.openPaymentLink(address, amount) }
    }

    Connections {
        target: tarvelController
        ignoreUnknownSignals: true
        function onDagTxApproved(hash) { walletPage.txDecided(hash, true) }
        function onDagTxNotApproved(hash) { walletPage.txDecided(hash, false) }
        function onWalletCreated() { walletPage.openFlow(componentStatusCreateWallet) }
        function onFailedTxCreate(error) { walletPage.txFailed(error) }
        function onCreateTxError(error) { walletPage.txFailed(error) }
        function onAvailableGBChanged() {
            if (walletPage._diskCheckPending)
                walletPage.checkDiskForMining()
        }
    }

    Connections {
        target: walletUIController
        ignoreUnknownSignals: true
        function onEstimatedBalanceChanged() { walletPage.updateCurrentBalance() }
        function onSyncingChanged() { walletPage.updateCurrentBalance() }
    }

    // Whichever flow page is loaded.
    Connections {
        target: loaderWithdrawal.item
        ignoreUnknownSignals: true
        function onNext() { notificationToolTip.showMessage(qsTr("Transaction sent for approval.")) }
        function onCloseStatusCreateWallet() { loaderWithdrawal.visible = false }
    }

    // --- Elements ----------------------------------------------------------------
    MouseArea {
        objectName: "walletPageMouseArea"
        anchors.fill: parent
        visible: hideMenu.visible
        onPressed: {
            if (isDesktop)
                root.startSystemMove()
        }
        onClicked: hideMenu.visible = false
    }

    ColumnLayout {
        id: mainColumn
        objectName: "walletMainColumn"
        anchors.fill: parent
        anchors.topMargin: 1
        anchors.leftMargin: isMobile ? 5 : 9
        anchors.rightMargin: isMobile ? 5 : 9
        visible: !walletPage.selectWalletState

        // The page's one scrolling list: the balance panel and the card's
        // top are its header, the transactions its rows, so that only the
        // rows in view exist however many the wallet holds.
        ScrollView {
            id: walletScroll
            objectName: "walletScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            ScrollBar.vertical.interactive: false
            ScrollBar.vertical.policy: ScrollBar.AlwaysOff
            ScrollBar.horizontal.interactive: false
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

            ListView {
                id: txsModelList
                objectName: "txsModelList"
                clip: true
                spacing: 10
                boundsBehavior: Flickable.StopAtBounds
                onMovementStarted: walletPage._scrolledByUser = true
                model: walletPage._txListModel
                header: Item {
                    z: 3
                    width: txsModelList.width
                    height: listHead.height
                }
                footer: Item {
                    width: txsModelList.width
                    height: walletPage._cardShown ? 40 : 0
                }
                delegate: txRowComponent

                // The card behind the rows, from under the balance panel to
                // the end of the list, at least to the bottom of the view.
                Rectangle {
                    id: transactionsBox
                    objectName: "transactionsBox"
                    readonly property real cardTop: txsModelList.headerItem
                                                ? txsModelList.headerItem.y + balancePanel.height : 0
                    readonly property real cardBottom: txsModelList.footerItem
                                                   ? Math.max(txsModelList.footerItem.y + txsModelList.footerItem.height,
                                                              txsModelList.originY + txsModelList.height)
                                                   : cardTop
                    // A view's own children stay outside its content.
                    parent: txsModelList.contentItem
                    z: -1
                    x: 0
                    y: cardTop
                    width: txsModelList.width
                    height: Math.max(0, cardBottom - cardTop)
                    visible: walletPage._cardShown
                    color: Colors.background
                    radius: 14
                    border.width: 1
                    border.color: Colors.border_color
                }
            }
        }
    }

    Connections {
        target: listHead
        function onHeightChanged() { Qt.callLater(walletPage._listToTop) }
    }

    Connections {
        target: txsModelList
        function onContentYChanged() { topShadowRect.visible = txsModelList.contentY - txsModelList.originY > 160 }
    }

    // The list's header: the balance panel and the top of the transactions
    // card, placed into the item the list makes for it.
    Column {
        id: listHead
        objectName: "listHead"
        parent: txsModelList.headerItem
        width: txsModelList.width

        Item {
            id: balancePanel
            objectName: "balancePanel"
            width: parent.width
            height: walletCl.height + 50

            MouseArea {
                x: walletCl.x
                y: walletCl.y
                width: walletCl.width
                height: walletCl.height
                onPressed: mouse => {
                    if (isDesktop)
                        root.startSystemMove()
                    else
                        mouse.accepted = false
                }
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
                    visible: isMobile
                    Layout.preferredHeight: 22
                    Layout.preferredWidth: childrenRect.width
                    Layout.alignment: Qt.AlignHCenter
                }

                Item {
                    id: balanceBlock
                    objectName: "balanceBlock"
                    Layout.fillWidth: true
                    Layout.preferredHeight: isMobile ? mobileColumn.implicitHeight
                                                     : (walletPage.miningActive ? 180 : 140)

                    // --- Mobile: the two balances as tabs over one figure.
                    ColumnLayout {
                        id: mobileColumn
                        objectName: "mobileBalanceColumn"
                        width: parent.width
                        spacing: 0
                        visible: isMobile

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
                            visible: appSettings.onboard_wallet_finished

                            ManropeText {
                                objectName: "estimatedTab"
                                height: 22
                                font.pixelSize: 14
                                font.weight: Font.Medium
                                verticalAlignment: Text.AlignVCenter
                                color: rlMobileView.isShowEstimateBalance ? "white" : "#575468"
                                text: qsTr("Estimated balance")

                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: rlMobileView.isShowEstimateBalance = true
                                }
                            }

                            Rectangle {
                                width: 1
                                height: 22
                                color: "#575468"
                            }

                            ManropeText {
                                objectName: "currentTab"
                                height: 22
                                font.pixelSize: 14
                                font.weight: Font.Medium
                                verticalAlignment: Text.AlignVCenter
                                color: rlMobileView.isShowEstimateBalance ? "#575468" : "white"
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
                                enabled: appSettings.onboard_wallet_finished
                                onPressed: etUtils.vibrate()
                                onClicked: root.securityState = !root.securityState

                                IconText {
                                    anchors.centerIn: parent
                                    font.pixelSize: 16
                                    color: "#575468"
                                    text: root.securityState ? IcoMoon.lock_close : IcoMoon.visability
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
                            visible: appSettings.onboard_wallet_finished
                            font.pixelSize: 40
                            font.bold: true
                            color: Colors.def_color_text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.RichText
                            text: walletPage.balanceText(rlMobileView.isShowEstimateBalance
                                                         ? walletPage.estimateBalance : currentBalance)
                        }

                        Item {
                            Layout.preferredHeight: 50
                            Layout.fillWidth: true
                        }
                    }

                    // --- Desktop: estimated at the left, current at the right.
                    ColumnLayout {
                        id: desktopBlock
                        objectName: "desktopBalanceBlock"
                        anchors.fill: parent
                        spacing: 0
                        visible: !isMobile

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
                                    visible: !loaderWithdrawal.visible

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
                                        text: root.securityState ? IcoMoon.lock_close : IcoMoon.visability

                                        MouseArea {
                                            objectName: "estimatedStealthToggle"
                                            width: 32
                                            height: 32
                                            anchors.centerIn: parent
                                            onPressed: etUtils.vibrate()
                                            onClicked: root.securityState = !root.securityState
                                        }
                                    }
                                }

                                ManropeText {
                                    id: estimatedFigure
                                    objectName: "estimatedFigure"
                                    height: 40
                                    visible: appSettings.onboard_wallet_finished
                                    font.pixelSize: 28
                                    font.bold: true
                                    color: Colors.def_color_text
                                    verticalAlignment: Text.AlignVCenter
                                    textFormat: Text.RichText
                                    text: walletPage.balanceText(walletPage.estimateBalance)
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
                                    visible: !loaderWithdrawal.visible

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
                                        text: root.securityState ? IcoMoon.lock_close : IcoMoon.visability

                                        MouseArea {
                                            objectName: "currentStealthToggle"
                                            width: 32
                                            height: 32
                                            anchors.centerIn: parent
                                            onPressed: etUtils.vibrate()
                                            onClicked: root.securityState = !root.securityState
                                        }
                                    }
                                }

                                ManropeText {
                                    id: currentFigure
                                    objectName: "currentFigure"
                                    width: Math.min(implicitWidth, currentColumn.width)
                                    height: 40
                                    anchors.right: parent.right
                                    visible: appSettings.onboard_wallet_finished
                                    font.pixelSize: 28
                                    font.bold: true
                                    color: Colors.def_color_text
                                    horizontalAlignment: Text.AlignRight
                                    verticalAlignment: Text.AlignVCenter
                                    elide: Text.ElideRight
                                    textFormat: Text.RichText
                                    text: walletPage.balanceText(visibleBalanceText.currentBalance)
                                }
                            }
                        }

                        Item { Layout.preferredHeight: 40 }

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
                            visible: walletPage.miningActive && !walletPage._is_syncing

                            Row {
                                anchors.right: parent.right
                                height: parent.height
                                spacing: 8

                                Rectangle {
                                    width: 10
                                    height: 10
                                    radius: 5
                                    anchors.verticalCenter: parent.verticalCenter
                                    color: "#2B4363"

                                    Rectangle {
                                        width: 4
                                        height: 4
                                        radius: 2
                                        anchors.centerIn: parent
                                        color: "#70C8FF"
                                    }
                                }

                                ManropeText {
                                    height: 24
                                    verticalAlignment: Text.AlignVCenter
                                    color: Colors.mining_text_color
                                    text: qsTr("Mining is active")
                                }
                            }
                        }
                    }
                }

                Item {
                    id: mobileDepositAndWithdrawItem
                    objectName: "mobileDepositAndWithdrawItem"
                    visible: isMobile
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                }

                DeepIndigoButton {
                    id: mobileMiningButton
                    objectName: "mobileMiningButton"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    visible: isMobile && (!walletPage._is_syncing || walletPage.miningActive)
                    enabled: appSettings.onboard_wallet_finished
                    text: walletPage.miningActive ? qsTr("Stop mining") : qsTr("Start mining")
                    onClicked: walletPage.startMining()
                }

                Item {
                    objectName: "mobileMiningLine"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 24
                    visible: isMobile && walletPage.miningActive && !walletPage._is_syncing

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: parent.height
                        spacing: 8

                        Rectangle {
                            width: 10
                            height: 10
                            radius: 5
                            anchors.verticalCenter: parent.verticalCenter
                            color: "#2B4363"

                            Rectangle {
                                width: 4
                                height: 4
                                radius: 2
                                anchors.centerIn: parent
                                color: "#70C8FF"
                            }
                        }

                        ManropeText {
                            height: 24
                            verticalAlignment: Text.AlignVCenter
                            color: Colors.mining_text_color
                            text: qsTr("Mining is active")
                        }
                    }
                }
            }
        }

        Item {
            id: transactionsHead
            objectName: "transactionsHead"
            width: parent.width
            height: visible ? 10 + 40 + (columnTitles.visible ? 30 : 0) : 0
            visible: walletPage._cardShown

            RowLayout {
                id: transactionsTitleRow
                x: 14
                y: 10
                width: parent.width - 28
                height: 40
                spacing: 0

                ManropeText {
                    objectName: "transactionsTitle"
                    Layout.alignment: Qt.AlignVCenter
                    visible: appSettings.onboard_wallet_finished
                    font.pixelSize: 18
                    font.bold: true
                    color: Colors.def_color_text
                    text: walletPage._hasTxs ? qsTr("Recent transactions") : qsTr("No transactions")
                }

                Item { Layout.fillWidth: true }

                SquareButton {
                    id: hideMinningRewBtn
                    objectName: "hideMinningRewBtn"
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    icon: IcoMoon.menu
                    koef_icon_size: 1.0
                    onClicked: hideMenu.visible = !hideMenu.visible
                }
            }

            RowLayout {
                id: columnTitles
                objectName: "columnTitles"
                x: 14
                y: 50
                width: parent.width - 28
                height: 30
                spacing: 5
                visible: walletPage._rowsShown

                ManropeText {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 35
                    font.pixelSize: 14
                    color: Colors.grape_gray_color
                    elide: Text.ElideRight
                    text: qsTr("Name")
                }
                ManropeText {
                    Layout.minimumWidth: 70
                    Layout.preferredWidth: 100
                    font.pixelSize: 14
                    color: Colors.grape_gray_color
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: qsTr("Value")
                }
                ManropeText {
                    Layout.minimumWidth: 100
                    Layout.preferredWidth: 100
                    font.pixelSize: 14
                    color: Colors.grape_gray_color
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: qsTr("Status")
                }
                ManropeText {
                    objectName: "dateColumnTitle"
                    visible: !isMobile
                    Layout.preferredWidth: 120
                    font.pixelSize: 14
                    color: Colors.grape_gray_color
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    text: qsTr("Date and time")
                }
            }

            // The hide-mining menu, just left of its button.
            Rectangle {
                id: hideMenu
                objectName: "hideMenu"
                z: 100
                width: 212
                height: 40
                x: parent.width - 60 - width
                y: 24
                radius: 8
                color: Colors.wallet.background
                visible: false

                TarvelCheckBox {
                    id: hideMiningrewardCheckBox
                    objectName: "hideMiningrewardCheckBox"
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    text: qsTr("Hide mining reward")
                    Component.onCompleted: checked = appSettings.hideMining
                    onCheckedChanged: {
                        hideMenu.visible = false
                        if (walletUIController)
                            walletUIController.showWalletTransactions("", checked)
                        appSettings.hideMining = checked
                    }
                }
            }
        }
    }

    // Shown once the content has scrolled far enough to pass under the top edge.
    Rectangle {
        id: topShadowRect
        objectName: "topShadowRect"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: isMobile ? parent.width : parent.width - 2 * 19
        height: 40
        visible: false
        gradient: Gradient {
            GradientStop { position: 0.0; color: Colors.wallet.shadow }
            GradientStop { position: 0.7; color: Colors.wallet.shadow_60p }
            GradientStop { position: 1.0; color: Colors.wallet.shadow_20p }
        }
    }

    Rectangle {
        objectName: "bottomShadowRect"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -2
        anchors.horizontalCenter: parent.horizontalCenter
        width: isMobile ? parent.width : parent.width - 2 * 19
        height: 40
        radius: 14
        gradient: Gradient {
            GradientStop { position: 0.0; color: Colors.wallet.shadow_20p }
            GradientStop { position: 0.3; color: Colors.wallet.shadow_60p }
            GradientStop { position: 1.0; color: Colors.wallet.shadow }
        }
    }

    ImageButton {
        objectName: "walletHelpButton"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 15
        visible: !isMobile && !root.visibleTutorial
        onClicked: root.visibleTutorial = !root.visibleTutorial
    }

    // A "From"/"To" group of the detail popup: caption, then the shortened
    // address in a box that copies the full one.
    component AddressField: Column {
        id: field
        property string name: ""
        property string caption: ""
        property string value: ""
        property string message: ""
        width: parent.width
        spacing: 4

        ManropeText {
            font.pixelSize: 12
            font.weight: Font.Medium
            color: txDetailedPopup.captionColor
            text: field.caption
        }

        Rectangle {
            width: parent.width
            height: 44
            radius: 10
            color: txDetailedPopup.fieldColor

            MouseArea {
                objectName: field.name + "Area"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: txDetailedPopup.copy(field.value, field.message)
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 8

                Text {
                    objectName: field.name
                    Layout.fillWidth: true
                    font.pixelSize: 14
                    font.family: "monospace"
                    color: Colors.def_color_text
                    elide: Text.ElideMiddle
                    // Addresses come from peers' transactions.
                    textFormat: Text.PlainText
                    text: txDetailedPopup.formatAddress(field.value)
                }

                IconText {
                    Layout.preferredWidth: 16
                    font.pixelSize: 16
                    color: Colors.isDarkTheme ? "#9CA4AC" : "#757575"
                    text: IcoMoon.copy
                }
            }
        }
    }

    // A cell of the detail popup's grid: caption, then the value that a
    // click copies in full.
    component DetailCell: Column {
        id: cell
        property string name: ""
        property string caption: ""
        property string value: ""
        property string message: ""
        property bool monospace: true
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 4

        ManropeText {
            font.pixelSize: 12
            font.weight: Font.Medium
            color: txDetailedPopup.captionColor
            text: cell.caption
        }

        Text {
            objectName: cell.name
            width: cell.monospace ? parent.width : Math.min(implicitWidth, parent.width)
            font.pixelSize: 13
            font.family: cell.monospace ? "monospace" : Montserrat.manrope
            color: Colors.def_color_text
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
            text: cell.monospace ? txDetailedPopup.formatAddress(cell.value) : cell.value

            MouseArea {
                objectName: cell.name + "Area"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: txDetailedPopup.copy(cell.value, cell.message)
            }
        }
    }

    // One transaction in full; each value is copied by a click on it. The
    // opener writes every property before open().
    Popup {
        id: txDetailedPopup
        objectName: "txDetailedPopup"

        property string sender: ""
        property string participant: ""
        property string hash: ""
        property string amount: ""
        property string date_time: ""
        property string section: ""
        property int typeTx: 0
        property bool is_deposit: false
        readonly property string dateText: Qt.formatDateTime(new Date(Number(date_time)), "dd.MM.yyyy HH:mm:ss")
        readonly property color captionColor: Colors.isDarkTheme ? "#9CA4AC" : "#575468"
        readonly property color fieldColor: Colors.isDarkTheme ? "#1C1F35" : "#EFEFF0"

        function formatAddress(addr) {
            const text = String(addr)
            return text.length > 16 ? text.slice(0, 8) + "..." + text.slice(-6) : text
        }

        function getTypeText() {
            switch (typeTx) {
            case 0: return "Genesis"
            case 1: return qsTr("Regular")
            case 2: return "Contract"
            case 3: return "Repeatable"
            case 4: return qsTr("Mining reward")
            case 5: return "Burn"
            case 6: return qsTr("Mining reward")
            case 7: return qsTr("Minting")
            case 99: return "Balance Saver"
            default: return "Unknown"
            }
        }

        function copy(text, message) {
            if (walletUIController)
                walletUIController.copyWalletAddress(text)
            notificationToolTip.showMessage(message, Tooltip.CopiedAddress)
        }

        anchors.centerIn: parent
        width: isMobile ? walletPage.width - 32 : 420
        height: detailsColumn.implicitHeight + 48
        padding: 0
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        Overlay.modal: Item {
            // The pop-up drives this item's opacity; the sheet keeps its own.
            BlackRectangle {}
        }

        background: Rectangle {
            color: Colors.menuPopup.background
            radius: 16
            border.width: 1
            border.color: Colors.isDarkTheme ? "#3C394E" : "#B5BFC6"
        }

        contentItem: Item {
            Column {
                id: detailsColumn
                width: parent.width
                spacing: 0

                Item {
                    width: parent.width
                    height: 56

                    ManropeText {
                        anchors.centerIn: parent
                        font.pixelSize: 18
                        font.weight: Font.DemiBold
                        color: Colors.def_color_text
                        text: qsTr("Transfer details")
                    }

                    MouseArea {
                        id: detailsClose
                        objectName: "txDetailsClose"
                        width: 40
                        height: 40
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        onClicked: txDetailedPopup.close()

                        IconText {
                            anchors.centerIn: parent
                            font.pixelSize: 18
                            color: Colors.def_color_text
                            opacity: detailsClose.pressed ? 0.5 : 1.0
                            text: IcoMoon.close
                        }
                    }
                }

                Rectangle {
                    objectName: "txDetailsAmountCard"
                    x: 20
                    width: parent.width - 40
                    height: 100
                    radius: 12
                    color: txDetailedPopup.fieldColor

                    MouseArea {
                        objectName: "txDetailsAmountArea"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: txDetailedPopup.copy(txDetailedPopup.amount, qsTr("Amount copied"))
                    }

                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 24
                        spacing: 4

                        ManropeText {
                            objectName: "txDetailsAmount"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            font.pixelSize: 32
                            font.bold: true
                            color: txDetailedPopup.is_deposit ? "#22C55E" : "#EF4444"
                            textFormat: Text.PlainText
                            text: (txDetailedPopup.is_deposit ? "+" : "\u2212") + txDetailedPopup.amount
                        }

                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: kindLabel.implicitWidth + 16
                            height: 24
                            radius: 12
                            color: Colors.isDarkTheme ? "#252838" : "#E0E0E0"

                            ManropeText {
                                id: kindLabel
                                objectName: "txDetailsKind"
                                anchors.centerIn: parent
                                font.pixelSize: 12
                                font.weight: Font.Medium
                                color: Colors.isDarkTheme ? "#A4A8AD" : "#575468"
                                text: txDetailedPopup.getTypeText()
                            }
                        }
                    }
                }

                Item { width: 1; height: 16 }

                Column {
                    x: 20
                    width: parent.width - 40
                    spacing: 8

                    AddressField {
                        name: "txDetailsFrom"
                        caption: qsTr("From")
                        value: txDetailedPopup.sender
                        message: qsTr("Sender copied")
                    }
                    AddressField {
                        name: "txDetailsTo"
                        caption: qsTr("To")
                        value: txDetailedPopup.participant
                        message: qsTr("Recipient copied")
                    }
                }

                Item { width: 1; height: 16 }
                Rectangle {
                    x: 20
                    width: parent.width - 40
                    height: 1
                    color: Colors.isDarkTheme ? "#3C394E" : "#D3D2D8"
                }
                Item { width: 1; height: 16 }

                GridLayout {
                    x: 20
                    width: parent.width - 40
                    columns: 2
                    rowSpacing: 12
                    columnSpacing: 16

                    DetailCell {
                        name: "txDetailsHash"
                        caption: qsTr("Hash")
                        value: txDetailedPopup.hash
                        message: qsTr("Hash copied")
                    }
                    DetailCell {
                        name: "txDetailsSection"
                        caption: qsTr("Section")
                        value: txDetailedPopup.section
                        message: qsTr("Section copied")
                    }
                    DetailCell {
                        Layout.columnSpan: 2
                        name: "txDetailsDate"
                        caption: qsTr("Date")
                        value: txDetailedPopup.dateText
                        message: qsTr("Date copied")
                        monospace: false
                    }
                }

                Item { width: 1; height: 24 }
            }
        }
    }

    RenameWalletDialog {
        id: popup
    }

    // "My wallets": the full-page list of the wallets, in place of the main
    // content while selectWalletState is true. Its list exists from the
    // start: it makes the automatic choice whether shown or not.
    ColumnLayout {
        id: selectWalletPage
        objectName: "selectWalletPage"
        anchors.fill: parent
        anchors.topMargin: isMobile ? 0 : 15
        anchors.leftMargin: isMobile ? 0 : 18
        anchors.rightMargin: isMobile ? 0 : 18
        spacing: 0
        visible: walletPage.selectWalletState

        onVisibleChanged: {
            if (visible && walletUIController)
                walletUIController.renamesLoad()
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 56

            SquareButton {
                objectName: "selectWalletBack"
                x: isMobile ? 10 : 0
                width: 40
                height: 40
                anchors.verticalCenter: parent.verticalCenter
                icon: IcoMoon.back
                onClicked: {
                    if (walletUIController)
                        walletUIController.showWalletTransactions(walletPage.cachedWallet, appSettings.hideMining)
                    walletPage.selectWalletState = false
                    if (menuDesktopWallet.visible)
                        menuDesktopWallet.visible = false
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
                            visible: appSettings.onboard_wallet_finished
                            font.pixelSize: 32
                            font.bold: true
                            color: Colors.def_color_text
                            textFormat: Text.RichText
                            text: walletPage.netWorthText()
                        }
                    }

                    BlueButton {
                        objectName: "addWalletDesktop"
                        visible: !isMobile
                        filled: true
                        width: 190
                        height: 40
                        anchors.right: parent.right
                        anchors.rightMargin: 18
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Add new wallet")
                        onClicked: walletPage.addNewWallet()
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
                        readonly property bool stealth: root.securityState === true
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
                                if (popup.visible)
                                    popup.close()
                                if (menuDesktopWallet.visible)
                                    menuDesktopWallet.visible = false
                                selectWalletList.currentIndex = index
                                walletPage.cachedWallet = model.wallet_id
                                walletPage.selectedWallet = walletPage.walletLabel(model)
                                if (walletUIController)
                                    walletUIController.showWalletTransactions(model.wallet_id, appSettings.hideMining)
                                walletPage.selectWalletState = false
                                visibleBalanceText.currentBalance = model.balance
                            }

                            onClicked: {
                                if (walletPage.refuseInStealth())
                                    return
                                tarvelController.logEvent2("wallet_select_click", "Wallet Select Click")
                                run()
                            }
                            onPressAndHold: {
                                if (!isMobile || walletPage.refuseInStealth())
                                    return
                                editWalletPopup.id_wallet = model.wallet_id
                                editWalletPopup.index = index
                                editWalletPopup.name_wallet = model.name
                                editWalletPopup.open()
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
                                text: walletPage.rowBalanceText(model.balance)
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
                                    if (walletPage.refuseInStealth(Tooltip.Settings))
                                        return
                                    if (popup.visible)
                                        popup.close()
                                    if (menuDesktopWallet.visible)
                                        menuDesktopWallet.visible = false
                                    if (isMobile) {
                                        editWalletPopup.id_wallet = model.wallet_id
                                        editWalletPopup.index = index
                                        editWalletPopup.name_wallet = model.name
                                        editWalletPopup.open()
                                        return
                                    }
                                    const corner = menuWallet.mapToItem(walletPage, 0, 0)
                                    menuDesktopWallet.rightEdge = corner.x
                                    menuDesktopWallet.y = corner.y
                                    menuDesktopWallet.wallet_address = model.wallet_id
                                    menuDesktopWallet.wallet_name = model.name
                                    menuDesktopWallet.wallet_index = index
                                    menuDesktopWallet.visible = true
                                }
                            }
                        }
                    }
                }
            }
        }

        BlueButton {
            objectName: "addWalletMobile"
            visible: isMobile
            filled: true
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.preferredHeight: 50
            text: qsTr("Add new wallet")
            onClicked: walletPage.addNewWallet()
        }
    }

    // The wallet selector: above the balance in the mobile layout, the left
    // end of the action row otherwise.
    RowLayout {
        id: rlWallets
        objectName: "rlWallets"
        readonly property bool selectorEnabled: !walletPage._is_syncing && appSettings.onboard_wallet_finished
        parent: isMobile ? itemForWalletsMobile : itemForWalletsDesktop
        height: 22
        spacing: 0

        Rectangle {
            id: selectWalletRect
            objectName: "selectWalletRect"
            Layout.preferredHeight: 22
            Layout.preferredWidth: 180
            Layout.maximumWidth: 180
            Layout.minimumWidth: selectWalletContent.implicitWidth
            Layout.alignment: isMobile ? Qt.AlignHCenter : Qt.AlignRight
            radius: height / 2
            color: Colors.wallet.select_wallet_background_button
            opacity: appSettings.onboard_wallet_finished ? (rlWallets.selectorEnabled ? 1.0 : 0.7) : 0
            visible: !loaderWithdrawal.visible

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
                    text: walletPage.selectedWallet === "" ? qsTr("Wallets")
                                                           : Utils.mask(walletPage.selectedWallet, root.securityState === true)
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
                id: selectWallet
                objectName: "selectWallet"
                anchors.fill: parent
                anchors.margins: -30
                enabled: rlWallets.selectorEnabled
                onClicked: {
                    console.debug("select wallet")
                    tarvelController.logEvent2("wallet_list_click", "Wallet List Click")
                    walletPage.selectWalletState = true
                }
            }
        }
    }

    // The wallet's actions, moved between the panel's two holders.
    RowLayout {
        id: rlDepositWithdraw
        objectName: "rlDepositWithdraw"
        anchors.fill: parent
        spacing: 5

        Item {
            id: itemForWalletsDesktop
            objectName: "itemForWalletsDesktop"
            visible: !isMobile
            Layout.preferredHeight: 22
            Layout.preferredWidth: rlWallets.implicitWidth
            Layout.alignment: Qt.AlignVCenter
        }

        Item {
            visible: !isMobile
            Layout.fillWidth: true
            Layout.preferredHeight: 22
        }

        DeepIndigoButton {
            objectName: "desktopMiningButton"
            visible: !isMobile && (!walletPage._is_syncing || walletPage.miningActive)
            enabled: appSettings.onboard_wallet_finished
            Layout.fillWidth: true
            Layout.preferredWidth: 140
            Layout.maximumWidth: 200
            Layout.minimumWidth: 40
            Layout.preferredHeight: 40
            text: walletPage.miningActive ? qsTr("Stop mining") : qsTr("Start mining")
            onClicked: walletPage.startMining()
        }

        // A shortcut into the withdraw form, narrower than its neighbours.
        MouseArea {
            id: scanButton
            objectName: "scanButton"
            visible: root.canScanQr
            enabled: !walletPage._is_syncing
            Layout.preferredWidth: 48
            Layout.preferredHeight: 40
            onClicked: walletPage.openFlowButton("wallet_scan_click", "Wallet Scan Click", componentScanQr, "")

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
            enabled: !walletPage._is_syncing
            Layout.fillWidth: true
            Layout.preferredWidth: 140
            Layout.maximumWidth: isMobile ? 400 : 140
            Layout.minimumWidth: 40
            Layout.preferredHeight: 40
            text: qsTr("Withdraw")
            onClicked: walletPage.openFlowButton("wallet_withdraw_click", "Wallet Withdraw Click",
                                                 componentWithdraw, "pressed send")
        }

        BlueButton {
            objectName: "depositButton"
            filled: true
            Layout.fillWidth: true
            Layout.preferredWidth: 140
            Layout.maximumWidth: isMobile ? 400 : 140
            Layout.minimumWidth: 40
            text: qsTr("Deposit")
            onClicked: walletPage.openFlowButton("wallet_deposit_click", "Wallet Deposit Click",
                                                 componentDeposit, "clicked deposit")
        }
    }

    states: [
        State {
            name: "mobile"
            when: isMobile
            ParentChange { target: rlDepositWithdraw; parent: mobileDepositAndWithdrawItem }
        },
        State {
            name: "desktop"
            when: !isMobile
            ParentChange { target: rlDepositWithdraw; parent: desktopDepositAndWithdrawItem }
        }
    ]

    // A transaction row; during the walk-through one of ten samples.
    Component {
        id: txRowComponent

        Item {
            id: txRow
            readonly property bool sample: !appSettings.onboard_wallet_finished
            // The row's map: its kind and hash; the other values come from
            // the roles, so that a later change shows at once.
            readonly property var mModel: walletTxsModel ? walletTxsModel.get(index) : ({})
            readonly property string kindText: {
                const kind = mModel ? mModel.typeTx : undefined
                if (kind === 4 || kind === 6)
                    return qsTr("Mining reward")
                if (kind === 7)
                    return qsTr("Minting")
                return "Tarvel"
            }
            readonly property string amountText: {
                if (sample) {
                    const value = walletPage.onboardingTransactionList[index]
                    return (value > 100 ? "+" : "-") + String(value)
                }
                return (model.is_deposit ? "+" : "-") + (Utils.formatAmount(model.amount) || "~.~~~")
            }
            readonly property string status: sample ? "" : String(model.statusTx === undefined ? "" : model.statusTx)
            readonly property string statusText: {
                if (status === "Approved")
                    return qsTr("Approved")
                if (status === "Processing")
                    return qsTr("Processing")
                if (status === "Failed")
                    return qsTr("Failed")
                return status
            }
            readonly property color statusColor: status === "Approved" ? Colors.green
                                                 : status === "Failed" ? Colors.red
                                                 : status === "Processing" ? "#D9A307" : Colors.def_color_text
            readonly property string dateText: walletPage.formatDate(sample ? walletPage._sampleDate : model.dateTx)
            readonly property bool stealth: root.securityState === true

            width: ListView.view ? ListView.view.width : 0
            height: isMobile ? 62 : 42

            MouseArea {
                id: txRowArea
                objectName: "txRow"
                x: 14
                width: parent.width - 28
                height: parent.height
                enabled: !txRow.sample
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (walletPage.refuseInStealth(Tooltip.Settings))
                        return
                    walletPage.showTxDetails({
                        hash: txRow.mModel.hash, typeTx: txRow.mModel.typeTx, section: model.section,
                        wallet: model.wallet, participant: model.participant, dateTx: model.dateTx,
                        amount: model.amount, is_deposit: model.is_deposit
                    })
                }

                RowLayout {
                    objectName: "mobileTxRow"
                    anchors.fill: parent
                    spacing: 5
                    visible: isMobile

                    Image {
                        Layout.preferredWidth: 32
                        Layout.preferredHeight: 32
                        Layout.alignment: Qt.AlignVCenter
                        source: Colors.logo
                        sourceSize.width: 64
                        sourceSize.height: 64
                        smooth: true
                    }
                    Column {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        ManropeText {
                            objectName: "txKind"
                            width: parent.width
                            font.pixelSize: 14
                            font.weight: 600
                            color: Colors.def_color_text
                            elide: Text.ElideRight
                            text: Utils.mask(txRow.kindText, txRow.stealth)
                        }
                        ManropeText {
                            width: parent.width
                            font.pixelSize: 12
                            font.weight: 400
                            color: Colors.grape_gray_color
                            elide: Text.ElideRight
                            text: Utils.mask("KELT", txRow.stealth)
                        }
                    }
                    ManropeText {
                        objectName: "txAmount"
                        Layout.minimumWidth: 70
                        Layout.preferredWidth: 100
                        Layout.preferredHeight: 40
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 14
                        font.weight: 600
                        color: Colors.def_color_text
                        text: Utils.mask(txRow.amountText, txRow.stealth)
                    }
                    // Readable in stealth mode: a state reveals no value.
                    ManropeText {
                        objectName: "txStatus"
                        Layout.minimumWidth: 100
                        Layout.preferredWidth: 100
                        Layout.preferredHeight: 40
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 14
                        font.weight: 600
                        color: txRow.statusColor
                        text: txRow.statusText
                    }
                }

                RowLayout {
                    objectName: "desktopTxRow"
                    anchors.fill: parent
                    spacing: 5
                    visible: !isMobile

                    Image {
                        Layout.preferredWidth: 28
                        Layout.preferredHeight: 28
                        Layout.alignment: Qt.AlignVCenter
                        source: Colors.logo
                        sourceSize.width: 56
                        sourceSize.height: 56
                        smooth: true
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        spacing: 0
                        ManropeText {
                            objectName: "txKind"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            font.pixelSize: 14
                            font.bold: true
                            color: Colors.def_color_text
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            text: Utils.mask(txRow.kindText, txRow.stealth)
                        }
                        ManropeText {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            font.pixelSize: 14
                            font.weight: 400
                            color: Colors.grape_gray_color
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            text: Utils.mask("KELT", txRow.stealth)
                        }
                    }
                    ManropeText {
                        objectName: "txAmount"
                        Layout.minimumWidth: 70
                        Layout.preferredWidth: 100
                        Layout.preferredHeight: 40
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 14
                        font.weight: 600
                        color: Colors.def_color_text
                        text: Utils.mask(txRow.amountText, txRow.stealth)
                    }
                    ManropeText {
                        objectName: "txStatus"
                        Layout.minimumWidth: 100
                        Layout.preferredWidth: 100
                        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: 14
                        font.bold: true
                        elide: Text.ElideRight
                        color: txRow.stealth ? Colors.def_color_text : txRow.statusColor
                        text: Utils.mask(txRow.statusText, txRow.stealth)
                    }
                    ManropeText {
                        objectName: "txDate"
                        Layout.preferredWidth: 120
                        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                        horizontalAlignment: Text.AlignRight
                        font.pixelSize: 14
                        color: "#575468"
                        elide: Text.ElideRight
                        text: Utils.mask(txRow.dateText, txRow.stealth)
                    }
                }
            }
        }
    }

    // --- Flows -------------------------------------------------------------------
    Component {
        id: componentWithdraw
        Withdraw {
            onScanRequested: walletPage.openFlow(componentScanQr)
        }
    }

    Component {
        id: componentScanQr
        ScanQr {
            onBack: loaderWithdrawal.visible = false
            // The scanner goes with the form that replaces it: after its
            // handler has returned.
            onScanned: (address, amount) => Qt.callLater(walletPage.openWithdrawFilled, address, amount)
        }
    }

    Component {
        id: componentTxStatus
        TxStatus {
            txStatus: true
        }
    }

    Component {
        id: componentTxStatusFailed
        TxStatus {
            txStatus: false
        }
    }

    Component {
        id: componentDeposit
        Deposit {}
    }

    Component {
        id: componentCreateWallet
        CreateWallet {
            onBack: loaderWithdrawal.visible = false
        }
    }

    Component {
        id: componentStatusCreateWallet
        StatusCreateWallet {}
    }

    TarvelMessageBox {
        id: miningConfirmBox
        objectName: "miningConfirmBox"
        property bool isStart: true
        title: qsTr("Mining")
        use_check_box: false
        onAgree: {
            if (isStart) {
                uiController.forceFullDagMode()
                walletPage.miningActive = true
                notificationToolTip.showMessage(qsTr("Full chain download started"))
            } else {
                uiController.forceLightDagMode()
                walletPage.miningActive = false
                notificationToolTip.showMessage(qsTr("Mining stopped"))
            }
        }
    }

    // Takes every click on the page outside the desktop menu while the menu
    // or the transaction detail is shown.
    MouseArea {
        objectName: "walletMenuCatcher"
        anchors.fill: parent
        visible: menuDesktopWallet.visible || txDetailedPopup.visible
        onClicked: {
            console.debug("click outside the wallet menu")
            menuDesktopWallet.visible = false
            txDetailedPopup.close()
        }
    }

    // The desktop menu of one wallet on "My wallets". The opener gives the
    // corner of the menu button; the menu's top-right corner meets it at
    // whatever width the labels need.
    Rectangle {
        id: menuDesktopWallet
        objectName: "menuDesktopWallet"
        property string wallet_address: ""
        property string wallet_name: ""
        property int wallet_index: -1
        property int maxWidthChildElement: 212
        property real rightEdge: 0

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
                    notificationToolTip.showMessage(qsTr("ADDRESS COPIED TO CLIPBOARD"), Tooltip.CopiedAddress)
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
                    popup.id_wallet = menuDesktopWallet.wallet_address
                    popup.name_wallet = menuDesktopWallet.wallet_name
                    popup.index = String(menuDesktopWallet.wallet_index)
                    popup.open()
                    menuDesktopWallet.visible = false
                }
            }
        }
    }

    // --- Walk-through ------------------------------------------------------------
    BlackRectangle {
        id: onboardingShadow
        objectName: "walletOnboardingShadow"
        z: 10
        visible: walletPage._touring
    }

    Rectangle {
        id: onboardingWalletsChip
        objectName: "onboardingWalletsChip"
        // Bright above the dimming only while the step explains it.
        z: walletPage._tourStep === 3 ? 10000 : 9
        x: isMobile ? (walletPage.width - width) / 2 : walletPage.width - width - 18
        y: 18
        width: 100
        height: 22
        radius: 11
        color: Colors.wallet.select_wallet_background_button
        visible: walletPage._touring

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

    // The sample estimated balance, as large as the figure it stands for.
    Item {
        id: recte
        objectName: "onboardingSampleBalance"
        z: 0
        x: isMobile ? (walletPage.width - width) / 2 : 28
        y: isMobile ? 60 : 78
        width: sampleBalanceText.implicitWidth
        height: 40
        visible: walletPage._touring

        ManropeText {
            id: sampleBalanceText
            objectName: "onboardingSampleBalanceText"
            anchors.fill: parent
            font.pixelSize: 28
            font.bold: true
            color: Colors.def_color_text
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: isMobile ? Text.AlignHCenter : Text.AlignLeft
            textFormat: Text.PlainText
            text: "935.00 KELT"
        }
    }

    TarvelTutorialToolTip {
        id: walletTutorialToolTip
        objectName: "walletTutorialToolTip"
        visible: root.visibleTutorial
        pageName: "wallet_page"
        seconPageName: "mining_page"
        tooltipText: qsTr("Pssst, we’ve got a Wallet guide for you.")
        secondTooltipText: qsTr("Learn about Mining.")
        onClose: root.visibleTutorial = false
        onTapped: name => {
            root.visibleTutorial = false
            root.showVideoTutorialFor(name)
        }
    }

    // The step card between its leaders: above it in steps 1 and 3 (up to
    // the figure, up to the chip), below it in step 2 (down to the list).
    Column {
        id: onborading_column
        objectName: "onboardingColumn"
        readonly property real centredX: (walletPage.width - width) / 2
        z: visible ? 10000 : 0
        width: 340
        spacing: 4
        visible: walletPage._touring
        x: {
            if (isMobile || walletPage._tourStep === 2)
                return centredX
            return walletPage._tourStep === 3 ? walletPage.width - width - 50 : 50
        }
        y: {
            if (walletPage._tourStep === 2)
                return isMobile ? recte.y - 40 : 0
            if (walletPage._tourStep === 3)
                return isMobile ? recte.y - 20 : 44
            return recte.y + recte.height + 15
        }

        OnboardingConnector {
            objectName: "onboardingUpperLeader"
            visible: walletPage._tourStep !== 2
            count: 7
            dashX: isMobile ? 170 : (walletPage._tourStep === 3 ? 280 : 50)
        }

        Item {
            id: tutorialInformationBoxForAllPlatform
            objectName: "tutorialInformationBoxForAllPlatform"
            width: 340
            height: onboardingInformPanel._implicitHeightInfo + 32

            OnboardingInformPanel {
                id: onboardingInformPanel
                onCloseBoarding: onboardingInformPanel.closeTour("wallet")
            }
        }

        OnboardingConnector {
            objectName: "onboardingLowerLeader"
            visible: walletPage._tourStep === 2
            count: 21
            dashX: 170
        }
    }
}
