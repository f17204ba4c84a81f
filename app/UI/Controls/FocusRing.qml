import QtQuick
import App 254.0

// The mark around the control that holds the keyboard focus: a ring a few
// pixels outside its parent's edge, shown only while `shown` (the owner
// binds it to its keyboard focus, so a mouse click leaves no ring).
Rectangle {
    id: ring

    property bool shown: false
    // The owner's corner radius; the ring follows it at its distance.
    property real cornerRadius: 0
    readonly property real gap: 3

    anchors.fill: parent
    anchors.margins: -ring.gap
    radius: ring.cornerRadius > 0 ? ring.cornerRadius + ring.gap : 0
    color: "transparent"
    border.width: 2
    border.color: Colors.focus_ring
    visible: ring.shown
}
