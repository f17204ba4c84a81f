import QtQuick

// The location pop-up's busy pulse: the list gives way to the spinner for a
// second after each change of the country set. A run of changes keeps it at
// most 2 s and then leaves the list alone for 3 s, so that announces
// arriving faster than once a second never hide the list for more than 2 s
// in any 5 s.
QtObject {
    id: pulse

    // The country model, which announces each change of its set.
    required property var model

    // The list gives way to the spinner.
    property bool processAddCountry: false
    // The pulse's second is under way.
    readonly property bool running: _busyTimer.running
    readonly property int busyPulse: 1000
    readonly property int busyPulseLimit: 2000
    readonly property int busyPulseRest: 3000

    function run() {
        if (_busyRest.running)
            return
        processAddCountry = true
        _busyTimer.restart()
        if (!_busyLimit.running)
            _busyLimit.restart()
    }

    function _end() {
        _busyTimer.stop()
        _busyLimit.stop()
        processAddCountry = false
        _busyRest.restart()
    }

    readonly property Connections _announces: Connections {
        target: pulse.model
        ignoreUnknownSignals: true
        function onRunBusyIndicator() { pulse.run() }
    }

    readonly property Timer _busyTimer: Timer {
        objectName: "busyTimer"
        interval: pulse.busyPulse
        onTriggered: pulse._end()
    }

    readonly property Timer _busyLimit: Timer {
        interval: pulse.busyPulseLimit
        onTriggered: pulse._end()
    }

    readonly property Timer _busyRest: Timer {
        interval: pulse.busyPulseRest
    }
}
