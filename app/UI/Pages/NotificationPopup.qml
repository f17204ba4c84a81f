import QtQuick
import QtQuick.Controls
import Mirelk 1.0
import App 254.0

// The notifications overlay of the wide form in its least form, until the
// notifications land: visible exactly while the notifications are open in
// the wide form, 14 px from its parent's bottom-right corner, 472 wide and
// 80% of the parent's height. It closes only through dismiss().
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
