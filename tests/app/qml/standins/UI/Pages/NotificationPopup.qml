import QtQuick
import QtQuick.Controls
import Mirelk 1.0
import App 254.0

// Test stand-in of NotificationPopup, hosted by the page container: the members the
// container and its tests use, and its name.
Popup {
    id: popup
    objectName: "notificationPopup"
    visible: notificationsOpen && !isMobile
    width: 472
    height: parent ? parent.height * 0.8 : 0
    x: parent ? parent.width - width - 14 : 0
    y: parent ? parent.height - height - 14 : 0
    padding: 0
    modal: false
    closePolicy: Popup.NoAutoClose

    function dismiss() { root.notificationsOpen = false }

    background: Rectangle {
        color: Colors.background
        radius: 16
        border.width: 1
        border.color: Colors.notificationPopup.border
    }

    contentItem: Item {
        ManropeText {
            anchors.centerIn: parent
            color: Colors.notificationPopup.description
            font.pixelSize: 20
            text: "NotificationPopup"
        }
        Shortcut {
            sequence: "Esc"
            enabled: popup.visible
            onActivated: popup.dismiss()
        }
    }
}
