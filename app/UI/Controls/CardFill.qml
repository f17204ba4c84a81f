import QtQuick
import Mirelk 1.0

// The fill of the settings' cards: rounded, a horizontal gradient, damped
// on phones.
Rectangle {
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
        visible: isMobile
        color: Colors.settings_page.background
        opacity: 0.3
    }
}
