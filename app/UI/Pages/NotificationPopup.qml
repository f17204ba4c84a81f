import QtQuick
import QtQuick.Controls
import Mirelk 1.0
import App 254.0

// The notifications of the wide form: an overlay in the bottom-right corner
// of its parent holding one notifications page. The `visible` binding is the
// only thing that shows or hides it; every way of closing goes through the
// window's flag (dismiss()), never through open() or close(), which would
// replace the binding for good.
Popup {
    id: popup
    objectName: "notificationPopup"
    visible: notificationsOpen && !isMobile
    width: isMobile ? (parent ? parent.width : 0) : 472
    height: parent ? (isMobile ? parent.height : parent.height * 0.8) : 0
    x: parent ? parent.width - width - (isMobile ? 0 : 14) : 0
    y: parent ? parent.height - height - (isMobile ? 0 : 14) : 0
    leftPadding: 1
    rightPadding: 1
    topPadding: 8
    bottomPadding: 8
    modal: false
    dim: false
    closePolicy: Popup.NoAutoClose
    // Takes the keyboard focus when shown, so Escape reaches it.
    focus: true

    function dismiss() { root.notificationsOpen = false }

    background: Rectangle {
        objectName: "notificationPopupRim"
        radius: 8
        gradient: Gradient {
            GradientStop { position: 0.0; color: Colors.notificationPopup.gradient_begin }
            GradientStop { position: 1.0; color: Colors.notificationPopup.gradient_end }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: isMobile ? 0 : 1
            radius: 8
            color: Colors.notificationPopup.background
        }
    }

    contentItem: Item {
        objectName: "notificationPopupContent"
        focus: true
        // Only while the focus is inside the pop-up: Escape elsewhere in the
        // window belongs to whatever has the focus there.
        Keys.onEscapePressed: event => {
            event.accepted = true
            popup.dismiss()
        }

        Notification {
            objectName: "notificationPopupPage"
            visible: !isMobile
        }
    }
}
