import QtQuick
import Mirelk 1.0
import App 254.0

// A faint blue pill with a one-pixel outline that lights under the cursor
// (on phones: while pressed). Disabled is told by colours only; the press
// shrinks and fades the whole button. Tab reaches it and Space presses it,
// as the style's buttons; a ring marks it while it has the keyboard focus.
Rectangle {
    id: button

    property string text: ""
    property real fontSize: 15
    // A touch screen has no hover: there the press is the only feedback.
    readonly property bool touchOnly: typeof canScanQr !== "undefined" && canScanQr === true
    readonly property bool lit: button.enabled && (button.touchOnly ? area.pressed : area.containsMouse)
    readonly property real implicitContentWidth: label.implicitWidth

    signal clicked()

    // One row of the look table: fill alphas at both ends, border, label.
    readonly property var look: !button.enabled ? { from: 0.03, to: 0.05, border: Colors.outline_button.disabled_border,
                                                                label: Colors.outline_button.disabled_label }
                              : button.lit ? { from: 0.20, to: 0.30, border: Colors.outline_button.lit_border,
                                                                 label: Colors.outline_button.lit_label }
                                           : { from: 0.10, to: 0.18, border: Colors.outline_button.border,
                                                              label: Colors.outline_button.label }

    implicitHeight: 48
    activeFocusOnTab: button.enabled
    radius: height / 2
    border.width: 1
    border.color: button.look.border
    opacity: area.pressed ? 0.85 : 1.0
    scale: area.pressed ? 0.98 : 1.0
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: Qt.rgba(0.44, 0.78, 1.0, button.look.from) }
        GradientStop { position: 1.0; color: Qt.rgba(0.44, 0.78, 1.0, button.look.to) }
    }

    Behavior on border.color { ColorAnimation { id: borderFade; duration: 160; easing.type: Easing.Linear } }
    Behavior on scale { NumberAnimation { id: pressScale; duration: 100; easing.type: Easing.Linear } }
    Behavior on opacity { NumberAnimation { id: pressFade; duration: 140; easing.type: Easing.Linear } }

    ManropeText {
        id: label
        objectName: "label"
        anchors.centerIn: parent
        text: button.text
        font.bold: true
        font.pixelSize: Math.floor(button.fontSize)
        color: button.look.label

        Behavior on color { ColorAnimation { id: labelFade; duration: 160; easing.type: Easing.Linear } }
    }

    Keys.onSpacePressed: event => {
        event.accepted = true
        if (button.enabled && !event.isAutoRepeat)
            button.clicked()
    }

    FocusRing {
        objectName: "focusRing"
        shown: button.activeFocus && button.enabled
        cornerRadius: button.radius
    }

    MouseArea {
        id: area
        objectName: "area"
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        cursorShape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: button.clicked()
    }
}
