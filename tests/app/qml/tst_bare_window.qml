import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The shared controls in a window other than the main one (run with
// MIRELK_QML_BARE_WINDOW): none of the main window's members exist, and the
// controls that read them by name load and work without a warning.
TestCase {
    id: testCase
    name: "BareWindow"
    when: windowShown
    visible: true
    width: 480
    height: 320

    function make(name, properties) {
        const component = Controls.component(name)
        compare(component.status, Component.Ready, component.errorString())
        const made = createTemporaryObject(component, testCase, Object.assign({ x: 20, y: 20 }, properties || {}))
        verify(made, name)
        return made
    }

    function init() {
        harness.captureMessages()
    }

    function cleanup() {
        harness.stopCapture()
    }

    function noMessages() {
        compare(harness.capturedMessages().join("\n"), "")
    }

    function test_noMainWindowMembers() {
        for (const name of ["root", "isOnboardingState", "isMobile", "canScanQr", "tarvelHeader", "loader_Item",
                            "dfsPage", "loginPage"])
            compare(eval("typeof " + name), "undefined", name)
    }

    function test_blueButtonDimsItsLabelOnPress() {
        const b = make("BlueButton")
        verify(!b.onboarding)
        const label = Controls.find(b, "label")
        const clicks = Controls.spy(testCase, b, "clicked")
        mousePress(b, 60, 20)
        compare(label.opacity, 0.7)
        mouseRelease(b, 60, 20)
        compare(clicks.count, 1)
        b.enabled = false
        compare(b.opacity, 0.7, "disabled outside onboarding")
        waitForRendering(b)
        noMessages()
    }

    function test_deepIndigoButtonDimsOnPress() {
        const b = make("DeepIndigoButton", { text: "Withdraw" })
        verify(!b.onboarding)
        mousePress(b, b.width / 2, 20)
        compare(Controls.find(b, "face").opacity, 0.7)
        compare(Controls.find(b, "label").opacity, 0.7)
        mouseRelease(b, b.width / 2, 20)
        waitForRendering(b)
        noMessages()
    }

    function test_outlineButtonTakesTheDesktopLook() {
        const b = make("OutlineButton", { width: 160, text: "Import" })
        verify(!b.touchOnly)
        mouseMove(b, 80, 24)
        verify(b.lit)
        waitForRendering(b)
        noMessages()
    }

    function test_blurWithoutTheWindowsParts() {
        const component = Qt.createComponent("qrc:/UI/Blur.qml")
        compare(component.status, Component.Ready, component.errorString())
        const blur = createTemporaryObject(component, testCase, { width: 300, height: 200 })
        verify(blur)
        compare(blur.sourceItem, null)
        compare(blur.headerItem, null)
        compare(blur.contentItem, null)
        compare(blur.headerHeight, 0)
        verify(!blur.mobileLayout)
        compare(Controls.find(blur, "headerCapture").sourceItem, null)
        compare(Controls.find(blur, "contentCapture").sourceItem, null)
        waitForRendering(blur)
        noMessages()
    }

    // The dialogs' widths read `root` and `loginPage`: here absent, so the
    // boxes are laid out as on a desktop within their parent.
    function test_dialogsKeepAWidth_data() {
        return [
            { tag: "message box", name: "TarvelMessageBox", width: 460 },
            { tag: "OK message box", name: "TarvelOkMessageBox", width: 460 },
            { tag: "confirmation dialog", name: "ConfirmDialog", width: 430 },
        ]
    }

    function test_dialogsKeepAWidth(data) {
        const dialog = make(data.name)
        compare(dialog.width, data.width)
        dialog.open()
        tryCompare(dialog, "opened", true)
        verify(dialog.height > 100, "a height, not NaN")
        dialog.close()
        tryCompare(dialog, "visible", false)
        noMessages()
    }
}
