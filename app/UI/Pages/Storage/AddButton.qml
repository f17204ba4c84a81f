import QtQuick
import App 254.0

// The storage page's round add button, floating over its bottom-right
// corner (16 px in from the edge on phones).
BlueButton {
    required property bool mobileLayout

    isAddButton: true
    width: 58
    height: 58
    anchors.right: parent.right
    anchors.rightMargin: mobileLayout ? 16 : 0
    anchors.bottom: parent.bottom
}
