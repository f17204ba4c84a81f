import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Templates as T
import Mirelk 1.0
import App 254.0

// The frame both message boxes share: modal and centred, a title, a message,
// a confirmation tick and a second tick that only records an answer. Rows a
// box adds go below the ticks; each box draws its own buttons. One answer per
// opening: `answered` is set by the first and cleared when the box opens.
// Made on the template, not the style's dialog: the box draws its own
// background, title and buttons, and the style's own were made only to be
// replaced (a button box with its list in each of the window's boxes).
T.Dialog {
    id: box

    property string info_text: ""
    // Shows `info_text` as plain text (for messages that carry outside text).
    property bool plainInfo: false
    property bool use_check_box: true
    property string check_box_text: ""
    property bool confirmed: box.confirmChecked
    // The confirmation tick as the user left it (the agree button waits for it).
    readonly property bool confirmChecked: confirmLoader.item ? confirmLoader.item.checked : false
    property string additional_question_text: ""
    readonly property bool status_additional_question: box.additional_question_text !== "" && box.additionalChecked
    readonly property bool additionalChecked: additionalLoader.item ? additionalLoader.item.checked : false
    // Set by the first answer; the buttons ignore input until the next opening.
    property bool answered: false
    // The rows a box adds below the ticks (the box's own children).
    default property alias formRows: column.data
    // Room kept below the rows for what a box anchors to its bottom edge,
    // so that a long message never runs under it.
    property real bottomRoom: 0

    modal: true
    // The style's margins around the rows.
    padding: 24
    topPadding: 20
    enter: DialogEnter {}
    exit: DialogExit {}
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
    height: column.implicitHeight + 150 + box.bottomRoom

    onAboutToShow: box.answered = false

    // Each tick is made the first time the box asks for it and then stays, as
    // the user left it: the many boxes that never ask cost their window none.
    property bool _confirmMade: false
    property bool _additionalMade: false
    function _makeAskedTicks() {
        _confirmMade = _confirmMade || use_check_box
        _additionalMade = _additionalMade || additional_question_text !== ""
    }
    onUse_check_boxChanged: _makeAskedTicks()
    onAdditional_question_textChanged: _makeAskedTicks()
    Component.onCompleted: _makeAskedTicks()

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
        Loader {
            id: confirmLoader
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            visible: box.use_check_box
            active: box._confirmMade
            sourceComponent: TarvelCheckBox {
                objectName: "confirmBox"
                checked: false
                text: box.check_box_text
            }
        }
        Item {
            objectName: "spacer"
            Layout.fillWidth: true
            Layout.preferredHeight: 10
            visible: box.additional_question_text !== ""
        }
        Loader {
            id: additionalLoader
            Layout.fillWidth: true
            Layout.preferredHeight: 22
            visible: box.additional_question_text !== ""
            active: box._additionalMade
            sourceComponent: TarvelCheckBox {
                objectName: "additionalBox"
                checked: false
                text: box.additional_question_text
            }
        }
    }
}
