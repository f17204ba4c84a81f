import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import QtQuick.Window
import Mirelk 1.0
import App 254.0

// Asks before quitting while the VPN is connected: the tunnel runs only as
// long as the application does. A card without a header, the mascot leaning
// out over its upper edge. "Yes" closes the dialog and then emits `agree`;
// "No", Escape and a press outside only close it. Made on the template: the
// card draws everything itself, and the style's title, button box and
// background were made only to be replaced.
T.Dialog {
    id: dialog
    objectName: "quitDialog"

    // The main window's width (outside it, the parent's).
    readonly property real windowWidth: typeof root !== "undefined" && !!root && root.width !== undefined
                                        ? root.width : (parent ? parent.width : 0)
    readonly property bool narrow: windowWidth < 450
    // The card's own height, taller where the question wraps to more lines
    // (a longer language, the narrow form): the question ends 10 px above
    // the choices instead of running under them.
    readonly property int cardHeight: Math.max(124, Math.ceil(textTop + question.implicitHeight + 10
                                                              + choices.height + choices.anchors.bottomMargin))
    readonly property int overhang: 32
    readonly property int textTop: -6
    // Set by the first choice; the buttons ignore input until the next opening.
    property bool answered: false
    property bool _agreed: false

    signal agree()

    function choose(agreed) {
        if (dialog.answered)
            return
        dialog.answered = true
        dialog._agreed = agreed
        dialog.close()
    }

    modal: true
    enter: DialogEnter {}
    exit: DialogExit {}
    focus: true
    // No title and no standard buttons: the content fills the dialog.
    padding: 0
    topPadding: 0
    bottomPadding: 0
    header: null
    footer: null
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: narrow ? Math.min((parent ? parent.width : 0) - 32, 430) : 430
    height: cardHeight + overhang
    x: Math.round(((parent ? parent.width : 0) - width) / 2)
    y: Math.round(((parent ? parent.height : 0) - height) / 2)

    Overlay.modal: Item {
        // The pop-up drives this item's opacity; the sheet keeps its own.
        BlackRectangle {}
    }

    onAboutToShow: {
        dialog.answered = false
        dialog._agreed = false
    }
    // After the dialog has closed, not before.
    onClosed: {
        if (!dialog._agreed)
            return
        dialog._agreed = false
        dialog.agree()
    }

    background: Item {
        Rectangle {
            objectName: "card"
            anchors.fill: parent
            anchors.topMargin: dialog.overhang
            color: Colors.dialog.background
            radius: 10
            border.width: 1
            border.color: Colors.dialog.border
        }
    }

    contentItem: Item {
        Image {
            id: mascot
            objectName: "mascot"
            x: 10
            anchors.bottom: parent.bottom
            height: dialog.narrow ? 132 : 158
            width: height * (implicitHeight > 0 ? implicitWidth / implicitHeight : 1)
            fillMode: Image.PreserveAspectFit
            sourceSize.height: height * Screen.devicePixelRatio
            source: "qrc:/new_design/UI/Images/new_design/tarvel_quit.webp"
            // Decoded off the GUI thread: the dialog is made with the window,
            // long before it is first shown.
            asynchronous: true
            smooth: true
        }

        ManropeText {
            id: question
            objectName: "question"
            anchors.left: mascot.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 18
            y: dialog.overhang + dialog.textTop
            text: qsTr("Wait — the VPN only runs while the app is open. Quit and your privacy goes too?")
            textFormat: Text.PlainText
            color: Colors.dialog.text
            font.bold: true
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }

        Row {
            id: choices
            objectName: "choices"
            anchors.right: parent.right
            anchors.rightMargin: 18
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            spacing: 10

            ChoiceButton {
                objectName: "yesButton"
                label: qsTr("Yes")
                onClicked: dialog.choose(true)
            }
            ChoiceButton {
                objectName: "noButton"
                label: qsTr("No")
                accent: true
                onClicked: dialog.choose(false)
            }
        }
    }

    component ChoiceButton: Rectangle {
        id: choice

        property string label: ""
        property bool accent: false
        readonly property alias pressed: choiceArea.pressed

        signal clicked()

        width: 92
        height: 32
        radius: 8
        color: choice.accent ? (choiceArea.pressed ? Colors.dialog.accent_pressed : Colors.dialog.accent)
                             : (choiceArea.pressed ? Colors.dialog.pressed : Colors.plain.clear)
        border.width: choice.accent ? 0 : 1
        border.color: Colors.dialog.border

        ManropeText {
            anchors.centerIn: parent
            text: choice.label
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.bold: choice.accent
            color: choice.accent ? Colors.dialog.text : Colors.dialog.text_muted
        }

        MouseArea {
            id: choiceArea
            objectName: "choiceArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: choice.clicked()
        }
    }
}
