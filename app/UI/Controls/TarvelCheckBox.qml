import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Mirelk 1.0
import App 254.0

// The shared check box: a 22 × 22 rounded box with a checkmark and a
// wrapping label in place of the style's indicator and content. Clicks are
// taken by the box's own mouse areas and toggle whatever `checkable` says;
// the keyboard stays the base's. A new box is checked: pages that ask for
// consent set `checked: false` themselves.
CheckBox {
    id: control

    property color unchecked: Colors.checkBox.unchecked

    checked: true
    text: ""
    indicator: Item {}
    contentItem: Item {}
    implicitHeight: Math.max(22, label.implicitHeight)

    function flip() {
        control.checked = !control.checked
    }

    // Covers the whole control; the box and the label lie above it.
    MouseArea {
        objectName: "controlArea"
        anchors.fill: parent
        onClicked: control.flip()
    }

    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: control.width
        height: control.height

        RowLayout {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: parent.height
            spacing: 8

            Rectangle {
                objectName: "box"
                Layout.preferredWidth: 22
                Layout.preferredHeight: 22
                Layout.maximumWidth: 22
                Layout.maximumHeight: 22
                Layout.minimumWidth: 22
                Layout.minimumHeight: 22
                Layout.alignment: Qt.AlignVCenter
                radius: 4
                color: control.checked ? Colors.checkBox.checked : control.unchecked
                border.width: 1
                border.color: Colors.checkBox.border

                IconText {
                    objectName: "checkmark"
                    anchors.centerIn: parent
                    visible: control.checked
                    text: IcoMoon.checkmark
                    font.pixelSize: 14
                    color: Colors.checkBox.text
                }
                MouseArea {
                    objectName: "boxArea"
                    anchors.fill: parent
                    onClicked: control.flip()
                }
                // Only a focus the keyboard gave shows the ring.
                FocusRing {
                    objectName: "focusRing"
                    shown: control.visualFocus
                    cornerRadius: 4
                }
            }

            ManropeText {
                id: label
                objectName: "label"
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: control.text
                font.pixelSize: 14
                color: Colors.def_color_text
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter

                MouseArea {
                    objectName: "labelArea"
                    anchors.fill: parent
                    onClicked: control.flip()
                }
            }
        }
    }
}
