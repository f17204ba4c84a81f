import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// A card of the account page: one accent drives the icon and, when red,
// the title.
Rectangle {
    id: accountCard
    // The window's phone layout.
    required property bool mobile
    property string icon: ""
    property string title: ""
    property string subtitle: ""
    property color accent: Colors.mining_text_color
    signal picked()

    Layout.fillWidth: true
    Layout.preferredHeight: 68
    implicitHeight: 68
    radius: 12
    opacity: accountCardArea.pressed ? 0.75 : 1.0
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: Colors.settings_page.card }
        GradientStop {
            position: 1.0
            color: accountCard.mobile ? Colors.settings_page.card_end_mobile : Colors.settings_page.card_end
        }
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 10
        IconText {
            objectName: "cardIcon"
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            text: accountCard.icon
            font.pixelSize: 18
            color: accountCard.accent
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 1
            ManropeText {
                objectName: "cardTitle"
                Layout.fillWidth: true
                text: accountCard.title
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: Qt.colorEqual(accountCard.accent, Colors.red) ? Colors.red : Colors.def_color_text
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            ManropeText {
                objectName: "cardSubtitle"
                Layout.fillWidth: true
                text: accountCard.subtitle
                font.pixelSize: 11
                color: Colors.grape_gray_color
                wrapMode: Text.WordWrap
            }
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
        id: accountCardArea
        objectName: "cardArea"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: accountCard.picked()
    }
}
