import QtQuick
import Mirelk 1.0
import App 254.0

// The import's step indicator: three numbered dots joined by lines, the
// passed ones ticked, the current one ringed.
Row {
    id: stepIndicator
    // The step shown, from 0.
    required property int step
    // Phone layout: shorter lines.
    required property bool mobile

    Repeater {
        model: 3
        delegate: Row {
            id: stepEntry
            required property int index
            readonly property bool passed: index < stepIndicator.step
            readonly property bool current: index === stepIndicator.step
            Rectangle {
                objectName: "stepLine"
                visible: stepEntry.index > 0
                anchors.verticalCenter: parent.verticalCenter
                width: stepIndicator.mobile ? 32 : 48
                height: 2
                color: stepEntry.index <= stepIndicator.step ? Colors.mining_text_color
                                                        : Colors.text_field_style.border_color
                Behavior on color { ColorAnimation { duration: 180 } }
            }
            Rectangle {
                objectName: "stepDot"
                readonly property bool passed: stepEntry.passed
                readonly property bool current: stepEntry.current
                width: 28
                height: 28
                radius: 14
                color: stepEntry.passed ? Colors.mining_text_color : "transparent"
                border.width: stepEntry.current ? 2 : stepEntry.passed ? 0 : 1
                border.color: stepEntry.current ? Colors.mining_text_color : Colors.text_field_style.border_color
                Behavior on color { ColorAnimation { duration: 180 } }
                Behavior on border.color { ColorAnimation { duration: 180 } }
                IconText {
                    anchors.centerIn: parent
                    visible: stepEntry.passed
                    text: IcoMoon.checkmark
                    font.pixelSize: 14
                    color: Colors.login_page.step_check
                }
                ManropeText {
                    anchors.centerIn: parent
                    visible: !stepEntry.passed
                    text: stepEntry.index + 1
                    font.pixelSize: 13
                    font.weight: 600
                    color: stepEntry.current ? Colors.mining_text_color : Colors.grape_gray_color
                    Behavior on color { ColorAnimation { duration: 180 } }
                }
            }
        }
    }
}
