import QtQml
import QtQml.Models

// The base of the list-model mocks: a list model whose rows a test fills,
// keeping every call it receives as RecordingMock does; a call named
// `answerThrow` throws once recorded. findIndexByField is the models' own
// (VariantModel's).
ListModel {
    property var calls: []
    property string answerThrow: ""
    signal called(string name, var args)

    function record(name, args) {
        const list = Array.prototype.slice.call(args || [])
        calls = calls.concat([{ name: name, args: list, time: Date.now() }])
        called(name, list)
        if (answerThrow !== "" && answerThrow === name)
            throw new Error(name + " failed")
    }
    function findIndexByField(field, value) {
        for (let i = 0; i < count; ++i)
            if (get(i)[field] === value)
                return i
        return -1
    }
    function callsOf(name) {
        return calls.filter(call => call.name === name)
    }
    function lastCall(name) {
        const list = callsOf(name)
        return list.length ? list[list.length - 1] : null
    }
    // Forgets the calls; the rows stay.
    function clearCalls() {
        calls = []
    }
    // The rows given, in order, in place of the rows held.
    function fill(rows) {
        clear()
        for (const row of rows || [])
            append(row)
    }
}
