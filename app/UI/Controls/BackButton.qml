import QtQuick
import Mirelk 1.0
import App 254.0

// The back action of full-screen flows: a chevron pointing left and a bold
// label beside it; a click on either gives one `clickedBack()`.
Item {
    id: back

    property alias text: label.text

    signal clickedBack()

    implicitWidth: 50 + label.paintedWidth
    implicitHeight: 50

    SquareButton {
        id: square
        objectName: "square"
        width: 50
        height: 50
        style: Colors.wallet_withdraw_page.button_back_style
        icon: IcoMoon.down
        koef_icon_size: 1.0
        rotation: 90
        onClicked: back.clickedBack()
    }

    ManropeText {
        id: label
        objectName: "label"
        anchors.left: square.right
        anchors.verticalCenter: square.verticalCenter
        font.pixelSize: 16
        font.bold: true
        text: {
            // Named so that the label is written again in a new language.
            void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
            return qsTr("Back to my wallet")
        }
        color: square.style.pressed_color_icon

        MouseArea {
            objectName: "labelArea"
            anchors.fill: parent
            onClicked: back.clickedBack()
        }
    }
}
