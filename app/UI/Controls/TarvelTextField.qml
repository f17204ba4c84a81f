import QtQuick
import QtQuick.Controls.Material
import Mirelk 1.0
import App 254.0

// The shared single-line input: a Material text field in a rounded outlined
// box with a caption let into the top border, optional accessories at the
// edges (search glyph; "Max" with a coin name, copy or scan glyph), an error
// look and a paste function. The root is a plain item, not a focus scope:
// `focusTf` and `activeFocusTf` are the input's.
Item {
    id: control

    property alias text: input.text
    property string placeholderText: ""
    property alias font: input.font
    property alias echoMode: input.echoMode
    property alias validator: input.validator
    property alias inputMethodHints: input.inputMethodHints
    property alias readOnly: input.readOnly
    property alias enableTextField: input.enabled
    property alias cursorPosition: input.cursorPosition
    property alias rigthPadding: input.rightPadding
    property alias focusTf: input.focus
    readonly property alias activeFocusTf: input.activeFocus
    property bool hasError: false
    // Older switch of the error look; the border stays 1 px wide.
    property int error_border_width: 0
    property int _radius: 8
    property string coin_name: ""
    property bool useButtonMax: false
    // "Max" is shown dimmed and takes no click while there is nothing to fill in.
    property bool maxEnabled: true
    property bool useCopyButton: false
    property bool useScanButton: false
    property bool useSearchIcon: false

    signal max()
    signal copy()
    signal scan()

    onError_border_widthChanged: hasError = error_border_width > 0

    // Replaces the whole content with the clipboard's text, as an ordinary
    // paste: read-only, the validator and the echo mode apply.
    function pasteFromClipboard() {
        input.selectAll()
        input.paste()
    }

    FontMetrics {
        id: metrics
        readonly property real capHeight: capital.tightBoundingRect.height
        font: input.font
    }
    TextMetrics {
        id: capital
        font: input.font
        text: "H"
    }

    TextField {
        id: input
        objectName: "input"
        anchors.fill: parent
        leftPadding: control.useSearchIcon ? 40 : 12
        rightPadding: 40
        font.family: Montserrat.manrope
        font.pointSize: 16
        // The style's paddings (8 above, 16 below for its underline) push a
        // 16 pt line through the top of a 40 px box. The line is placed from
        // the font's metrics instead: its capitals centred in the box, the
        // rest of the line (descenders, caret) below them, at any height.
        verticalAlignment: TextInput.AlignTop
        topPadding: Math.max(0, Math.round(height / 2 + metrics.capHeight / 2 - metrics.ascent))
        bottomPadding: Math.max(0, height - topPadding - metrics.height)
        // The box's size is the control's; the style's own measure would
        // read the paddings, which read the height.
        implicitHeight: Math.ceil(metrics.height) + 16
        color: Colors.text_field_style.placeholder
        selectByMouse: true
        EnterKey.type: Qt.EnterKeyDone

        // What was typed under a mask must not come back by an undo once the
        // text is shown: leaving a masked mode starts a fresh edit history.
        property bool wasMasked: echoMode !== TextInput.Normal
        onEchoModeChanged: {
            if (wasMasked && echoMode === TextInput.Normal)
                control.forgetHistory()
            wasMasked = echoMode !== TextInput.Normal
        }

        background: Rectangle {
            objectName: "box"
            radius: control._radius
            color: Colors.text_field_style.background
            border.width: 1
            border.color: control.hasError ? Colors.status.error : Colors.text_field_style.border_color
        }
    }

    // The input keeps no history of a text given to it as a whole, so the
    // text is given again; the cursor stays where it was.
    function forgetHistory() {
        const kept = input.text
        const cursor = input.cursorPosition
        input.text = kept.length ? "" : " "
        input.text = kept
        input.cursorPosition = Math.min(cursor, kept.length)
    }

    IconText {
        objectName: "searchIcon"
        x: 12
        width: 20
        height: 20
        anchors.verticalCenter: parent.verticalCenter
        visible: control.useSearchIcon
        text: IcoMoon.search
        font.pixelSize: 20
        verticalAlignment: Text.AlignTop
        color: Colors.tarvelTextFieldDefaultStyle.max_button
    }

    ManropeText {
        id: coinName
        objectName: "coinName"
        anchors.right: maxLabel.left
        anchors.rightMargin: 8
        height: control.height
        visible: control.coin_name !== ""
        text: control.coin_name
        font.pixelSize: 16
        verticalAlignment: Text.AlignVCenter
        color: Colors.tarvelTextFieldDefaultStyle.name_coin
    }

    ManropeText {
        id: maxLabel
        objectName: "maxLabel"
        anchors.right: parent.right
        anchors.rightMargin: 12
        height: control.height
        visible: control.useButtonMax
        text: {
            // Named so that the label is written again in a new language.
            void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
            return qsTr("Max")
        }
        verticalAlignment: Text.AlignVCenter
        color: Colors.tarvelTextFieldDefaultStyle.max_button
        opacity: control.maxEnabled ? 1.0 : 0.4

        MouseArea {
            anchors.fill: parent
            enabled: control.maxEnabled
            onClicked: {
                console.log("pressed max.")
                control.max()
            }
        }
    }

    IconText {
        objectName: "copyIcon"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        visible: control.useCopyButton
        text: IcoMoon.copy
        font.pixelSize: 20
        verticalAlignment: Text.AlignTop
        color: Colors.tarvelTextFieldDefaultStyle.max_button
        opacity: copyArea.pressed ? 0.6 : 1.0

        MouseArea {
            id: copyArea
            anchors.fill: parent
            onClicked: {
                console.log("pressed copy.")
                control.copy()
            }
        }
    }

    IconText {
        objectName: "scanIcon"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        visible: control.useScanButton
        text: IcoMoon.qrCode
        font.pixelSize: 20
        verticalAlignment: Text.AlignTop
        color: Colors.tarvelTextFieldDefaultStyle.max_button
        opacity: scanArea.pressed ? 0.6 : 1.0

        MouseArea {
            id: scanArea
            anchors.fill: parent
            onClicked: control.scan()
        }
    }

    // The caption on the top border: its lower half, inside the box, hides
    // the border line under the text.
    Item {
        objectName: "caption"
        x: 16
        y: -8
        width: captionText.paintedWidth + 8
        height: 16
        visible: control.placeholderText !== ""

        Rectangle {
            objectName: "captionMask"
            y: 8
            width: parent.width
            height: 8
            color: Colors.background
        }
        ManropeText {
            id: captionText
            text: control.placeholderText
            leftPadding: 4
            font.pixelSize: 12
            color: Colors.grape_gray_color
        }
    }
}
