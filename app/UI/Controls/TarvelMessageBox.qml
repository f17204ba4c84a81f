import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The shared message box: a title, a message, an agree and a Cancel button,
// and optional parts that make it a small form (a confirmation tick that the
// agree button waits for, two yes/no ticks, a free text, a login and a
// password). One answer per opening; the password is emptied once the box has
// closed, after the agree handlers have read it.
Dialog {
    id: box

    property string info_text: ""
    // Shows `info_text` as plain text (for messages that carry outside text).
    property bool plainInfo: false
    property bool use_check_box: true
    property string check_box_text: ""
    property bool confirmed: confirmBox.checked
    property string additional_question_text: ""
    readonly property bool status_additional_question: box.additional_question_text !== "" && additionalBox.checked
    readonly property bool autologin: additionalBox.checked
    property string biometric_question_text: ""
    readonly property bool biometricChecked: biometricBox.checked
    property alias agree_text: agreeLabel.text
    property alias agree_text_color: agreeLabel.color
    property bool use_required_login_and_password: false
    property string login_placeholder_text: {
        void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
        return qsTr("Login")
    }
    property string password_placeholder_text: {
        void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
        return qsTr("Password")
    }
    readonly property string entered_login: loginField.text.trim()
    // Handed over as typed: a password is never altered.
    readonly property string entered_password: passwordField.text
    property bool use_text_input: false
    property string text_input_placeholder: ""
    readonly property string entered_text: textField.text.trim()
    // Set by the first answer; the buttons ignore input until the next opening.
    property bool answered: false

    signal agree()
    signal cancel()

    function clearLogin() {
        loginField.text = ""
        passwordField.text = ""
        textField.text = ""
    }

    modal: true
    // Takes the keyboard, so that Escape dismisses it.
    focus: true
    Overlay.modal: Item {
        // The pop-up drives this item's opacity; the sheet keeps its own.
        BlackRectangle {}
    }
    anchors.centerIn: parent
    // Outside the main window (no `root`, no `loginPage`) the box is laid out
    // as on a desktop, within its parent.
    readonly property bool mobileLayout: typeof root !== "undefined" && !!root && root.isMobile === true
    readonly property real hostWidth: typeof loginPage !== "undefined" && loginPage ? loginPage.width
                                                                                  : (box.parent ? box.parent.width : 0)
    width: box.mobileLayout ? root.width - 20 : Math.min(box.hostWidth - 20, 480)
    height: column.implicitHeight + 150

    onAboutToShow: box.answered = false
    onClosed: passwordField.text = ""

    background: Rectangle {
        color: Colors.message_box.background
        radius: 10
    }

    header: Item {
        height: 40
        ManropeText {
            objectName: "title"
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            text: box.title
            color: Colors.def_color_text
            font.pixelSize: 18
            font.bold: true
            textFormat: Text.AutoText
        }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 10

        Text {
            objectName: "message"
            Layout.preferredWidth: column.width
            Layout.preferredHeight: paintedHeight + 10
            Layout.leftMargin: 5
            Layout.rightMargin: 5
            text: box.info_text
            textFormat: box.plainInfo ? Text.PlainText : Text.AutoText
            font.family: Montserrat.manrope
            font.pixelSize: 14
            color: Colors.def_color_text
            wrapMode: Text.Wrap
        }
        TarvelCheckBox {
            id: confirmBox
            objectName: "confirmBox"
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            visible: box.use_check_box
            checked: false
            text: box.check_box_text
        }
        Item {
            objectName: "spacer"
            Layout.fillWidth: true
            Layout.preferredHeight: 10
            visible: box.additional_question_text !== ""
        }
        TarvelCheckBox {
            id: additionalBox
            objectName: "additionalBox"
            Layout.fillWidth: true
            Layout.preferredHeight: 22
            visible: box.additional_question_text !== ""
            checked: false
            text: box.additional_question_text
        }
        TarvelCheckBox {
            id: biometricBox
            objectName: "biometricBox"
            Layout.fillWidth: true
            Layout.preferredHeight: 22
            visible: box.biometric_question_text !== ""
            checked: false
            text: box.biometric_question_text
        }
        TarvelTextField {
            id: textField
            objectName: "textField"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            visible: box.use_text_input
            placeholderText: box.text_input_placeholder
        }
        TarvelTextField {
            id: loginField
            objectName: "loginField"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            visible: box.use_required_login_and_password
            placeholderText: box.login_placeholder_text
        }
        TarvelTextField {
            id: passwordField
            objectName: "passwordField"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            visible: box.use_required_login_and_password
            placeholderText: box.password_placeholder_text
            echoMode: TextInput.Password
        }
    }

    footer: Item {
        height: 50

        Rectangle {
            width: parent.width
            height: 1
            color: Colors.message_box.line
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1
            height: parent.height
            color: Colors.message_box.line
        }
        MouseArea {
            id: agreeArea
            objectName: "agreeButton"
            width: parent.width / 2
            height: parent.height
            enabled: !box.use_check_box || confirmBox.checked
            onClicked: {
                if (box.answered)
                    return
                box.answered = true
                console.log("Clicked `OK`")
                box.agree()
                box.accept()
                box.close()
            }

            ManropeText {
                id: agreeLabel
                objectName: "agreeLabel"
                anchors.centerIn: parent
                text: {
                    void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
                    return qsTr("OK")
                }
                font.pixelSize: 14
                color: Colors.def_color_text
                opacity: agreeArea.enabled ? 1.0 : 0.7
            }
        }
        MouseArea {
            objectName: "cancelButton"
            x: parent.width / 2
            width: parent.width / 2
            height: parent.height
            onClicked: {
                if (box.answered)
                    return
                box.answered = true
                console.log("Clicked `Cancel`")
                box.cancel()
                box.close()
            }

            ManropeText {
                objectName: "cancelLabel"
                anchors.centerIn: parent
                text: {
                    void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
                    return qsTr("Cancel")
                }
                font.pixelSize: 14
                color: Colors.def_color_text
            }
        }
    }
}
