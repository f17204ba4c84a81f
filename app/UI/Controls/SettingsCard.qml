import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// A settings card that opens something: icon, title and subtitle, a value, a chevron.
Item {
    id: card
    property string icon: ""
    property string title: ""
    property string subtitle: ""
    property string value: ""
    property bool danger: false
    signal picked()

    Layout.fillWidth: true
    Layout.preferredHeight: 68
    implicitHeight: 68
    opacity: cardArea.pressed ? 0.75 : 1.0

    CardFill {
        anchors.fill: parent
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
            text: card.icon
            font.pixelSize: 18
            color: card.danger ? Colors.red : Colors.mining_text_color
        }
        ColumnLayout {
            Layout.fillWidth: true
            // The room left, not the texts' own width: a subtitle that
            // wraps would otherwise change the width it wraps in.
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignVCenter
            spacing: 1
            ManropeText {
                objectName: "cardTitle"
                Layout.fillWidth: true
                text: card.title
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: card.danger ? Colors.red : Colors.def_color_text
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            ManropeText {
                objectName: "cardSubtitle"
                Layout.fillWidth: true
                visible: card.subtitle !== ""
                text: card.subtitle
                font.pixelSize: 11
                color: Colors.grape_gray_color
                // One line in the card's fixed height: wrapping would change the
                // height the row lays out in, round and round.
                elide: Text.ElideRight
            }
        }
        ManropeText {
            objectName: "cardValue"
            Layout.alignment: Qt.AlignVCenter
            visible: card.value !== ""
            text: card.value
            font.pixelSize: 13
            color: Colors.grape_gray_color
        }
        IconText {
            objectName: "cardChevron"
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            text: IcoMoon.arrow_forward
            font.pixelSize: 13
            color: Colors.grape_gray_color
        }
    }
    MouseArea {
        id: cardArea
        objectName: "cardArea"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: card.picked()
    }
}
