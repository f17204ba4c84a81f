import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// A text button on a glass panel, with an optional green status dot that
// shifts the label to the right.
GlassRectangle {
    id: button

    property string text: ""
    property alias ps: label.font.pixelSize
    property bool visibleIndicator: false

    signal clicked()
    signal pressed()
    signal release()

    Layout.preferredWidth: label.paintedWidth + (button.visibleIndicator ? 26 : 14)
    width: Layout.preferredWidth
    height: 44
    opacity: area.pressed || !button.enabled ? 0.7 : 1.0
    scale: area.pressed ? 0.98 : 1.0

    MouseArea {
        id: area
        objectName: "area"
        anchors.fill: parent
        onPressed: button.pressed()
        onReleased: button.release()
        onClicked: button.clicked()

        Text {
            id: label
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: button.visibleIndicator ? 6 : 0
            text: button.text
            font.pixelSize: 15
            color: Colors.glass.label
        }
    }

    Rectangle {
        objectName: "statusDot"
        x: 11
        anchors.verticalCenter: parent.verticalCenter
        width: 5
        height: 5
        radius: 2.5
        antialiasing: true
        color: Colors.glass.lit
        visible: button.visibleIndicator
    }
}
