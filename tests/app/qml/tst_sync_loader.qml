import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The chain's sync strip against the controller mocks: the status line's
// table, the grouping of the section numbers, the progress line of each
// mode, every event of the special phases, and the reset when it hides.
TestCase {
    id: testCase
    name: "SyncBlockchainLoader"
    when: windowShown
    visible: true
    width: 500
    height: 200

    property var strip: null
    property var realWallet: null
    property var realUi: null

    Item {
        id: host
        width: 400
        height: 60
    }

    function initTestCase() {
        realWallet = walletUIController
        realUi = uiController
    }

    function init() {
        failOnWarning(/.*/)
        harness.setWindowMember("walletUIController", realWallet)
        harness.setWindowMember("uiController", realUi)
        realWallet.syncing = false
        realWallet.syncTo = ""
        realWallet.progress = ""
        realUi.networkStatus = false
        realUi.blockchainLight = false
        host.visible = true
    }

    function cleanup() {
        if (strip)
            strip.destroy()
        strip = null
        harness.setWindowMember("walletUIController", realWallet)
        harness.setWindowMember("uiController", realUi)
    }

    function make() {
        const component = Qt.createComponent("qrc:/UI/SyncBlockchainLoader.qml")
        verify(component.status === Component.Ready, component.errorString())
        strip = component.createObject(host)
        verify(strip !== null)
        return strip
    }

    function statusLine() { return Controls.find(strip, "syncStatusLine") }
    function progressLine() { return Controls.find(strip, "syncProgressLine") }

    function test_statusLine_data() {
        return [
            { tag: "syncing, final, network down", syncing: true, to: "500", reached: "500", network: false,
              text: "Preparing Veltrine...", section: false },
            { tag: "syncing, final, network up", syncing: true, to: "", reached: "", network: true,
              text: "Preparing Veltrine...", section: false },
            { tag: "syncing, not final, network down", syncing: true, to: "580000", reached: "120000", network: false,
              text: "Downloading Veltrine...", section: true },
            { tag: "syncing, not final, network up", syncing: true, to: "580000", reached: "120000", network: true,
              text: "Downloading Veltrine...", section: true },
            { tag: "not syncing, final, network up", syncing: false, to: "9", reached: "9", network: true,
              text: "Receiving data from the network...", section: false },
            { tag: "not syncing, not final, network up", syncing: false, to: "9", reached: "3", network: true,
              text: "Receiving data from the network...", section: true },
            { tag: "not syncing, final, network down", syncing: false, to: "", reached: "", network: false,
              text: "Waiting for connection...", section: false },
            { tag: "not syncing, not final, network down", syncing: false, to: "9", reached: "3", network: false,
              text: "Waiting for connection...", section: true },
        ]
    }

    function test_statusLine(data) {
        walletUIController.syncing = data.syncing
        walletUIController.syncTo = data.to
        walletUIController.progress = data.reached
        uiController.networkStatus = data.network
        make()
        compare(statusLine().text, data.text)
        compare(progressLine().visible, data.section)
        // The status line takes the whole height when alone, else the upper half.
        compare(statusLine().height, data.section ? 30 : 60)
        compare(statusLine().verticalAlignment, data.section ? Text.AlignBottom : Text.AlignVCenter)
        // The default follows its inputs without a reset.
        walletUIController.syncing = false
        uiController.networkStatus = !data.network
        compare(statusLine().text, data.network ? "Waiting for connection..." : "Receiving data from the network...")
    }

    function test_formatNumber_data() {
        return [
            { tag: "five digits", text: "12345", grouped: "12345" },
            { tag: "six digits", text: "123456", grouped: "123 456" },
            { tag: "seven digits", text: "1234567", grouped: "1 234 567" },
            { tag: "nine digits", text: "123456789", grouped: "123 456 789" },
            { tag: "empty", text: "", grouped: "" },
        ]
    }

    function test_formatNumber(data) {
        make()
        compare(strip.formatNumber(data.text), data.grouped)
    }

    function test_progressLine_data() {
        return [
            { tag: "sections", light: false, to: "580000", reached: "120000",
              text: "(120 000 / 580 000 sections)" },
            { tag: "short numbers stay ungrouped", light: false, to: "58000", reached: "1200",
              text: "(1200 / 58000 sections)" },
            { tag: "light mode", light: true, to: "580000", reached: "120000", text: "(light)" },
        ]
    }

    function test_progressLine(data) {
        uiController.blockchainLight = data.light
        walletUIController.syncing = true
        walletUIController.syncTo = data.to
        walletUIController.progress = data.reached
        make()
        compare(progressLine().text, data.text)
        verify(progressLine().visible)
        // Reaching the last section hides it and centres the status line.
        walletUIController.progress = data.to
        compare(progressLine().visible, false)
        compare(statusLine().text, "Preparing Veltrine...")
    }

    function test_withoutControllers() {
        harness.setWindowMember("walletUIController", null)
        make()
        compare(statusLine().text, "Waiting for connection...")
        compare(progressLine().visible, true, "no numbers: not final")
        compare(progressLine().text, "")
        uiController.networkStatus = true
        compare(statusLine().text, "Receiving data from the network...")
        uiController.blockchainLight = true
        strip.resetProgress()
        compare(progressLine().text, "(light)")
        harness.setWindowMember("uiController", null)
        strip.resetProgress()
        compare(progressLine().text, "", "no client controller: empty in any mode")
        // The controllers arrive: the lines take their texts by themselves.
        harness.setWindowMember("uiController", realUi)
        realUi.blockchainLight = false
        harness.setWindowMember("walletUIController", realWallet)
        realWallet.syncing = true
        realWallet.syncTo = "580000"
        realWallet.progress = "120000"
        compare(statusLine().text, "Downloading Veltrine...")
        compare(progressLine().text, "(120 000 / 580 000 sections)")
    }

    readonly property string sections: "(120 000 / 580 000 sections)"

    function test_events_data() {
        return [
            { tag: "integrity check starts", events: [["dagSearchControlStarted"]],
              status: "Checking the integrity of Veltrine...", progress: sections, always: true },
            { tag: "integrity check ends", events: [["dagSearchControlStarted"], ["dagSearchControlEnded"]],
              status: "Downloading Veltrine...", progress: sections, always: false },
            { tag: "control generation starts", events: [["dagControlStarted"]],
              status: "Generating controls for Veltrine...", progress: sections, always: true },
            { tag: "control generation ends", events: [["dagControlStarted"], ["dagControlEnded"]],
              status: "Downloading Veltrine...", progress: sections, always: false },
            { tag: "actors start", events: [["actorsStarted"]],
              status: "Downloading actors...", progress: "", always: true },
            { tag: "actors progress", events: [["actorsStarted"], ["actorsProgress", 3, 10]],
              status: "Downloading actors...", progress: "(3 / 10 actors)", always: true },
            { tag: "actors all fetched", events: [["actorsStarted"], ["actorsProgress", 10, 10]],
              status: "Downloading actors...", progress: "Finishing...", always: true },
            { tag: "actors end", events: [["actorsStarted"], ["actorsProgress", 3, 10], ["actorsEnded"]],
              status: "Downloading Veltrine...", progress: sections, always: false },
            { tag: "syncing changes during a control generation",
              events: [["dagControlStarted"], ["actorsStarted"], ["syncingChanged"]],
              status: "Downloading Veltrine...", progress: sections, always: true },
        ]
    }

    function test_events(data) {
        walletUIController.syncing = true
        walletUIController.syncTo = "580000"
        walletUIController.progress = "120000"
        make()
        compare(statusLine().text, "Downloading Veltrine...")
        compare(progressLine().text, sections)
        for (const event of data.events) {
            if (event[0] === "syncingChanged")
                walletUIController.syncingChanged()
            else
                tarvelController[event[0]].apply(null, event.slice(1))
        }
        compare(statusLine().text, data.status)
        compare(progressLine().text, data.progress)
        compare(strip.alwaysShowSection, data.always)
        compare(progressLine().visible, true)
    }

    function test_anEventForcesTheProgressLineAtTheLastSection() {
        walletUIController.syncing = true
        walletUIController.syncTo = "500"
        walletUIController.progress = "500"
        make()
        compare(progressLine().visible, false)
        tarvelController.actorsStarted()
        compare(progressLine().visible, true, "shown although it holds no text")
        compare(progressLine().text, "")
        tarvelController.actorsEnded()
        compare(progressLine().visible, false)
    }

    function test_hidingResets_data() {
        return [
            { tag: "own opacity", hide: () => { strip.opacity = 0 }, show: () => { strip.opacity = 1 } },
            { tag: "an ancestor hides it", hide: () => { host.visible = false }, show: () => { host.visible = true } },
        ]
    }

    function test_hidingResets(data) {
        walletUIController.syncing = true
        walletUIController.syncTo = "580000"
        walletUIController.progress = "120000"
        make()
        tarvelController.dagSearchControlStarted()
        tarvelController.actorsStarted()
        compare(strip.alwaysShowSection, true)
        data.hide()
        tryVerify(() => !strip.visible, 5000)
        compare(strip.alwaysShowSection, false)
        compare(statusLine().text, "Downloading Veltrine...")
        compare(progressLine().text, sections)
        // The bindings are back: they follow the numbers again.
        walletUIController.progress = "123456"
        compare(progressLine().text, "(123 456 / 580 000 sections)")
        // A late end of the check only resets the status line again.
        tarvelController.dagSearchControlEnded()
        compare(strip.alwaysShowSection, false)
        data.show()
        tryVerify(() => strip.visible, 5000)
        compare(statusLine().text, "Downloading Veltrine...")
    }

    function test_busyIndicatorRunsWhileShown() {
        make()
        const busy = Controls.find(strip, "syncBusyIndicator")
        compare(busy.running, true)
        compare(busy.width, 46)
        host.visible = false
        compare(busy.running, false)
    }
}
