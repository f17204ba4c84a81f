import QtQuick
import Mirelk 1.0

// The page container in its least form, until the navigation lands: it
// fills the content and names itself; the pages it will hold are null.
FocusScope {
    objectName: "generalPages"

    property var menu_selector: null
    property var settings_page: null
    property var vpn_page: null
    property var wallet_page: null
    property var export_page: null

    Text {
        anchors.centerIn: parent
        color: Colors.def_color_text
        text: "GeneralPages"
    }
}
