import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// A method card of the export page.
Rectangle {
    id: exportCard
    // The window's phone layout.
    required property bool mobile
    property string icon: ""
    property string title: ""
    property string subtitle: ""
    property int exportType: 0
    property bool newVersion: true
    signal picked()

    Layout.fillWidth: true
    Layout.preferredHeight: visible ? 68 : 0
    implicitHeight: 68
    radius: 12
    opacity: exportCardArea.pressed ? 0.8 : 1.0
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: Colors.settings_page.card }
        GradientStop {
            position: 1.0
            color: exportCard.mobile ? Colors.settings_page.card_end_mobile : Colors.settings_page.card_end
        }
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 14
        IconText {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            Layout.alignment: Qt.AlignVCenter
            text: exportCard.icon
            font.pixelSize: 18
            color: Colors.mining_text_color
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2
            ManropeText {
                Layout.fillWidth: true
                text: exportCard.title
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: Colors.def_color_text
                elide: Text.ElideRight
            }
            ManropeText {
                Layout.fillWidth: true
                text: exportCard.subtitle
                font.pixelSize: 11
                color: Colors.grape_gray_color
                wrapMode: Text.WordWrap
            }
        }
        IconText {
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            text: IcoMoon.arrow_forward
            font.pixelSize: 13
            color: Colors.grape_gray_color
        }
    }
    MouseArea {
        id: exportCardArea
        objectName: "cardArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: exportCard.picked()
    }
}
