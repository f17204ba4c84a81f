import QtQuick
import Mirelk 1.0
import App 254.0

// The transactions card's hide-mining menu: one check box, which closes
// the menu once changed and says the new choice.
Rectangle {
    id: hideMenu
    objectName: "hideMenu"

    // The stored choice, which the box starts from.
    required property bool hideMining
    signal hidingChosen(bool hide)
    width: 212
    height: 40
    radius: 8
    color: Colors.wallet.background
    visible: false

    TarvelCheckBox {
        id: hideMiningrewardCheckBox
        objectName: "hideMiningrewardCheckBox"
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        text: qsTr("Hide mining reward")
        Component.onCompleted: checked = hideMenu.hideMining
        onCheckedChanged: {
            hideMenu.visible = false
            hideMenu.hidingChosen(checked)
        }
    }
}
