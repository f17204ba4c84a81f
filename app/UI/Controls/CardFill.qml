import QtQuick
import Mirelk 1.0

// The fill of the settings' cards and rows: rounded, a horizontal gradient.
// On phones the main list's cards lie under a damping layer; the VPN
// settings' rows and cards go without it (`damped: false`).
Rectangle {
    property bool damped: true

    radius: 12
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: Colors.settings_page.card }
        GradientStop {
            position: 1.0
            color: isMobile ? Colors.settings_page.card_end_mobile : Colors.settings_page.card_end
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 12
        visible: parent.damped && isMobile
        color: Colors.settings_page.background
        opacity: 0.3
    }
}
