import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Dialogs
import Qt5Compat.GraphicalEffects
import Mirelk 1.0
// Qualified: the enum holder MenuSelector shares its name with the menu
// component of App.
import Mirelk 1.0 as Mirelk
import App 254.0

// The login page: covers the window from start-up until a sign-in succeeds
// and again after a logout. It signs in automatically from the hash kept in
// the credential store, answers the client controller's sign-in signals,
// keeps the store's entries, and swaps its screens (the sign-in card,
// registration, import, the welcome screen, the profile chooser) through one
// loader. Secrets typed here live only as long as the road that needs them.
TarvelPage {
    id: loginPage
    objectName: "loginPage"

    // The window's settings, as the page hands them to its screens (a
    // screen's own `appSettings` would hide the window's in its binding).
    readonly property QtObject windowSettings: appSettings

    // --- Shared with the components and the settings page ------------------------
    property bool isSignInStage: false
    property string keychainName: _release ? "Hash" : "HashDebug"
    readonly property string keychainProfileKey: keychainName + ".profile"
    property string keychainHash: ""
    property bool keychainReaded: false
    property string savedProfileId: appSettings.autologinProfileId
    property bool showWaiter: _client === null || !_client.isProfileEmpty()
    property bool _pendingBiometricAutologin: false
    property bool _pendingCloseAfterKeyDelete: false
    property string pathToImportFile: ""
    property string ios_data: ""
    property string appliedServerIp: _etUtils ? _etUtils.serverIp() : ""
    property string registration_current_ip: ""
    property string registration_current_login: ""
    property string registration_current_password: ""
    property string registration_current_confirm_password: ""
    property bool visibleRegistationNotification: false
    property string _hex: ""
    property bool _useAutologin: false
    property bool _useBiometric: false

    // The recovery words the registration screen shows, read when the new
    // profile is announced, and that profile's system actor.
    property var _phraseWords: []
    property string _registeredActorId: ""
    // A sign-in asked of the controller whose answer has not come yet: no
    // second one starts meanwhile.
    property bool _signInPending: false
    // The new profile has been asked for: one per acknowledgement.
    property bool _registrationStarted: false
    // The storage's one-time conversion has begun (shown under the logo).
    property bool _converting: false

    // --- The controllers as this page may use them --------------------------------
    // Before the node's set-up the client controller is a placeholder without
    // a node, and the form object does not exist: both count as absent.
    readonly property var _client: typeof uiController !== "undefined" && uiController && uiController.hasNode
                                   ? uiController : null
    // The translation needs no node: the placeholder installs it as well.
    readonly property var _translator: typeof uiController !== "undefined" && uiController ? uiController : null
    readonly property var _keyChain: typeof keyChain !== "undefined" ? keyChain : null
    readonly property var _etUtils: typeof etUtils !== "undefined" ? etUtils : null
    readonly property bool _release: _etUtils === null || _etUtils.isRelease
    readonly property string _publicFirstNode: typeof serverIpDefault !== "undefined" && serverIpDefault
                                               ? String(serverIpDefault) : ""

    function _welcome() {
        return typeof welcomePage !== "undefined" && welcomePage ? welcomePage : null
    }

    // The presets of the developer's node picker; an empty address hides its row.
    readonly property var firstNodePresets: [
        { name: "Brisel", note: qsTr("public"), address: _publicFirstNode },
        { name: "Dervan", note: qsTr("test"), address: String(SettingsKeys.value("network/testNode", "")) },
        { name: "Lokka", note: qsTr("local"), address: "127.0.0.1" }
    ]

    // Translated text set into rich text.
    function escaped(text) {
        return Colors.richTextEscaped(text)
    }

    function presetName(address) {
        for (const preset of firstNodePresets)
            if (preset.address !== "" && preset.address === address)
                return preset.name
        return ""
    }

    anchors.fill: parent
    color: Colors.background

    // The keyboard goes to the screen's first control, else to the page,
    // so that keys never reach what lies below.
    function takeFocus() {
        const screen = loader_Rectangle.item
        if (screen && typeof screen.takeFocus === "function")
            screen.takeFocus()
        else
            loginPage.forceActiveFocus()
    }

    Component.onCompleted: takeFocus()
    onVisibleChanged: if (visible) takeFocus()

    // --- Loader ---------------------------------------------------------------------
    function showComponent(component) {
        // A fresh screen each time, even where the same one is shown.
        loader_Rectangle.sourceComponent = undefined
        loader_Rectangle.sourceComponent = component
        return loader_Rectangle.item
    }

    function backToCard() {
        showComponent(component_Rectangle)
    }

    function showing(component) {
        return loader_Rectangle.sourceComponent === component
    }

    // --- Starting a sign-in ----------------------------------------------------------
    // The one road of every sign-in by credentials (card, dialog, import). The
    // options are written only when the road offers them (undefined: kept).
    function signInWithCredentials(login, password, autologin, biometric) {
        const welcome = _welcome()
        if (!welcome || _signInPending)
            return false
        _signInPending = true
        welcome.email = login
        welcome.password = password
        welcome.isReg = false
        if (autologin !== undefined)
            appSettings.autologin = autologin
        if (biometric !== undefined)
            appSettings.biometricEnabled = biometric
        settingsWindow.sellectedWindow = Mirelk.MenuSelector.Vpn
        welcome.logInStarted()
        return true
    }

    function startAutoLogin() {
        const welcome = _welcome()
        if (!welcome || _signInPending)
            return
        _signInPending = true
        welcome.autoLogInStarted()
    }

    // What a finished sign-in leaves behind goes: the screens back to the
    // card, the copies of credentials, phrase and HEX emptied.
    function forgetSecrets() {
        registration_current_ip = ""
        registration_current_login = ""
        registration_current_password = ""
        registration_current_confirm_password = ""
        _hex = ""
        _phraseWords = []
        _registeredActorId = ""
        pathToImportFile = ""
        ios_data = ""
        visibleRegistationNotification = false
        _registrationStarted = false
        autologinBox.login = ""
        autologinBox.password = ""
        autologinAfterImportBox.login = ""
        autologinAfterImportBox.password = ""
    }

    // --- Profile-file import -----------------------------------------------------------
    // The dialog's URL is handed on whole; only a local path is shown or kept
    // as such by native code.
    function importAction(path, login, password) {
        pathToImportFile = String(path)
        autologinAfterImportBox.login = login
        autologinAfterImportBox.password = password
        autologinAfterImportBox.open()
    }

    function continueImport(login, password) {
        if (root.ios_platform) {
            tarvelController.importProfileForIos(ios_data, login, password)
            return
        }
        const welcome = _welcome()
        if (welcome) {
            welcome.email = login
            welcome.password = password
        }
        settingsWindow.sellectedWindow = Mirelk.MenuSelector.Vpn
        tarvelController.importProfile(pathToImportFile, login, password)
    }

    // --- Answers of the client controller ------------------------------------------------
    function authEnded(status, type) {
        _signInPending = false
        // Only a success signs in.
        if (!status) {
            console.log("--- Auth end without success", type)
            return
        }
        const newProfile = _client ? _client.isNewProfile() : false
        console.log("--- Auth end", "profile holds a seed:", newProfile)
        root.isNewProfile = newProfile
        root.logined = true
        const welcome = _welcome()
        const hash = welcome ? welcome.hash() : ""
        if (keychainHash !== hash && _keyChain) {
            if (appSettings.autologin) {
                console.log("[KeyStore] Write key [Autologin]", appSettings.autologin)
                _keyChain.writeKey(keychainName, hash)
            } else {
                _keyChain.deleteKey(keychainName)
            }
        }
        loginPage.visible = false
        if (_client)
            _client.loadUserName("")
        tarvelController.fillMainActorData()
        if (keychainHash !== "" && keychainHash === hash)
            appSettings.autologin = true
        keychainHash = ""
        isSignInStage = true
        forgetSecrets()
        backToCard()
    }

    function loginError(error) {
        _signInPending = false
        autologinBox.started = false
        autologinAfterImportBox.started = false
        if (error !== 2 && keychainHash !== "") {
            appSettings.autologin = false
            if (_keyChain) {
                _keyChain.deleteKey(keychainName)
                _keyChain.deleteKey(keychainProfileKey)
            }
            appSettings.autologinProfileId = ""
            keychainHash = ""
        }
        console.log("--- Login error", error)
        showWaiter = false
        if (error === 0) {
            errorMessegeBox.title = qsTr("Incorrect email or password")
            errorMessegeBox.info_text = qsTr("The email or password you entered is incorrect. Please verify your credentials and try again.")
            errorMessegeBox.open()
        } else if (error === 1) {
            errorMessegeBox.title = qsTr("Profiles not found")
            errorMessegeBox.info_text = qsTr("No matching profiles were found.")
            errorMessegeBox.open()
        } else if (error === 2) {
            severalProfiles()
        }
    }

    function severalProfiles() {
        const profiles = _client ? _client.multipleProfiles() : []
        console.log("--- Multiple:", profiles.length, "profiles")
        if (savedProfileId !== "" && profiles.indexOf(savedProfileId) >= 0) {
            console.log("--- Multiple: using remembered profile")
            showWaiter = true
            _signInPending = true
            _client.logInTo(savedProfileId)
            return
        }
        const chooser = showComponent(component_multiple)
        if (chooser)
            chooser.profiles = profiles
    }

    // A pick of the profile chooser: remembered in the setting (whether or
    // not auto-login is on) and in the store, then signed in to.
    function profilePicked(actorId) {
        appSettings.autologinProfileId = actorId
        if (_keyChain)
            _keyChain.writeKey(keychainProfileKey, actorId)
        backToCard()
        if (!_client)
            return
        _signInPending = true
        _client.logInTo(actorId)
    }

    function loggedOut() {
        _signInPending = false
        loginPage.visible = true
        root.logined = false
        root.sellected_window = Mirelk.MenuSelector.Vpn
        appSettings.autologinProfileId = ""
        if (_keyChain)
            _keyChain.deleteKey(keychainProfileKey)
        forgetSecrets()
        backToCard()
    }

    function prepared() {
        const profiles = _client !== null && !_client.isProfileEmpty()
        console.log("--- Prepare, profiles listed:", profiles)
        if (profiles)
            isSignInStage = true
        if (Qt.platform.os === "osx" && !_release && _client && _client.authHash !== "") {
            const welcome = _welcome()
            if (welcome) {
                welcome.newUserHash(_client.authHash)
                startAutoLogin()
            }
            return
        }
        if (!keychainReaded && profiles && _keyChain) {
            keychainReaded = true
            console.log("[KeyStore] Read key", keychainName)
            _keyChain.readKey(keychainName)
        }
    }

    function hashRestored(key, value) {
        console.log("[keyChain] Restored with data", key)
        if (key !== keychainName)
            return
        if (value === "") {
            console.log("[keyChain] Empty hash restored, skip autologin")
            showWaiter = false
            return
        }
        const welcome = _welcome()
        if (!welcome) {
            showWaiter = false
            return
        }
        keychainHash = value
        welcome.newUserHash(value)
        if (appSettings.biometricEnabled && tarvelController.isBiometricAvailable()) {
            _pendingBiometricAutologin = true
            tarvelController.verifyWithBiometric(qsTr("Confirm sign-in"))
        } else {
            startAutoLogin()
        }
        console.log("[keyChain] Activated autologin")
    }

    // Only the page's own keys count: the store's other users (the tracker
    // token) fail on their own.
    function storeFailed(key, errorText) {
        if (key !== keychainName && key !== keychainProfileKey)
            return
        console.log("[keyChain] Error:", errorText)
        // A missing profile entry is no reason to stay open or waiting.
        if (key !== keychainName)
            return
        _pendingCloseAfterKeyDelete = false
        showWaiter = false
    }

    function keyDeleted(key) {
        console.log("[keyChain] Deleted:", key)
        if (_pendingCloseAfterKeyDelete && key === keychainName) {
            _pendingCloseAfterKeyDelete = false
            tarvelController.closeApp()
        }
    }

    function biometricAnswered(result) {
        console.log("biometric result:", result)
        if (_pendingBiometricAutologin) {
            _pendingBiometricAutologin = false
            if (result) {
                startAutoLogin()
            } else {
                keychainHash = ""
                showWaiter = false
            }
            return
        }
        if (!result && loginPage.visible) {
            keychainHash = ""
            showWaiter = false
        }
    }

    function registrationCreated(actorId) {
        appSettings.onboard_finished = false
        appSettings.onboard_vpn_finished = false
        appSettings.onboard_dfs_finished = false
        appSettings.onboard_wallet_finished = false
        root.onboarding_current_page = Onboarding.Vpn_Tab_To_Connect
        // The card's part: on to the recovery phrase, only for the
        // registration it started.
        if (!_registrationStarted || !_client)
            return
        // Shown again as announced; the log names the two profiles, never
        // their words.
        if (_registeredActorId !== "" && actorId !== _registeredActorId)
            console.warn("[Registration] Profile", actorId, "announced while the phrase of", _registeredActorId,
                         "is shown; showing the new one")
        _registeredActorId = actorId
        const words = _client.getPhrase()
        _phraseWords = words
        let joined = ""
        for (const word of words)
            joined += word + " "
        _hex = _client.importedHex(joined)
        if (!showing(component_registration))
            showComponent(component_registration)
    }

    Connections {
        target: loginPage._client
        ignoreUnknownSignals: true
        function onPrepare() { loginPage.prepared() }
        function onAuthEnded(status, type) { loginPage.authEnded(status, type) }
        function onLoginError(error) { loginPage.loginError(error) }
        function onLogout() { loginPage.loggedOut() }
    }

    Connections {
        target: loginPage._keyChain
        ignoreUnknownSignals: true
        function onKeyRestored(key, value) { loginPage.hashRestored(key, value) }
        function onKeyStored(key) { console.log("[keyChain] Stored:", key) }
        function onKeyDeleted(key) { loginPage.keyDeleted(key) }
        function onKeyError(key, errorText) { loginPage.storeFailed(key, errorText) }
    }

    Connections {
        target: typeof tarvelController !== "undefined" ? tarvelController : null
        ignoreUnknownSignals: true
        function onBiometricAuth(result) { loginPage.biometricAnswered(result) }
        function onRegistrationProfileCreated(actorId) { loginPage.registrationCreated(actorId) }
        function onExportImportKeystore(message) {
            autologinAfterImportBox.started = false
            loginPage.backToCard()
        }
        function onShowMessageErrorBox(title, message) {
            errorBox.title = title
            errorBox.info_text = message
            errorBox.open()
            autologinAfterImportBox.started = false
        }
        function onUpdateHash(hash) {
            if (!loginPage._keyChain)
                return
            if (appSettings.autologin) {
                console.log("save autologin")
                loginPage._keyChain.writeKey(loginPage.keychainName, hash)
            } else {
                console.log("doesn't save autologin. delete keychain name.")
                loginPage._keyChain.deleteKey(loginPage.keychainName)
            }
        }
        function onConvertionStarted() { loginPage._converting = true }
    }

    // Clicks go no further than the page.
    WindowMoveArea {
        objectName: "loginInputBlocker"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        moveEnabled: root.isDesktop
        onWheel: wheel => wheel.accepted = true
    }

    Loader {
        id: loader_Rectangle
        objectName: "loginLoader"
        anchors.fill: parent
        // A loader is a focus scope: its screen's controls take the keyboard
        // only while it has the focus.
        focus: true
        sourceComponent: root.isMobile && !appSettings.mobileWelcomeSeen && loginPage._client !== null
                         && loginPage._client.isProfileEmpty() ? component_mobileWelcome : component_Rectangle
        // The screen's first control takes the keyboard.
        onLoaded: loginPage.takeFocus()
    }

    // --- The sign-in card ----------------------------------------------------------------
    Component {
        id: component_Rectangle
        SignInCard {
            page: loginPage
            appSettings: loginPage.windowSettings
            toolTip: notificationToolTip
            mobile: root.isMobile
            captionHeight: root.drawnCaptionHeight
            versionStr: root.versionStr
            biometricAvailable: root.biometricAvailable
            biometricText: root.biometricText
            languageListOpen: loginLangPopup.opened
            onImportRequested: loginPage.showComponent(component_importKeystore)
            onLanguageRequested: loginLangPopup.open()
            onDeveloperRequested: loginDevPopup.open()
            onRegistrationStarting: settingsWindow.sellectedWindow = Mirelk.MenuSelector.Vpn
        }
    }

    // --- Registration -----------------------------------------------------------------------
    // The new profile's recovery words and HEX, two acknowledgements, then the
    // registration is finished once. While it shows, the window's bug report
    // capture refuses, and the copies go to the clipboard as secrets.
    Component {
        id: component_registration
        RegistrationScreen {
            page: loginPage
            appSettings: loginPage.windowSettings
            toolTip: notificationToolTip
            captionHeight: root.drawnCaptionHeight
            onSecretViewShown: view => root.registerSecretView(view)
        }
    }

    // --- Profile import ---------------------------------------------------------------------
    // A wizard of three steps: the method, the secret (the 24 words, the HEX
    // text or a profile file), then the credentials. The phrase and HEX roads
    // make the profile here and sign in; the file road goes through
    // importAction. The blocking imports are asked only after a frame has
    // shown that work is under way, and only once per press.
    Component {
        id: component_importKeystore
        ImportScreen {
            page: loginPage
            appSettings: loginPage.windowSettings
            toolTip: notificationToolTip
            mobile: root.isMobile
            captionHeight: root.drawnCaptionHeight
            versionStr: root.versionStr
            iosPlatform: root.ios_platform
            onSecretViewShown: view => {
                if (typeof root !== "undefined" && root && typeof root.registerSecretView === "function")
                    root.registerSecretView(view)
            }
            onAutologinOffered: (login, password) => {
                autologinBox.login = login
                autologinBox.password = password
                autologinBox.open()
            }
        }
    }

    // --- The welcome screen ------------------------------------------------------------------
    // Shown once, on a phone-sized layout before the first profile exists, in
    // place of the card's left pane; leaving it is remembered.
    Component {
        id: component_mobileWelcome
        WelcomeScreen {
            page: loginPage
            appSettings: loginPage.windowSettings
            captionHeight: root.drawnCaptionHeight
        }
    }

    // --- The profile chooser -----------------------------------------------------------------
    // Several profiles open with the credentials typed: the user picks one,
    // which is remembered until logout. One pick per chooser: the sign-in
    // answers later, and a second click must not start a second one.
    Component {
        id: component_multiple
        ProfileChooser {
            page: loginPage
            mobile: root.isMobile
            captionHeight: root.drawnCaptionHeight
        }
    }

    // --- The language pop-up --------------------------------------------------------------
    // The interface language, chosen before signing in. Its names are in
    // their own languages and scripts.
    LanguageModel {
        id: loginLangModel
    }

    // The language in force: the stored choice, else what the system's
    // languages resolved to.
    function currentLanguage() {
        if (appSettings.lang !== "")
            return appSettings.lang
        const resolved = loginPage._translator ? loginPage._translator.resolvedLanguage() : ""
        return resolved !== "" ? resolved : "en"
    }

    // The translation first, then the texts, then the setting: lists built
    // in script read the setting to be rebuilt, after the new texts exist.
    function chooseLanguage(code) {
        if (appSettings.lang !== code) {
            if (loginPage._translator)
                loginPage._translator.changeTranslation(code)
            tarvelController.retranslate()
            appSettings.lang = code
        }
        loginLangPopup.close()
    }

    LanguagePopup {
        id: loginLangPopup
        objectName: "loginLangPopup"
        x: root.isMobile ? (loginPage.width - width) / 2 : loginPage.width - width - 16
        y: root.isMobile ? (loginPage.height - height) / 2 : 84
        width: 220
        height: Math.min(360, loginPage.height - (root.isMobile ? 120 : 100))
        languages: loginLangModel
        // Read when the pop-up opens, so the row follows the language in force.
        onAboutToShow: current = loginPage.currentLanguage()
        onPicked: code => loginPage.chooseLanguage(code)
    }

    // The developer pop-up: the bug-report switch and the log pages while no
    // one is signed in.
    DeveloperPopup {
        id: loginDevPopup
        objectName: "loginDevPopup"
        x: root.isMobile ? (loginPage.width - width) / 2 : loginPage.width - width - 16
        y: root.isMobile ? (loginPage.height - height) / 2 : 84
        width: 240
        trackerEnabled: appSettings.bugReportEnabled
        onTrackerToggled: appSettings.bugReportEnabled = !appSettings.bugReportEnabled
        onLogsRequested: logPage.visible = true
        onLogExportRequested: logExportPage.visible = true
    }

    // --- Waiter --------------------------------------------------------------------------
    TarvelPage {
        id: waiter
        objectName: "loginWaiter"
        visible: loginPage.showWaiter || loginPage._pendingCloseAfterKeyDelete
        activeAnimation: true
        anchors.topMargin: -root.drawnCaptionHeight

        WindowMoveArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            moveEnabled: root.isDesktop
            onWheel: wheel => wheel.accepted = true
        }

        Image {
            id: waiterLogo
            objectName: "loginWaiterLogo"
            anchors.centerIn: parent
            height: 58
            width: height * 1.5
            source: Colors.modern_logo
            fillMode: Image.PreserveAspectFit
        }
        BusyIndicator {
            id: conversionIndicator
            objectName: "conversionIndicator"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: waiterLogo.bottom
            anchors.topMargin: 60
            visible: loginPage._converting
            running: loginPage._converting && loginPage.visible
        }
        ManropeText {
            objectName: "conversionText"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: conversionIndicator.bottom
            anchors.topMargin: 20
            visible: loginPage._converting
            text: qsTr("Conversion of files in progress…")
            font.pixelSize: 16
            font.weight: 600
            color: Colors.def_color_text
        }
    }

    // --- Dialogs -------------------------------------------------------------------------
    TarvelMessageBox {
        id: autologinBox
        objectName: "autologinBox"
        property bool started: false
        property string login: ""
        property string password: ""
        title: qsTr("Sign-in")
        info_text: qsTr("If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.")
                   + "\n" + qsTr("Only use this on a private device you trust.")
        use_check_box: false
        additional_question_text: qsTr("Allow automatic sign-in on next use?")
        biometric_question_text: root.biometricAvailable ? root.biometricText : ""
        agree_text: qsTr("Continue")
        onAgree: {
            if (started)
                return
            started = true
            loginPage.signInWithCredentials(login, password, autologin, biometricChecked)
            started = false
        }
        // The phrase import asks before its one sign-in: a cancel signs in
        // with the settings as they are.
        onCancel: loginPage.signInWithCredentials(login, password)
    }

    TarvelMessageBox {
        id: autologinAfterImportBox
        objectName: "autologinAfterImportBox"
        property bool started: false
        property string login: ""
        property string password: ""
        title: qsTr("Sign-in")
        info_text: qsTr("Allow automatic sign-in on next use?")
        use_check_box: false
        additional_question_text: qsTr("Allow automatic sign-in on next use?")
        biometric_question_text: root.biometricAvailable ? root.biometricText : ""
        onAgree: {
            if (started)
                return
            started = true
            appSettings.autologin = autologin
            appSettings.biometricEnabled = biometricChecked
            loginPage.continueImport(login, password)
        }
        onCancel: loginPage.continueImport(login, password)
    }

    TarvelMessageBox {
        id: errorMessegeBox
        objectName: "errorMessegeBox"
        title: qsTr("Error Sign-in")
        use_check_box: false
    }

    TarvelMessageBox {
        id: errorBox
        objectName: "errorBox"
        use_check_box: false
        plainInfo: true
    }
}
