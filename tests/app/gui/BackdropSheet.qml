import QtQuick
import QtQuick.Window
import Mirelk 1.0
import App 254.0

// A window for a person to look at, in the theme the test sets. The left
// half is the window's page (under the page loader `loader_Item`, as in the
// main window): the blue, deep indigo, outline and glass buttons, and a card
// half under the dimming sheet. The right half is the frosted backdrop, which
// shows the page blurred, with a dialog over it.
Window {
    id: sheet
    width: 1200
    height: 800
    visible: true
    color: Colors.background
    title: "Backdrop sheet"

    // The main window's members that the controls read by name.
    property bool isMobile: false
    property bool isOnboardingState: false
    property bool canScanQr: false

    property int framesDrawn: 0
    onFrameSwapped: ++framesDrawn

    function setDarkTheme(dark) {
        Colors.isDarkTheme = dark
    }

    // Hidden in the desktop layout, as the main window's header is.
    Item {
        id: tarvelHeader
        width: sheet.width
        height: 0
        visible: false
    }

    Loader {
        id: loader_Item
        objectName: "page"
        width: 600
        height: sheet.height
        sourceComponent: Rectangle {
            color: Colors.background

            Column {
                x: 40
                y: 40
                spacing: 20

                Row {
                    spacing: 16
                    BlueButton {}
                    BlueButton { filled: true; text: "Next" }
                    BlueButton { enabled: false; text: "Disabled" }
                    BlueButton { width: 58; height: 58; isAddButton: true }
                    BlueButton { width: 58; height: 58; text: "Go" }
                }
                Row {
                    spacing: 16
                    DeepIndigoButton { text: "Start mining" }
                    DeepIndigoButton { text: "Withdraw"; enabled: false }
                    DeepIndigoButton { width: 70; text: "A wide label overflows" }
                }
                Row {
                    spacing: 16
                    OutlineButton { width: 170; text: "Share Address" }
                    OutlineButton { width: 170; text: "Change"; enabled: false }
                }
                Row {
                    spacing: 16
                    GlassRectangle { width: 160; height: 44 }
                    GlassButton { text: "Connected"; visibleIndicator: true }
                    GlassButton { text: "Germany" }
                }
                // A card half under the dimming sheet.
                Rectangle {
                    objectName: "dimmedCard"
                    width: 520
                    height: 120
                    radius: 12
                    color: Colors.isDarkTheme ? "#3891D5" : "#D0E8F5"

                    ManropeText {
                        anchors.centerIn: parent
                        text: "Half of this card lies under the dimming sheet"
                        font.pixelSize: 16
                        color: Colors.isDarkTheme ? "#FFFFFF" : "#090909"
                    }
                    Item {
                        x: parent.width / 2
                        width: parent.width / 2
                        height: parent.height
                        BlackRectangle {}
                    }
                }
                // Sharp stripes, so that the blur has something to soften.
                Row {
                    objectName: "stripes"
                    Repeater {
                        model: 26
                        Rectangle { width: 20; height: 80; color: index % 2 ? Colors.background : "#70C8FF" }
                    }
                }
            }
        }
    }

    Item {
        objectName: "frosted"
        x: 600
        width: 600
        height: sheet.height

        Blur {
            anchors.fill: parent
        }

        // A dialog over the backdrop.
        Rectangle {
            anchors.centerIn: parent
            width: 360
            height: 180
            radius: 16
            color: Colors.isDarkTheme ? "#1F1C31" : "#FFFFFF"

            ManropeText {
                x: 24
                y: 24
                text: "New folder"
                font.pixelSize: 20
                font.weight: 600
                color: Colors.isDarkTheme ? "#FFFFFF" : "#090909"
            }
            Row {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 24
                spacing: 12
                OutlineButton { width: 110; text: "Cancel" }
                BlueButton { filled: true; text: "Create"; height: 48 }
            }
        }
    }
}
