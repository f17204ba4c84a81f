import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The form that asks the node for a user token: its name, symbol and count,
// the user's wallet that rules it, and its colour. It lies in the main
// window's flow host; the node answers only refusals, so the form stays as
// it is after a request.
Rectangle {
    id: createTokenRoot
    objectName: "createTokenPage"
    anchors.fill: parent
    color: Colors.wallet_withdraw_page.background

    // The ruling wallet: always the list's current row.
    property string rulling_address: ""
    // The disc's colour as "#" and six lower-case hexadecimal digits.
    property string tokenColor: generateRandomColor()
    // A request was sent for what the form shows: another press would send
    // the same token again.
    property bool pending: false
    // Why the node refused the name or symbol; empty when nothing was refused.
    property string refusal: ""

    readonly property bool formComplete: fullFillIn()

    // A draw in [0, 1), Math.random() unless given: never pure white.
    function generateRandomColor(draw) {
        const value = Math.floor((draw === undefined ? Math.random() : draw) * 16777215)
        return "#" + value.toString(16).padStart(6, "0")
    }

    function fullFillIn() {
        return rulling_address !== ""
                && nameTokenTF.text.trim() !== ""
                && countTokensTF.text.trim() !== ""
                && symbolTokenTF.text.trim().length > 2
    }

    function newColor() {
        console.log("start generate color")
        tokenColor = generateRandomColor()
        console.log("generated color " + tokenColor)
    }

    function generateToken() {
        if (pending || !formComplete)
            return
        const count = countTokensTF.text.trim()
        const name = nameTokenTF.text.trim()
        const symbol = symbolTokenTF.text.trim()
        const colour = tokenColor
        console.log("start generate token")
        console.log(rulling_address)
        console.log(name)
        console.log(count)
        console.log(colour)
        console.log(symbol)
        pending = true
        tarvelController.createToken(count, name, symbol, rulling_address, colour)
    }

    // The ruling address follows the current row, whichever way it moved.
    function takeCurrentRow() {
        const row = walletList.currentIndex
        rulling_address = walletModel && row >= 0 && row < walletModel.count ? String(walletModel.get(row).wallet_id) : ""
    }

    // Back to the first wallet, mark and address alike.
    function resetRulingRow() {
        walletList.currentIndex = walletModel && walletModel.count > 0 ? 0 : -1
        takeCurrentRow()
    }

    function focusName() {
        for (let i = 0; i < nameTokenTF.children.length; ++i) {
            if (nameTokenTF.children[i].objectName === "input") {
                nameTokenTF.children[i].forceActiveFocus()
                return
            }
        }
    }

    // A text that begins with "0" is taken back at once.
    function dropLeadingZero(field) {
        if (field.text.startsWith("0"))
            field.text = ""
    }

    onRulling_addressChanged: pending = false
    onTokenColorChanged: pending = false

    Connections {
        target: root
        function onSellected_windowChanged() { loaderWithdrawal.visible = false }
    }

    Connections {
        target: typeof tarvelController !== "undefined" ? tarvelController : null
        ignoreUnknownSignals: true
        function onErrorNameTokenExist(reason) {
            createTokenRoot.refusal = reason === "exists" ? qsTr("This token name or symbol is reserved")
                                                          : qsTr("The token name or symbol is not allowed")
            createTokenRoot.focusName()
        }
        function onErrorSymbolTokenExist(symbol) { symbolTokenTF.focusTf = true }
        function onAddedToken() {
            loaderWithdrawal.visible = false
            nameTokenTF.text = ""
            symbolTokenTF.text = ""
            countTokensTF.text = ""
        }
    }

    Connections {
        target: typeof walletModel !== "undefined" ? walletModel : null
        ignoreUnknownSignals: true
        function onCountChanged() {
            if (walletList.currentIndex < 0 && walletModel.count > 0)
                walletList.currentIndex = 0
            createTokenRoot.takeCurrentRow()
        }
    }

    Component.onCompleted: resetRulingRow()

    // Nothing beneath the form takes the pointer.
    MouseArea {
        objectName: "createTokenShield"
        anchors.fill: parent
    }

    BackButton {
        objectName: "createTokenBack"
        x: 0
        y: 0
        onClickedBack: loaderWithdrawal.visible = false
    }

    ColumnLayout {
        objectName: "createTokenColumn"
        anchors.centerIn: parent

        Item {
            Layout.preferredWidth: 360
            Layout.preferredHeight: 46

            TarvelTextField {
                id: nameTokenTF
                objectName: "nameTokenTF"
                anchors.centerIn: parent
                width: 360
                height: 40
                placeholderText: qsTr("Set token name")
                error_border_width: createTokenRoot.refusal !== "" ? 1 : 0
                onTextChanged: {
                    createTokenRoot.dropLeadingZero(nameTokenTF)
                    createTokenRoot.refusal = ""
                    createTokenRoot.pending = false
                }
            }
        }

        ManropeText {
            objectName: "createTokenRefusal"
            Layout.preferredWidth: 360
            visible: createTokenRoot.refusal !== ""
            leftPadding: 16
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Colors.wallet_flows.token_refusal
            text: createTokenRoot.refusal
        }

        Item {
            Layout.preferredWidth: 360
            Layout.preferredHeight: 46

            TarvelTextField {
                id: symbolTokenTF
                objectName: "symbolTokenTF"
                anchors.centerIn: parent
                width: 360
                height: 40
                placeholderText: qsTr("Set token symbol")
                validator: RegularExpressionValidator { regularExpression: /^[a-zA-Z]{3,4}$/ }
                // The node takes capitals only.
                onTextChanged: {
                    createTokenRoot.dropLeadingZero(symbolTokenTF)
                    const upper = symbolTokenTF.text.toUpperCase()
                    if (upper !== symbolTokenTF.text) {
                        const cursor = symbolTokenTF.cursorPosition
                        symbolTokenTF.text = upper
                        symbolTokenTF.cursorPosition = cursor
                    }
                    createTokenRoot.refusal = ""
                    createTokenRoot.pending = false
                }
            }
        }

        Item {
            Layout.preferredWidth: 360
            Layout.preferredHeight: 46

            TarvelTextField {
                id: countTokensTF
                objectName: "countTokensTF"
                anchors.centerIn: parent
                width: 360
                height: 40
                placeholderText: qsTr("Set token count")
                // Below 10^12, as the node requires.
                validator: RegularExpressionValidator { regularExpression: /^[1-9][0-9]{0,11}$/ }
                inputMethodHints: Qt.ImhDigitsOnly
                onTextChanged: {
                    createTokenRoot.dropLeadingZero(countTokensTF)
                    createTokenRoot.pending = false
                }
            }
        }

        MonserratText {
            objectName: "rulingAddressCaption"
            Layout.preferredWidth: 360
            Layout.minimumHeight: 40
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 14
            color: Colors.wallet_withdraw_page.color_text
            text: qsTr("Ruling address")
        }

        Rectangle {
            objectName: "rulingAddressBox"
            Layout.preferredWidth: 360
            Layout.preferredHeight: 140
            radius: 12
            color: Colors.wallet_withdraw_page.background_list_view

            ListView {
                id: walletList
                objectName: "rulingAddressList"
                anchors.fill: parent
                anchors.topMargin: 12
                anchors.bottomMargin: 12
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                clip: true
                spacing: 12
                boundsBehavior: Flickable.StopAtBounds
                model: typeof walletModel !== "undefined" ? walletModel : null
                onCurrentIndexChanged: createTokenRoot.takeCurrentRow()
                // Shown or hidden (the flow host too): the first wallet again.
                onVisibleChanged: createTokenRoot.resetRulingRow()

                delegate: Item {
                    id: walletRow
                    required property int index
                    required property var model
                    objectName: "rulingWalletRow"
                    width: 328
                    height: 21

                    Row {
                        anchors.fill: parent

                        TarvelCheckBox {
                            objectName: "rulingWalletCheck"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 22
                            height: 22
                            // The row's area below chooses; the box only shows.
                            enabled: false
                            checked: walletList.currentIndex === walletRow.index
                            unchecked: Colors.wallet_withdraw_page.uncheckBackground
                        }

                        Item {
                            width: 10
                            height: 1
                        }

                        MonserratText {
                            objectName: "rulingWalletAddress"
                            width: parent.width - 22 - 10
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            font.pixelSize: 14
                            color: Colors.wallet_withdraw_page.tx_coin_and_value
                            textFormat: Text.PlainText
                            text: walletRow.model.wallet_id
                        }
                    }

                    MouseArea {
                        objectName: "rulingWalletArea"
                        anchors.fill: parent
                        onClicked: {
                            console.log("clicked")
                            walletList.currentIndex = walletRow.index
                            createTokenRoot.takeCurrentRow()
                        }
                    }
                }
            }
        }

        Item {
            objectName: "tokenColorDisc"
            Layout.preferredWidth: 360
            Layout.preferredHeight: 100

            Rectangle {
                id: tokenColorBox
                objectName: "tokenColorBox"
                anchors.centerIn: parent
                width: 100
                height: 100
                radius: 50
                color: createTokenRoot.tokenColor

                MonserratText {
                    anchors.centerIn: parent
                    font.pixelSize: 30
                    font.bold: true
                    font.italic: true
                    color: Colors.wallet_flows.token_letter
                    text: "T"
                }
            }
        }

        TarvelButton {
            objectName: "generateColorButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 360
            Layout.minimumWidth: 360
            Layout.preferredHeight: 46
            style: Colors.button_deposit_style_old
            text: qsTr("Generate color")
            onClicked: createTokenRoot.newColor()
        }

        TarvelButton {
            objectName: "generateTokenButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 360
            Layout.minimumWidth: 360
            Layout.preferredHeight: 46
            style: Colors.button_deposit_style_old
            enabled: createTokenRoot.formComplete && !createTokenRoot.pending
            text: qsTr("Generate token")
            onClicked: createTokenRoot.generateToken()
        }
    }
}
