import QtQuick
import Mirelk 1.0

// An invisible tap recogniser laid over a text or a logo: its left and right
// halves are "L" and "R", and two hidden sequences are watched at once. The
// attribution sequence only announces itself; the developer sequence flips
// developer mode. Each tap must follow the previous one within a second. Taps
// stop here: the item below never sees them.
Item {
    id: activator

    readonly property string adSequence: "RLRLLL"
    readonly property string devSequence: "LLRLLLRL"
    property int adPos: 0
    property int devPos: 0
    readonly property int resetIntervalMs: 1000

    signal adPatternMatched()

    function resetAll() {
        adPos = 0
        devPos = 0
    }

    // The new position of one sequence after a tap on `half`: one step on, a
    // fresh start when the tap is the sequence's first symbol, else nothing.
    function advance(sequence, position, half) {
        if (sequence.charAt(position) === half)
            return position + 1
        if (sequence.charAt(0) === half)
            return 1
        return 0
    }

    function tap(half) {
        adPos = advance(adSequence, adPos, half)
        devPos = advance(devSequence, devPos, half)
        if (adPos >= adSequence.length) {
            resetAll()
            resetTimer.stop()
            adPatternMatched()
            return
        }
        if (devPos >= devSequence.length) {
            resetAll()
            resetTimer.stop()
            root.reverseDevMode()
            return
        }
        if (adPos > 0 || devPos > 0)
            resetTimer.restart()
        else
            resetTimer.stop()
    }

    Timer {
        id: resetTimer
        objectName: "resetTimer"
        interval: activator.resetIntervalMs
        repeat: false
        onTriggered: activator.resetAll()
    }

    Row {
        anchors.fill: parent

        MouseArea {
            objectName: "leftHalf"
            width: activator.width / 2
            height: activator.height
            onClicked: activator.tap("L")
            // Quick taps on one spot come as a double click, whose second
            // release gives no click: it is a tap all the same.
            onDoubleClicked: activator.tap("L")
        }
        MouseArea {
            objectName: "rightHalf"
            width: activator.width - activator.width / 2
            height: activator.height
            onClicked: activator.tap("R")
            onDoubleClicked: activator.tap("R")
        }
    }
}
