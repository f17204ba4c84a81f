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
MessageBoxFrame {
    id: box

    property string biometric_question_text: ""
    readonly property bool autologin: box.additionalChecked
    readonly property bool biometricChecked: biometricLoader.item ? biometricLoader.item.checked : false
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
    readonly property string entered_login: loginFieldLoader.item ? loginFieldLoader.item.text.trim() : ""
    // Handed over as typed: a password is never altered.
    readonly property string entered_password: passwordFieldLoader.item ? passwordFieldLoader.item.text : ""
    property bool use_text_input: false
    property string text_input_placeholder: ""
    readonly property string entered_text: textFieldLoader.item ? textFieldLoader.item.text.trim() : ""

    // The text fields and the biometric tick are made the first time the box
    // asks for them and then stay, with what was typed or ticked, whatever
    // the switches do afterwards: the many boxes that never ask cost their
    // window none.
    property bool _textFieldMade: false
    property bool _credentialFieldsMade: false
    property bool _biometricMade: false
    function _makeAskedFields() {
        _textFieldMade = _textFieldMade || use_text_input
        _credentialFieldsMade = _credentialFieldsMade || use_required_login_and_password
        _biometricMade = _biometricMade || biometric_question_text !== ""
    }
    onUse_text_inputChanged: _makeAskedFields()
    onUse_required_login_and_passwordChanged: _makeAskedFields()
    onBiometric_question_textChanged: _makeAskedFields()
    Component.onCompleted: _makeAskedFields()

    // What a caller declares inside the box goes into the dialog as it
    // stands, not into the frame's rows.
    default property alias boxContent: box.contentData

    signal agree()
    signal cancel()

    function clearLogin() {
        for (const field of [loginFieldLoader.item, passwordFieldLoader.item, textFieldLoader.item]) {
            if (field)
                field.text = ""
        }
    }

    onClosed: {
        if (passwordFieldLoader.item)
            passwordFieldLoader.item.text = ""
    }

    Loader {
        id: biometricLoader
        Layout.fillWidth: true
        Layout.preferredHeight: 22
        visible: box.biometric_question_text !== ""
        active: box._biometricMade
        sourceComponent: TarvelCheckBox {
            objectName: "biometricBox"
            checked: false
            text: box.biometric_question_text
        }
    }
    Loader {
        id: textFieldLoader
        Layout.fillWidth: true
        Layout.preferredHeight: 40
        visible: box.use_text_input
        active: box._textFieldMade
        sourceComponent: TarvelTextField {
            objectName: "textField"
            placeholderText: box.text_input_placeholder
        }
    }
    Loader {
        id: loginFieldLoader
        Layout.fillWidth: true
        Layout.preferredHeight: 40
        visible: box.use_required_login_and_password
        active: box._credentialFieldsMade
        sourceComponent: TarvelTextField {
            objectName: "loginField"
            placeholderText: box.login_placeholder_text
        }
    }
    Loader {
        id: passwordFieldLoader
        Layout.fillWidth: true
        Layout.preferredHeight: 40
        visible: box.use_required_login_and_password
        active: box._credentialFieldsMade
        sourceComponent: TarvelTextField {
            objectName: "passwordField"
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
            enabled: !box.use_check_box || box.confirmChecked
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
