import QtQuick
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// Test stand-in of Vpn, hosted by the page container: the members the
// container and its tests use, and its name.
TarvelPage {
    id: vpn
    objectName: "vpnPage"
    visible: sellected_window === Mirelk.MenuSelector.Vpn

    // Nothing of its own is open to close.
    function handleBack() { return false }

    ManropeText {
        anchors.centerIn: parent
        color: Colors.def_color_text
        font.pixelSize: 20
        text: "Vpn"
    }
}
