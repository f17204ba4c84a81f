import QtQuick
import QtQuick.Controls
import App 254.0

// The wallet page's one scrolling list: a header the page fills (the
// balance panel and the card's top) above the transaction rows, so that
// only the rows in view exist however many the wallet holds, and the card
// behind the rows.
ScrollView {
    id: walletScroll
    objectName: "walletScroll"

    // What the rows are to show (a model, a count of samples or nothing)
    // and how each is drawn.
    required property var wantedRows
    required property Component rowDelegate
    // The height of what the page places into the header item, and how far
    // below the header's top the card starts.
    required property real headHeight
    required property real cardOffset
    required property bool cardShown
    readonly property alias list: txsModelList
    readonly property alias card: transactionsBox

    // What the rows show. Switched after the change that asks for it has
    // been delivered: a view given the model while the model announces its
    // new rows would count those rows twice.
    property var rows: 0
    onWantedRowsChanged: Qt.callLater(walletScroll.switchRows)
    // A new model, or the header growing once the rows are placed, leaves
    // the view at its first row with the header scrolled out of sight: the
    // view goes back to its top, unless the user has scrolled it since the
    // model came.
    property bool _scrolledByUser: false
    onHeadHeightChanged: Qt.callLater(walletScroll._toTop)
    function switchRows() {
        if (rows === wantedRows)
            return
        rows = wantedRows
        _scrolledByUser = false
        Qt.callLater(walletScroll._toTop)
    }
    function _toTop() {
        if (!_scrolledByUser)
            txsModelList.positionViewAtBeginning()
    }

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
        onMovementStarted: walletScroll._scrolledByUser = true
        model: walletScroll.rows
        header: Item {
            z: 3
            width: txsModelList.width
            height: walletScroll.headHeight
        }
        footer: Item {
            width: txsModelList.width
            height: walletScroll.cardShown ? 40 : 0
        }
        delegate: walletScroll.rowDelegate
        reuseItems: true

        // From under the balance panel to the end of the list, at least to
        // the bottom of the view.
        Rectangle {
            id: transactionsBox
            objectName: "transactionsBox"
            readonly property real cardTop: txsModelList.headerItem
                                        ? txsModelList.headerItem.y + walletScroll.cardOffset : 0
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
            visible: walletScroll.cardShown
            color: Colors.background
            radius: 14
            border.width: 1
            border.color: Colors.border_color
        }
    }
}
