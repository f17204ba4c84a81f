import QtQuick
import Mirelk 1.0
import App 254.0

// Test stand-in of Notification, hosted by the page container: the members the
// container and its tests use, and its name.
Rectangle {
    objectName: "notificationPage"
    color: Colors.background

    ManropeText {
        anchors.centerIn: parent
        color: Colors.def_color_text
        font.pixelSize: 20
        text: "Notification"
    }

    DeepIndigoButton {
        objectName: "notificationCloseButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 16
        visible: !isMobile
        text: qsTr("Close")
        onClicked: root.notificationsOpen = false
    }
}
