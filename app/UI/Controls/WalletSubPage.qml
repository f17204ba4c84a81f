import QtQuick
import Mirelk 1.0

// The frame of a wallet flow page in the main window's flow host: the card
// (the page's fill, an edge on the desktop) and the end of the flow when
// the window shows another page. A page that must tidy up first (a field
// to leave) does so on `windowPageChanged`, before the host hides.
Rectangle {
    id: subPage

    signal windowPageChanged()

    color: Colors.background
    radius: 8
    border.width: isMobile ? 0 : 1
    border.color: Colors.border_color

    Connections {
        target: root
        function onSellected_windowChanged() {
            subPage.windowPageChanged()
            loaderWithdrawal.visible = false
        }
    }
}
