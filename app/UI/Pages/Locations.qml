import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// The exit countries on a page of their own, beside the VPN page's pop-up.
// Every choice goes to the VPN page, whose roads connect, switch and
// disconnect. On the desktop a click only picks and a double click
// connects; on a phone a click connects. Picks travel between the two
// pickers by the country's name, never by a row number of a filtered list.
Item {
    id: page
    objectName: "locationsPage"
    visible: sellected_window === Mirelk.MenuSelector.Locations
    anchors.fill: parent
    anchors.topMargin: Qt.platform.os === "osx" ? -safeAreaMarginTop : 0

    // The list's highlight, by name.
    readonly property string currentCountryName: countrySelect.currentCountry

    function changeIndexCountryListView(index) { countrySelect.setCurrentIndex(index) }
    // The same highlight by the country's name, kept across searches.
    function changeCountryListView(name) { countrySelect.setCurrentCountry(name) }

    function disconnectFromVpn() { vpnPage.disconectFromVpn() }

    // Each showing and hiding starts the search afresh.
    onVisibleChanged: countrySelect.searchField.text = ""

    // What a click and a double click share: the pick on both pages.
    // Returns whether a connection was up or on its way.
    function _pick(nameCountry, countNodes) {
        const wasActive = connectController.connectStatus !== ConnectStatus.NotConnected
        countrySelect.setCurrentCountry(nameCountry)
        connectController.selectConnectCountry(nameCountry)
        console.log("selected " + connectController.selectedCountry)
        vpnPage.countNodes = String(countNodes)
        vpnPage.setCountriesListCountry(nameCountry)
        return wasActive
    }

    // Connects to the pick, or switches to it: the tunnel goes down first
    // and the VPN page connects once the status is NotConnected. The
    // disconnect call gives up any switch owed, so the switch is owed after
    // it.
    function _connectOrSwitch(wasActive) {
        if (wasActive) {
            console.log("Locations: switching the connection to the new pick")
            connectController.connectStatus = ConnectStatus.InProcess
            disconnectFromVpn()
            vpnPage.needNewConnection = true
        } else {
            timerReconnectVpn.restart()
        }
        sellected_window = Mirelk.MenuSelector.Vpn
    }

    function countryClicked(nameCountry, index, countNodes) {
        tarvelController.logEvent2("vpn_country_select", "VPN Country Select", { country: nameCountry, source: "locations" })
        console.log("click")
        // On the desktop a click switches nothing, so it is no switch.
        if (isMobile)
            vpnPage.logVpnSwitchIfConnected("locations", nameCountry)
        const wasActive = _pick(nameCountry, countNodes)
        if (isMobile)
            _connectOrSwitch(wasActive)
    }

    function countryDoubleClicked(nameCountry, index, countNodes) {
        vpnPage.logVpnSwitchIfConnected("locations", nameCountry)
        _connectOrSwitch(_pick(nameCountry, countNodes))
    }

    Timer {
        id: timerReconnectVpn
        objectName: "timerReconnectVpn"
        interval: 120
        onTriggered: {
            console.log("Triggered recconnect to vpn")
            vpnPage.needNewConnection = false
            vpnPage.connectToVpn()
        }
    }

    TarvelPage {
        id: pageFace
        objectName: "locationsFace"
        // Fills the page by the page base's own anchors (so that, hidden, it
        // keeps its size as the other pages do), one pixel in.
        anchors.margins: 1
        color: Colors.location_background
        radius: 8
        enabled: vpn_client_mode

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: isMobile ? 10 : 18
            anchors.rightMargin: isMobile ? 10 : 18
            // Room between the title and the search field's floating caption.
            anchors.topMargin: 12
            spacing: 12

            ManropeText {
                objectName: "locationsTitle"
                Layout.fillWidth: true
                Layout.preferredHeight: 24
                font.pixelSize: 18
                font.bold: true
                color: Colors.location_select_color
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: { void appSettings.lang; return qsTr("Select Region for connection") }
            }

            // While no country is offered: why, and how to join a network.
            NetworkWaitNote {
                objectName: "locationsWaitNote"
                Layout.fillWidth: true
                visible: countrySelect.count === 0 && countrySelect.searchField.text === ""
                busyText: { void appSettings.lang; return qsTr("No VPN node offers a country yet.") }
            }

            CountrySelectList {
                id: countrySelect
                objectName: "locationsCountryList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                searchSideMargin: 2
                analyticsSource: "locations"
                onCountryClicked: (nameCountry, index, countNodes) => page.countryClicked(nameCountry, index, countNodes)
                onCountryDoubleClicked: (nameCountry, index, countNodes) => page.countryDoubleClicked(nameCountry, index, countNodes)
                onRandomClicked: vpnPage.connectRandom("locations")
            }
        }
    }

    // The node serves the VPN: the list is dimmed and takes no input.
    BlackRectangle {
        objectName: "locationsDim"
        opacity: 0.7
        visible: !vpn_client_mode
    }
}
