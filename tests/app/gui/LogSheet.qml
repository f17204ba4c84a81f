import QtQuick
import QtQuick.Window
import Mirelk 1.0
import App 254.0
import "../qml/controls.js" as Controls

// A window for a person to look at: the log viewer with entries, the log
// export list, and the login card with its language pop-up open, over
// stand-ins of the controllers. The log model and its search are the real
// ones, published by the test as logModel and sortFilterLogModel.
Window {
    id: root
    width: 1280
    height: 800
    visible: true
    color: Colors.background
    title: "Log sheet"

    property int framesDrawn: 0
    onFrameSwapped: ++framesDrawn

    // The main window's members the pages read and write.
    readonly property bool isMobile: width < 450
    readonly property bool isDesktop: true
    readonly property bool ios_platform: false
    readonly property int drawnCaptionHeight: 0
    readonly property int contentTopInset: 0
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

    // `state`: "logPage", "export", "languages" or "card".
    function show(state) {
        logPage.visible = state === "logPage"
        logExportPage.visible = state === "export"
        pageLoader.active = state === "languages" || state === "card"
        if (!pageLoader.active)
            return
        uiController.prepare()
        keyChain.keyError(pageLoader.item.keychainName, "Read key failed: Entry not found")
        const popup = popupNamed("loginLangPopup")
        if (state === "languages")
            popup.open()
        else
            popup.close()
    }
    function setLanguage(code) { appSettings.lang = code }
    // A pop-up of the login page: they lie in its data, not among its items.
    function popupNamed(name) {
        for (let i = 0; i < pageLoader.item.data.length; ++i)
            if (pageLoader.item.data[i].objectName === name)
                return pageLoader.item.data[i]
        return null
    }
    // The language list scrolled so that row `index` shows.
    function showLanguageRow(index) {
        const list = popupNamed("loginLangPopup").contentItem
        list.positionViewAtIndex(index, ListView.Contain)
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
        function changeTranslation(code) {}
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
        function retranslate() {}
        function shareLogs(name) {}
        function logFiles() {
            return [
                { name: "mirelk_2026_12_17_10_00_03.log", size: 1536, day: "17 December 2026", time: "10:00:03" },
                { name: "mirelk_2026_12_17_08_12_40.log", size: 1023, day: "17 December 2026", time: "08:12:40" },
                { name: "mirelk_2026_12_17_07_59_59.log.old", size: 10485760, day: "17 December 2026", time: "07:59:59" },
                { name: "mirelk_2026_12_16_22_01_00.log", size: 0, day: "16 December 2026", time: "22:01:00" }
            ]
        }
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
        property bool bugReportEnabled: false
    }
    QtObject {
        id: settingsWindow
        property int sellectedWindow: 0
    }
    QtObject {
        id: notificationToolTip
        function showMessage(message, type) {}
    }
    QtObject {
        id: walletUIController
        function copyWalletAddress(text) {}
    }

    Loader {
        id: pageLoader
        objectName: "pageLoader"
        anchors.fill: parent
        active: false
        source: "qrc:/UI/Pages/LoginPage.qml"
    }

    LogPage {
        id: logPage
        anchors.fill: parent
        visible: false
    }

    LogExportPage {
        id: logExportPage
        anchors.fill: parent
        visible: false
    }
}
