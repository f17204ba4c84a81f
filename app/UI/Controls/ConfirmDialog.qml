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
                                                 + (requireLogin ? 56 : 0) + 84 + buttonRow.extraHeight)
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

        // As wide as its label asks; the row may make it wider (see below).
        readonly property real naturalWidth: Math.max(92, choiceLabel.implicitWidth + 28)

        width: naturalWidth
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
            width: Math.min(implicitWidth, choice.width - 16)
            elide: Text.ElideRight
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

        // One row, as long as the buttons fit the card side by side; where
        // their labels are too long for that (long words in a narrow
        // window), one button under the other, each as wide as the card
        // allows, and the card grows by the rows added.
        Grid {
            id: buttonRow
            objectName: "buttons"

            readonly property real room: dialog.width - 36
            // The buttons the card shows, whether it is open or not.
            readonly property var shown: dialog.secondaryText !== "" ? [cancelButton, secondaryButton, acceptButton]
                                                                      : [cancelButton, acceptButton]
            readonly property bool stacked: shown.reduce((sum, b) => sum + b.naturalWidth, 0)
                                            + 10 * (shown.length - 1) > room
            readonly property int extraHeight: stacked ? (shown.length - 1) * (32 + 10) : 0

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 18
            anchors.bottomMargin: 12
            columns: stacked ? 1 : shown.length
            spacing: 10

            ChoiceButton {
                id: cancelButton
                objectName: "cancelButton"
                width: buttonRow.stacked ? buttonRow.room : naturalWidth
                label: dialog.cancelText
                onClicked: {
                    if (dialog.answered)
                        return
                    dialog.answered = true
                    dialog.close()
                }
            }
            ChoiceButton {
                id: secondaryButton
                objectName: "secondaryButton"
                width: buttonRow.stacked ? buttonRow.room : naturalWidth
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
                width: buttonRow.stacked ? buttonRow.room : naturalWidth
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
