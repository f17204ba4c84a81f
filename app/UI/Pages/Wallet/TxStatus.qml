import QtQuick
import Mirelk 1.0
import App 254.0

// The outcome of a transaction in its least form: success or failure with
// the frame; the refusal text is held, not shown. The status page comes
// with its own step.
Rectangle {
    id: txStatusPage
    objectName: "txStatusPage"

    property bool txStatus: false
    property string expError: ""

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
        objectName: "txStatusBack"
        x: 20
        y: 20
        text: qsTr("Back to My wallet")
        onClickedBack: loaderWithdrawal.visible = false
    }

    ManropeText {
        objectName: "txStatusText"
        anchors.centerIn: parent
        font.pixelSize: 20
        font.bold: true
        color: Colors.def_color_text
        text: txStatusPage.txStatus ? qsTr("Transaction sent") : qsTr("Transaction failed")
    }
}
