import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// A flat settings row with a switch; the whole row takes the click.
Item {
    id: switchItem
    property string icon: ""
    property string text: ""
    property string description: ""
    property bool checked: false
    property int sizeIcon: 20
    signal clicked()

    Layout.fillWidth: true
    Layout.preferredHeight: 72
    implicitHeight: 72

    Rectangle {
        objectName: "separator"
        width: parent.width
        height: 1
        color: Colors.settings_page.row_separator
    }
    RowLayout {
        anchors.fill: parent
        spacing: 8

        IconText {
            objectName: "itemIcon"
            Layout.preferredWidth: switchItem.sizeIcon
            Layout.preferredHeight: switchItem.sizeIcon
            text: switchItem.icon
            font.pixelSize: switchItem.sizeIcon
            color: Colors.grape_gray_color
            opacity: switchArea.pressed ? 0.7 : 1.0
        }
        ColumnLayout {
            Layout.fillWidth: true
            // The room left (a wrapping description would otherwise
            // change the width it wraps in).
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignVCenter
            spacing: 0
            opacity: switchArea.pressed ? 0.7 : 1.0
            ManropeText {
                objectName: "itemText"
                Layout.fillWidth: true
                text: switchItem.text
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: Colors.def_color_text
                elide: Text.ElideRight
            }
            ManropeText {
                objectName: "itemDescription"
                Layout.fillWidth: true
                visible: switchItem.description !== "" && switchItem.checked
                text: switchItem.description
                font.pixelSize: 14
                font.weight: Font.Normal
                color: Colors.grape_gray_color
                wrapMode: Text.WordWrap
            }
        }
        TarvelSwitch {
            objectName: "itemSwitch"
            Layout.preferredWidth: 48
            Layout.preferredHeight: 26
            Layout.alignment: Qt.AlignVCenter
            checked: switchItem.checked
        }
    }
    MouseArea {
        id: switchArea
        objectName: "itemArea"
        anchors.fill: parent
        z: 1
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            switchItem.checked = !switchItem.checked
            switchItem.clicked()
        }
    }
}
