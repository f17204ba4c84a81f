import QtQuick
import QtQuick.Controls
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// Test stand-in of Settings, hosted by the page container: the members the
// container and its tests use, and its name.
TarvelPage {
    id: settings
    objectName: "settingsPage"
    visible: sellected_window === Mirelk.MenuSelector.Settings

    readonly property alias depth: stack.depth

    function openCredentials() { stack.push(subView, { text: "Credentials" }) }
    function openContentFilters() { stack.push(subView, { text: "Content filters" }) }

    // An inner view is closed first; at the first view the page shown
    // before the settings comes back.
    function handleBack() {
        if (stack.depth > 1) {
            stack.pop()
            return
        }
        root.sellected_window = tarvelHeader.prev_window
    }

    Component {
        id: subView
        ManropeText {
            objectName: "settingsSubView"
            color: Colors.def_color_text
            font.pixelSize: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: ManropeText {
            color: Colors.def_color_text
            font.pixelSize: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "Settings"
        }
    }
}
