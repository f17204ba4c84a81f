import QtQuick
import QtQuick.Controls
import Mirelk 1.0
import App 254.0

// The profile chooser: several profiles open with the credentials typed;
// the user picks one, which is remembered until logout. One pick per
// chooser: the sign-in answers later, and a second click must not start a
// second one.
TarvelPage {
    id: profileChooser
    objectName: "profileChooser"
    // The page that hosts this screen: its state and functions.
    required property Item page
    // The window's phone layout, and the height of the caption it draws.
    required property bool mobile
    required property real captionHeight

    property var profiles: []
    // Plain strings of their own, whatever the list handed in becomes.
    readonly property var rows: {
        const copy = profiles ? JSON.parse(JSON.stringify(profiles)) : []
        return Array.isArray(copy) ? copy.map(id => String(id)) : []
    }
    property bool picked: false
    anchors.topMargin: -profileChooser.captionHeight

    function takeFocus() { profileChooser.forceActiveFocus() }

    function shortened(id) {
        const text = String(id)
        return text.length > 20 ? text.slice(0, 10) + "…" + text.slice(-8) : text
    }

    function pick(id) {
        if (picked)
            return
        picked = true
        page.profilePicked(id)
    }

    BackButton {
        objectName: "chooserBack"
        x: 24
        y: profileChooser.captionHeight + (profileChooser.mobile ? 30 : 28)
        z: 1
        text: qsTr("Back")
        onClickedBack: page.backToCard()
    }

    Rectangle {
        objectName: "chooserCard"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 440)
        height: chooserColumn.implicitHeight + 56
        radius: 20
        border.width: 1
        border.color: Colors.login_card.border
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Colors.login_card.background }
            GradientStop {
                position: 1.0
                color: profileChooser.mobile ? Colors.login_card.background_end_mobile : Colors.login_card.background_end
            }
        }

        Column {
            id: chooserColumn
            x: 28
            y: 28
            width: parent.width - 56
            ManropeText {
                objectName: "chooserTitle"
                width: parent.width
                text: qsTr("Continue as")
                font.pixelSize: 22
                font.bold: true
                color: Colors.def_color_text
                wrapMode: Text.Wrap
            }
            ManropeText {
                width: parent.width
                bottomPadding: 12
                text: qsTr("Several profiles share these credentials. Pick the one to sign in with.")
                font.pixelSize: 13
                color: Colors.grape_gray_color
                wrapMode: Text.Wrap
            }
            Column {
                width: parent.width
                spacing: 4
                Repeater {
                    objectName: "profileRows"
                    model: profileChooser.rows
                    delegate: Rectangle {
                        id: profileRow
                        objectName: "profileRow"
                        readonly property string profileId: modelData
                        readonly property bool lit: rowArea.containsMouse
                        width: parent.width
                        height: 56
                        radius: 12
                        color: lit ? Qt.rgba(0.44, 0.78, 1.0, 0.10) : Colors.text_field_style.background
                        border.width: 1
                        border.color: lit ? Colors.mining_text_color : Colors.text_field_style.border_color
                        Behavior on color { ColorAnimation { duration: 150 } }
                        Behavior on border.color { ColorAnimation { duration: 150 } }
                        IconText {
                            id: keyGlyph
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: IcoMoon.key
                            font.pixelSize: 18
                            color: profileRow.lit ? Colors.mining_text_color : Colors.grape_gray_color
                        }
                        ManropeText {
                            objectName: "profileRowText"
                            anchors.left: keyGlyph.right
                            anchors.leftMargin: 12
                            anchors.right: arrowGlyph.left
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: profileChooser.shortened(modelData)
                            elide: Text.ElideMiddle
                            font.pixelSize: 14
                            color: Colors.def_color_text
                        }
                        IconText {
                            id: arrowGlyph
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: IcoMoon.arrow_forward
                            font.pixelSize: 14
                            color: Colors.mining_text_color
                            visible: profileRow.lit
                        }
                        MouseArea {
                            id: rowArea
                            objectName: "profileRowArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: profileChooser.pick(profileRow.profileId)
                        }
                    }
                }
            }
        }
    }
}
