import QtQuick
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// The VPN page in its least form, until the page itself lands: its name
// under the power glyph in its idle look, while the VPN page is selected.
TarvelPage {
    id: vpn
    objectName: "vpnPage"
    visible: sellected_window === Mirelk.MenuSelector.Vpn

    // Nothing of its own is open to close.
    function handleBack() { return false }

    VpnPowerAnimation {
        id: powerGlyph
        objectName: "powerGlyph"
        anchors.centerIn: parent
        width: 96
        height: 96
        // Dimmed while not connected.
        opacity: mode === 0 ? 0.2 : 1.0
    }

    ManropeText {
        anchors.top: powerGlyph.bottom
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        color: Colors.def_color_text
        font.pixelSize: 20
        text: "Vpn"
    }
}
