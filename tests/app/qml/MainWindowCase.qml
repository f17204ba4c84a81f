import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The base of the cases that run the real main window with the hosted pages
// as test stand-ins: a fresh store per case, a window signed in by hiding
// the login page, lookups by object name, and the recording mocks cleared.
// Any QML warning fails a case unless the case expects it.
TestCase {
    id: testCase
    when: windowShown

    property var window: null
    property var closing: null
    // The hosted documents the case tests (resource paths such as
    // "/UI/Pages/Vpn.qml"): they come from the resources, every other hosted
    // document from its stand-in.
    property var realDocuments: []

    Component.onCompleted: harness.leaveAlone(realDocuments)
    readonly property var tarvel: tarvelController
    readonly property var ui: uiController

    function init() {
        failOnWarning(/^(?!This plugin does not support raise\(\)).*/)
        tarvel.clear()
        ui.clear()
    }

    function cleanup() {
        closeWindow()
        harness.setWindowMember("platformOverride", "")
        harness.clearStoredSettings()
        Colors.isDarkTheme = true
    }

    function closeWindow() {
        if (!window)
            return
        closing = window
        window = null
        closing.destroy()
        tryVerify(() => closing === null, 5000)
    }

    // The window on a store holding `stored`, shown at `width` × 700, with
    // the start-up waiter gone.
    function open(stored, width) {
        harness.clearStoredSettings()
        for (const key in stored || {})
            harness.setStoredSetting(key, stored[key])
        const component = Qt.createComponent("qrc:/Main.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
        resize(width || 1000)
        window.height = 700
        tryVerify(() => child("waiter") === null, 5000)
        return window
    }

    // The platform window takes a new width a moment later, and its content
    // item later still (a page laid out in between keeps that width while
    // hidden).
    function resize(width) {
        window.width = width
        const narrow = window.ios_platform || window.android_platform || width < 450
        tryVerify(() => window.width === width && window.contentItem.width === width && window.isMobile === narrow,
                  5000, "width " + width)
    }

    // Onboarding finished: no dimmers, no dots.
    readonly property var onboarded: ({ onboard_finished: true })

    function signIn() {
        child("loginPage").visible = false
        const pages = container()
        verify(pages !== null, "the page container is made at sign-in")
        waitForRendering(window.contentItem)
        return pages
    }

    function signOut() {
        child("loginPage").visible = true
        compare(container(), null)
    }

    function container() { return child("pageContainerLoader").item }

    function child(name) { return Controls.find(window.contentItem, name) }

    function childOf(item, name) { return Controls.find(item, name) }

    // The item of that object name that is visible, anywhere in the window.
    function shown(name) {
        return Controls.find(window.contentItem, name, item => item.objectName === name && item.visible)
    }

    function menuEvents() {
        return tarvel.callsOf("logEvent2").map(call => [call.args[0], call.args[1], call.args[2].page])
    }
}
