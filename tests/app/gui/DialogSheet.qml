import QtQuick
import QtQuick.Window
import Mirelk 1.0
import App 254.0

// A window for a person to look at: a page with the shared dialogs declared
// on it, which the test opens one at a time in the theme it sets: the
// confirmation dialog in password and destructive modes, the message box with
// every part, the OK message box.
Window {
    id: sheet
    width: 1200
    height: 800
    visible: true
    color: Colors.background
    title: "Dialog sheet"

    property int framesDrawn: 0
    onFrameSwapped: ++framesDrawn

    function setDarkTheme(dark) {
        Colors.isDarkTheme = dark
    }

    // The page under the dialogs: light cards, so that the dimming shows.
    Item {
        id: page
        anchors.fill: parent

        Grid {
            x: 20
            y: 20
            columns: 6
            spacing: 20
            Repeater {
                model: 24
                Rectangle {
                    width: 176
                    height: 170
                    radius: 12
                    color: index % 2 ? "#D0E8F5" : "#3891D5"
                }
            }
        }

        ConfirmDialog {
            objectName: "password"
            question: "Type your password to disconnect this device from the profile."
            requirePassword: true
            requireLogin: true
        }
        ConfirmDialog {
            objectName: "destructive"
            question: "Delete the folder and every file in it?"
            destructive: true
            acceptText: "Delete"
            secondaryText: "Keep files"
        }
        TarvelMessageBox {
            objectName: "messageBox"
            title: "Sign in"
            info_text: "Enter the profile's login and password.<br>Both are checked on this device."
            check_box_text: "I understand"
            additional_question_text: "Sign in automatically"
            biometric_question_text: "Use biometrics"
            use_text_input: true
            text_input_placeholder: "Device name"
            use_required_login_and_password: true
        }
        TarvelOkMessageBox {
            objectName: "okBox"
            title: "Low storage"
            info_text: "Less than 1 GB is left on the storage disk."
            check_box_text: "Do not display this message again"
        }
    }
}
