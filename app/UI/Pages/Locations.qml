import QtQuick
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// The locations page in its least form, until the page itself lands: it
// shows its name while it is selected.
TarvelPage {
    objectName: "locationsPage"
    visible: sellected_window === Mirelk.MenuSelector.Locations

    // The country list's selection; the list itself comes with the page.
    property int currentCountryIndex: -1
    function changeIndexCountryListView(index) { currentCountryIndex = index }

    ManropeText {
        anchors.centerIn: parent
        color: Colors.def_color_text
        font.pixelSize: 20
        text: "Locations"
    }
}
