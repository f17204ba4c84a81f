import QtQuick
import QtTest
import Mirelk 1.0

// The UI switches: a release build hides every debugging item on every
// platform; otherwise the switches show them, except debugMode on iOS. The
// developer switch of the main window inverts debugMode, and the connection
// indicator follows it.
TestCase {
    id: testCase
    name: "UiSettings"

    readonly property Component uiSettings: Qt.createComponent("qrc:/UI/UiSettings.qml")
    readonly property var platforms: ["windows", "linux", "osx", "macos", "android", "ios", "wasm", "qnx"]

    function cleanup() {
        etUtils.isRelease = true
    }

    function make(platform) {
        compare(uiSettings.status, Component.Ready, uiSettings.errorString())
        return createTemporaryObject(uiSettings, testCase, { platformName: platform })
    }

    function switches(settings) {
        return [settings.visible_select_network, settings.visible_indicator_connection,
                settings.allow_jump_to_folder, settings.debugMode]
    }

    function test_a_singletonStartsHidden() {
        compare(UiSettings.platformName, Qt.platform.os)
        compare(switches(UiSettings), [false, false, false, false])
    }

    function test_releaseHidesAllOnEveryPlatform_data() {
        return platforms.map(platform => ({ tag: platform, platform: platform }))
    }

    function test_releaseHidesAllOnEveryPlatform(data) {
        etUtils.isRelease = true
        compare(switches(make(data.platform)), [false, false, false, false])
    }

    function test_otherBuildsShowThem_data() {
        return platforms.map(platform => ({ tag: platform, platform: platform }))
    }

    function test_otherBuildsShowThem(data) {
        etUtils.isRelease = false
        const settings = make(data.platform)
        const debug = data.platform !== "ios"
        compare(switches(settings), [true, debug, true, debug])
        // They follow the flag both ways.
        etUtils.isRelease = true
        compare(switches(settings), [false, false, false, false])
        etUtils.isRelease = false
        compare(switches(settings), [true, debug, true, debug])
    }

    function test_visibleSelectNetworkIsReadOnly() {
        const settings = make("linux")
        let refused = false
        try {
            settings.visible_select_network = true
        } catch (error) {
            refused = true
        }
        verify(refused)
        compare(settings.visible_select_network, false)
    }

    // When the program ends the utility object is cleared: the items hide.
    function test_clearedUtilityObjectHidesAll() {
        const utility = etUtils
        etUtils.isRelease = false
        const settings = make("linux")
        compare(switches(settings), [true, true, true, true])
        harness.setWindowMember("etUtils", null)
        compare(switches(settings), [false, false, false, false])
        harness.setWindowMember("etUtils", utility)
        compare(switches(settings), [true, true, true, true])
    }

    // The singleton itself, last: the switch replaces debugMode's rule.
    function test_z_developerSwitchInvertsDebugMode() {
        compare(UiSettings.debugMode, false)
        root.reverseDevMode()
        compare(root.callsOf("reverseDevMode").length, 1)
        compare(UiSettings.debugMode, true)
        compare(UiSettings.visible_indicator_connection, true)
        compare(UiSettings.visible_select_network, false, "only debugMode changes")
        compare(UiSettings.allow_jump_to_folder, false)
        // From now on the written value holds, whatever the release flag does.
        etUtils.isRelease = false
        etUtils.isRelease = true
        compare(UiSettings.debugMode, true)
        root.reverseDevMode()
        compare(UiSettings.debugMode, false)
        compare(UiSettings.visible_indicator_connection, false)
    }
}
