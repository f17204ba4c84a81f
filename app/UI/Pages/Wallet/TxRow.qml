import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// A transaction row of the wallet page's list; during the walk-through one
// of ten samples. A click asks for the transfer's detail.
Item {
    id: txRow

    // The walk-through's sample amounts and their date. The row reads the
    // view's `index` and `model` as a delegate does (no required
    // properties: the sample list is a plain count).
    property var sampleAmounts: []
    property real sampleDate: 0
    // Figures and dates are masked in stealth mode.
    property bool stealth: false
    // The page's date format, a function of milliseconds since the epoch.
    property var formatDate: null
    // The width of the date column, the same as its title's in the head.
    property real dateWidth: 120

    // The window's settings and its phone layout, given by the page (plain
    // properties for the same reason).
    property QtObject appSettings: null
    property bool mobile: false

    signal detailsRequested(var row)

    readonly property bool sample: !txRow.appSettings.onboard_wallet_finished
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
            const value = txRow.sampleAmounts[index]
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
                                         : status === "Processing" ? Colors.wallet_panel.tx_processing : Colors.def_color_text
    readonly property string dateText: txRow.formatDate ? txRow.formatDate(sample ? txRow.sampleDate : model.dateTx) : ""

    width: ListView.view ? ListView.view.width : 0
    height: txRow.mobile ? 62 : 42

    MouseArea {
        id: txRowArea
        objectName: "txRow"
        x: 14
        width: parent.width - 28
        height: parent.height
        enabled: !txRow.sample
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            txRow.detailsRequested({
                hash: txRow.mModel.hash, typeTx: txRow.mModel.typeTx, section: model.section,
                wallet: model.wallet, participant: model.participant, dateTx: model.dateTx,
                amount: model.amount, is_deposit: model.is_deposit
            })
        }

        // Only the layout in use is made: a row is made again for every
        // step of a scroll, and the other layout would double its cost.
        Loader {
            anchors.fill: parent
            sourceComponent: txRow.mobile ? mobileLayout : desktopLayout
        }
    }

    Component {
        id: mobileLayout

        RowLayout {
            objectName: "mobileTxRow"
            anchors.fill: parent
            spacing: 5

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
    }

    Component {
        id: desktopLayout

        RowLayout {
            objectName: "desktopTxRow"
            anchors.fill: parent
            spacing: 5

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
                Layout.preferredWidth: txRow.dateWidth
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                horizontalAlignment: Text.AlignRight
                font.pixelSize: 14
                color: Colors.wallet_panel.muted
                elide: Text.ElideRight
                text: Utils.mask(txRow.dateText, txRow.stealth)
            }
        }
    }
}
