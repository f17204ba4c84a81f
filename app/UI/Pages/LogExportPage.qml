import QtQuick
import QtQuick.Controls
import Mirelk 1.0
import App 254.0

// Every log file of the data folder by day, newest first; a click hands the
// file to the system's share action. The run that showed a fault is often
// not the newest one, so all files are listed.
Rectangle {
    id: logExportPage
    objectName: "logExportPage"
    color: Colors.background

    // "1023 B", "2 KB": kibibytes to the nearest whole, halves upward.
    function sizeText(bytes) {
        if (bytes < 1024)
            return bytes + " B"
        return Math.floor(bytes / 1024 + 0.5) + " KB"
    }

    function reload() {
        logExportModel.clear()
        const files = tarvelController.logFiles()
        let lastDay = ""
        for (let i = 0; i < files.length; ++i) {
            const file = files[i]
            if (file.day !== lastDay) {
                lastDay = file.day
                logExportModel.append({ isHeader: true, day: file.day, name: "", time: "", size: 0, latest: false })
            }
            logExportModel.append({ isHeader: false, day: file.day, name: file.name, time: file.time,
                                    size: Number(file.size), latest: i === 0 })
        }
    }

    onVisibleChanged: if (visible) reload()

    ListModel {
        id: logExportModel
        objectName: "logExportModel"
    }

    Column {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 30
        anchors.bottomMargin: 20
        spacing: 10

        Item {
            id: header
            width: parent.width
            height: 64

            SquareButton {
                id: backButton
                objectName: "logExportBack"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                size: 32
                height: 32
                icon: IcoMoon.down
                rotation_icon: 90
                onClicked: logExportPage.visible = false
            }
            ManropeText {
                anchors.left: backButton.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Export logs")
                font.pixelSize: 24
                font.weight: 600
                color: Colors.def_color_text
                elide: Text.ElideRight
            }
        }

        ManropeText {
            id: hint
            objectName: "logExportHint"
            width: parent.width
            text: logExportModel.count > 0 ? qsTr("Tap a file to share it") : qsTr("No logs found")
            font.pixelSize: 13
            color: Colors.grape_gray_color
        }

        ListView {
            id: logExportList
            objectName: "logExportList"
            width: parent.width
            height: parent.height - header.height - hint.height - 2 * parent.spacing
            clip: true
            spacing: 4
            boundsBehavior: Flickable.StopAtBounds
            model: logExportModel

            ScrollBar.vertical: ScrollBar {
                id: exportScrollBar
                objectName: "logExportScrollBar"
                width: 6
                policy: logExportList.contentHeight > logExportList.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                contentItem: Rectangle {
                    implicitWidth: 6
                    radius: 3
                    color: exportScrollBar.pressed ? Colors.mining_text_color : Colors.grape_gray_color
                    opacity: exportScrollBar.active ? 0.9 : 0.6
                }
            }

            delegate: Item {
                width: ListView.view.width
                height: model.isHeader ? 30 : 52

                ManropeText {
                    objectName: "logDayHeader"
                    visible: model.isHeader
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: 4
                    anchors.bottomMargin: 4
                    text: model.day
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: 600
                    color: Colors.grape_gray_color
                }

                Rectangle {
                    objectName: "logFileCard"
                    visible: !model.isHeader
                    anchors.fill: parent
                    anchors.rightMargin: 10
                    radius: 8
                    color: cardArea.pressed ? Colors.log_page.card_pressed : Colors.text_field_style.background
                    border.width: 1
                    border.color: Colors.text_field_style.border_color

                    Column {
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.right: shareGlyph.left
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2

                        Row {
                            spacing: 6
                            ManropeText {
                                objectName: "logFileTime"
                                text: model.time
                                textFormat: Text.PlainText
                                font.pixelSize: 15
                                color: Colors.def_color_text
                            }
                            ManropeText {
                                objectName: "logFileLatest"
                                visible: model.latest
                                anchors.baseline: parent.children[0].baseline
                                text: qsTr("latest")
                                font.pixelSize: 11
                                color: Colors.green
                            }
                        }
                        ManropeText {
                            objectName: "logFileSize"
                            text: logExportPage.sizeText(model.size)
                            font.pixelSize: 11
                            color: Colors.grape_gray_color
                        }
                    }

                    Item {
                        id: shareGlyph
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        IconText {
                            anchors.fill: parent
                            text: IcoMoon.share
                            font.pixelSize: 18
                            color: Colors.grape_gray_color
                        }
                    }

                    MouseArea {
                        id: cardArea
                        objectName: "logFileArea"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: tarvelController.shareLogs(model.name)
                    }
                }
            }
        }
    }
}
