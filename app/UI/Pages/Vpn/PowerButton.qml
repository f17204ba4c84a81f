import QtQuick
import Mirelk 1.0
import App 254.0

// The power button's artwork in the middle of the page: the ring of the
// connection status and the power glyph on it, dimmed while idle.
Image {
    id: powerArtwork
    objectName: "powerArtwork"

    // The connection status as a number (0 not connected, 1 connecting,
    // 2 connected).
    required property int status
    // The tour points at the button: the glyph shows at full strength.
    required property bool highlighted

    // The glyph's squash under a press.
    function playPress() {
        powerGlyph.playPress()
    }

    width: 236
    height: 236
    antialiasing: true
    sourceSize: Qt.size(236, 236)
    source: status === 1 ? "qrc:/new_design/UI/Images/new_design/vpn_connecting_button.svg"
          : status === 2 ? "qrc:/new_design/UI/Images/new_design/vpn_connected_button.svg"
          : "qrc:/new_design/UI/Images/new_design/vpn_not_cennected_button.svg"

    VpnPowerAnimation {
        id: powerGlyph
        objectName: "powerGlyph"
        anchors.centerIn: parent
        width: 96
        height: 96
        mode: powerArtwork.status
        opacity: powerArtwork.highlighted ? 1.0 : mode === 0 ? 0.2 : 1.0
    }
}
