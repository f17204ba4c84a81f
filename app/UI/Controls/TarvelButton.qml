import QtQuick
import QtQuick.Controls.Material
import Mirelk 1.0
import App 254.0

// A text button in the colours of a palette button style. Pressed and
// disabled look alike: label and face at the style's pressed opacity.
Button {
    id: control

    property QtObject style: Colors.button_blue_style
    property color text_color: style.color_text
    property real opacity_text_pressed: style.opacity_pressed
    property int hAlighment: Text.AlignHCenter
    property int border_width: 0
    property color border_color: label.color
    property alias _radius: face.radius
    property alias _opacity: label.opacity
    property alias bgColor: face.color

    readonly property bool dimmed: control.pressed || !control.enabled

    text: {
        // Named so that the label is written again in a new language.
        void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
        return qsTr("Cancel")
    }
    font.family: Montserrat.monserrat
    font.pixelSize: 16
    // The label's own width (it equals the painted width of a label that is
    // not elided, without depending on the width it sets).
    width: label.implicitWidth + 50

    contentItem: Text {
        id: label
        objectName: "label"
        text: control.text
        font.family: control.font.family
        font.pixelSize: 14
        color: control.text_color
        horizontalAlignment: control.hAlighment
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        opacity: control.dimmed ? control.opacity_text_pressed : 1.0
    }

    background: Rectangle {
        id: face
        objectName: "face"
        radius: control.style.radius
        color: control.style.background
        border.width: control.border_width
        border.color: control.border_color
        opacity: control.dimmed ? control.opacity_text_pressed : 1.0

        // Only a focus the keyboard gave shows the ring.
        FocusRing {
            objectName: "focusRing"
            shown: control.visualFocus
            cornerRadius: face.radius
        }
    }
}
