import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Mirelk 1.0

// The settings' on/off switch: a rounded track with a round handle, sized to
// exactly what it draws, so that layouts reserve no style padding beside it.
Switch {
    id: switchControl

    property int indicator_height: 20
    property int indicator_width: Math.floor(indicator_height * 1.8)
    property int indicator_radius: Math.floor(indicator_height / 2)

    width: indicator_width
    height: indicator_height
    implicitWidth: indicator_width
    implicitHeight: indicator_height
    padding: 0
    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0
    spacing: 0
    text: ""

    // The track keeps its size at the top-left corner whatever the layout
    // gives the control.
    indicator: Rectangle {
        objectName: "switchTrack"
        x: 0
        y: 0
        implicitWidth: switchControl.indicator_width
        implicitHeight: switchControl.indicator_height
        width: switchControl.indicator_width
        height: switchControl.indicator_height
        radius: switchControl.indicator_radius
        color: Colors.switch_control.indicator_color
        antialiasing: true

        Rectangle {
            id: handle
            objectName: "handle"
            width: switchControl.indicator_height
            height: switchControl.indicator_height
            radius: switchControl.indicator_height / 2
            y: 0
            x: switchControl.checked ? parent.width - width : 0
            color: switchControl.checked ? Colors.switch_control.handled : Colors.switch_control.unhandled
            antialiasing: true

            Behavior on x {
                NumberAnimation {
                    objectName: "handleAnimation"
                    duration: 150
                    easing.type: Easing.InOutQuad
                }
            }
        }
    }

    contentItem: Item {}
    background: Item {}
}
