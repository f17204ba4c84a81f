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

    // The window's settings, as the page hands them to its pieces (a piece's
    // own `appSettings` would hide the window's in its binding).
    readonly property QtObject windowSettings: appSettings

    // --- Page state --------------------------------------------------------------
    property bool selectWalletState: false
    property string selectedWallet: ""
    property string cachedWallet: ""
    readonly property string estimateBalance: walletUIController ? walletUIController.estimatedBalance : "~"
    readonly property bool _is_syncing: estimateBalance === "~"
                                        || (walletUIController ? walletUIController.syncing === true : false)
    readonly property string securityModeText: qsTr("Secure mode is active.")
    // Why the figures are unknown and the sends wait; "" once they are known.
    readonly property string waitReason: {
        if (!_is_syncing && Utils.formatAmount(estimateBalance) !== "")
            return ""
        if (uiController && uiController.networkSockets === 0)
            return qsTr("No peer connected: balances wait for the network.")
        return qsTr("The chain is being synchronised: balances follow.")
    }
    property bool miningActive: false
    // Sample amounts for the walk-through's list, drawn once.
    readonly property var onboardingTransactionList: {
        const amounts = []
        for (let i = 0; i < 10; ++i)
            amounts.push(Number((30 + Math.random() * 270).toFixed(3)))
        return amounts
    }

    // The transactions card: always shown; its rows while there are any
    // and no flow covers them (the walk-through's samples always: its
    // second step points at them, whatever the chain does).
    readonly property bool _hasTxs: appSettings.onboard_wallet_finished && walletTxsModel !== null
                                    && walletTxsModel !== undefined && walletTxsModel.count > 0 && !_is_syncing
    readonly property bool _cardShown: true
    readonly property bool _rowsShown: !appSettings.onboard_wallet_finished
                                       || (_hasTxs && !loaderWithdrawal.visible)
    readonly property var _wantedTxListModel: _cardShown && _rowsShown
                                              ? (appSettings.onboard_wallet_finished ? walletTxsModel : 10) : 0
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
        selectWalletPage.list.currentIndex = 0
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

    function showTxDetails(row) {
        txDetailedPopup.showRow(row)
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
        balancePanel.showWalletBalance(walletModel, cachedWallet, _is_syncing)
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

    function startMining() {
        miningConfirmBox.ask()
    }

    Component.onCompleted: {
        miningActive = uiController ? !uiController.isBlockchainLight() : false
        miningConfirmBox.checkDisk()
        const link = walletUriParser ? walletUriParser.takePendingLink() : null
        if (link && link.valid)
            openPaymentLink(link.address, link.amount)
        walletScroll.switchRows()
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
            if (miningConfirmBox.diskCheckPending)
                miningConfirmBox.checkDisk()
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
    WindowMoveArea {
        objectName: "walletPageMouseArea"
        anchors.fill: parent
        visible: hideMenu.visible
        moveEnabled: isDesktop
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

        // The balance panel and the card's top are the list's header.
        TransactionsList {
            id: walletScroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            wantedRows: walletPage._wantedTxListModel
            rowDelegate: txRowComponent
            headHeight: listHead.height
            cardOffset: balancePanel.height
            cardShown: walletPage._cardShown
        }
    }

    Connections {
        target: walletScroll.list
        function onContentYChanged() {
            topShadowRect.visible = walletScroll.list.contentY - walletScroll.list.originY > 160
        }
    }

    // The list's header: the balance panel and the top of the transactions
    // card, placed into the item the list makes for it.
    Column {
        id: listHead
        objectName: "listHead"
        parent: walletScroll.list.headerItem
        width: walletScroll.list.width

        BalancePanel {
            id: balancePanel
            appSettings: walletPage.windowSettings
            mobile: isMobile
            desktop: isDesktop
            stealth: root.securityState
            flowShown: loaderWithdrawal.visible
            onStealthToggled: root.securityState = !root.securityState
            width: parent.width
            page: walletPage
        }

        TransactionsHead {
            id: transactionsHead
            appSettings: walletPage.windowSettings
            mobile: isMobile
            width: parent.width
            page: walletPage
            onMenuToggled: hideMenu.visible = !hideMenu.visible
        }
    }

    // The hide-mining menu, just left of its button.
    HideMiningMenu {
        id: hideMenu
        parent: transactionsHead
        z: 100
        x: parent.width - 60 - width
        y: 24
        hideMining: appSettings.hideMining
        onHidingChosen: (hide) => {
            if (walletUIController)
                walletUIController.showWalletTransactions("", hide)
            appSettings.hideMining = hide
        }
    }

    // Shown once the content has scrolled far enough to pass under the top edge.
    EdgeShadow {
        id: topShadowRect
        objectName: "topShadowRect"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: isMobile ? parent.width : parent.width - 2 * 19
        visible: false
    }

    EdgeShadow {
        objectName: "bottomShadowRect"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -2
        anchors.horizontalCenter: parent.horizontalCenter
        width: isMobile ? parent.width : parent.width - 2 * 19
        radius: 14
        atTop: false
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

    // One transaction in full; each value is copied by a click on it.
    TxDetailsPopup {
        id: txDetailedPopup
        toolTip: notificationToolTip
        width: isMobile ? walletPage.width - 32 : 420
    }

    RenameWalletDialog {
        id: popup
    }

    MyWallets {
        id: selectWalletPage
        appSettings: walletPage.windowSettings
        mobile: isMobile
        stealth: root.securityState === true
        anchors.fill: parent
        anchors.topMargin: isMobile ? 0 : 15
        anchors.leftMargin: isMobile ? 0 : 18
        anchors.rightMargin: isMobile ? 0 : 18
        visible: walletPage.selectWalletState
        page: walletPage
        walletMenu: menuDesktopWallet
        renameDialog: popup
        balanceFigure: balancePanel.balanceFigure
        mobileEditMenu: editWalletPopup
    }

    // The wallet selector: above the balance in the mobile layout, the left
    // end of the action row otherwise.
    WalletSelector {
        id: rlWallets
        appSettings: walletPage.windowSettings
        mobile: isMobile
        parent: isMobile ? balancePanel.mobileWalletsSlot : rlDepositWithdraw.desktopWalletsSlot
        walletName: walletPage.selectedWallet
        stealth: root.securityState === true
        syncing: walletPage._is_syncing
        flowShown: loaderWithdrawal.visible
        onListRequested: walletPage.selectWalletState = true
        onWaitExplained: if (walletPage.waitReason !== "") notificationToolTip.showMessage(walletPage.waitReason)
    }

    // The wallet's actions, moved between the panel's two holders.
    WalletActions {
        id: rlDepositWithdraw
        appSettings: walletPage.windowSettings
        mobile: isMobile
        anchors.fill: parent
        syncing: walletPage._is_syncing
        miningActive: walletPage.miningActive
        walletsWidth: rlWallets.implicitWidth
        canScan: root.canScanQr
        onMiningClicked: walletPage.startMining()
        onScanClicked: walletPage.openFlowButton("wallet_scan_click", "Wallet Scan Click", componentScanQr, "")
        onWithdrawClicked: walletPage.openFlowButton("wallet_withdraw_click", "Wallet Withdraw Click",
                                                     componentWithdraw, "pressed send")
        onDepositClicked: walletPage.openFlowButton("wallet_deposit_click", "Wallet Deposit Click",
                                                    componentDeposit, "clicked deposit")
    }

    states: [
        State {
            name: "mobile"
            when: isMobile
            ParentChange { target: rlDepositWithdraw; parent: balancePanel.mobileActionsSlot }
        },
        State {
            name: "desktop"
            when: !isMobile
            ParentChange { target: rlDepositWithdraw; parent: balancePanel.desktopActionsSlot }
        }
    ]

    // A transaction row; during the walk-through one of ten samples.
    Component {
        id: txRowComponent

        TxRow {
        appSettings: walletPage.windowSettings
        mobile: isMobile
            dateWidth: transactionsHead.dateColumnWidth
            sampleAmounts: walletPage.onboardingTransactionList
            sampleDate: walletPage._sampleDate
            formatDate: walletPage.formatDate
            stealth: root.securityState === true
            onDetailsRequested: (row) => {
                if (walletPage.refuseInStealth(Tooltip.Settings))
                    return
                walletPage.showTxDetails(row)
            }
        }
    }

    // --- Flows -------------------------------------------------------------------
    Component {
        id: componentWithdraw
        Withdraw {
            appSettings: walletPage.windowSettings
            toolTip: notificationToolTip
            mobile: isMobile
            biometricAvailable: root.biometricAvailable
            canScanQr: root.canScanQr
            waitReason: walletPage.waitReason
            onClosed: loaderWithdrawal.visible = false
            onScanRequested: walletPage.openFlow(componentScanQr)
        }
    }

    Component {
        id: componentScanQr
        ScanQr {
            mobile: isMobile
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
            mobile: isMobile
            onBack: loaderWithdrawal.visible = false
        }
    }

    Component {
        id: componentTxStatusFailed
        TxStatus {
            txStatus: false
            mobile: isMobile
            onBack: loaderWithdrawal.visible = false
        }
    }

    Component {
        id: componentDeposit
        Deposit {
            appSettings: walletPage.windowSettings
            toolTip: notificationToolTip
            mobile: isMobile
            canScanQr: root.canScanQr
            onBack: loaderWithdrawal.visible = false
            onFullscreenRequested: (source, walletId, amount, done) => root.showQrFullscreen(source, walletId, amount, done)
        }
    }

    Component {
        id: componentCreateWallet
        CreateWallet {
            toolTip: notificationToolTip
            isNewProfile: root.isNewProfile
            phone: ios_platform || android_platform
            shownPage: root.sellected_window
            onBack: loaderWithdrawal.visible = false
        }
    }

    Component {
        id: componentStatusCreateWallet
        StatusCreateWallet {
            isNewProfile: root.isNewProfile
            shownPage: root.sellected_window
            onBack: loaderWithdrawal.visible = false
            onExportRequested: showExportPage()
        }
    }

    MiningConfirmBox {
        id: miningConfirmBox
        controller: tarvelController
        chain: uiController
        active: walletPage.miningActive
        onSwitched: (active) => walletPage.miningActive = active
        onNotice: (text) => notificationToolTip.showMessage(text)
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

    WalletMenu {
        id: menuDesktopWallet
        toolTip: notificationToolTip
        onRenameRequested: (address, name, index) => {
            popup.id_wallet = address
            popup.name_wallet = name
            popup.index = String(index)
            popup.open()
        }
    }

    // --- Walk-through ------------------------------------------------------------
    BlackRectangle {
        id: onboardingShadow
        objectName: "walletOnboardingShadow"
        z: 10
        visible: walletPage._touring
        // At the list's step the transactions card stands bright below it.
        anchors.fill: undefined
        width: walletPage.width
        height: walletPage._touring && walletPage._tourStep === 2 && onborading_column._list
                ? Math.max(0, Math.min(walletPage.height, onborading_column._list.y)) : walletPage.height
    }

    TourWalletsChip {
        id: onboardingWalletsChip
        // Bright above the dimming only while the step explains it.
        z: walletPage._tourStep === 3 ? 10000 : 9
        x: isMobile ? (walletPage.width - width) / 2 : walletPage.width - width - 18
        y: 18
        visible: walletPage._touring
    }

    TourSampleBalance {
        id: recte
        mobile: isMobile
        // Bright above the dimming only while the step explains it.
        z: walletPage._tourStep === 1 ? 10000 : 0
        x: isMobile ? (walletPage.width - width) / 2 : 28
        y: isMobile ? 60 : 78
        visible: walletPage._touring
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

    TourCard {
        id: onborading_column
        mobile: isMobile
        visible: walletPage._touring
        tourStep: walletPage._tourStep
        pageWidth: walletPage.width
        sampleBalance: recte
        chip: onboardingWalletsChip
        listCard: walletScroll.card
    }
}
