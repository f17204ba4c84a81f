import QtQuick
import QtQuick.Window
import Mirelk 1.0
import App 254.0

// A window holding one page with a button on it, for the window-move cases:
// a press on the page's empty part moves the window, one on the button not.
Window {
    id: sheet
    width: 600
    height: 400
    visible: true
    color: Colors.background
    title: "Drag sheet"

    property bool isOnboardingState: false
    property int clicks: 0

    TarvelPage {
        BlueButton {
            objectName: "sheetButton"
            x: 40
            y: 40
            width: 160
            height: 60
            filled: true
            text: "Button"
            onClicked: ++sheet.clicks
        }
    }
}
