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

        ScrollView {
            id: walletScroll
            objectName: "walletScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            ScrollBar.vertical.interactive: false
            ScrollBar.vertical.policy: ScrollBar.AlwaysOff
            ScrollBar.horizontal.interactive: false
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

            Column {
                id: scrollContent
                width: walletScroll.availableWidth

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

                // The transactions of the chosen wallet come with their own step.
                Item {
                    id: transactionsBox
                    objectName: "transactionsBox"
                    width: parent.width
                    height: 0
                }
            }
        }
    }

    Connections {
        target: walletScroll.contentItem
        function onContentYChanged() { topShadowRect.visible = walletScroll.contentItem.contentY > 160 }
    }

    // Shown once the content has scrolled far enough to pass under the top edge.
    Rectangle {
        id: topShadowRect
        objectName: "topShadowRect"
        anchors.top: mainColumn.top
        anchors.left: mainColumn.left
        anchors.right: mainColumn.right
        height: 40
        visible: false
        gradient: Gradient {
            GradientStop { position: 0.0; color: Colors.wallet.shadow }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }

    // The overlays of the page's other elements, in their least form: what
    // the frame's back handling and visibility rules close. Each element
    // brings its content with its own step.
    Item {
        id: menuDesktopWallet
        objectName: "menuDesktopWallet"
        visible: false
    }

    Item {
        id: hideMenu
        objectName: "hideMenu"
        visible: false
    }

    Popup {
        id: txDetailedPopup
        objectName: "txDetailedPopup"
        anchors.centerIn: parent
        modal: false
        closePolicy: Popup.CloseOnEscape
    }

    Popup {
        id: popup
        objectName: "renameWalletDialog"
        anchors.centerIn: parent
        modal: false
        closePolicy: Popup.CloseOnEscape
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
}
