import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The mining panel against the controller mocks and the window's members:
// its balance figure, the three forms of its state line, the stealth toggle
// (inert during the first-run walk-through) and the sync strip over it.
TestCase {
    id: testCase
    name: "MiningInformPanel"
    when: windowShown
    visible: true
    width: 500
    height: 200

    property var panel: null

    Item {
        id: host
        width: 420
        height: 52
    }

    function init() {
        failOnWarning(/.*/)
        walletUIController.estimatedBalance = "~"
        walletUIController.syncing = false
        uiController.networkStatus = false
        uiController.miningActive = false
        root.securityState = false
        root.isOnboardingState = false
        root.ios_platform = false
        root.android_platform = false
        root.logPage.visible = false
        etUtils.clear()
    }

    function cleanup() {
        if (panel)
            panel.destroy()
        panel = null
        root.securityState = false
        UiSettings.debugMode = UiSettings.notRelease && UiSettings.platformName !== "ios"
    }

    function make() {
        const component = Qt.createComponent("qrc:/UI/MiningInformPanel.qml")
        verify(component.status === Component.Ready, component.errorString())
        panel = component.createObject(host, { "anchors.fill": host })
        verify(panel !== null)
        return panel
    }

    function part(name) { return Controls.find(panel, name) }

    function test_figure_data() {
        return [
            { tag: "unknown", value: "~", figure: "~", masked: "~" },
            { tag: "empty (chain not ready)", value: "", figure: "~", masked: "~" },
            { tag: "comma for the point", value: "1234.5", figure: "1234,500", masked: "********" },
            { tag: "rounded", value: "12.3456", figure: "12,346", masked: "******" },
            { tag: "large, no exponent", value: "1000000000000000000000",
              figure: "1000000000000000000000,000", masked: "*".repeat(26) },
        ]
    }

    function test_figure(data) {
        walletUIController.estimatedBalance = data.value
        make()
        const figure = part("miningBalanceFigure")
        compare(figure.text, data.figure)
        root.securityState = true
        compare(figure.text, data.masked)
        panel.hideAmount = true
        compare(figure.visible, false)
    }

    function test_stateLine() {
        make()
        const line = part("miningStateLine")
        compare(line.text, "Connecting to network...")
        compare(line.color, Colors.inactive_network_text_color)
        uiController.networkStatus = true
        compare(line.text, "Network Active")
        compare(line.color, Colors.mining_text_color)
        // During a control generation the text is fixed; the colour follows.
        tarvelController.dagControlStarted()
        compare(line.text, "Generating controls for Veltrine...")
        uiController.networkStatus = false
        compare(line.text, "Generating controls for Veltrine...")
        compare(line.color, Colors.inactive_network_text_color)
        tarvelController.dagControlEnded()
        compare(line.text, "Connecting to network...")
        uiController.networkStatus = true
        compare(line.text, "Network inactive", "light chain")
        root.securityState = true
        compare(line.text, "*".repeat(16), "the space is masked too")
        root.securityState = false
        uiController.miningActive = true
        uiController.miningActiveChanged()
        compare(line.text, "Network active")
    }

    function test_phonesAlwaysMine_data() {
        return [
            { tag: "ios", member: "ios_platform" },
            { tag: "android", member: "android_platform" },
        ]
    }

    function test_phonesAlwaysMine(data) {
        root[data.member] = true
        uiController.networkStatus = true
        make()
        tarvelController.dagControlStarted()
        tarvelController.dagControlEnded()
        compare(panel.miningActive, true)
        compare(part("miningStateLine").text, "Network active")
    }

    function test_toggle_data() {
        return [
            { tag: "walk-through unfinished", onboarding: true, toggled: false, vibrations: 0 },
            { tag: "walk-through done", onboarding: false, toggled: true, vibrations: 1 },
        ]
    }

    function test_toggle(data) {
        root.isOnboardingState = data.onboarding
        make()
        const toggle = part("miningStealthToggle")
        compare(toggle.enabled, !data.onboarding)
        mouseClick(toggle)
        compare(root.securityState, data.toggled)
        compare(etUtils.callsOf("vibrate").length, data.vibrations)
        const glyph = toggle.children[0]
        compare(glyph.text, data.toggled ? IcoMoon.lock_close : IcoMoon.visability)
    }

    function test_logoOpensTheLogPageInDebugBuildsOnly_data() {
        return [
            { tag: "debug", debug: true, opened: true },
            { tag: "release", debug: false, opened: false },
        ]
    }

    function test_logoOpensTheLogPageInDebugBuildsOnly(data) {
        UiSettings.debugMode = data.debug
        make()
        const logo = part("miningLogoArea")
        mouseClick(logo.parent)
        compare(root.logPage.visible, data.opened)
    }

    function test_syncStripCoversThePanelWhileSyncing() {
        make()
        const strip = part("miningSyncLoader")
        compare(strip.visible, false)
        walletUIController.syncing = true
        tryVerify(() => strip.visible && strip.opacity === 1, 5000)
        compare(strip.width, panel.width)
        compare(strip.height, panel.height)
        walletUIController.syncing = false
        tryVerify(() => !strip.visible, 5000)
    }
}
