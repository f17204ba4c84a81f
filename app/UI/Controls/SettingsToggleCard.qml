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
    // Taller when the subtitle needs its second line.
    Layout.preferredHeight: toggleCard.implicitHeight
    implicitHeight: Math.max(68, Math.ceil(texts.implicitHeight) + 24)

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
            id: texts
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
                // Up to two lines. The width is the room the row leaves, never
                // the text's own, so the wrap settles the height once.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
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
