import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The wallet notifications, newest first under date headers, with a details
// view of one notification and a copy of its counterparty address. A view of
// `notificationController` only: it never writes to the model. Its placer
// decides its visibility. Every text that comes from the model is plain text:
// addresses and amounts come from peers' transactions.
Rectangle {
    id: page
    objectName: "notificationPage"
    anchors.fill: parent
    color: Colors.notificationPopup.background

    // Copies of the notification the details view shows; only a row click
    // writes them, so the details stay as they are while the model changes.
    property int detail_type: 0
    property string detail_amount: ""
    property string detail_address: ""
    property string detail_time_date: ""

    // Absent until the node's set-up publishes it.
    readonly property var notifications: typeof notificationController !== "undefined" && notificationController
                                         ? notificationController : null
    readonly property bool mobile: typeof isMobile !== "undefined" && isMobile === true

    readonly property string imageBase: "qrc:/new_design/UI/Images/new_design/"
    function typeImage(type) {
        switch (type) {
        case 0: return imageBase + "deposited.svg"
        case 1: return imageBase + "withdraw.svg"
        case 2: return imageBase + "rewards.svg"
        default: return ""
        }
    }
    function typeTitle(type) {
        switch (type) {
        case 0: return qsTr("Deposited")
        case 1: return qsTr("Withdraw")
        case 2: return qsTr("Mining reward")
        default: return ""
        }
    }
    function amountText(type, amount) { return (type === 1 ? "-" : "+") + amount + " KELT" }

    // The date as the model writes its `date` role ("dd MMMM yyyy", month
    // names in English whatever the locale).
    readonly property var monthNames: ["January", "February", "March", "April", "May", "June", "July", "August",
                                       "September", "October", "November", "December"]
    function dateText(when) {
        const day = when.getDate()
        return (day < 10 ? "0" : "") + day + " " + monthNames[when.getMonth()] + " " + when.getFullYear()
    }
    function msToMidnight() {
        const now = new Date()
        const next = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1)
        // A second past midnight, so the date has surely turned.
        return Math.max(1000, next.getTime() - now.getTime() + 1000)
    }

    // Today's date text, renewed at local midnight (and whenever the page is
    // shown again, in case the machine slept through midnight), so a row's
    // "Today" header follows the clock, not the day the row was made.
    QtObject {
        id: today
        property string text: page.dateText(new Date())
        function refresh() { text = page.dateText(new Date()) }
    }
    Timer {
        id: midnightTimer
        running: true
        interval: page.msToMidnight()
        onTriggered: {
            today.refresh()
            interval = page.msToMidnight()
            restart()
        }
    }
    onVisibleChanged: if (visible) today.refresh()

    StackView {
        id: stack
        objectName: "notificationStack"
        anchors.fill: parent
        anchors.leftMargin: page.mobile ? 0 : 18
        anchors.rightMargin: page.mobile ? 0 : 18
        initialItem: listView
    }

    Item {
        id: listView
        objectName: "notificationListView"

        ColumnLayout {
            anchors.fill: parent
            spacing: 28

            SquareButton {
                objectName: "notificationCloseButton"
                Layout.alignment: Qt.AlignRight
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                visible: !page.mobile
                size: 24
                icon: IcoMoon.close
                style: Colors.wallet_withdraw_page.button_back_style
                onClicked: root.notificationsOpen = false
            }

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 24
                ManropeText {
                    objectName: "notificationTitle"
                    anchors.fill: parent
                    anchors.leftMargin: page.mobile ? 16 : 18
                    anchors.rightMargin: page.mobile ? 16 : 18
                    text: qsTr("Notification")
                    font.bold: true
                    font.pixelSize: page.mobile ? 24 : 18
                    color: Colors.def_color_text
                    horizontalAlignment: page.mobile ? Text.AlignLeft : Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            Item {
                objectName: "notificationEmpty"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: page.notifications !== null && page.notifications.count === 0
                Column {
                    anchors.centerIn: parent
                    spacing: 8
                    IconText {
                        objectName: "notificationBell"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: IcoMoon.bell
                        font.pixelSize: 24
                        color: Colors.grape_gray_color
                    }
                    ManropeText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("You don't have any notifications")
                        font.pixelSize: 16
                        font.weight: 500
                        color: Colors.grape_gray_color
                    }
                }
            }

            ListView {
                id: list
                objectName: "notificationList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: count > 0
                clip: true
                spacing: 0
                // A fast flick over thousands of rows re-fills delegates
                // instead of making new ones.
                reuseItems: true
                model: page.notifications
                delegate: row
            }

            // Keeps the title at the top while neither the list nor the
            // empty state shows.
            Item {
                Layout.fillHeight: true
                visible: page.notifications === null
            }
        }
    }

    Component {
        id: row

        Item {
            id: entry
            objectName: "notificationRow"

            required property int index
            required property int type
            required property string sender
            required property string receiver
            required property string amount
            required property string date
            required property string time
            required property string time_date

            // The date text of the row above. Reading the model's count ties
            // it to every insertion and removal, and `index` to every shift,
            // so the header is decided again against the new neighbour.
            readonly property string aboveDate: {
                const model = page.notifications
                if (!model || index <= 0 || model.count <= index)
                    return ""
                const above = model.get(index - 1).date
                return above === undefined ? "" : String(above)
            }
            readonly property bool hasHeader: index === 0 || aboveDate !== date
            readonly property int headerHeight: hasHeader ? (page.mobile ? 26 : 16) : 0

            width: ListView.view ? ListView.view.width : 0
            height: headerHeight + (page.mobile ? 80 : 65)

            ManropeText {
                objectName: "rowHeader"
                // Above the card, so the descenders of its text stay whole.
                z: 1
                width: parent.width
                height: entry.headerHeight
                visible: entry.hasHeader
                leftPadding: page.mobile ? 16 : 30
                textFormat: Text.PlainText
                text: entry.date === today.text ? qsTr("Today") : entry.date
                font.pixelSize: 14
                color: Colors.grape_gray_color
                verticalAlignment: Text.AlignTop
            }

            Rectangle {
                objectName: "rowCard"
                y: entry.headerHeight
                width: parent.width
                height: parent.height - entry.headerHeight
                color: Colors.notification.unselected

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: page.mobile ? 16 : 30
                    anchors.rightMargin: page.mobile ? 16 : 30
                    anchors.topMargin: page.mobile ? 16 : 14
                    anchors.bottomMargin: page.mobile ? 16 : 14
                    spacing: 12

                    Rectangle {
                        readonly property int disc: page.mobile ? 48 : 36
                        Layout.preferredWidth: disc
                        Layout.preferredHeight: disc
                        radius: disc / 2
                        color: Colors.notification.placeholder_icon_unselected
                        Image {
                            objectName: "rowIcon"
                            anchors.centerIn: parent
                            source: page.typeImage(entry.type)
                        }
                    }

                    Column {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        ManropeText {
                            objectName: "rowTitle"
                            text: page.typeTitle(entry.type)
                            font.pixelSize: 14
                            color: Colors.grape_gray_color
                        }
                        ManropeText {
                            objectName: "rowAmount"
                            width: parent.width
                            textFormat: Text.PlainText
                            text: page.amountText(entry.type, entry.amount)
                            font.pixelSize: 16
                            color: Colors.notification.amount_unselected
                            elide: Text.ElideRight
                        }
                    }

                    ManropeText {
                        objectName: "rowTime"
                        Layout.alignment: Qt.AlignVCenter
                        textFormat: Text.PlainText
                        text: entry.time
                        color: Colors.notification.time
                    }
                }
            }

            MouseArea {
                objectName: "rowClick"
                anchors.fill: parent
                onClicked: {
                    list.currentIndex = entry.index
                    page.detail_type = entry.type
                    page.detail_amount = entry.amount
                    page.detail_address = entry.type === 1 ? entry.receiver : entry.sender
                    page.detail_time_date = entry.time_date
                    stack.push(details)
                }
            }
        }
    }

    Component {
        id: details

        Item {
            id: detailsView
            objectName: "notificationDetails"
            readonly property int lineWidth: width - (page.mobile ? 28 : 60)

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 64
                    SquareButton {
                        id: back
                        objectName: "detailsBack"
                        width: 32
                        height: 32
                        size: 32
                        anchors.verticalCenter: parent.verticalCenter
                        icon: IcoMoon.down
                        rotation_icon: 90
                        onClicked: stack.pop()
                    }
                    ManropeText {
                        anchors.left: back.right
                        anchors.right: parent.right
                        anchors.rightMargin: back.width
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Details")
                        font.pixelSize: 24
                        font.weight: 600
                        color: Colors.def_color_text
                    }
                }

                Item { Layout.fillHeight: true }

                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    radius: 24
                    color: Colors.notification.detail_placeholder_icon
                    border.width: 1
                    border.color: Colors.notification.detail_placeholder_border_color
                    Image {
                        objectName: "detailsIcon"
                        anchors.centerIn: parent
                        source: page.typeImage(page.detail_type)
                    }
                }

                ManropeText {
                    objectName: "detailsAmount"
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: page.amountText(page.detail_type, page.detail_amount)
                    font.pixelSize: 28
                    font.weight: 600
                    color: Colors.def_color_text
                    elide: Text.ElideRight
                }
                ManropeText {
                    objectName: "detailsTime"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: page.detail_time_date
                    font.pixelSize: 14
                    font.weight: 600
                    color: Colors.grape_gray_color
                }

                Item {
                    Layout.fillWidth: true
                    Layout.topMargin: 38
                    Layout.preferredHeight: 128

                    RowLayout {
                        objectName: "detailsAddressLine"
                        width: detailsView.lineWidth
                        height: 64
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 8
                        ManropeText {
                            text: qsTr("Address")
                            font.pixelSize: 16
                            color: Colors.grape_gray_color
                        }
                        ManropeText {
                            objectName: "detailsAddress"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignRight
                            textFormat: Text.PlainText
                            text: page.detail_address
                            font.pixelSize: 16
                            font.weight: 600
                            color: Colors.def_color_text
                            // Both ends stay in sight, so the address can be checked.
                            elide: Text.ElideMiddle
                        }
                        Item {
                            Layout.preferredWidth: 30
                            Layout.fillHeight: true
                            IconText {
                                anchors.centerIn: parent
                                text: IcoMoon.copy
                                font.pixelSize: 20
                                color: Colors.def_color_text
                            }
                            MouseArea {
                                objectName: "detailsCopy"
                                anchors.fill: parent
                                onClicked: {
                                    walletUIController.copyWalletAddress(page.detail_address)
                                    notificationToolTip.showMessage(qsTr("ADDRESS COPIED TO CLIPBOARD"),
                                                                    Tooltip.CopiedAddress)
                                }
                            }
                        }
                    }

                    Rectangle {
                        width: detailsView.lineWidth
                        height: 1
                        anchors.centerIn: parent
                        color: Colors.grape_gray_color
                    }

                    RowLayout {
                        width: detailsView.lineWidth
                        height: 64
                        y: 64
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 8
                        ManropeText {
                            text: qsTr("Deposit Wallet")
                            font.pixelSize: 16
                            color: Colors.grape_gray_color
                        }
                        ManropeText {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignRight
                            text: qsTr("Spot Wallet")
                            font.pixelSize: 16
                            font.weight: 600
                            color: Colors.grape_gray_color
                            elide: Text.ElideRight
                        }
                    }
                }

                Item { Layout.fillHeight: true }
            }
        }
    }
}
