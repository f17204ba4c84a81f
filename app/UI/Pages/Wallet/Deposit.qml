import QtQuick
import Mirelk 1.0
import App 254.0

// The deposit flow in its least form: the frame and its way back. The page
// with the address and its code comes with its own step.
Rectangle {
    id: deposit
    objectName: "depositPage"

    property string selected_wallet_id: ""

    color: Colors.background
    radius: 8
    border.width: isMobile ? 0 : 1
    border.color: Colors.border_color

    Connections {
        target: root
        function onSellected_windowChanged() { loaderWithdrawal.visible = false }
    }

    MouseArea {
        anchors.fill: parent
    }

    BackButton {
        objectName: "depositBack"
        x: 20
        y: 20
        text: qsTr("Back to My wallet")
        onClickedBack: loaderWithdrawal.visible = false
    }
}
