import QtQuick
import QtQuick.Controls
import Mirelk 1.0
import App 254.0

// The log viewer: the lines this run writes to its log file, searchable,
// with the newest in view while the list is at its end. Entries are plain
// text: log lines carry what peers sent.
Rectangle {
    id: logPage
    objectName: "logPage"
    color: Colors.background

    property int fontSize: 10
    property bool active_autoupdate: false
    // Why the search text was refused (its previous search stays); empty
    // while the text is in force.
    property string searchError: ""

    readonly property int minFontSize: 10
    readonly property int maxFontSize: 18

    function applySearch(text) {
        searchError = sortFilterLogModel.applySearch(text)
    }

    function scrollToEnd() {
        listModelLog.positionViewAtEnd()
        timerAutoUpdate.restart()
    }

    function scrollToTop() {
        listModelLog.positionViewAtBeginning()
        timerAutoUpdate.stop()
    }

    function copyText(confirmation, text) {
        notificationToolTip.showMessage(confirmation, Tooltip.CopiedAddress)
        walletUIController.copyWalletAddress(text)
    }

    onVisibleChanged: {
        if (!visible)
            return
        logModel.start()
        listModelLog.positionViewAtEnd()
    }

    Timer {
        id: timerAutoUpdate
        objectName: "timerAutoUpdate"
        interval: 2000
        repeat: true
        running: true
        onTriggered: listModelLog.positionViewAtEnd()
    }

    Column {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 50
        anchors.bottomMargin: 20

        Row {
            id: searchRow
            width: parent.width
            height: 36
            spacing: 8

            TarvelTextField {
                id: searchField
                objectName: "searchField"
                width: parent.width - (clearSearch.visible ? clearSearch.width + parent.spacing : 0)
                height: 36
                placeholderText: qsTr("Search logs...")
                hasError: logPage.searchError !== ""
                onTextChanged: logPage.applySearch(text)
            }

            SquareButton {
                id: clearSearch
                objectName: "clearSearchButton"
                anchors.verticalCenter: parent.verticalCenter
                size: 20
                height: 20
                icon: IcoMoon.close
                visible: searchField.activeFocusTf || searchField.text !== ""
                onClicked: {
                    searchField.text = ""
                    searchField.focusTf = false
                }
            }
        }

        ListView {
            id: listModelLog
            objectName: "listModelLog"
            width: parent.width
            height: parent.height - searchRow.height - buttonRow.height
            clip: true
            spacing: 10
            model: sortFilterLogModel
            boundsBehavior: Flickable.StopAtBounds
            reuseItems: true

            // At the end the view follows new lines; scrolled up, it holds.
            onContentYChanged: {
                if (contentY + height >= contentHeight - 1)
                    timerAutoUpdate.restart()
                else
                    timerAutoUpdate.stop()
            }

            ScrollBar.vertical: ScrollBar {
                objectName: "logScrollBar"
                width: 6
                policy: ScrollBar.AsNeeded
                contentItem: Rectangle {
                    implicitWidth: 6
                    radius: 3
                    color: Colors.log_page.bullet
                }
            }

            delegate: Column {
                id: entry
                width: ListView.view.width - 6
                spacing: 2
                // The note that older rows were dropped has no source line.
                readonly property bool note: model.date_time === ""

                Text {
                    objectName: "logMessage"
                    width: parent.width
                    text: model.text_log
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: entry.note ? Colors.grape_gray_color : Colors.log_page.text
                    font.pixelSize: logPage.fontSize
                    font.italic: entry.note
                    MouseArea {
                        anchors.fill: parent
                        onDoubleClicked: logPage.copyText(qsTr("Log: text copied."), model.text_log)
                    }
                }

                Row {
                    width: parent.width
                    spacing: 4
                    visible: !entry.note

                    Text {
                        id: dateText
                        objectName: "logDate"
                        text: "[" + model.date_time + "]"
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Colors.log_page.date
                        font.pixelSize: logPage.fontSize
                    }
                    Text {
                        objectName: "logFunction"
                        width: Math.max(0, parent.width - dateText.width - threadText.width - 2 * parent.spacing)
                        text: "[" + model.function_name + "]"
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Colors.log_page.function_name
                        font.pixelSize: logPage.fontSize
                        MouseArea {
                            anchors.fill: parent
                            onDoubleClicked: logPage.copyText(qsTr("Log: function copied."), model.function_name)
                        }
                    }
                    Text {
                        id: threadText
                        objectName: "logThread"
                        width: Math.min(implicitWidth, parent.width / 3)
                        text: model.memory_address
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Colors.log_page.thread
                        font.pixelSize: logPage.fontSize
                    }
                }
            }
        }

        Row {
            id: buttonRow
            objectName: "logButtonRow"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 40
            spacing: 20

            SquareButton {
                objectName: "toTopButton"
                anchors.verticalCenter: parent.verticalCenter
                size: 20
                height: 20
                icon: IcoMoon.download
                rotation_icon: 180
                onClicked: logPage.scrollToTop()
            }
            SquareButton {
                objectName: "smallerButton"
                anchors.verticalCenter: parent.verticalCenter
                size: 20
                height: 20
                icon: IcoMoon.minus
                visible: !root.isMobile
                onClicked: if (logPage.fontSize > logPage.minFontSize) logPage.fontSize -= 1
            }
            SquareButton {
                objectName: "largerButton"
                anchors.verticalCenter: parent.verticalCenter
                size: 20
                height: 20
                icon: IcoMoon.plus
                visible: !root.isMobile
                onClicked: if (logPage.fontSize < logPage.maxFontSize) logPage.fontSize += 1
            }
            SquareButton {
                objectName: "toEndButton"
                anchors.verticalCenter: parent.verticalCenter
                size: 20
                height: 20
                icon: IcoMoon.download
                onClicked: logPage.scrollToEnd()
            }
            SquareButton {
                objectName: "clearLogButton"
                anchors.verticalCenter: parent.verticalCenter
                size: 20
                height: 20
                icon: IcoMoon.trash
                onClicked: logModel.clear()
            }
            Item {
                width: 20
                height: 20
            }
            SquareButton {
                objectName: "refreshButton"
                anchors.verticalCenter: parent.verticalCenter
                size: 20
                height: 20
                icon: IcoMoon.update
                visible: !logPage.active_autoupdate
                onClicked: {
                    logModel.refresh()
                    logPage.scrollToEnd()
                }
            }
        }
    }

    SquareButton {
        objectName: "logCloseButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 10
        anchors.rightMargin: 10
        size: 20
        height: 20
        icon: IcoMoon.close
        onClicked: logPage.visible = false
    }
}
