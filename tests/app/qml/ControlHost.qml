import QtQuick

// The host of a control tested alone: it loads the control's document
// itself, so that the control's names reach this item's members first. The
// members a control writes on its window are declared here, as the main
// window declares them; the harness's window members are context
// properties, which a document cannot assign.
Item {
    id: host

    // The control's document and its initial properties.
    property url source
    property var properties: ({})
    readonly property var control: loader.item

    property int sellected_window: 0
    property var settingsPage: null
    property var selectLocationPopup: null
    property var vpnPage: null

    width: 1000
    height: 720

    // The control keeps the size it is given.
    Loader {
        id: loader
    }

    onSourceChanged: loader.setSource(source, properties)
}
