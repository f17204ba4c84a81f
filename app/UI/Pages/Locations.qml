import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// The locations page in its least form, until the page itself lands: its
// name over the country picker, which highlights the country clicked. The
// page's own roads (connecting, switching, its events) come with the page.
TarvelPage {
    objectName: "locationsPage"
    visible: sellected_window === Mirelk.MenuSelector.Locations

    // The country list's selection.
    readonly property int currentCountryIndex: countryList.listView.currentIndex
    function changeIndexCountryListView(index) { countryList.setCurrentIndex(index) }
    // The same highlight by the country's name, kept across searches.
    function changeCountryListView(name) { countryList.setCurrentCountry(name) }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        ManropeText {
            Layout.fillWidth: true
            color: Colors.def_color_text
            font.pixelSize: 20
            text: "Locations"
        }

        CountrySelectList {
            id: countryList
            objectName: "locationsCountryList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            analyticsSource: "locations"
            onCountryClicked: (nameCountry, index, countNodes) => setCurrentCountry(nameCountry)
        }
    }
}
