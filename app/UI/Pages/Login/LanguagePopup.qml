import QtQuick
import QtQuick.Controls
import Mirelk 1.0
import App 254.0

// The login page's language pop-up: the interface languages, each named in
// its own language and script, the one in force ticked.
Popup {
    id: languagePopup
    // The language in force; the host sets it as the pop-up opens, so the
    // ticked row follows it.
    property string current: ""
    // The languages offered, a list model with `name` and `code`.
    required property var languages

    signal picked(string code)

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

    contentItem: ListView {
        id: loginLangList
        objectName: "loginLangList"
        clip: true
        spacing: 4
        rightMargin: 10
        boundsBehavior: Flickable.StopAtBounds
        model: languagePopup.languages

        ScrollBar.vertical: ScrollBar {
            id: langScrollBar
            objectName: "loginLangScrollBar"
            width: 6
            policy: loginLangList.contentHeight > loginLangList.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            contentItem: Rectangle {
                implicitWidth: 6
                radius: 3
                color: langScrollBar.pressed ? Colors.mining_text_color : Colors.grape_gray_color
                opacity: langScrollBar.active ? 0.9 : 0.6
            }
        }

        delegate: Rectangle {
            id: langRow
            objectName: "langRow_" + model.code
            readonly property bool isCurrent: model.code === languagePopup.current
            width: ListView.view.width - 10
            height: 40
            radius: 8
            color: isCurrent ? Colors.choice_list.current_row
                   : langArea.containsMouse ? Colors.choice_list.hovered_row : "transparent"

            Text {
                objectName: "langName"
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.right: langCheck.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: model.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Montserrat.manrope
                font.pixelSize: 14
                font.weight: langRow.isCurrent ? 600 : 400
                color: Colors.def_color_text
            }
            IconText {
                id: langCheck
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                visible: langRow.isCurrent
                text: IcoMoon.checkmark
                font.pixelSize: 16
                color: Colors.mining_text_color
            }
            MouseArea {
                id: langArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: languagePopup.picked(model.code)
            }
        }
    }
}
