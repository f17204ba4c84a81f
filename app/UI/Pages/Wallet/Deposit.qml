import QtCore
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Mirelk 1.0
import App 254.0

// Receiving: one of the user's wallets as a QR code holding its payment
// link, with an optional requested amount, and three ways of passing the
// address on: copied as text, shared as a picture (the share card), shown
// full screen. Local data only: nothing is sent, no coin moves.
WalletSubPage {
    id: deposit
    objectName: "depositPage"
    // The window's settings.
    required property QtObject appSettings
    // The window's notification tooltip.
    required property QtObject toolTip
    // The window's phone layout.
    required property bool mobile
    // The window's camera scanner.
    required property bool canScanQr
    // The page is left: the window closes the flow.
    signal back()
    // The code is asked for full screen (the window's layer, which calls
    // `done` when it closes).
    signal fullscreenRequested(var source, var walletId, var amount, var done)

    property string selected_wallet_id: ""
    property int shareCardTries: 0
    readonly property bool walletChosen: selectWalletCB.currentIndex !== -1 && selectWalletCB.displayText !== ""
    readonly property string paymentLink: qrGenerator.text
    // A picture in the private folder waits for the user's choice.
    property bool _pictureWaiting: false
    // The choice dialog was answered (not left without a choice).
    property bool _choiceMade: false

    function dropAmountFocus() {
        requestAmountTF.focusTf = false
        deposit.forceActiveFocus()
    }

    function _toast(text, kind) {
        deposit.toolTip.showMessage(text, kind === undefined ? Tooltip.Message : kind)
    }

    function _discardPicture() {
        _pictureWaiting = false
        qrShare.discardTempCard()
    }

    function copyAddress() {
        if (!walletChosen)
            return
        if (walletUIController)
            walletUIController.copyWalletAddress(selected_wallet_id)
        _toast(qsTr("ADDRESS COPIED TO CLIPBOARD"), Tooltip.CopiedAddress)
    }

    function shareAddressCard() {
        if (shareCardLoader.active || desktopShareChoice.visible || saveCardDialog.visible)
            return
        shareCardTries = 0
        shareCardLoader.active = true
        grabShareCard()
    }

    function _shareFailed() {
        shareCardLoader.active = false
        _toast(qsTr("Could not prepare the image"), Tooltip.ErrorMessage)
    }

    function grabShareCard() {
        const card = shareCardLoader.item
        if (!card || !card.readyToGrab) {
            ++shareCardTries
            if (shareCardTries > 40) {
                _shareFailed()
                return
            }
            shareCardWait.restart()
            return
        }
        const path = qrShare.tempCardPath()
        const started = path !== "" && card.grabToImage(result => {
            const saved = result.saveToFile(path)
            shareCardLoader.active = false
            if (!saved) {
                qrShare.discardTempCard()
                deposit._toast(qsTr("Could not prepare the image"), Tooltip.ErrorMessage)
                return
            }
            if (deposit.canScanQr) {
                // The share sheet reads the file later: it stays until the
                // page is next shown.
                qrShare.shareImage(path)
                return
            }
            deposit._pictureWaiting = true
            desktopShareChoice.open()
        }, Qt.size(Math.ceil(card.width), Math.ceil(card.height)))
        if (!started)
            _shareFailed()
    }

    function showFullscreenQr() {
        dropAmountFocus()
        const field = requestAmountTF
        deposit.fullscreenRequested(qrGenerator.imageSource, selected_wallet_id, requestAmountTF.text, function() {
            if (!field || field.text === "")
                return
            for (let i = 0; i < field.children.length; ++i) {
                const input = field.children[i]
                if (input.objectName === "input") {
                    input.forceActiveFocus()
                    input.cursorPosition = input.text.length
                }
            }
        })
    }

    // The wallet last chosen here, else the first: the page is where a new
    // user finds their own address, so it never opens without one.
    function _chooseWallet() {
        if (!walletModel || walletModel.count <= 0)
            return
        const stored = deposit.appSettings.depositSelectedWalletIndex
        if (stored >= 0 && walletModel.count > stored)
            selectWalletCB.currentIndex = stored
        else if (selectWalletCB.currentIndex < 0)
            selectWalletCB.currentIndex = 0
    }

    function _shown() {
        _chooseWallet()
        _discardPicture()
    }

    onVisibleChanged: {
        if (visible)
            _shown()
        else
            dropAmountFocus()
    }
    onWindowPageChanged: deposit.dropAmountFocus()
    Component.onCompleted: if (visible) _shown()
    // Wallets listed after the page opened (the login's list comes late).
    Connections {
        target: walletModel
        ignoreUnknownSignals: true
        function onCountChanged() {
            if (deposit.visible && selectWalletCB.currentIndex < 0)
                deposit._chooseWallet()
        }
    }
    // Sign-out or another flow takes the page: a picture waiting for a
    // choice goes with it.
    Component.onDestruction: if (_pictureWaiting) qrShare.discardTempCard()

    QrCodeGenerator {
        id: qrGenerator
        text: walletUriParser.build(deposit.selected_wallet_id, requestAmountTF.text, "KELT")
        errorCorrection: 3
    }

    // Clicks on the empty part stay here, off the wallet page beneath.
    MouseArea {
        objectName: "depositClickCatcher"
        anchors.fill: parent
        onClicked: deposit.dropAmountFocus()
    }

    Flickable {
        id: flickable
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: column.implicitHeight + 64

        Column {
            id: column
            x: deposit.mobile ? 5 : 0
            y: 30
            width: flickable.width - 2 * x
            spacing: 10

            BackButton {
                objectName: "depositBack"
                width: 174
                height: 46
                text: qsTr("Back to My wallet")
                onClickedBack: {
                    deposit.dropAmountFocus()
                    deposit.back()
                }
            }

            Item {
                id: qrFrame
                objectName: "qrFrame"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 240
                height: 240
                visible: deposit.walletChosen

                Image {
                    objectName: "depositQrImage"
                    anchors.fill: parent
                    source: qrGenerator.imageSource
                    sourceSize.width: 240
                    sourceSize.height: 240
                    cache: false
                    smooth: true
                }
                MouseArea {
                    objectName: "qrFrameArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: deposit.showFullscreenQr()
                }
            }

            Item {
                objectName: "showFullScreen"
                anchors.horizontalCenter: parent.horizontalCenter
                width: fullScreenRow.width
                height: 32
                visible: deposit.walletChosen

                Row {
                    id: fullScreenRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    IconText {
                        width: 16
                        height: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: IcoMoon.qrCode
                        font.pixelSize: 16
                        color: Colors.mining_text_color
                    }
                    ManropeText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Show full screen")
                        font.pixelSize: 14
                        color: Colors.mining_text_color
                    }
                }
                MouseArea {
                    objectName: "showFullScreenArea"
                    anchors.fill: parent
                    anchors.margins: -8
                    cursorShape: Qt.PointingHandCursor
                    onClicked: deposit.showFullscreenQr()
                }
            }

            TarvelTextField {
                id: requestAmountTF
                objectName: "requestAmountTF"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(column.width, deposit.mobile ? 364 : 400)
                height: 44
                visible: deposit.walletChosen
                placeholderText: qsTr("Request amount (optional)")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                validator: RegularExpressionValidator { regularExpression: /^(0|[1-9][0-9]{0,29})([.,][0-9]{0,3})?$/ }
                // The link must read the same whatever locale typed it.
                onTextChanged: {
                    const comma = text.indexOf(",")
                    if (comma < 0)
                        return
                    const caret = cursorPosition
                    text = text.substring(0, comma) + "." + text.substring(comma + 1)
                    cursorPosition = caret
                }
            }

            Item { width: 1; height: 6 }

            Row {
                objectName: "walletRow"
                anchors.horizontalCenter: parent.horizontalCenter
                // Lined up with the amount above it; a long address elides.
                width: requestAmountTF.width
                height: 44
                spacing: 10

                ComboBox {
                    id: selectWalletCB
                    objectName: "selectWalletCB"
                    property string selected_role: "name"
                    width: parent.width - copySquare.width - parent.spacing
                    height: 44
                    model: walletModel
                    textRole: selected_role
                    currentIndex: -1
                    font.family: Montserrat.manrope
                    font.pixelSize: 12
                    leftPadding: 15
                    rightPadding: 15 + 12 + 8

                    onCurrentIndexChanged: {
                        const row = currentIndex >= 0 && walletModel ? walletModel.get(currentIndex) : ({})
                        deposit.selected_wallet_id = row.wallet_id ? String(row.wallet_id) : ""
                        selected_role = row.name ? "name" : "wallet_id"
                        if (currentIndex >= 0)
                            deposit.appSettings.depositSelectedWalletIndex = currentIndex
                    }

                    contentItem: ManropeText {
                        objectName: "selectWalletText"
                        leftPadding: 0
                        rightPadding: 0
                        text: selectWalletCB.displayText
                        textFormat: Text.PlainText
                        font: selectWalletCB.font
                        color: Colors.tarvelComboBoxDefaultStyle.selected_text
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }

                    indicator: IconText {
                        x: selectWalletCB.width - width - 15
                        y: (selectWalletCB.height - height) / 2
                        width: 12
                        height: 8
                        text: IcoMoon.down
                        font.pixelSize: 12
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: Colors.tarvelComboBoxDefaultStyle.selected_text
                    }

                    background: Rectangle {
                        color: Colors.background
                        radius: 8
                        border.width: 1
                        border.color: Colors.border_color

                        // The label sits on the frame's top line, cutting it.
                        Rectangle {
                            x: 16
                            y: -8
                            width: addressLabel.implicitWidth + 8
                            height: 16
                            color: Colors.background
                            ManropeText {
                                id: addressLabel
                                objectName: "depositAddressLabel"
                                x: 4
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Deposit Address")
                                font.pixelSize: 12
                                color: Colors.grape_gray_color
                            }
                        }
                    }

                    delegate: ItemDelegate {
                        id: walletDelegate
                        objectName: "selectWalletRow"
                        required property var model
                        required property int index
                        width: selectWalletCB.width
                        height: selectWalletCB.height
                        highlighted: selectWalletCB.highlightedIndex === index
                        // The style's own row fill is light in every theme.
                        background: Rectangle {
                            color: walletDelegate.highlighted || walletDelegate.down
                                   ? Colors.menuPopup.background : "transparent"
                            radius: 8
                        }
                        contentItem: ManropeText {
                            leftPadding: 12 - walletDelegate.leftPadding
                            rightPadding: 15 + 12 + 8 - walletDelegate.rightPadding
                            text: walletDelegate.model.name ? walletDelegate.model.name : walletDelegate.model.wallet_id
                            textFormat: Text.PlainText
                            font.family: selectWalletCB.font.family
                            font.pixelSize: 12
                            color: Colors.def_color_text
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }
                    }

                    popup: Popup {
                        objectName: "selectWalletPopup"
                        y: selectWalletCB.height - 1
                        width: selectWalletCB.width
                        implicitHeight: contentItem.implicitHeight
                        padding: 0
                        contentItem: ListView {
                            objectName: "selectWalletList"
                            clip: true
                            implicitHeight: contentHeight
                            // Given its rows only while open.
                            model: selectWalletCB.popup.visible ? selectWalletCB.delegateModel : null
                            currentIndex: selectWalletCB.highlightedIndex
                            ScrollIndicator.vertical: ScrollIndicator {}
                        }
                        background: Rectangle {
                            color: Colors.tarvelComboBoxDefaultStyle.background
                            radius: 12
                        }
                    }
                }

                Rectangle {
                    id: copySquare
                    objectName: "copySquare"
                    width: 44
                    height: 44
                    radius: 8
                    border.width: 1
                    border.color: Colors.border_color
                    color: copyArea.pressed ? Colors.tarvelComboBoxDefaultStyle.background : Colors.wallet_flows.copy_idle
                    opacity: deposit.walletChosen ? 1 : 0.5

                    IconText {
                        anchors.centerIn: parent
                        text: IcoMoon.copy
                        font.pixelSize: 20
                        color: Colors.def_color_text
                    }
                    MouseArea {
                        id: copyArea
                        objectName: "copyArea"
                        anchors.fill: parent
                        enabled: deposit.walletChosen
                        cursorShape: deposit.walletChosen ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: deposit.copyAddress()
                    }
                }
            }

            Item { width: 1; height: 2 }

            OutlineButton {
                id: depositBtn
                objectName: "depositBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(column.width, 364)
                height: 46
                text: qsTr("Share Address")
                fontSize: 16
                enabled: deposit.walletChosen
                onClicked: deposit.shareAddressCard()
            }
        }
    }

    // Off screen and made only for a share: a card of several megabytes.
    // The holder shows nothing; the grab draws the card itself.
    Item {
        width: 0
        height: 0
        clip: true

        Loader {
            id: shareCardLoader
            objectName: "shareCardLoader"
            active: false
            sourceComponent: Component {
                QrShareCard {
                    address: deposit.selected_wallet_id
                    amount: requestAmountTF.text
                    qrSource: qrGenerator.imageSource
                }
            }
        }
    }

    Timer {
        id: shareCardWait
        objectName: "shareCardWait"
        interval: 50
        repeat: false
        onTriggered: deposit.grabShareCard()
    }

    ConfirmDialog {
        id: desktopShareChoice
        objectName: "desktopShareChoice"
        question: qsTr("The address image is ready.")
        cancelText: qsTr("Cancel")
        secondaryText: qsTr("Copy image")
        acceptText: qsTr("Save image")
        onAboutToShow: deposit._choiceMade = false
        onAgree: {
            deposit._choiceMade = true
            saveCardDialog.open()
        }
        onSecondary: {
            deposit._choiceMade = true
            if (qrShare.copyImageToClipboard(qrShare.tempCardPath()))
                deposit._toast(qsTr("IMAGE COPIED TO CLIPBOARD"))
            deposit._discardPicture()
        }
        // Cancel, Escape or a click outside: no choice, no picture kept.
        // The answers run after close(), so the check waits for them.
        onClosed: Qt.callLater(() => {
            if (!deposit._choiceMade)
                deposit._discardPicture()
        })
    }

    TarvelFileChooser {
        id: saveCardDialog
        objectName: "saveCardDialog"
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("PNG image (*.png)")]
        defaultSuffix: "png"
        // The pictures folder, the home folder where there is none.
        currentFolder: FileChooser.startFolder(StandardPaths.PicturesLocation)
        onAccepted: {
            // A full path typed as the name is taken as that path.
            if (!qrShare.saveImageAs(qrShare.tempCardPath(), FileChooser.typedFile(selectedFile, currentFolder)))
                deposit._toast(qsTr("Could not save the image"), Tooltip.ErrorMessage)
            deposit._discardPicture()
        }
        onRejected: deposit._discardPicture()
    }
}
