import QtQuick

// A translucent black sheet: the modal overlay of dialogs and pop-ups, and
// the dimming of pages. It takes no pointer or key input, so clicks reach
// what lies under it.
Rectangle {
    anchors.fill: parent
    color: "black"
    opacity: 0.3
}
