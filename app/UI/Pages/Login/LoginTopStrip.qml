import QtQuick
import Qt5Compat.GraphicalEffects
import Mirelk 1.0
import App 254.0

// The login page's top strip: the logo (a click shows the version), the
// language button and, in developer mode, the developer button.
Item {
    id: topStrip
    // Phone layout: the logo at the left edge instead of the middle.
    required property bool mobile
    // The language in force, shown on its button.
    required property string languageCode
    // The language list is open: the button's chevron points up.
    required property bool languageListOpen

    signal logoClicked()
    signal languageRequested()
    signal developerRequested()


    // A soft glow where the renderer can draw one.
    RectangularGlow {
        anchors.fill: logo
        glowRadius: 20
        cornerRadius: 20
        spread: 0.1
        color: Colors.login_page.logo_glow
        visible: GraphicsInfo.api !== GraphicsInfo.Software
    }
    Image {
        id: logo
        objectName: "cardLogo"
        x: topStrip.mobile ? 16 : (parent.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 157
        height: Math.round(157 / 8.78)
        source: Colors.logo_and_text
        fillMode: Image.PreserveAspectFit
        MouseArea {
            anchors.fill: parent
            onClicked: topStrip.logoClicked()
        }
    }
    Rectangle {
        id: languageButton
        objectName: "languageButton"
        readonly property color ink: Colors.login_page.ink
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        height: 32
        width: languageRow.implicitWidth + 22
        radius: 16
        color: Qt.rgba(ink.r, ink.g, ink.b, languageArea.containsMouse ? 0.10 : 0.04)
        border.width: 1
        border.color: Qt.rgba(ink.r, ink.g, ink.b, languageArea.containsMouse ? 0.28 : 0.12)
        Behavior on color { ColorAnimation { duration: 150 } }
        Row {
            id: languageRow
            anchors.centerIn: parent
            spacing: 6
            ManropeText {
                objectName: "languageCode"
                anchors.verticalCenter: parent.verticalCenter
                text: topStrip.languageCode.toUpperCase()
                font.pixelSize: 13
                font.weight: 600
                color: Colors.def_color_text
            }
            IconText {
                anchors.verticalCenter: parent.verticalCenter
                text: IcoMoon.down
                font.pixelSize: 12
                color: Colors.grape_gray_color
                rotation: topStrip.languageListOpen ? 180 : 0
                Behavior on rotation { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
            }
        }
        MouseArea {
            id: languageArea
            objectName: "languageArea"
            anchors.fill: parent
            hoverEnabled: true
            onClicked: topStrip.languageRequested()
        }
    }
    Rectangle {
        objectName: "devButton"
        visible: UiSettings.debugMode
        anchors.right: languageButton.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 32
        radius: 16
        color: "transparent"
        border.width: 1
        border.color: Colors.login_card.border
        Text {
            anchors.centerIn: parent
            // Laid out only when shown (the emoji's face is looked for
            // among every installed family).
            text: parent.visible ? "🐛" : ""
            font.pixelSize: 16
        }
        MouseArea {
            objectName: "devArea"
            anchors.fill: parent
            onClicked: topStrip.developerRequested()
        }
    }
}
