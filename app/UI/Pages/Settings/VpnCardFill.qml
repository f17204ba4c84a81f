import QtQuick
import Mirelk 1.0

// The fill of the VPN settings' rows and cards: rounded, a horizontal
// gradient; unlike the main list's cards, no damping layer on phones.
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
}
