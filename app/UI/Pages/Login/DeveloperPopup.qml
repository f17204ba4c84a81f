import QtQuick
import QtQuick.Controls
import Mirelk 1.0
import App 254.0

// The login page's developer pop-up: the bug-report switch and the log
// pages, while no one is signed in.
Popup {
    id: developerPopup
    // The bug report is on: its row is ticked.
    required property bool trackerEnabled

    signal trackerToggled()
    signal logsRequested()
    signal logExportRequested()

    padding: 8
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle { color: Colors.login_page.popup_overlay }
    background: Rectangle {
        radius: 12
        color: Colors.login_page.popup_background
        border.width: 1
        border.color: Colors.grape_gray_color
    }

    contentItem: Column {
        spacing: 4

        ManropeText {
            text: qsTr("Dev Menu")
            leftPadding: 12
            topPadding: 6
            bottomPadding: 2
            font.pixelSize: 15
            font.weight: 600
            color: Colors.def_color_text
        }

        Repeater {
            model: [
                { key: "tracker", label: qsTr("Enable Tracker") },
                { key: "logs", label: qsTr("Logs") },
                { key: "export", label: qsTr("Export logs") }
            ]
            delegate: Rectangle {
                objectName: "devRow_" + modelData.key
                width: 240 - 16
                height: 44
                radius: 8
                color: devRowArea.containsMouse ? Colors.choice_list.hovered_row : "transparent"

                ManropeText {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.label
                    font.pixelSize: 14
                    color: Colors.def_color_text
                }
                IconText {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    visible: modelData.key === "tracker" && developerPopup.trackerEnabled
                    text: IcoMoon.checkmark
                    font.pixelSize: 16
                    color: Colors.mining_text_color
                }
                MouseArea {
                    id: devRowArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        if (modelData.key === "tracker") {
                            developerPopup.trackerToggled()
                            return
                        }
                        developerPopup.close()
                        if (modelData.key === "logs")
                            developerPopup.logsRequested()
                        else
                            developerPopup.logExportRequested()
                    }
                }
            }
        }
    }
}
