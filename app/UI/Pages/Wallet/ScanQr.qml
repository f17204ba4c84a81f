import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The QR scanner flow in its least form: the frame and the members the
// wallet page uses. No camera is opened here; the scanner comes with its
// own step (and no control of a desktop system opens it).
Rectangle {
    id: scanQr
    objectName: "scanQrPage"

    property string failure: ""
    property bool consumed: false

    signal scanned(string address, string amount)
    signal back()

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
        objectName: "scanQrBack"
        x: 20
        y: 20
        text: qsTr("Back to My wallet")
        onClickedBack: scanQr.back()
    }
}
