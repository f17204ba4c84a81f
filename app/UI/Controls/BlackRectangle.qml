import QtQuick
import Mirelk 1.0

// A translucent black sheet: the modal overlay of dialogs and pop-ups, and
// the dimming of pages. It takes no pointer or key input, so clicks reach
// what lies under it.
Rectangle {
    anchors.fill: parent
    color: Colors.shade.dim
    opacity: 0.3
}
