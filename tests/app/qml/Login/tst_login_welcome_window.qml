import QtQuick
import QtTest
import Mirelk 1.0
import ".."
import "../controls.js" as Controls

// The login page in the real main window (the other hosted pages as
// stand-ins): which screen the page opens on by the window's width, the
// stored welcome flag, the profiles and the controller's set-up; and the
// registration screen on the window's list of secret views while it lives.
MainWindowCase {
    id: testCase
    name: "LoginWelcomeWindow"
    realDocuments: ["/UI/Pages/LoginPage.qml"]

    function init() {
        failOnWarning(/^(?!This plugin does not support raise\(\)).*/)
        tarvel.clear()
        ui.clear()
        ui.answerHasNode = true
        ui.answerProfileEmpty = true
        ui.answerProfiles = []
        ui.phrase = ["abandon", "ability", "able"]
        ui.hex = "00ff"
    }

    function cleanup() {
        closeWindow()
        harness.clearStoredSettings()
        ui.answerHasNode = true
        ui.answerProfileEmpty = true
    }

    function login() { return child("loginPage") }

    function test_theFirstScreen_data() {
        return [
            { tag: "449 px, first start, no profile: welcome", width: 449, seen: false, empty: true, node: true,
              welcome: true },
            { tag: "450 px: the card", width: 450, seen: false, empty: true, node: true, welcome: false },
            { tag: "449 px, welcome seen: the card", width: 449, seen: true, empty: true, node: true, welcome: false },
            { tag: "449 px, a profile listed: the card", width: 449, seen: false, empty: false, node: true,
              welcome: false },
            { tag: "449 px, the placeholder controller: the card", width: 449, seen: false, empty: true, node: false,
              welcome: false },
        ]
    }

    function test_theFirstScreen(data) {
        ui.answerHasNode = data.node
        ui.answerProfileEmpty = data.empty
        open(data.seen ? { onboard_finished: true, mobileWelcomeSeen: true } : onboarded, data.width)
        const page = login()
        verify(page.visible)
        const welcome = Controls.find(page, "welcomeScreen")
        compare(welcome !== null, data.welcome)
        compare(Controls.find(page, "signInCard") !== null, !data.welcome)
    }

    function test_getStartedIsRemembered() {
        open(onboarded, 420)
        const page = login()
        mouseClick(Controls.find(page, "getStartedArea"))
        verify(Controls.find(page, "signInCard") !== null)
        // A later start on the same narrow window: the card at once.
        closeWindow()
        compare(String(harness.storedSetting("mobileWelcomeSeen")), "true")
        window = Qt.createComponent("qrc:/Main.qml").createObject(null)
        resize(420)
        window.height = 700
        tryVerify(() => child("waiter") === null, 5000)
        verify(Controls.find(login(), "welcomeScreen") === null)
        verify(Controls.find(login(), "signInCard") !== null)
    }

    function test_theRegistrationScreenIsASecretViewWhileItLives() {
        open(onboarded, 1000)
        const page = login()
        compare(window.secretOnScreen, false)
        // The acknowledgement given: the node announces the new profile.
        page._registrationStarted = true
        tarvel.registrationProfileCreated("e".repeat(40))
        const screen = Controls.find(page, "registrationScreen")
        verify(screen !== null)
        verify(window.secretOnScreen)
        compare(window._secretViews.map(view => view.objectName), ["registrationScreen"])
        // The sign-up's sign-in hides the page and builds the card again.
        ui.authEnded(true, 3)
        tryVerify(() => Controls.find(page, "registrationScreen") === null)
        // The pages loaded after the sign-in register views of their own.
        tryVerify(() => window._secretViews.every(view => view && view.objectName !== "registrationScreen"), 5000,
                  "the screen left the list")
        verify(!window.secretOnScreen)
    }
}
