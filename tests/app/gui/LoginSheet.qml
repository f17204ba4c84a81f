import QtQuick
import QtQuick.Window
import Mirelk 1.0
import App 254.0
import "../qml/controls.js" as Controls

// A window for a person to look at: the login page over stand-ins of the
// controllers and of the main window's members, put in the state the test
// names: the waiter, the card in both modes at both steps, the
// acknowledgement before a registration.
Window {
    id: root
    width: 1280
    height: 800
    visible: true
    color: Colors.background
    title: "Login sheet"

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

    function setDarkTheme(dark) { Colors.isDarkTheme = dark }

    // `state`: "waiter", "registration", "registrationOptions", "signIn",
    // "signInOptions" or "acknowledgement".
    function show(state) {
        pageLoader.active = false
        uiController.hasNode = state !== "waiter"
        uiController.profileEmpty = state.startsWith("registration") || state === "acknowledgement"
        pageLoader.active = true
        const page = pageLoader.item
        if (state === "waiter")
            return
        uiController.prepare()
        keyChain.keyError(page.keychainName, "Read key failed: Entry not found")
        const card = Controls.find(page, "signInCard")
        if (!card)
            return
        if (state.endsWith("Options") || state === "acknowledgement") {
            Controls.find(card, "loginField").text = "alice"
            Controls.find(card, "passwordField").text = "secret"
            Controls.find(card, "confirmPasswordField").text = "secret"
            card.act()
        }
        if (state === "acknowledgement") {
            Controls.find(card, "consentBox").checked = true
            card.act()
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
        function multipleProfiles() { return [] }
        function loadUserName(id) { return "" }
        function getPhrase() { return [] }
        function importedHex(text) { return "" }
        function logIn() {}
        function autoLogIn() {}
        function logInTo(id) {}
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
    }
    QtObject {
        id: appSettings
        property string lang: ""
        property bool autologin: false
        property bool biometricEnabled: false
        property string autologinProfileId: ""
        property bool mobileWelcomeSeen: true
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
