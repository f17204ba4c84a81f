import QtQuick
import QtTest
import Mirelk 1.0
import Mirelk 1.0 as Mirelk

// The host of controls tested alone: a control's writes to its window's
// members land on the host, where the harness's context properties would
// refuse them, and its reads follow the host.
TestCase {
    id: testCase
    name: "ControlHost"
    when: windowShown
    width: 400
    height: 300

    Component {
        id: hostComponent
        ControlHost {}
    }

    function test_aControlWritesTheWindowMembersOnItsHost() {
        const host = createTemporaryObject(hostComponent, testCase,
                                           { properties: { width: 200, height: 100 } })
        verify(host)
        host.source = Qt.resolvedUrl("data/WindowMemberWriter.qml")
        tryVerify(() => host.control !== null, 5000)
        compare(host.control.width, 200, "the initial properties are given")
        compare(host.control.shownWindow, 0)
        host.control.open(Mirelk.MenuSelector.Settings)
        compare(host.sellected_window, Mirelk.MenuSelector.Settings)
        compare(host.control.shownWindow, Mirelk.MenuSelector.Settings, "the control reads the host's member")
        compare(host.settingsPage, host.control)
        compare(sellected_window, 0, "the harness's member is untouched")
    }
}
