import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// One transaction in full; each value is copied by a click on it. The
// opener writes every property before open(), or hands a row to showRow().
Popup {
    id: txDetailedPopup
    objectName: "txDetailedPopup"
    // The window's notification tooltip.
    required property QtObject toolTip

    property string sender: ""
    property string participant: ""
    property string hash: ""
    property string amount: ""
    property string date_time: ""
    property string section: ""
    property int typeTx: 0
    property bool is_deposit: false
    readonly property string dateText: Qt.formatDateTime(new Date(Number(date_time)), "dd.MM.yyyy HH:mm:ss")
    readonly property color captionColor: Colors.tx_details.caption
    readonly property color fieldColor: Colors.tx_details.field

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
                    color: Colors.tx_details.copy_icon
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

    // A row as the list hands it over. "From" names the sending side: the
    // other party of an incoming or a minting row, the shown wallet otherwise.
    function showRow(row) {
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
        txDetailedPopup.toolTip.showMessage(message, Tooltip.CopiedAddress)
    }

    anchors.centerIn: parent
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
        border.color: Colors.tx_details.border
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
                        color: txDetailedPopup.is_deposit ? Colors.tx_details.incoming : Colors.tx_details.outgoing
                        textFormat: Text.PlainText
                        text: (txDetailedPopup.is_deposit ? "+" : "\u2212") + txDetailedPopup.amount
                    }

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: kindLabel.implicitWidth + 16
                        height: 24
                        radius: 12
                        color: Colors.tx_details.kind_background

                        ManropeText {
                            id: kindLabel
                            objectName: "txDetailsKind"
                            anchors.centerIn: parent
                            font.pixelSize: 12
                            font.weight: Font.Medium
                            color: Colors.tx_details.kind_text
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
                color: Colors.tx_details.separator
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
