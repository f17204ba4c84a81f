import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// A settings card with a switch; only the switch reacts.
Item {
    id: toggleCard
    property string icon: ""
    property string title: ""
    property string subtitle: ""
    property alias checked: cardSwitch.checked
    signal toggled()

    Layout.fillWidth: true
    Layout.preferredHeight: 68
    implicitHeight: 68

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
            text: toggleCard.icon
            font.pixelSize: 18
            color: Colors.mining_text_color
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
                text: toggleCard.title
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: Colors.def_color_text
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            ManropeText {
                objectName: "cardSubtitle"
                Layout.fillWidth: true
                visible: toggleCard.subtitle !== ""
                text: toggleCard.subtitle
                font.pixelSize: 11
                color: Colors.grape_gray_color
                // One line in the card's fixed height: wrapping would change the
                // height the row lays out in, round and round.
                elide: Text.ElideRight
            }
        }
        TarvelSwitch {
            id: cardSwitch
            objectName: "cardSwitch"
            Layout.alignment: Qt.AlignVCenter
            onClicked: toggleCard.toggled()
        }
    }
}
