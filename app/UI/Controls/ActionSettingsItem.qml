import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// A flat settings row that opens something: icon, label, chevron.
Item {
    id: actionItem
    property string icon: ""
    property string text: ""
    property bool visibleSeparator: true
    property alias mouseSettingsItem: actionArea
    property color _colorIcon: Colors.grape_gray_color
    property color _textColor: Colors.def_color_text
    signal clicked()

    Layout.fillWidth: true
    Layout.preferredHeight: 72
    implicitHeight: 72

    Rectangle {
        objectName: "separator"
        width: parent.width
        height: 1
        color: Colors.settings_page.row_separator
        visible: actionItem.visibleSeparator
    }
    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 72
        RowLayout {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: isMobile ? 72 : 68
            spacing: 8
            opacity: actionArea.pressed ? 0.7 : 1.0

            IconText {
                objectName: "itemIcon"
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                text: actionItem.icon
                font.pixelSize: 20
                color: actionItem._colorIcon
            }
            ManropeText {
                objectName: "itemText"
                Layout.fillWidth: true
                Layout.preferredHeight: 32
                text: actionItem.text
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: actionItem._textColor
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            IconText {
                objectName: "itemChevron"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                text: IcoMoon.down
                rotation: 270
                font.pixelSize: 24
                color: Colors.def_color_text
            }
        }
    }
    MouseArea {
        id: actionArea
        objectName: "itemArea"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: actionItem.clicked()
    }
}
