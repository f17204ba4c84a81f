import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The withdraw form: one transfer of KELT from one of the user's wallets to
// a wallet address, checked as it is typed and once more right before the
// send call. The form counts a send as done only when the call hands back a
// hash; a refusal keeps what was typed (the wallet page shows why). With
// biometrics on, the values of the press are sent once the one answer asked
// for arrives.
WalletSubPage {
    id: withdrawRoot
    objectName: "withdrawPage"
    // The window's settings.
    required property QtObject appSettings
    // The window's notification tooltip.
    required property QtObject toolTip
    // The window's phone layout.
    required property bool mobile
    // The window's biometric unlock, and its camera scanner.
    required property bool biometricAvailable
    required property bool canScanQr

    property string current_coin: "KELT"
    property string _wallet_address: ""
    // Wallet ids are lower-case hexadecimal; a typed upper case is the same id.
    readonly property string _receive_address: withdrawalToTF.text.trim().toLowerCase()
    readonly property string _amount: amountTF.text
    readonly property string availableBalance: {
        void _balanceRevision
        const index = walletList.currentIndex
        if (!walletModel || index < 0 || index >= walletList.count)
            return "0"
        const balance = walletModel.get(index).balance
        return balance === undefined ? "0" : String(balance)
    }
    readonly property int _height_element: withdrawRoot.mobile ? 60 : 48
    readonly property bool syncing: walletUIController ? walletUIController.syncing === true : false
    // Set by the wallet page after a scan or a payment link.
    property string prefilledAddress: ""
    property string prefilledAmount: ""
    // An amount fixed by the payee is not edited, until the form is cleaned.
    readonly property bool amountLocked: _locked
    property bool _locked: false

    // A wallet's balance changes without the list's rows changing: the
    // checks read it again on every change of the model or the chain.
    property int _balanceRevision: 0
    // One request at a time: a biometric answer counts only while this
    // form's own request waits for it.
    property bool _biometricPending: false
    property var _pressedValues: null
    property bool _sending: false

    // Whatever is typed shows; what cannot be an address says so.
    readonly property bool _addressRefused: withdrawalToTF.text !== ""
                                            && (!/^[0-9a-fA-F]*$/.test(withdrawalToTF.text.trim())
                                                || withdrawalToTF.text.trim().length > 40)
    readonly property bool _balanceKnown: Utils.formatAmount(availableBalance) !== ""
    // The outcome of the send checks, run again on every change they read.
    property bool _checksPass: false
    function _recheck() { _checksPass = fullFillIn() }
    on_BalanceRevisionChanged: _recheck()
    on_Wallet_addressChanged: _recheck()
    readonly property bool sendEnabled: _checksPass && !syncing && !_biometricPending
    // Why the wallet page's figures are unknown, from the page ("" when known).
    property string waitReason: ""
    readonly property string _syncNote: qsTr("Syncing the wallet — sending will be available once the balance is up to date")
    // Shown under Send while the balance it needs is not known.
    readonly property string _waitNote: syncing ? _syncNote : (_balanceKnown ? "" : (waitReason || _syncNote))

    signal next()
    signal scanRequested()
    // The form is left: the window closes the flow.
    signal closed()

    function handleBack() { closed() }

    // The checks of one transfer, in order; the first that fails ends them.
    function _checksOf(from, toText, amountText) {
        const to = toText.trim().toLowerCase()
        const results = []
        const tests = [
            () => from.toLowerCase() !== to,
            () => from !== "",
            () => toText !== "",
            () => /^[0-9a-f]{40}$/.test(to),
            () => walletList.count > 0,
            () => amountText.trim() !== "",
            () => walletUIController ? walletUIController.hasSufficientBalance(from, amountText.trim()) === true : false,
            () => walletList.currentIndex >= 0
        ]
        for (let i = 0; i < tests.length; ++i) {
            const passed = tests[i]()
            results.push(passed)
            if (!passed)
                break
        }
        while (results.length < tests.length)
            results.push(false)
        return results
    }

    function fullFillIn() {
        const results = _checksOf(_wallet_address, withdrawalToTF.text, amountTF.text)
        if (UiSettings.debugMode)
            debugText.text = "Form validation check: " + " Addresses different: " + results[0]
                    + ", Wallet address valid: " + results[1] + ", Receive address valid: " + results[2]
                    + ", Withdrawal address length = 40: " + results[3] + ", Wallet list not empty: " + results[4]
                    + ", Amount specified: " + results[5] + ", Sufficient funds: " + results[6]
                    + ", Wallet selected: " + results[7]
                    + "\n_wallet_address: " + _wallet_address + "\n_receive_address: " + _receive_address
        return results.every(passed => passed)
    }

    function calcReceive() {
        if (withdrawalToTF.text !== "" && _receive_address === _wallet_address.toLowerCase()) {
            withdrawRoot.toolTip.showMessage(qsTr("You're trying to send funds to the same wallet"))
            amountTF.error_border_width = 0
            return
        }
        const text = amountTF.text.trim()
        const value = Number(text)
        if (text === "" || isNaN(value) || value === 0) {
            receiveAmountText.amount = 0
            receiveAmountText.amountText = "0"
            amountTF.error_border_width = 0
            return
        }
        receiveAmountText.amount = value
        receiveAmountText.amountText = text
        const enough = walletUIController ? walletUIController.hasSufficientBalance(_wallet_address, text) === true : false
        amountTF.error_border_width = enough ? 0 : 1
    }

    function clean() {
        withdrawalToTF.focusTf = false
        amountTF.focusTf = false
        withdrawRoot.forceActiveFocus()
        walletList.currentIndex = -1
        withdrawalToTF.text = ""
        amountTF.text = ""
        _locked = false
    }

    // A press on Send that cannot send says why, in the order of the checks.
    function _explainRefusal() {
        const failed = _checksOf(_wallet_address, withdrawalToTF.text, amountTF.text).indexOf(false)
        let reason = _waitNote
        if (failed === 0)
            reason = qsTr("You're trying to send funds to the same wallet")
        else if (failed === 1 || failed === 4 || failed === 7)
            reason = qsTr("Choose the wallet to send from")
        else if (failed === 2 || failed === 3)
            reason = qsTr("Not a wallet address")
        else if ((failed === 5 || failed === 6) && reason === "")
            reason = qsTr("Enter an amount the wallet holds")
        if (reason !== "")
            withdrawRoot.toolTip.showMessage(reason)
    }

    function _pressSend() {
        if (!sendEnabled) {
            if (!_sending && !_biometricPending)
                _explainRefusal()
            return
        }
        if (_sending)
            return
        console.debug("withdraw to", _receive_address, "amount", _amount)
        const values = { from: _wallet_address, to: _receive_address, amount: _amount }
        if (withdrawRoot.appSettings.biometricEnabled && withdrawRoot.biometricAvailable) {
            _pressedValues = values
            _biometricPending = true
            tarvelController.verifyWithBiometric(qsTr("Confirm payment"))
            return
        }
        send(values)
    }

    // Sends the values given (those of the press), else what the form holds.
    function send(values) {
        const v = values || { from: _wallet_address, to: _receive_address, amount: _amount }
        if (_sending)
            return
        // The balance may have dropped since the checks last ran.
        if (!_checksOf(v.from, v.to, v.amount).every(passed => passed) || syncing)
            return
        _sending = true
        const hash = tarvelController.sendTx(v.from, v.to, current_coin, v.amount)
        _sending = false
        if (!hash)
            return
        clean()
        next()
    }

    // A link or a scan sets both fields (the address last, by the wallet
    // page): an empty amount clears the field and unlocks it.
    onPrefilledAddressChanged: {
        if (prefilledAddress === "")
            return
        withdrawalToTF.text = prefilledAddress
        amountTF.text = prefilledAmount
        _locked = prefilledAmount !== ""
    }
    onPrefilledAmountChanged: {
        if (prefilledAmount === "" || prefilledAddress === "")
            return
        amountTF.text = prefilledAmount
        _locked = true
    }

    Component.onCompleted: {
        if (walletModel && walletModel.count > 0)
            _wallet_address = walletModel.get(0).wallet_id
        _recheck()
    }

    Connections {
        target: tarvelController
        ignoreUnknownSignals: true
        function onBiometricAuth(result) {
            if (!withdrawRoot._biometricPending)
                return
            withdrawRoot._biometricPending = false
            const values = withdrawRoot._pressedValues
            withdrawRoot._pressedValues = null
            if (result === true && withdrawRoot.visible)
                withdrawRoot.send(values)
        }
    }

    Connections {
        target: walletModel
        ignoreUnknownSignals: true
        function onDataChanged() { ++withdrawRoot._balanceRevision }
        function onModelReset() { ++withdrawRoot._balanceRevision }
        function onRowsInserted() { ++withdrawRoot._balanceRevision }
        function onRowsRemoved() { ++withdrawRoot._balanceRevision }
    }

    Connections {
        target: walletUIController
        ignoreUnknownSignals: true
        function onEstimatedBalanceChanged() { ++withdrawRoot._balanceRevision }
        function onSyncingChanged() { ++withdrawRoot._balanceRevision }
    }

    // Clicks on the empty part stay here, off the page beneath.
    MouseArea {
        objectName: "withdrawClickCatcher"
        anchors.fill: parent
    }

    Flickable {
        id: flickable
        anchors.fill: parent
        anchors.bottomMargin: debugText.visible ? debugText.height : 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: column.implicitHeight + 64

        ColumnLayout {
            id: column
            x: withdrawRoot.mobile ? 16 : 50
            y: 30
            width: flickable.width - 2 * x
            height: Math.max(implicitHeight, flickable.height - 30 - 34)
            spacing: 10

            BackButton {
                objectName: "withdrawBack"
                Layout.preferredWidth: 174
                Layout.preferredHeight: 46
                text: qsTr("Back to My wallet")
                onClickedBack: {
                    withdrawRoot.forceActiveFocus()
                    withdrawRoot.handleBack()
                }
            }

            TarvelTextField {
                id: withdrawalToTF
                objectName: "withdrawalToTF"
                Layout.fillWidth: true
                Layout.preferredHeight: withdrawRoot._height_element
                Layout.topMargin: 10
                placeholderText: qsTr("Withdraw to")
                useScanButton: withdrawRoot.canScanQr
                hasError: withdrawRoot._addressRefused
                // Bounded only: a key that shows nothing would be lost unseen.
                validator: RegularExpressionValidator { regularExpression: /^.{0,64}$/ }
                onScan: withdrawRoot.scanRequested()
                onTextChanged: {
                    if (text.length === 40)
                        withdrawRoot.calcReceive()
                    withdrawRoot._recheck()
                }

                // In the gap under the field, out of the column: the field
                // typed into next stays where the pointer is.
                ManropeText {
                    objectName: "addressRefused"
                    anchors.top: parent.bottom
                    anchors.topMargin: 1
                    anchors.left: parent.left
                    anchors.right: parent.right
                    visible: withdrawRoot._addressRefused
                    text: qsTr("Not a wallet address")
                    font.pixelSize: 13
                    elide: Text.ElideRight
                    color: Colors.red
                }
            }

            TarvelTextField {
                id: amountTF
                objectName: "amountTF"
                Layout.fillWidth: true
                Layout.preferredHeight: withdrawRoot._height_element
                Layout.topMargin: 10
                placeholderText: qsTr("Amount")
                coin_name: withdrawRoot.current_coin
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                readOnly: withdrawRoot.amountLocked
                useButtonMax: !withdrawRoot.amountLocked
                maxEnabled: withdrawRoot._balanceKnown
                validator: RegularExpressionValidator { regularExpression: /^(0|[1-9][0-9]{0,29})([.,][0-9]{0,3})?$/ }
                onMax: {
                    if (withdrawRoot._balanceKnown)
                        text = withdrawRoot.availableBalance
                }
                onTextChanged: {
                    const comma = text.indexOf(",")
                    if (comma >= 0) {
                        const caret = cursorPosition
                        text = text.substring(0, comma) + "." + text.substring(comma + 1)
                        cursorPosition = caret
                        return
                    }
                    withdrawRoot.calcReceive()
                    withdrawRoot._recheck()
                }
            }

            Rectangle {
                objectName: "walletBox"
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.preferredHeight: walletList.contentHeight
                color: Colors.withdraw.wallet_list_background
                radius: 8

                ListView {
                    id: walletList
                    objectName: "withdrawWalletList"
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    interactive: false
                    spacing: 20
                    currentIndex: 0
                    model: walletModel
                    onCurrentIndexChanged: withdrawRoot._recheck()
                    onCountChanged: withdrawRoot._recheck()
                    header: Item {
                        width: walletList.width
                        height: 46 + walletList.spacing
                        Item {
                            width: parent.width
                            height: 46
                            ManropeText {
                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Available")
                                font.pixelSize: 16
                                font.bold: true
                                color: Colors.def_color_text
                            }
                            ManropeText {
                                objectName: "availableText"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: (Utils.formatAmount(withdrawRoot.availableBalance) || "~") + " KELT"
                                font.pixelSize: 16
                                font.bold: true
                                color: Colors.def_color_text
                            }
                            Rectangle {
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 1
                                color: Colors.grape_gray_color
                            }
                        }
                    }
                    delegate: Item {
                        id: walletRow
                        objectName: "withdrawWalletRow"
                        required property int index
                        required property var model
                        width: walletList.width
                        height: 46

                        TarvelCheckBox {
                            id: rowCheck
                            objectName: "withdrawWalletCheck"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 20
                            enabled: false
                            checked: walletList.currentIndex === walletRow.index
                            unchecked: Colors.wallet_withdraw_page.uncheckBackground
                        }
                        ManropeText {
                            anchors.left: rowCheck.right
                            anchors.leftMargin: 12
                            anchors.right: rowBalance.left
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            text: walletRow.model.name ? walletRow.model.name : walletRow.model.wallet_id
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 14
                            color: Colors.def_color_text
                        }
                        ManropeText {
                            id: rowBalance
                            objectName: "withdrawWalletBalance"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: (Utils.formatAmount(walletRow.model.balance) || "~.~~~") + " KELT"
                            font.pixelSize: 13
                            color: Colors.def_color_text
                        }
                        MouseArea {
                            objectName: "withdrawWalletRowArea"
                            anchors.fill: parent
                            onClicked: {
                                walletList.currentIndex = walletRow.index
                                withdrawRoot._wallet_address = walletRow.model.wallet_id
                                withdrawRoot.calcReceive()
                            }
                        }
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.preferredHeight: 68
                color: Colors.withdraw.wallet_list_background
                radius: 8

                ColumnLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    anchors.topMargin: 12
                    anchors.bottomMargin: 12
                    RowLayout {
                        Layout.fillWidth: true
                        ManropeText {
                            Layout.fillWidth: true
                            text: qsTr("Receive amount")
                            font.pixelSize: 16
                            color: amountTF.hasError ? Colors.red : Colors.withdraw.text
                        }
                        ManropeText {
                            id: receiveAmountText
                            objectName: "receiveAmountText"
                            property real amount: 0
                            property string amountText: "0"
                            text: (Utils.formatAmount(amountText) || amount.toFixed(3)) + " KELT"
                            font.pixelSize: 16
                            color: amountTF.hasError ? Colors.red : Colors.withdraw.text
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        ManropeText {
                            Layout.fillWidth: true
                            text: qsTr("Network fee")
                            font.pixelSize: 12
                            color: Colors.grape_gray_color
                        }
                        ManropeText {
                            text: "0 KELT"
                            font.pixelSize: 12
                            color: Colors.grape_gray_color
                        }
                    }
                }
            }

            Item { Layout.fillHeight: true }

            Rectangle {
                id: sendButton
                objectName: "withdrawSend"
                readonly property bool sendable: withdrawRoot.sendEnabled
                Layout.preferredWidth: Math.min(364, column.width)
                Layout.preferredHeight: 46
                Layout.alignment: withdrawRoot.mobile ? Qt.AlignHCenter : Qt.AlignRight
                radius: height / 2
                color: sendable ? Colors.withdraw.enabled_button : Colors.withdraw.disabled_button

                ManropeText {
                    anchors.centerIn: parent
                    text: qsTr("Send")
                    font.pixelSize: 16
                    color: Colors.def_color_text
                }
                MouseArea {
                    objectName: "withdrawSendArea"
                    anchors.fill: parent
                    // Also while it cannot send: the press then says why.
                    cursorShape: sendButton.sendable ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: withdrawRoot._pressSend()
                }
            }

            ManropeText {
                objectName: "syncingNote"
                Layout.preferredWidth: Math.min(364, column.width)
                Layout.alignment: withdrawRoot.mobile ? Qt.AlignHCenter : Qt.AlignRight
                Layout.topMargin: -2
                visible: withdrawRoot._waitNote !== ""
                text: withdrawRoot._waitNote
                font.pixelSize: 13
                color: Colors.grape_gray_color
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
    }

    ManropeText {
        id: debugText
        objectName: "withdrawDebug"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: UiSettings.debugMode
        padding: 6
        wrapMode: Text.Wrap
        font.pixelSize: 11
        textFormat: Text.PlainText
        color: Colors.wallet_withdraw_page.tx_coin_and_value
    }
}
