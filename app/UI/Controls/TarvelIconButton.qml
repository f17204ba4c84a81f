import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Mirelk 1.0
import App 254.0

// A button with a glyph in front of its label, in the colours of a palette
// button style. Only a press dims it; a disabled button keeps full opacity.
Button {
    id: control

    property QtObject style: Colors.button_blue_style
    property color text_color: style.color_text
    property real opacity_text_pressed: style.opacity_pressed
    property string _icon: IcoMoon.plus
    // Accepted for pages that set it; the label stays left-aligned.
    property int hAlighment: Text.AlignHCenter
    readonly property real _opacity: control.pressed ? control.opacity_text_pressed : 1.0

    width: 140
    height: 48
    text: {
        // Named so that the label is written again in a new language.
        void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
        return qsTr("NEW")
    }
    font.family: Montserrat.monserrat
    font.pixelSize: 16

    contentItem: RowLayout {
        spacing: 12

        IconText {
            objectName: "glyph"
            Layout.preferredWidth: 20
            Layout.fillHeight: true
            text: control._icon
            font.pixelSize: 20
            verticalAlignment: Text.AlignTop
            color: control.text_color
            opacity: control._opacity
        }
        MonserratText {
            objectName: "label"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: control.text
            font: control.font
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
            elide: Text.ElideRight
            color: control.text_color
            opacity: control._opacity
        }
    }

    background: Rectangle {
        objectName: "face"
        radius: control.style.radius
        color: control.style.background
        border.width: 0
        opacity: control._opacity
    }
}
