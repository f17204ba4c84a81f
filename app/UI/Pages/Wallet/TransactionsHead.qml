import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The top of the wallet page's transactions card: its title, the button
// of the hide-mining menu (the page holds the menu), and the column titles.
Item {
    id: transactionsHead
    objectName: "transactionsHead"

    // The wallet page: whether the card and its rows show.
    required property Item page
    // The window's settings.
    required property QtObject appSettings
    // The window's phone layout.
    required property bool mobile
    signal menuToggled()
    // The date column: as wide as its title in the language shown, and never
    // narrower than a row's date needs; the rows take the same width, so
    // that their dates stand under the title.
    readonly property real dateColumnWidth: Math.max(120, Math.ceil(dateColumnTitle.implicitWidth))
    height: visible ? 10 + 40 + (columnTitles.visible ? 30 : 0) : 0
    visible: transactionsHead.page._cardShown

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
            visible: transactionsHead.appSettings.onboard_wallet_finished
            font.pixelSize: 18
            font.bold: true
            color: Colors.def_color_text
            text: transactionsHead.page._hasTxs ? qsTr("Recent transactions") : qsTr("No transactions")
        }

        Item { Layout.fillWidth: true }

        SquareButton {
            id: hideMinningRewBtn
            objectName: "hideMinningRewBtn"
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            icon: IcoMoon.menu
            koef_icon_size: 1.0
            onClicked: transactionsHead.menuToggled()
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
        visible: transactionsHead.page._rowsShown

        ManropeText {
            objectName: "nameColumnTitle"
            Layout.fillWidth: true
            Layout.minimumWidth: 35
            font.pixelSize: 14
            color: Colors.grape_gray_color
            elide: Text.ElideRight
            text: qsTr("Name")
        }
        ManropeText {
            objectName: "valueColumnTitle"
            Layout.minimumWidth: 70
            Layout.preferredWidth: 100
            font.pixelSize: 14
            color: Colors.grape_gray_color
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: qsTr("Value")
        }
        ManropeText {
            objectName: "statusColumnTitle"
            Layout.minimumWidth: 100
            Layout.preferredWidth: 100
            font.pixelSize: 14
            color: Colors.grape_gray_color
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: qsTr("Status")
        }
        ManropeText {
            id: dateColumnTitle
            objectName: "dateColumnTitle"
            visible: !transactionsHead.mobile
            Layout.preferredWidth: transactionsHead.dateColumnWidth
            font.pixelSize: 14
            color: Colors.grape_gray_color
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: qsTr("Date and time")
        }
    }
}
