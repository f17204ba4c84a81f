import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Mirelk 1.0
import App 254.0

// The shared confirmation: a dark card with a question, an optional login and
// password, and cancel, optional middle and accept buttons. It only collects
// the answer: one answer per opening, and no typed text is kept once it has
// closed, whatever the way out.
Dialog {
    id: dialog

    property string question: ""
    property string acceptText: {
        void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
        return qsTr("Confirm")
    }
    property string cancelText: {
        void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
        return qsTr("Cancel")
    }
    property string secondaryText: ""
    property bool destructive: false
    property bool requirePassword: false
    property bool requireLogin: false
    property string passwordPlaceholder: {
        void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
        return qsTr("Password")
    }
    property string loginPlaceholder: {
        void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
        return qsTr("Login")
    }

    // A window without the main window `root` counts as wide.
    readonly property bool narrow: typeof root !== "undefined" && !!root && root.width < 450
    readonly property int overhang: 32
    readonly property int cardHeight: Math.floor(questionText.implicitHeight + (requirePassword ? 56 : 0)
                                                 + (requireLogin ? 56 : 0) + 84)
    // Set by the first answer; the buttons ignore input until the next opening.
    property bool answered: false

    signal agree(string password, string login)
    signal secondary()

    modal: true
    // Takes the keyboard, so that Escape dismisses it.
    focus: true
    Overlay.modal: Item {
        // The pop-up drives this item's opacity; the sheet keeps its own.
        BlackRectangle {}
    }
    anchors.centerIn: parent
    padding: 0
    width: dialog.narrow && dialog.parent ? Math.min(dialog.parent.width - 32, 430) : 430
    height: dialog.cardHeight + dialog.overhang

    function clearFields() {
        passwordField.text = ""
        loginField.text = ""
    }

    function tryAccept() {
        if (!acceptButton.available || dialog.answered)
            return
        dialog.answered = true
        const password = passwordField.text
        const login = loginField.text.trim()
        dialog.clearFields()
        dialog.close()
        dialog.agree(password, login)
    }

    onAboutToShow: dialog.answered = false
    onOpened: {
        dialog.clearFields()
        if (dialog.requireLogin)
            loginField.focusTf = true
        else if (dialog.requirePassword)
            passwordField.focusTf = true
    }
    onAboutToHide: dialog.clearFields()

    component ChoiceButton: Rectangle {
        id: choice

        property string label: ""
        property bool accent: false
        property bool danger: false
        property bool available: true
        readonly property bool down: choiceArea.pressed

        signal clicked()

        width: Math.max(92, choiceLabel.implicitWidth + 28)
        height: 32
        radius: 8
        opacity: choice.available ? 1.0 : 0.4
        color: choice.danger ? Qt.rgba(Colors.red.r, Colors.red.g, Colors.red.b, choice.down ? 0.35 : 0.18)
                             : choice.accent ? (choice.down ? Colors.dialog.accent_pressed : Colors.dialog.accent)
                                             : (choice.down ? Colors.dialog.pressed : Colors.plain.clear)
        border.width: choice.danger || !choice.accent ? 1 : 0
        border.color: choice.danger ? Colors.red : choice.accent ? Colors.plain.clear : Colors.dialog.border

        ManropeText {
            id: choiceLabel
            objectName: "label"
            anchors.centerIn: parent
            text: choice.label
            font.pixelSize: 14
            font.bold: choice.accent || choice.danger
            color: choice.danger ? Colors.red : choice.accent ? Colors.dialog.text : Colors.dialog.text_muted
        }

        MouseArea {
            id: choiceArea
            objectName: "area"
            anchors.fill: parent
            enabled: choice.available
            cursorShape: choice.available ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: choice.clicked()
        }
    }

    background: Item {
        Rectangle {
            objectName: "card"
            y: dialog.overhang
            width: parent.width
            height: parent.height - dialog.overhang
            color: Colors.dialog.background
            radius: 10
            border.width: 1
            border.color: dialog.destructive ? Qt.rgba(Colors.red.r, Colors.red.g, Colors.red.b, 0.55) : Colors.dialog.border
        }
    }

    contentItem: Item {
        ManropeText {
            id: questionText
            objectName: "question"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 18
            anchors.rightMargin: 18
            y: dialog.overhang + 14
            text: dialog.question
            color: Colors.dialog.text
            font.bold: true
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }

        TarvelTextField {
            id: loginField
            objectName: "loginField"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 18
            anchors.rightMargin: 18
            y: questionText.y + questionText.height + 12
            height: 44
            visible: dialog.requireLogin
            placeholderText: dialog.loginPlaceholder
            // A whole font: the field's own is set in points.
            font: Qt.font({ family: Montserrat.manrope, pixelSize: 15 })
            Keys.onReturnPressed: passwordField.focusTf = true
            Keys.onEnterPressed: passwordField.focusTf = true
        }

        TarvelTextField {
            id: passwordField
            objectName: "passwordField"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 18
            anchors.rightMargin: 18
            y: (dialog.requireLogin ? loginField.y + loginField.height : questionText.y + questionText.height) + 12
            height: 44
            visible: dialog.requirePassword
            echoMode: TextInput.Password
            placeholderText: dialog.passwordPlaceholder
            // A whole font: the field's own is set in points.
            font: Qt.font({ family: Montserrat.manrope, pixelSize: 15 })
            Keys.onReturnPressed: dialog.tryAccept()
            Keys.onEnterPressed: dialog.tryAccept()
        }

        Row {
            objectName: "buttons"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 18
            anchors.bottomMargin: 12
            spacing: 10

            ChoiceButton {
                objectName: "cancelButton"
                label: dialog.cancelText
                onClicked: {
                    if (dialog.answered)
                        return
                    dialog.answered = true
                    dialog.close()
                }
            }
            ChoiceButton {
                objectName: "secondaryButton"
                label: dialog.secondaryText
                visible: dialog.secondaryText !== ""
                onClicked: {
                    if (dialog.answered)
                        return
                    dialog.answered = true
                    dialog.close()
                    dialog.secondary()
                }
            }
            ChoiceButton {
                id: acceptButton
                objectName: "acceptButton"
                label: dialog.acceptText
                danger: dialog.destructive
                accent: !dialog.destructive
                available: (!dialog.requirePassword || passwordField.text.length > 0)
                           && (!dialog.requireLogin || loginField.text.trim().length > 0)
                onClicked: dialog.tryAccept()
            }
        }
    }
}
