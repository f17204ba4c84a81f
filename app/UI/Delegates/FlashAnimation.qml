import QtQuick

// Makes an item's colour flash: towards a lighter colour, then back to the
// colour it rested in when the flash began.
SequentialAnimation {
    id: colorFlashAnimation

    property int duration_out: 250
    property int duration_in: 400
    property color color_in
    property color color_flash: Qt.lighter(color_in, 1.4)
    property var _target
    property color _snapshot: color_in

    running: false
    loops: 1

    function flash() {
        // Nothing to animate: no warning from an animation without a target.
        if (!_target)
            return
        _snapshot = color_in
        colorFlashAnimation.restart()
    }

    ColorAnimation {
        target: colorFlashAnimation._target || null
        property: "color"
        to: colorFlashAnimation.color_flash
        duration: colorFlashAnimation.duration_out
        easing.type: Easing.OutQuad
    }
    ColorAnimation {
        target: colorFlashAnimation._target || null
        property: "color"
        to: colorFlashAnimation._snapshot
        duration: colorFlashAnimation.duration_in
        easing.type: Easing.InQuad
    }
}
