import QtQuick
import Mirelk 1.0

// The dashed line of a tour step between the hint panel and what it points
// at. Vertical: `count` dashes of 2 x 4 px, 4 px apart, centred `dashX` px
// from the item's left edge (the panel's middle by default). Horizontal: a
// run `length` px long with one 4 x 2 px dash for every 5 px of it, 4 px
// apart, ending at the item's right edge (the panel's left edge); the run
// is longer than the length at that spacing, so its far end is cut off
// rather than reaching over what lies beyond.
Item {
    id: connector

    property bool vertical: true
    property int count: 0
    property real length: 0
    property real dashX: 170
    property color color: Colors.onboarding.background

    readonly property int dashCount: vertical ? Math.max(0, count) : Math.max(0, Math.floor(length / 5))
    readonly property int dashLong: 4
    readonly property int dashThin: 2
    readonly property int gap: 4

    implicitWidth: vertical ? 340 : Math.max(0, length)
    implicitHeight: vertical ? Math.max(0, dashCount * (dashLong + gap) - gap) : dashThin
    width: implicitWidth
    height: implicitHeight
    clip: !vertical

    Column {
        objectName: "verticalDashes"
        visible: connector.vertical
        x: connector.dashX - connector.dashThin / 2
        spacing: connector.gap

        Repeater {
            model: connector.vertical ? connector.dashCount : 0
            Rectangle {
                objectName: "dash"
                width: connector.dashThin
                height: connector.dashLong
                color: connector.color
            }
        }
    }

    Row {
        objectName: "horizontalDashes"
        visible: !connector.vertical
        anchors.right: parent.right
        spacing: connector.gap
        layoutDirection: Qt.RightToLeft

        Repeater {
            model: connector.vertical ? 0 : connector.dashCount
            Rectangle {
                objectName: "dash"
                width: connector.dashLong
                height: connector.dashThin
                color: connector.color
            }
        }
    }
}
