import QtQuick
import Mirelk 1.0
import App 254.0

// The notifications page of the narrow form in its least form, until the
// notifications land: its name and, in the wide form only, a close button.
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
