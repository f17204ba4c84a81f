import QtQuick
import QtQuick.Window

// A spot that moves the window when the left button drags it. The move is
// handed to the window manager only once the pointer has travelled the
// platform's drag distance with the button still down: handed over at the
// press, a click whose release arrives before the manager takes the pointer
// leaves a move that never ends (the window follows the pointer until the
// next click). A plain click therefore stays a click.
MouseArea {
    id: area

    // Off on platforms without a movable window (the phone layouts).
    property bool moveEnabled: true

    // Told each time a move was handed to the window manager.
    signal moveStarted()

    property point _pressAt: Qt.point(0, 0)
    property bool _armed: false

    function _disarm() { area._armed = false }

    onPressed: mouse => {
        area._armed = area.moveEnabled && mouse.button === Qt.LeftButton
        area._pressAt = Qt.point(mouse.x, mouse.y)
    }
    onPositionChanged: mouse => {
        if (!area._armed || !(mouse.buttons & Qt.LeftButton))
            return
        const dx = mouse.x - area._pressAt.x
        const dy = mouse.y - area._pressAt.y
        const distance = Qt.styleHints.startDragDistance
        if (dx * dx + dy * dy < distance * distance)
            return
        area._armed = false
        const window = area.Window.window
        if (window)
            window.startSystemMove()
        area.moveStarted()
    }
    onReleased: area._disarm()
    onCanceled: area._disarm()
}
