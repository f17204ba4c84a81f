import QtQuick
import QtQuick.Window
import Mirelk 1.0
import App 254.0
import "../qml/controls.js" as Controls

// A window for a person to look at: the login page's registration screen
// with a fixed test phrase and HEX, its welcome screen and its profile
// chooser with three profiles, and the profile import's three steps (the
// test phrase in its slots), over stand-ins of the controllers and of the
// main window's members.
Window {
    id: root
    width: 1280
    height: 800
    visible: true
    color: Colors.background
    title: "Login screens sheet"

    property int framesDrawn: 0
    onFrameSwapped: ++framesDrawn

    // The main window's members the page reads and writes.
    readonly property bool isMobile: width < 450
    readonly property bool isDesktop: true
    readonly property bool ios_platform: false
    readonly property int drawnCaptionHeight: 0
    readonly property bool biometricAvailable: false
    readonly property string biometricText: "Use biometrics"
    readonly property string versionStr: "version 0.5.2.5 x86_64"
    property bool logined: false
    property bool isNewProfile: false
    property int sellected_window: 0
    property int onboarding_current_page: 0
    function reverseDevMode() { UiSettings.debugMode = !UiSettings.debugMode }
    function startSystemMove() {}
    function registerSecretView(item) {}

    // Test data only: no profile's words.
    readonly property var testPhrase: ["abandon", "ability", "able", "about", "above", "absent", "absorb", "abstract",
        "absurd", "abuse", "access", "accident", "account", "accuse", "achieve", "acid", "acoustic", "acquire",
        "across", "act", "action", "actor", "actress", "actual"]
    readonly property string testHex: "5f0c7e19a2b4d6f8e1c3a5b7d9f0e2c4a6b8d0f1e3c5a7b9d1f2e4c6a8b0d2f3e5c7a9b1d3f4e6c8a0b2d4f5e7c9a1b3d5f6"
    readonly property var testProfiles: ["3f6c0b0a9d8e7f6a5b4c3d2e1f0a9b8c7d6e5f4a", "7a1e2d3c4b5a69788796a5b4c3d2e1f0a1b2c3d4",
        "c0ffee00112233445566778899aabbccddeeff00"]

    function setDarkTheme(dark) { Colors.isDarkTheme = dark }

    // `state`: "registration", "welcome", "chooser", or "import0" to "import2".
    function show(state) {
        pageLoader.active = false
        appSettings.mobileWelcomeSeen = state !== "welcome"
        uiController.profileEmpty = state !== "chooser"
        pageLoader.active = true
        const page = pageLoader.item
        uiController.prepare()
        keyChain.keyError(page.keychainName, "Read key failed: Entry not found")
        if (state === "registration") {
            page._registrationStarted = true
            tarvelController.registrationProfileCreated("e".repeat(40))
        } else if (state === "chooser") {
            uiController.loginError(2)
        } else if (state.startsWith("import")) {
            Controls.find(page, "signInCard").openImport()
            const screen = Controls.find(page, "importScreen")
            if (state === "import0")
                return
            screen.selectMethod(screen.methodPhrase)
            Controls.find(screen, "phrasesFlow").handlePaste(testPhrase.join(" "))
            if (state === "import1")
                return
            screen.goToStep(2)
            Controls.find(screen, "loginEcrypt").text = "alice"
            Controls.find(screen, "passwordEcrypt").text = "secret-one"
            Controls.find(screen, "confirmPasswordEcrypt").text = "secret-two"
        }
    }

    // Stand-ins of the controllers: answers only, nothing recorded.
    QtObject {
        id: uiController
        property bool hasNode: true
        property bool profileEmpty: true
        property string authHash: ""
        signal prepare()
        signal authEnded(bool status, int type)
        signal loginError(int error)
        signal logout()
        function isProfileEmpty() { return profileEmpty }
        function isNewProfile() { return false }
        function resolvedLanguage() { return "en" }
        function multipleProfiles() { return root.testProfiles }
        function loadUserName(id) { return "" }
        function getPhrase() { return root.testPhrase }
        function importedHex(text) { return root.testHex }
        function logIn() {}
        function autoLogIn() {}
        function logInTo(id) {}
        function validatePhrase(phrase) { return true }
        function importPhrase(login, password, phrase) { return false }
        function importHex(login, password, hex) { return false }
    }
    QtObject {
        id: welcomePage
        property string email: ""
        property string password: ""
        property bool isReg: false
        signal logInStarted()
        signal autoLogInStarted()
        function hash() { return "" }
        function newUserHash(hash) {}
        function startReg(email, password) {}
    }
    QtObject {
        id: keyChain
        signal keyStored(string key)
        signal keyRestored(string key, string value)
        signal keyDeleted(string key)
        signal keyError(string key, string errorText)
        function readKey(key) {}
        function writeKey(key, value) {}
        function deleteKey(key) {}
    }
    QtObject {
        id: tarvelController
        signal biometricAuth(bool result)
        signal registrationProfileCreated(string actorId)
        signal exportImportKeystore(string message)
        signal showMessageErrorBox(string title, string message)
        signal updateHash(string hash)
        signal convertionStarted()
        function isBiometricAvailable() { return false }
        function verifyWithBiometric(reason) {}
        function fillMainActorData() {}
        function logEvent2(first, second) {}
        function closeApp() {}
        function importProfile(path, login, password) {}
        function sighUp(ip, login, password, confirm) {}
    }
    QtObject {
        id: etUtils
        readonly property bool isRelease: true
        function serverIp() { return "" }
        function setServerIp(address) { return false }
        function isValidNode(address) { return false }
        function copySensitiveText(text) {}
        function dropSensitiveText(text) {}
    }
    QtObject {
        id: appSettings
        property string lang: ""
        property bool autologin: false
        property bool biometricEnabled: false
        property string autologinProfileId: ""
        property bool mobileWelcomeSeen: false
        property bool onboard_finished: true
        property bool onboard_vpn_finished: true
        property bool onboard_dfs_finished: true
        property bool onboard_wallet_finished: true
    }
    QtObject {
        id: settingsWindow
        property int sellectedWindow: 0
    }
    QtObject {
        id: notificationToolTip
        function showMessage(message, type) {}
    }

    Loader {
        id: pageLoader
        objectName: "pageLoader"
        anchors.fill: parent
        active: false
        source: "qrc:/UI/Pages/LoginPage.qml"
    }
}
