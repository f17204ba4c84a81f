import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Mirelk 1.0
import App 254.0

// The location card's look, shared by the card and its tour copy: a
// thin edge bright at the bottom, the country's flag (a shield in local
// mode, the product glyph while values are hidden), two lines and the
// signal bars. Names come from peers: plain text.
Item {
    id: card

    property color edgeTint: Colors.mining_text_color
    property bool animateTint: false
    property string country: ""
    property bool picked: false
    property bool local: false
    property bool masked: false
    property string title: ""
    property string subtitle: ""

    Behavior on edgeTint {
        enabled: card.animateTint
        ColorAnimation { duration: 600 }
    }

    Rectangle {
        objectName: "cardEdge"
        anchors.fill: parent
        radius: 12
        gradient: Gradient {
            GradientStop { position: 0.0; color: Colors.vpn_page.card_edge_clear }
            GradientStop { position: 0.55; color: Colors.vpn_page.card_edge_clear }
            GradientStop { position: 0.85; color: Qt.rgba(card.edgeTint.r, card.edgeTint.g, card.edgeTint.b, 0.35) }
            GradientStop { position: 1.0; color: card.edgeTint }
        }
    }
    Rectangle {
        objectName: "cardFill"
        anchors.fill: parent
        anchors.margins: 1
        radius: 12
        color: Colors.vpn_filters.card
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 10

        Item {
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            Layout.alignment: Qt.AlignVCenter

            DropShadow {
                objectName: "cardFlagShadow"
                anchors.fill: cardFlag
                // At the flag's own area: the effect draws its source too, and
                // over a larger box that copy showed beside the flag.
                visible: !Colors.isDarkTheme && cardFlag.visible
                source: cardFlag
                radius: 4
                samples: 9
                horizontalOffset: 0
                verticalOffset: 0
                transparentBorder: true
                color: Colors.vpn_page.flag_shadow
                opacity: 0.7
            }
            Image {
                id: cardFlag
                objectName: "cardFlag"
                anchors.fill: parent
                antialiasing: true
                smooth: true
                // Twice the slot, drawn without mipmaps: at half size the smooth
                // filter takes in every pixel, and a window's first mipmapped texture
                // costs a software OpenGL over 100 ms of shader compiling.
                sourceSize: Qt.size(72 * Screen.devicePixelRatio, 72 * Screen.devicePixelRatio)
                visible: !card.masked && !card.local && card.country !== ""
                source: card.country !== "" ? Utils.getFlagByNameCountry(card.country) : ""
            }
            IconText {
                objectName: "cardShield"
                anchors.centerIn: parent
                visible: card.local && !card.masked
                font.pixelSize: 24
                color: Colors.mining_text_color
                text: IcoMoon.shield
            }
            IconText {
                objectName: "cardProductGlyph"
                anchors.centerIn: parent
                visible: card.masked
                font.pixelSize: parent.height / 2
                color: Colors.tarvel_icon
                text: IcoMoon.tarvel
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 1

            ManropeText {
                objectName: "cardTitle"
                Layout.fillWidth: true
                font.pixelSize: 16
                font.bold: true
                color: Colors.def_color_text
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                text: card.title
            }
            ManropeText {
                objectName: "cardSubtitle"
                Layout.fillWidth: true
                visible: text !== ""
                font.pixelSize: 12
                color: Colors.location_select_color
                opacity: 0.48
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                text: card.subtitle
            }
        }

        QualitySignal {
            objectName: "cardSignal"
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            Layout.alignment: Qt.AlignVCenter
            visible: card.picked && !card.local
        }

        IconText {
            Layout.alignment: Qt.AlignVCenter
            font.pixelSize: 14
            color: Colors.grape_gray_color
            text: IcoMoon.arrow_forward
        }
    }
}
