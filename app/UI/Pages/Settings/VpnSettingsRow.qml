import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// A row of the VPN settings that opens a page: icon, title over an optional
// subtitle, an optional value, a chevron. The whole row takes the click.
Item {
    id: settingsRow

    property string icon: ""
    property string title: ""
    property string subtitle: ""
    property string value: ""
    signal clicked()

    Layout.fillWidth: true
    Layout.preferredHeight: 68
    implicitHeight: 68

    CardFill {
        damped: false
        anchors.fill: parent
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 10

        IconText {
            objectName: "rowIcon"
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            text: settingsRow.icon
            font.pixelSize: 18
            color: Colors.mining_text_color
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignVCenter
            spacing: 1
            ManropeText {
                objectName: "rowTitle"
                Layout.fillWidth: true
                text: settingsRow.title
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: Colors.def_color_text
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            ManropeText {
                objectName: "rowSubtitle"
                Layout.fillWidth: true
                visible: settingsRow.subtitle !== ""
                text: settingsRow.subtitle
                font.pixelSize: 11
                color: Colors.grape_gray_color
                elide: Text.ElideRight
            }
        }
        ManropeText {
            objectName: "rowValue"
            Layout.alignment: Qt.AlignVCenter
            // A long custom address gives way to the title.
            Layout.maximumWidth: settingsRow.width * 0.45
            visible: settingsRow.value !== ""
            text: settingsRow.value
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: Colors.grape_gray_color
            elide: Text.ElideRight
        }
        IconText {
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            Layout.alignment: Qt.AlignVCenter
            text: IcoMoon.arrow_forward
            font.pixelSize: 13
            color: Colors.grape_gray_color
        }
    }
    MouseArea {
        objectName: "rowArea"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: settingsRow.clicked()
    }
}
