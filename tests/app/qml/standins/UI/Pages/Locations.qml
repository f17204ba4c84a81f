import QtQuick
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// Test stand-in of Locations, hosted by the page container: the members the
// container and its tests use, and its name.
TarvelPage {
    objectName: "locationsPage"
    visible: sellected_window === Mirelk.MenuSelector.Locations

    // The country list's selection; the list itself comes with the page.
    property int currentCountryIndex: -1
    function changeIndexCountryListView(index) { currentCountryIndex = index }
    property string currentCountryName: ""
    function changeCountryListView(name) { currentCountryName = name }

    ManropeText {
        anchors.centerIn: parent
        color: Colors.def_color_text
        font.pixelSize: 20
        text: "Locations"
    }
}
