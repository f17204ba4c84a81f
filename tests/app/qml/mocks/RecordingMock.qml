import QtQml

// The base of the mocks: every call a mock receives is kept with its name,
// its arguments and the time it came (milliseconds since the epoch). Mock
// functions name their arguments' types where the real ones are plain values
// (text, number, flag), so that the drift check (mock_drift.h) compares them.
QtObject {
    property var calls: []
    signal called(string name, var args)

    function record(name, args) {
        const list = Array.prototype.slice.call(args || [])
        calls = calls.concat([{ name: name, args: list, time: Date.now() }])
        called(name, list)
    }
    function callsOf(name) {
        return calls.filter(call => call.name === name)
    }
    function lastCall(name) {
        const list = callsOf(name)
        return list.length ? list[list.length - 1] : null
    }
    function clear() {
        calls = []
    }
}
