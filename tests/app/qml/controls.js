.pragma library

// Helpers of the control tests: a shared control's component from the
// resources, a child found by object name (or by a test of its own), and a
// signal spy on a control.

function component(name) {
    return Qt.createComponent("qrc:/UI/Controls/" + name + ".qml")
}

function find(item, name, test) {
    if (!item)
        return null
    const matches = test ? test : candidate => candidate.objectName === name
    const queue = [item]
    while (queue.length) {
        const next = queue.shift()
        if (next !== item && matches(next))
            return next
        if (next.children)
            for (let i = 0; i < next.children.length; ++i)
                queue.push(next.children[i])
    }
    return null
}

function spy(testCase, target, signalName) {
    const made = Qt.createQmlObject("import QtTest; SignalSpy {}", testCase)
    made.target = target
    made.signalName = signalName
    return made
}
