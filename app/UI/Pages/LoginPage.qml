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
        console.log("--- Auth end", "new profile:", newProfile)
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
    MouseArea {
        objectName: "loginInputBlocker"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: mouse => {
            if (root.isDesktop && mouse.button === Qt.LeftButton)
                root.startSystemMove()
        }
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

        TarvelPage {
            id: startRegisterPage
            objectName: "signInCard"

            property int step: 0
            readonly property bool wideLayout: loginPage.width >= 740 && !root.isMobile
            property alias loginTF: loginField
            property alias passwordTF: passwordField
            property alias confirmPasswordTF: confirmPasswordField
            property alias ipTextField: ipField

            readonly property bool pickerShown: UiSettings.debugMode && step === 0
            readonly property bool applyShown: pickerShown && ipField.text !== loginPage.appliedServerIp
            readonly property bool actionEnabled: step === 1 ? consentBox.checked
                                                 : applyShown ? false
                                                 : loginPage.isSignInStage || chechFillInForSignUp()
            readonly property bool passwordsDiffer: confirmPasswordField.text !== ""
                                                    && confirmPasswordField.text !== passwordField.text
            readonly property bool profilesListed: loginPage._client !== null && !loginPage._client.isProfileEmpty()

            anchors.topMargin: -root.drawnCaptionHeight

            function chechFillInForSignUp() {
                return loginField.text.trim().length >= 3 && passwordField.text.length >= 3
                        && confirmPasswordField.text === passwordField.text
            }

            function backToCredentials() {
                consentBox.checked = false
                autologinCheck.checked = false
                biometricCheck.checked = false
                step = 0
            }

            function runAction() {
                console.log("start login", ipField.text, "ip:", loginPage._etUtils ? loginPage._etUtils.serverIp() : "")
                if (!loginPage.isSignInStage) {
                    tarvelController.logEvent2("login_register_click", "Login Register Click")
                    // The typed first node counts only where the picker shows it.
                    const ip = UiSettings.debugMode ? ipField.text : loginPage.appliedServerIp
                    if (UiSettings.debugMode && !(loginPage._etUtils && loginPage._etUtils.isValidNode(ip))) {
                        console.log("ip is not validate")
                        return
                    }
                    loginPage.registration_current_ip = ip
                    loginPage.registration_current_login = loginField.text.trim()
                    loginPage.registration_current_password = passwordField.text
                    loginPage.registration_current_confirm_password = confirmPasswordField.text
                    loginPage.visibleRegistationNotification = true
                    // The card's fields are disabled behind it: Return goes to the card.
                    startRegisterPage.forceActiveFocus()
                    return
                }
                tarvelController.logEvent2("login_signin_click", "Login Sign In Click")
                loginPage.signInWithCredentials(loginField.text.trim(), passwordField.text,
                                                autologinCheck.checked, biometricCheck.checked)
            }

            function act() {
                if (!actionEnabled)
                    return
                if (step === 0) {
                    step = 1
                    consentBox.forceActiveFocus()
                } else {
                    runAction()
                }
            }

            function acknowledge() {
                if (loginPage._registrationStarted)
                    return
                const welcome = loginPage._welcome()
                if (!welcome)
                    return
                loginPage._registrationStarted = true
                settingsWindow.sellectedWindow = Mirelk.MenuSelector.Vpn
                welcome.startReg(loginPage.registration_current_login, loginPage.registration_current_password)
            }

            function openImport() {
                tarvelController.logEvent2("login_import_click", "Login Import Click")
                loginPage.showComponent(component_importKeystore)
            }

            // Return answers the form as its button would.
            Keys.onReturnPressed: loginPage.visibleRegistationNotification ? acknowledge() : act()
            Keys.onEnterPressed: loginPage.visibleRegistationNotification ? acknowledge() : act()

            function takeFocus() {
                if (step === 0)
                    loginField.focusTf = true
                else
                    consentBox.forceActiveFocus()
            }

            Connections {
                target: loginPage
                function onIsSignInStageChanged() { startRegisterPage.backToCredentials() }
            }
            onStepChanged: if (step === 0) loginField.focusTf = true

            Item {
                id: cardContent
                objectName: "cardContent"
                anchors.fill: parent
                enabled: !loginPage.visibleRegistationNotification

                Flickable {
                    id: flick
                    objectName: "cardFlickable"
                    anchors.fill: parent
                    anchors.topMargin: root.drawnCaptionHeight + (root.isMobile ? 72 : 88)
                    anchors.bottomMargin: 20
                    anchors.leftMargin: 24
                    anchors.rightMargin: 24
                    contentWidth: width
                    contentHeight: panes.height
                    clip: true
                    interactive: contentHeight > height
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollIndicator.vertical: ScrollIndicator {}

                    Row {
                        id: panes
                        objectName: "panes"
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: loginPage.width < 880 ? 36 : 64

                        Column {
                            id: leftPane
                            objectName: "leftPane"
                            visible: startRegisterPage.wideLayout
                            width: Math.max(220, Math.min(380, flick.width - rightPane.width - panes.spacing))
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 16

                            ManropeText {
                                objectName: "headline"
                                width: parent.width
                                text: qsTr("START EXPLORING\nTRUE PRIVACY")
                                font.bold: true
                                font.pixelSize: loginPage.width < 880 ? 30 : 38
                                lineHeight: 0.9
                                color: Colors.def_color_text
                                wrapMode: Text.Wrap
                            }
                            ManropeText {
                                width: parent.width
                                text: qsTr("Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.")
                                font.pixelSize: 15
                                color: Colors.grape_gray_color
                                wrapMode: Text.Wrap
                            }
                            Repeater {
                                objectName: "features"
                                // Built again on a language switch.
                                model: {
                                    void appSettings.lang
                                    return [
                                        { icon: IcoMoon.shield, title: qsTr("Decentralized & truly anonymous"), body: qsTr("No logs, no central servers") },
                                        { icon: IcoMoon.vpn, title: qsTr("Browse freely, without local restrictions"), body: qsTr("Reach any site from anywhere") },
                                        { icon: IcoMoon.wallet, title: qsTr("All-in-one privacy"), body: qsTr("VPN, secure storage and private messaging") }
                                    ]
                                }
                                delegate: Row {
                                    spacing: 12
                                    width: leftPane.width
                                    IconText {
                                        width: 24
                                        height: 24
                                        text: modelData.icon
                                        font.pixelSize: 20
                                        color: "#70C8FF"
                                    }
                                    Column {
                                        width: parent.width - 36
                                        ManropeText {
                                            objectName: "featureTitle"
                                            width: parent.width
                                            text: modelData.title
                                            font.pixelSize: 14
                                            font.weight: 600
                                            color: Colors.def_color_text
                                            wrapMode: Text.Wrap
                                        }
                                        ManropeText {
                                            width: parent.width
                                            text: modelData.body
                                            font.pixelSize: 12
                                            color: Colors.grape_gray_color
                                            wrapMode: Text.Wrap
                                        }
                                    }
                                }
                            }
                        }

                        Column {
                            id: rightPane
                            objectName: "rightPane"
                            readonly property real rowWidth: Math.min(flick.width, startRegisterPage.wideLayout ? 980 : 420)
                            width: startRegisterPage.wideLayout
                                   ? Math.max(340, Math.min(440, rowWidth - 220 - panes.spacing))
                                   : Math.min(Math.max(rowWidth, 0), 440)
                            spacing: 16

                            Rectangle {
                                id: card
                                objectName: "card"
                                width: parent.width
                                height: cardColumn.implicitHeight + 56
                                radius: 20
                                border.width: 1
                                border.color: Colors.login_card.border
                                gradient: Gradient {
                                    orientation: Gradient.Horizontal
                                    GradientStop { position: 0.0; color: Colors.login_card.background }
                                    GradientStop {
                                        position: 1.0
                                        color: root.isMobile ? Colors.login_card.background_end_mobile
                                                             : Colors.login_card.background_end
                                    }
                                }

                                Column {
                                    id: cardColumn
                                    x: 28
                                    y: 28
                                    width: card.width - 56
                                    spacing: 18

                                    Column {
                                        width: parent.width
                                        spacing: 6
                                        ManropeText {
                                            id: title
                                            objectName: "cardTitle"
                                            text: startRegisterPage.step === 1 ? qsTr("Sign-in options")
                                                : loginPage.isSignInStage ? qsTr("Welcome back") : qsTr("Create your profile")
                                            font.bold: true
                                            font.pixelSize: startRegisterPage.wideLayout ? 26 : 22
                                            color: Colors.def_color_text

                                            DevActivator {
                                                objectName: "devActivator"
                                                anchors.fill: parent
                                            }
                                        }
                                        ManropeText {
                                            objectName: "cardSubtitle"
                                            width: parent.width
                                            text: startRegisterPage.step === 1 ? qsTr("How this device should treat your session")
                                                : loginPage.isSignInStage ? qsTr("Let’s get you in Mirelk") : qsTr("Enter your details to begin")
                                            font.pixelSize: 13
                                            color: Colors.grape_gray_color
                                            wrapMode: Text.Wrap
                                        }
                                    }

                                    TarvelTextField {
                                        id: loginField
                                        objectName: "loginField"
                                        width: parent.width
                                        height: 48
                                        _radius: 12
                                        visible: startRegisterPage.step === 0
                                        placeholderText: qsTr("Login")
                                        text: loginPage._release ? "" : "User"
                                    }
                                    TarvelTextField {
                                        id: passwordField
                                        objectName: "passwordField"
                                        width: parent.width
                                        height: 48
                                        _radius: 12
                                        visible: startRegisterPage.step === 0
                                        placeholderText: qsTr("Password")
                                        echoMode: TextInput.Password
                                        text: loginPage._release ? "" : "User"
                                    }
                                    Column {
                                        width: parent.width
                                        spacing: 4
                                        visible: startRegisterPage.step === 0 && !loginPage.isSignInStage
                                        TarvelTextField {
                                            id: confirmPasswordField
                                            objectName: "confirmPasswordField"
                                            width: parent.width
                                            height: 48
                                            _radius: 12
                                            placeholderText: qsTr("Confirm password")
                                            echoMode: TextInput.Password
                                            hasError: startRegisterPage.passwordsDiffer
                                            text: loginPage._release ? "" : "User"
                                        }
                                        Text {
                                            objectName: "passwordsDiffer"
                                            visible: startRegisterPage.passwordsDiffer
                                            text: qsTr("Passwords do not match")
                                            font.family: Montserrat.manrope
                                            font.pixelSize: 12
                                            color: "#CC5555"
                                        }
                                    }

                                    // The developer's first-node picker.
                                    Column {
                                        objectName: "nodePicker"
                                        width: parent.width
                                        spacing: 8
                                        visible: startRegisterPage.pickerShown

                                        Row {
                                            width: parent.width
                                            spacing: 8
                                            TarvelTextField {
                                                id: ipField
                                                objectName: "ipTextField"
                                                property bool invalid: false
                                                readonly property string shownPreset: text === loginPage.appliedServerIp
                                                                                      ? loginPage.presetName(text) : ""
                                                width: parent.width - (applyButton.visible ? applyButton.width + 8 : 0)
                                                height: 48
                                                _radius: 12
                                                placeholderText: qsTr("First node")
                                                validator: RegularExpressionValidator { regularExpression: /^[0-9a-fA-F.:]+$/ }
                                                text: loginPage._release ? loginPage._publicFirstNode : loginPage.appliedServerIp
                                                hasError: invalid
                                                rigthPadding: shownPreset !== "" ? presetLabel.width + 16 : 12
                                                onTextChanged: invalid = text !== "" && text !== loginPage.appliedServerIp
                                                               && !(loginPage._etUtils && loginPage._etUtils.isValidNode(text))

                                                Text {
                                                    id: presetLabel
                                                    objectName: "presetName"
                                                    anchors.right: parent.right
                                                    anchors.rightMargin: 12
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    visible: ipField.shownPreset !== ""
                                                    text: ipField.shownPreset
                                                    font.pixelSize: 12
                                                    color: Colors.grape_gray_color
                                                    opacity: 0.7
                                                }
                                            }
                                            Rectangle {
                                                id: applyButton
                                                objectName: "applyButton"
                                                readonly property bool valid: loginPage._etUtils !== null
                                                                              && loginPage._etUtils.isValidNode(ipField.text)
                                                width: 40
                                                height: 40
                                                radius: 8
                                                anchors.verticalCenter: parent.verticalCenter
                                                visible: startRegisterPage.applyShown
                                                color: valid ? Colors.blue_button.filled_color
                                                             : Colors.isDarkTheme ? "#2B3044" : "#C8D4DA"
                                                opacity: applyArea.pressed ? 0.8 : 1.0
                                                IconText {
                                                    anchors.fill: parent
                                                    text: IcoMoon.checkmark
                                                    font.pixelSize: 16
                                                    color: applyButton.valid ? Colors.blue_button.filled_text_color
                                                                             : Colors.grape_gray_color
                                                }
                                                MouseArea {
                                                    id: applyArea
                                                    objectName: "applyArea"
                                                    anchors.fill: parent
                                                    enabled: applyButton.valid
                                                    onClicked: {
                                                        const address = ipField.text
                                                        if (loginPage._etUtils.setServerIp(address)) {
                                                            loginPage.appliedServerIp = address
                                                            ipField.invalid = false
                                                            notificationToolTip.showMessage(qsTr("Server IP: ") + address)
                                                        } else {
                                                            ipField.text = loginPage.appliedServerIp
                                                            notificationToolTip.showMessage(qsTr("Invalid IP address"), Tooltip.ErrorMessage)
                                                        }
                                                    }
                                                }
                                            }
                                        }
                                        Row {
                                            spacing: 8
                                            Repeater {
                                                model: loginPage.firstNodePresets
                                                delegate: Rectangle {
                                                    objectName: "preset" + modelData.name
                                                    visible: modelData.address !== ""
                                                    width: presetColumn.implicitWidth + 20
                                                    height: presetColumn.implicitHeight + 10
                                                    radius: 8
                                                    color: "transparent"
                                                    border.width: 1
                                                    border.color: Colors.text_field_style.border_color
                                                    Column {
                                                        id: presetColumn
                                                        anchors.centerIn: parent
                                                        ManropeText {
                                                            anchors.horizontalCenter: parent.horizontalCenter
                                                            text: modelData.name
                                                            font.pixelSize: 13
                                                            color: Colors.def_color_text
                                                        }
                                                        ManropeText {
                                                            anchors.horizontalCenter: parent.horizontalCenter
                                                            text: "(" + modelData.note + ")"
                                                            font.pixelSize: 9
                                                            opacity: 0.6
                                                            color: Colors.def_color_text
                                                        }
                                                    }
                                                    MouseArea {
                                                        anchors.fill: parent
                                                        onClicked: ipField.text = modelData.address
                                                    }
                                                }
                                            }
                                        }
                                    }

                                    // Step 1: the options of this device.
                                    TarvelCheckBox {
                                        id: consentBox
                                        objectName: "consentBox"
                                        width: parent.width
                                        visible: startRegisterPage.step === 1
                                        checked: false
                                        text: qsTr("I understand and accept my responsibility for account security")
                                    }
                                    Rectangle {
                                        width: parent.width
                                        height: 1
                                        visible: startRegisterPage.step === 1
                                        color: Colors.login_card.separator
                                    }
                                    Column {
                                        width: parent.width
                                        spacing: 4
                                        visible: startRegisterPage.step === 1
                                        TarvelCheckBox {
                                            id: autologinCheck
                                            objectName: "autologinCheck"
                                            width: parent.width
                                            checked: false
                                            text: qsTr("Allow automatic sign-in on next use?")
                                            onCheckedChanged: loginPage._useAutologin = checked
                                        }
                                        Text {
                                            x: 30
                                            text: qsTr("Use only on a device you trust")
                                            font.family: Montserrat.manrope
                                            font.pixelSize: 11
                                            color: Colors.mining_text_color
                                        }
                                    }
                                    TarvelCheckBox {
                                        id: biometricCheck
                                        objectName: "biometricCheck"
                                        width: parent.width
                                        visible: startRegisterPage.step === 1 && root.biometricAvailable
                                        checked: false
                                        text: root.biometricText
                                        onCheckedChanged: loginPage._useBiometric = checked
                                    }

                                    Column {
                                        width: parent.width
                                        spacing: 6
                                        OutlineButton {
                                            id: actionButton
                                            objectName: "actionButton"
                                            width: parent.width
                                            height: 52
                                            fontSize: 16
                                            enabled: startRegisterPage.actionEnabled
                                            text: startRegisterPage.step === 0 ? qsTr("Continue")
                                                : loginPage.isSignInStage ? qsTr("Log In") : qsTr("Register")
                                            onClicked: startRegisterPage.act()
                                        }
                                        Item {
                                            width: parent.width
                                            height: backText.implicitHeight + 8
                                            visible: startRegisterPage.step === 1
                                            ManropeText {
                                                id: backText
                                                objectName: "backLink"
                                                anchors.horizontalCenter: parent.horizontalCenter
                                                anchors.verticalCenter: parent.verticalCenter
                                                text: qsTr("Back")
                                                font.pixelSize: 13
                                                color: Colors.grape_gray_color
                                                MouseArea {
                                                    objectName: "backArea"
                                                    anchors.fill: parent
                                                    anchors.margins: -10
                                                    onClicked: startRegisterPage.backToCredentials()
                                                }
                                            }
                                        }
                                    }
                                }
                            }

                            // The links under the card.
                            Item {
                                objectName: "linkRowOne"
                                width: parent.width
                                height: Math.max(root.isMobile ? 44 : 24, rowOneText.implicitHeight)
                                visible: startRegisterPage.step === 0
                                         && (!loginPage.isSignInStage || !startRegisterPage.profilesListed)
                                Text {
                                    id: rowOneText
                                    objectName: "linkRowOneText"
                                    anchors.centerIn: parent
                                    textFormat: Text.StyledText
                                    font.family: Montserrat.manrope
                                    font.pixelSize: root.isMobile ? 16 : 14
                                    color: Colors.grape_gray_color
                                    readonly property string lead: !loginPage.isSignInStage
                                        ? (startRegisterPage.profilesListed ? qsTr("Back to sign in?") : qsTr("Already have an account?"))
                                        : qsTr("Don't have an account?")
                                    readonly property string link: !loginPage.isSignInStage ? qsTr("Log In") : qsTr("Create account")
                                    text: loginPage.escaped(lead) + " <u><font color=\"#70C8FF\">"
                                          + loginPage.escaped(link) + "</font></u>"
                                }
                                MouseArea {
                                    objectName: "linkRowOneArea"
                                    anchors.fill: rowOneText
                                    anchors.margins: -8
                                    onClicked: {
                                        if (!startRegisterPage.profilesListed)
                                            startRegisterPage.openImport()
                                        else
                                            loginPage.isSignInStage = !loginPage.isSignInStage
                                    }
                                }
                            }
                            Column {
                                objectName: "linkRowTwo"
                                width: parent.width
                                spacing: 6
                                visible: startRegisterPage.step === 0 && loginPage.isSignInStage
                                         && startRegisterPage.profilesListed
                                ManropeText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: qsTr("Need another profile?")
                                    font.pixelSize: root.isMobile ? 16 : 14
                                    color: Colors.grape_gray_color
                                }
                                Row {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    spacing: 24
                                    Repeater {
                                        model: [
                                            { name: "createLink", text: qsTr("Create") },
                                            { name: "importLink", text: qsTr("Import") }
                                        ]
                                        delegate: ManropeText {
                                            objectName: modelData.name
                                            text: modelData.text
                                            font.pixelSize: root.isMobile ? 16 : 14
                                            font.underline: true
                                            color: "#70C8FF"
                                            MouseArea {
                                                objectName: modelData.name + "Area"
                                                anchors.fill: parent
                                                anchors.margins: -12
                                                onClicked: {
                                                    if (modelData.name === "createLink")
                                                        loginPage.isSignInStage = false
                                                    else
                                                        startRegisterPage.openImport()
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                // The top strip: logo, language, developer button.
                Item {
                    objectName: "topStrip"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    y: root.drawnCaptionHeight
                    height: 72

                    // A soft glow where the renderer can draw one.
                    RectangularGlow {
                        anchors.fill: logo
                        glowRadius: 20
                        cornerRadius: 20
                        spread: 0.1
                        color: "#2070C8FF"
                        visible: GraphicsInfo.api !== GraphicsInfo.Software
                    }
                    Image {
                        id: logo
                        objectName: "cardLogo"
                        x: root.isMobile ? 16 : (parent.width - width) / 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: 157
                        height: Math.round(157 / 8.78)
                        source: Colors.logo_and_text
                        fillMode: Image.PreserveAspectFit
                        MouseArea {
                            anchors.fill: parent
                            onClicked: notificationToolTip.showMessage(root.versionStr)
                        }
                    }
                    Rectangle {
                        id: languageButton
                        objectName: "languageButton"
                        readonly property color ink: Colors.isDarkTheme ? "#FFFFFF" : "#000000"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        height: 32
                        width: languageRow.implicitWidth + 22
                        radius: 16
                        color: Qt.rgba(ink.r, ink.g, ink.b, languageArea.containsMouse ? 0.10 : 0.04)
                        border.width: 1
                        border.color: Qt.rgba(ink.r, ink.g, ink.b, languageArea.containsMouse ? 0.28 : 0.12)
                        Behavior on color { ColorAnimation { duration: 150 } }
                        Row {
                            id: languageRow
                            anchors.centerIn: parent
                            spacing: 6
                            ManropeText {
                                objectName: "languageCode"
                                anchors.verticalCenter: parent.verticalCenter
                                text: loginPage.currentLanguage().toUpperCase()
                                font.pixelSize: 13
                                font.weight: 600
                                color: Colors.def_color_text
                            }
                            IconText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: IcoMoon.down
                                font.pixelSize: 12
                                color: Colors.grape_gray_color
                                rotation: loginLangPopup.opened ? 180 : 0
                                Behavior on rotation { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
                            }
                        }
                        MouseArea {
                            id: languageArea
                            objectName: "languageArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: loginLangPopup.open()
                        }
                    }
                    Rectangle {
                        objectName: "devButton"
                        visible: UiSettings.debugMode
                        anchors.right: languageButton.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 48
                        height: 32
                        radius: 16
                        color: "transparent"
                        border.width: 1
                        border.color: Colors.login_card.border
                        Text {
                            anchors.centerIn: parent
                            text: "🐛"
                            font.pixelSize: 16
                        }
                        MouseArea {
                            objectName: "devArea"
                            anchors.fill: parent
                            onClicked: loginDevPopup.open()
                        }
                    }
                }
            }

            // The card blurred behind the acknowledgement where the renderer
            // can draw a blur.
            FastBlur {
                anchors.fill: cardContent
                source: cardContent
                radius: 22
                visible: loginPage.visibleRegistationNotification
                         && GraphicsInfo.api !== GraphicsInfo.Software
            }

            // The acknowledgement before a profile is made.
            Rectangle {
                id: notice
                objectName: "registrationNotice"
                visible: loginPage.visibleRegistationNotification
                anchors.centerIn: parent
                width: root.isMobile ? loginPage.width - 20 : 330
                height: noticeColumn.implicitHeight + 20
                radius: 8
                color: "#1C1F35"

                Column {
                    id: noticeColumn
                    y: 10
                    width: parent.width
                    Text {
                        width: parent.width
                        height: Math.max(86, implicitHeight)
                        text: qsTr("By creating an account,\nyou acknowledge that")
                        color: "#FFFFFF"
                        font.family: Montserrat.manrope
                        font.pixelSize: 18
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.Wrap
                    }
                    Text {
                        width: parent.width
                        textFormat: Text.RichText
                        text: qsTr("You are solely responsible for maintaining<br>the security of your login credentials.<br><br>")
                              + qsTr("The company cannot recover access to<br>your account if these credentials are lost.<br><br>")
                              + qsTr("All actions performed using your account<br>will be attributed to you.")
                        color: "#ADAEB6"
                        font.family: Montserrat.manrope
                        font.pixelSize: 14
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }
                    Item {
                        width: parent.width
                        height: 64
                        Text {
                            anchors.centerIn: parent
                            text: qsTr("OK")
                            color: "#70C8FF"
                            font.family: Montserrat.manrope
                            font.pixelSize: 18
                            font.bold: true
                            opacity: okArea.pressed ? 0.7 : 1.0
                        }
                        MouseArea {
                            id: okArea
                            objectName: "noticeOk"
                            anchors.fill: parent
                            onClicked: startRegisterPage.acknowledge()
                        }
                    }
                }
            }
        }
    }

    // --- Registration -----------------------------------------------------------------------
    // The new profile's recovery words and HEX, two acknowledgements, then the
    // registration is finished once. While it shows, the window's bug report
    // capture refuses, and the copies go to the clipboard as secrets.
    Component {
        id: component_registration

        TarvelPage {
            id: registrationScreen
            objectName: "registrationScreen"
            property bool started: false
            readonly property var words: loginPage._phraseWords
            anchors.topMargin: -root.drawnCaptionHeight

            Component.onCompleted: root.registerSecretView(registrationScreen)

            function takeFocus() { lostBox.forceActiveFocus() }

            function copySecret(text, message) {
                if (text === "" || !loginPage._etUtils)
                    return
                loginPage._etUtils.copySensitiveText(text)
                notificationToolTip.showMessage(message)
            }

            function copyPhrase() {
                copySecret(words.join(" "), qsTr("Recovery Phrase copied"))
            }

            function copyHex() {
                copySecret(hexField.text, qsTr("HEX copied"))
            }

            function finish() {
                if (started || !lostBox.checked || !shareBox.checked)
                    return
                started = true
                appSettings.autologin = loginPage._useAutologin
                appSettings.biometricEnabled = loginPage._useBiometric
                tarvelController.sighUp(loginPage.registration_current_ip, loginPage.registration_current_login,
                                        loginPage.registration_current_password,
                                        loginPage.registration_current_confirm_password)
            }

            Keys.onReturnPressed: finish()
            Keys.onEnterPressed: finish()

            // A window lower than the screen's content scrolls it rather than
            // cutting off its top and bottom.
            Flickable {
                id: registrationFlick
                objectName: "registrationFlickable"
                anchors.fill: parent
                contentWidth: width
                contentHeight: Math.max(height, registrationColumn.height + 40)
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                ScrollIndicator.vertical: ScrollIndicator {}

                ColumnLayout {
                    id: registrationColumn
                    objectName: "registrationColumn"
                    x: (registrationFlick.width - width) / 2
                    y: (registrationFlick.contentHeight - height) / 2
                    width: Math.min(loginPage.width - 20, 610)
                    height: Math.max(implicitHeight, loginPage.height - 150)
                    spacing: 0

                    ManropeText {
                        objectName: "registrationTitle"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Your Recovery Phrase")
                        font.pixelSize: 32
                        font.weight: 700
                        color: Colors.def_color_text
                        wrapMode: Text.Wrap
                    }
                    Item { Layout.fillHeight: true; Layout.minimumHeight: 12 }
                    ManropeText {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.")
                        font.pixelSize: 14
                        color: Colors.def_color_text
                        wrapMode: Text.Wrap
                    }
                    Item { Layout.fillHeight: true; Layout.minimumHeight: 16 }

                    // The words in a frame whose caption sits in its top border.
                    Item {
                        objectName: "phraseBox"
                        Layout.fillWidth: true
                        implicitHeight: phraseFrame.y + phraseFrame.height

                        Rectangle {
                            id: phraseFrame
                            objectName: "phraseFrame"
                            y: 8
                            width: parent.width
                            height: phraseRow.height + 20
                            radius: 8
                            color: "#0D0A20"
                            border.width: 1
                            border.color: "#3C394E"

                            Row {
                                id: phraseRow
                                x: 4
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 8
                                Flow {
                                    id: chips
                                    objectName: "phraseChips"
                                    width: parent.width - copyButton.width
                                    spacing: 4
                                    Repeater {
                                        objectName: "phraseChipRepeater"
                                        model: registrationScreen.words
                                        delegate: Rectangle {
                                            objectName: "phraseChip"
                                            readonly property string word: modelData
                                            height: 24
                                            width: chipRow.implicitWidth + 16
                                            radius: 4
                                            color: Colors.login_page.mnemonic_background
                                            border.width: 1
                                            border.color: Colors.grape_gray_color
                                            Row {
                                                id: chipRow
                                                anchors.centerIn: parent
                                                spacing: 7
                                                Text {
                                                    objectName: "chipNumber"
                                                    text: index + 1
                                                    font.family: Montserrat.manrope
                                                    font.pixelSize: 12
                                                    color: Colors.green
                                                }
                                                Text {
                                                    objectName: "chipWord"
                                                    textFormat: Text.PlainText
                                                    text: modelData
                                                    font.family: Montserrat.manrope
                                                    font.pixelSize: 12
                                                    color: Colors.def_color_text
                                                }
                                            }
                                        }
                                    }
                                }
                                Item {
                                    id: copyButton
                                    objectName: "phraseCopy"
                                    width: 44
                                    height: 44
                                    IconText {
                                        anchors.fill: parent
                                        text: IcoMoon.copy
                                        font.pixelSize: 20
                                        color: "#70C8FF"
                                        opacity: copyArea.pressed ? 0.7 : 1.0
                                    }
                                    MouseArea {
                                        id: copyArea
                                        objectName: "phraseCopyArea"
                                        anchors.fill: parent
                                        onClicked: registrationScreen.copyPhrase()
                                    }
                                }
                            }
                        }
                        // The border seems to pass behind the caption.
                        Rectangle {
                            x: 16 - 4
                            y: phraseFrame.y
                            width: phraseCaption.implicitWidth + 8
                            height: 8
                            color: Colors.background
                        }
                        Text {
                            id: phraseCaption
                            objectName: "phraseCaption"
                            x: 16
                            y: phraseFrame.y - 8
                            height: 16
                            verticalAlignment: Text.AlignVCenter
                            text: qsTr("Recovery Phrase")
                            font.family: Montserrat.manrope
                            font.pixelSize: 12
                            color: Colors.grape_gray_color
                        }
                    }

                    Item { Layout.preferredHeight: 20 }
                    TarvelTextField {
                        id: hexField
                        objectName: "hexField"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 45
                        readOnly: true
                        placeholderText: qsTr("Hex Phrase (encrypted by login and password)")
                        text: loginPage._hex
                        useCopyButton: true
                        onCopy: registrationScreen.copyHex()
                        // The text is longer than the field: its start shows.
                        onTextChanged: cursorPosition = 0
                        Component.onCompleted: cursorPosition = 0
                    }
                    Item { Layout.fillHeight: true; Layout.minimumHeight: 16 }
                    TarvelCheckBox {
                        id: lostBox
                        objectName: "phraseLostBox"
                        Layout.fillWidth: true
                        checked: false
                        text: qsTr("I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds")
                    }
                    Item { Layout.preferredHeight: 20 }
                    TarvelCheckBox {
                        id: shareBox
                        objectName: "phraseShareBox"
                        Layout.fillWidth: true
                        checked: false
                        text: qsTr("I understand that I must never share my recovery phrase with anyone")
                    }
                    Item { Layout.fillHeight: true; Layout.minimumHeight: 16 }
                    BlueButton {
                        objectName: "registrationContinue"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: 140
                        Layout.preferredHeight: 40
                        filled: true
                        text: qsTr("Continue")
                        enabled: lostBox.checked && shareBox.checked
                        onClicked: registrationScreen.finish()
                    }
                }
            }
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

        TarvelPage {
            id: importPage
            objectName: "importScreen"
            anchors.topMargin: -root.drawnCaptionHeight

            readonly property int methodPhrase: 0
            readonly property int methodHex: 1
            readonly property int methodFile: 2
            property int method: methodPhrase
            property int step: 0
            readonly property string methodTitle: method === methodHex ? qsTr("HEX")
                                                : method === methodFile ? qsTr("Profile file") : qsTr("Seed phrase")
            readonly property bool secretReady: method === methodHex ? hexInputField.text.trim() !== ""
                                              : method === methodFile ? pathToFencFileTF.text !== ""
                                              : phrasesFlow.completed
            readonly property bool createsCredentials: method !== methodFile
            readonly property bool credentialsValid: loginEcrypt.text.trim().length >= 3
                                                     && passwordEcrypt.text.length >= 3
                                                     && (!createsCredentials
                                                         || confirmPasswordEcrypt.text === passwordEcrypt.text)
            readonly property bool passwordsDiffer: confirmPasswordEcrypt.text !== ""
                                                    && confirmPasswordEcrypt.text !== passwordEcrypt.text
            // The chosen file as the dialog gave it; native code takes it whole.
            property string fileUrl: ""
            // One import per press: set before the import, released when it or
            // the sign-in after it fails.
            property bool submitting: false
            property bool _importing: false
            readonly property bool busy: _importing || (submitting && loginPage._signInPending)
            // The import waits for the frame that shows the busy state, with
            // the credentials taken at the press.
            property bool _awaitingFrame: false
            property string _pendingLogin: ""
            property string _pendingPassword: ""
            readonly property bool secretShown: step === 1 && method !== methodFile
            readonly property bool wideDesktop: !root.isMobile && loginPage.width > 500
            // The field kept in view while an on-screen keyboard takes room.
            property var _revealed: null

            function takeFocus() { importPage.forceActiveFocus() }

            function showError(text) {
                notificationToolTip.showMessage(text, Tooltip.ErrorMessage)
            }

            function goToStep(next) {
                Qt.inputMethod.hide()
                _revealed = null
                importFlick.contentY = 0
                step = next
            }

            function back() {
                if (step > 0)
                    goToStep(step - 1)
                else
                    loginPage.backToCard()
            }

            function selectMethod(which) {
                method = which
                goToStep(1)
                if (which === methodPhrase)
                    Qt.callLater(phrasesFlow.focusLastEmpty)
            }

            function pickFile() {
                if (root.ios_platform) {
                    if (typeof filePicker !== "undefined" && filePicker)
                        filePicker.pickProfileFile()
                    return
                }
                profileFileDialog.open()
            }

            // The local path a file URL names, decoded for showing.
            function shownPath(url) {
                const text = String(url)
                if (!text.startsWith("file:"))
                    return text
                const path = text.replace(/^file:\/\//, "")
                try {
                    return decodeURIComponent(path)
                } catch (e) {
                    return path
                }
            }

            function fileChosen(url) {
                fileUrl = String(url)
                if (root.ios_platform && typeof filePicker !== "undefined" && filePicker)
                    filePicker.readFileContents(shownPath(fileUrl))
            }

            function dropImportFocus() {
                loginEcrypt.focusTf = false
                passwordEcrypt.focusTf = false
                confirmPasswordEcrypt.focusTf = false
                hexInputField.focusTf = false
                importPage.forceActiveFocus()
            }

            function continueToCredentials() {
                if (!secretReady)
                    return
                if (method === methodPhrase && !(loginPage._client
                                                 && loginPage._client.validatePhrase(phrasesFlow.getPhrasesString()))) {
                    showError(qsTr("Can't validate phrase"))
                    return
                }
                goToStep(2)
            }

            function act() {
                if (step === 1)
                    continueToCredentials()
                else if (step === 2)
                    submit()
            }

            function clearCredentials() {
                loginEcrypt.text = ""
                passwordEcrypt.text = ""
                confirmPasswordEcrypt.text = ""
            }

            function submit() {
                if (submitting || !credentialsValid)
                    return
                const login = loginEcrypt.text.trim()
                const password = passwordEcrypt.text
                dropImportFocus()
                if (method === methodFile) {
                    loginPage.importAction(fileUrl, login, password)
                    return
                }
                if (!loginPage._client)
                    return
                submitting = true
                _importing = true
                _pendingLogin = login
                _pendingPassword = password
                // The import runs once the busy state has been drawn (at once in
                // a window that draws nothing).
                const window = importPage.Window.window
                _awaitingFrame = true
                if (!window || !window.visible || !importPage.visible) {
                    runAfterFrame()
                    return
                }
                window.update()
                frameFallback.restart()
            }

            function runAfterFrame() {
                frameFallback.stop()
                if (!_awaitingFrame)
                    return
                _awaitingFrame = false
                const login = _pendingLogin
                const password = _pendingPassword
                _pendingLogin = ""
                _pendingPassword = ""
                finishImport(login, password)
            }

            function finishImport(login, password) {
                const client = loginPage._client
                if (method === methodHex) {
                    const imported = client !== null && client.importHex(login, password, hexInputField.text.trim())
                    _importing = false
                    if (!imported) {
                        submitting = false
                        showError(qsTr("Incorrect HEX or login or password"))
                        return
                    }
                    clearCredentials()
                    hexInputField.text = ""
                    if (!loginPage.signInWithCredentials(login, password))
                        submitting = false
                    return
                }
                const imported = client !== null && client.importPhrase(login, password, phrasesFlow.getPhrasesString())
                _importing = false
                if (!imported) {
                    submitting = false
                    showError(qsTr("Incorrect phrase"))
                    return
                }
                // The auto-login question first; its answer starts the one sign-in.
                autologinBox.login = login
                autologinBox.password = password
                autologinBox.open()
            }

            function reveal(field) {
                if (!field)
                    return
                _revealed = field
                if (!field.visible || importFlick.height <= 0)
                    return
                const top = field.mapToItem(importColumn, 0, 0).y
                const bottom = top + field.height + 16
                const largest = Math.max(0, importFlick.contentHeight - importFlick.height)
                if (bottom > importFlick.contentY + importFlick.height)
                    importFlick.contentY = Math.min(largest, bottom - importFlick.height)
                else if (top < importFlick.contentY)
                    importFlick.contentY = Math.max(0, top - 16)
            }

            function fieldFocus(field, focused) {
                if (focused)
                    Qt.callLater(reveal, field)
                else if (_revealed === field)
                    _revealed = null
            }

            // A press on the page's background, in the phrase step: typing
            // goes on in the last (empty) slot.
            function backgroundTapped() {
                if (step !== 1 || method !== methodPhrase)
                    return
                phrasesFlow.currentInputText = ""
                phrasesFlow.addEmptySlot()
                phrasesFlow.focusLastEmpty()
            }

            Component.onCompleted: {
                method = methodPhrase
                step = 0
                Qt.inputMethod.hide()
                dropImportFocus()
            }

            Keys.onReturnPressed: act()
            Keys.onEnterPressed: act()

            Timer {
                id: frameFallback
                interval: 250
                onTriggered: importPage.runAfterFrame()
            }
            Connections {
                target: importPage._awaitingFrame ? importPage.Window.window : null
                ignoreUnknownSignals: true
                function onFrameSwapped() { Qt.callLater(importPage.runAfterFrame) }
            }
            Connections {
                target: loginPage._client
                ignoreUnknownSignals: true
                function onLoginError(error) { importPage.submitting = false }
            }
            Connections {
                target: typeof tarvelController !== "undefined" ? tarvelController : null
                ignoreUnknownSignals: true
                function onExportImportKeystore(message) {
                    importPage.fileUrl = ""
                    importPage.clearCredentials()
                }
            }
            Connections {
                target: typeof filePicker !== "undefined" ? filePicker : null
                ignoreUnknownSignals: true
                function onFilePicked(file_path, data) {
                    importPage.fileUrl = String(file_path)
                    loginPage.ios_data = data
                }
            }

            // While the words or the HEX are on screen the bug report's capture refuses.
            Item {
                id: secretMarker
                objectName: "importSecretMarker"
                visible: importPage.secretShown
                Component.onCompleted: {
                    if (typeof root !== "undefined" && root && typeof root.registerSecretView === "function")
                        root.registerSecretView(secretMarker)
                }
            }

            FileDialog {
                id: profileFileDialog
                objectName: "profileFileDialog"
                fileMode: FileDialog.OpenFile
                nameFilters: [qsTr("Profile") + " (*.profile)"]
                onAccepted: importPage.fileChosen(selectedFile)
            }

            // Presses on the background are passed on (the window moves).
            MouseArea {
                objectName: "importBackground"
                anchors.fill: parent
                onPressed: mouse => {
                    mouse.accepted = false
                    Qt.callLater(importPage.backgroundTapped)
                }
            }

            BackButton {
                objectName: "importBack"
                x: 10
                y: root.drawnCaptionHeight + 20
                z: 2
                text: {
                    void appSettings.lang
                    return importPage.step === 0 ? qsTr("Back to Login") : qsTr("Back")
                }
                onClickedBack: importPage.back()
            }

            Item {
                objectName: "importLogo"
                visible: importPage.wideDesktop
                z: 1
                x: (parent.width - width) / 2
                y: root.drawnCaptionHeight + 20 + (50 - height) / 2
                width: 157
                height: 157 / 8.78
                RectangularGlow {
                    anchors.fill: parent
                    glowRadius: 20
                    cornerRadius: 20
                    spread: 0.1
                    color: "#2070C8FF"
                    visible: GraphicsInfo.api !== GraphicsInfo.Software
                }
                Image {
                    anchors.fill: parent
                    source: Colors.logo_and_text
                    fillMode: Image.PreserveAspectFit
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: notificationToolTip.showMessage(root.versionStr)
                }
            }

            Flickable {
                id: importFlick
                objectName: "importFlickable"
                anchors.fill: parent
                anchors.topMargin: root.drawnCaptionHeight + (root.isMobile ? 76 : 100)
                anchors.bottomMargin: root.isMobile ? 16 : 30
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                contentWidth: width
                contentHeight: importColumn.height
                clip: true
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                ScrollIndicator.vertical: ScrollIndicator {}
                onHeightChanged: if (importPage._revealed) Qt.callLater(importPage.reveal, importPage._revealed)

                Column {
                    id: importColumn
                    objectName: "importColumn"
                    x: (importFlick.width - width) / 2
                    width: Math.min(610, importFlick.width - 8)
                    spacing: root.isMobile ? 16 : 24

                    // Step indicator: three dots joined by lines.
                    Row {
                        objectName: "stepIndicator"
                        anchors.horizontalCenter: parent.horizontalCenter
                        Repeater {
                            model: 3
                            delegate: Row {
                                id: stepEntry
                                required property int index
                                readonly property bool passed: index < importPage.step
                                readonly property bool current: index === importPage.step
                                Rectangle {
                                    objectName: "stepLine"
                                    visible: stepEntry.index > 0
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: root.isMobile ? 32 : 48
                                    height: 2
                                    color: stepEntry.index <= importPage.step ? "#70C8FF"
                                                                            : Colors.text_field_style.border_color
                                    Behavior on color { ColorAnimation { duration: 180 } }
                                }
                                Rectangle {
                                    objectName: "stepDot"
                                    readonly property bool passed: stepEntry.passed
                                    readonly property bool current: stepEntry.current
                                    width: 28
                                    height: 28
                                    radius: 14
                                    color: stepEntry.passed ? "#70C8FF" : "transparent"
                                    border.width: stepEntry.current ? 2 : stepEntry.passed ? 0 : 1
                                    border.color: stepEntry.current ? "#70C8FF" : Colors.text_field_style.border_color
                                    Behavior on color { ColorAnimation { duration: 180 } }
                                    Behavior on border.color { ColorAnimation { duration: 180 } }
                                    IconText {
                                        anchors.centerIn: parent
                                        visible: stepEntry.passed
                                        text: IcoMoon.checkmark
                                        font.pixelSize: 14
                                        color: "#0D0A20"
                                    }
                                    ManropeText {
                                        anchors.centerIn: parent
                                        visible: !stepEntry.passed
                                        text: stepEntry.index + 1
                                        font.pixelSize: 13
                                        font.weight: 600
                                        color: stepEntry.current ? "#70C8FF" : Colors.grape_gray_color
                                        Behavior on color { ColorAnimation { duration: 180 } }
                                    }
                                }
                            }
                        }
                    }

                    Column {
                        width: parent.width
                        spacing: 8
                        ManropeText {
                            objectName: "importTitle"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: importPage.step === 0 ? qsTr("Restore your profile")
                                : importPage.step === 1 ? importPage.methodTitle : qsTr("Set your credentials")
                            font.pixelSize: root.isMobile ? 26 : 32
                            font.bold: true
                            color: Colors.def_color_text
                        }
                        ManropeText {
                            objectName: "importSubtitle"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: importPage.step === 0 ? qsTr("Choose how you saved your profile")
                                : importPage.step === 2 ? (importPage.createsCredentials
                                                           ? qsTr("These are new credentials for this device")
                                                           : qsTr("Enter the login and password of this file"))
                                : importPage.method === importPage.methodHex ? qsTr("Paste the HEX you exported from this profile")
                                : importPage.method === importPage.methodFile ? qsTr("Pick the .profile file you exported")
                                : qsTr("Enter all 24 words in order")
                            font.pixelSize: 14
                            font.weight: 500
                            color: Colors.grape_gray_color
                        }
                    }

                    // Step 0: the three ways.
                    Column {
                        objectName: "methodCards"
                        visible: importPage.step === 0
                        width: parent.width
                        spacing: 12
                        Repeater {
                            model: [
                                { glyph: IcoMoon.key, title: qsTr("Seed phrase"), subtitle: qsTr("24 words you wrote down"),
                                  method: importPage.methodPhrase, name: "methodPhraseCard" },
                                { glyph: IcoMoon.import_keystore, title: qsTr("HEX"),
                                  subtitle: qsTr("The one you exported, locked with your login and password"),
                                  method: importPage.methodHex, name: "methodHexCard" },
                                { glyph: IcoMoon.file, title: qsTr("Profile file"),
                                  subtitle: qsTr("A .profile you exported from the app"),
                                  method: importPage.methodFile, name: "methodFileCard" }
                            ]
                            delegate: Rectangle {
                                id: methodCard
                                required property var modelData
                                objectName: modelData.name
                                width: parent.width
                                height: 76
                                radius: 12
                                border.width: 1
                                border.color: Colors.login_card.border
                                opacity: cardArea.pressed ? 0.8 : 1.0
                                gradient: Gradient {
                                    orientation: Gradient.Horizontal
                                    GradientStop { position: 0.0; color: Colors.login_card.background }
                                    GradientStop {
                                        position: 1.0
                                        color: root.isMobile ? Colors.login_card.background_end_mobile
                                                             : Colors.login_card.background_end
                                    }
                                }
                                IconText {
                                    id: cardGlyph
                                    x: 20
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 26
                                    text: methodCard.modelData.glyph
                                    font.pixelSize: 26
                                    color: Colors.grape_gray_color
                                }
                                Column {
                                    anchors.left: cardGlyph.right
                                    anchors.leftMargin: 16
                                    anchors.right: cardArrow.left
                                    anchors.rightMargin: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 4
                                    ManropeText {
                                        width: parent.width
                                        elide: Text.ElideRight
                                        text: methodCard.modelData.title
                                        font.pixelSize: 16
                                        font.weight: 600
                                        color: Colors.def_color_text
                                    }
                                    ManropeText {
                                        width: parent.width
                                        wrapMode: Text.Wrap
                                        maximumLineCount: 2
                                        elide: Text.ElideRight
                                        text: methodCard.modelData.subtitle
                                        font.pixelSize: 12
                                        color: Colors.grape_gray_color
                                    }
                                }
                                IconText {
                                    id: cardArrow
                                    anchors.right: parent.right
                                    anchors.rightMargin: 20
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: IcoMoon.arrow_forward
                                    font.pixelSize: 16
                                    color: Colors.grape_gray_color
                                }
                                MouseArea {
                                    id: cardArea
                                    objectName: "methodCardArea"
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: importPage.selectMethod(methodCard.modelData.method)
                                }
                            }
                        }
                    }

                    // Step 1, phrase: the word slots.
                    Column {
                        objectName: "phraseStep"
                        visible: importPage.step === 1 && importPage.method === importPage.methodPhrase
                        width: parent.width
                        spacing: 8

                        Rectangle {
                            objectName: "phraseEditorBox"
                            width: parent.width
                            height: phrasesFlow.height + 24
                            radius: 8
                            color: Colors.background
                            border.width: 1
                            border.color: Colors.grape_gray_color

                            Flow {
                                id: phrasesFlow
                                objectName: "phrasesFlow"
                                x: 12
                                y: 12
                                width: parent.width - 24
                                spacing: 4

                                readonly property int maxWords: 24
                                property int filledCount: 0
                                readonly property bool completed: filledCount === maxWords
                                property string currentInputText: ""
                                property var lastInput: null
                                // The filter's own write-back runs no rule again.
                                property bool _quiet: false

                                function recount() {
                                    let filled = 0
                                    for (let i = 0; i < wordSlots.count; ++i)
                                        if (wordSlots.get(i).word !== "")
                                            ++filled
                                    filledCount = filled
                                }

                                function getWords() {
                                    const words = []
                                    for (let i = 0; i < wordSlots.count; ++i)
                                        words.push(wordSlots.get(i).word)
                                    return words
                                }

                                function getPhrasesString() { return getWords().join(" ") }

                                // Letters and white space stay; white space of any kind
                                // separates words.
                                function cleaned(text) { return String(text).replace(/[^A-Za-z\s]/g, "") }
                                function split(text) { return cleaned(text).trim().split(/\s+/).filter(w => w !== "") }

                                function setQuietly(editor, text) {
                                    _quiet = true
                                    editor.text = text
                                    _quiet = false
                                }

                                function addEmptySlot() {
                                    if (completed || wordSlots.count >= maxWords)
                                        return
                                    if (wordSlots.count > 0 && wordSlots.get(wordSlots.count - 1).word === "")
                                        return
                                    wordSlots.append({ word: "" })
                                }

                                function focusLastEmpty() {
                                    let editor = lastInput
                                    const last = wordRepeater.itemAt(wordSlots.count - 1)
                                    if (!editor || !last || last.editor !== editor)
                                        editor = last ? last.editor : null
                                    if (editor && last.word === "")
                                        editor.forceActiveFocus()
                                }

                                function handlePaste(text) {
                                    if (cleaned(text) !== String(text))
                                        importPage.showError(qsTr("Only Latin letters are allowed"))
                                    const words = split(text)
                                    if (words.length === 0)
                                        return
                                    keyboardKeeper.forceActiveFocus()
                                    currentInputText = ""
                                    wordSlots.clear()
                                    for (const word of words.slice(0, maxWords))
                                        wordSlots.append({ word: word.toLowerCase() })
                                    if (words.length < maxWords)
                                        wordSlots.append({ word: "" })
                                    recount()
                                    focusLastEmpty()
                                }

                                // A word stored in slot `index` (lower case: the word
                                // list is), then typing goes on in the empty slot.
                                function commit(index, editor, text) {
                                    const word = String(text).trim()
                                    if (word === "")
                                        return
                                    keyboardKeeper.forceActiveFocus()
                                    setQuietly(editor, "")
                                    wordSlots.setProperty(index, "word", word.toLowerCase())
                                    currentInputText = ""
                                    recount()
                                    addEmptySlot()
                                    focusLastEmpty()
                                }

                                function edited(index, editor) {
                                    if (_quiet)
                                        return
                                    const text = editor.text
                                    const kept = cleaned(text)
                                    if (kept !== text) {
                                        const cursor = editor.cursorPosition - (text.length - kept.length)
                                        setQuietly(editor, kept)
                                        editor.cursorPosition = Math.max(0, Math.min(kept.length, cursor))
                                        importPage.showError(qsTr("Only Latin letters are allowed"))
                                    }
                                    if (/\s/.test(kept)) {
                                        const words = split(kept)
                                        if (words.length >= 2)
                                            handlePaste(kept)
                                        else if (words.length === 1)
                                            commit(index, editor, words[0])
                                        return
                                    }
                                    if (editor.activeFocus)
                                        currentInputText = kept
                                }

                                // Ctrl+V: a whole phrase fills the slots and leaves the
                                // clipboard; a single word is typed into the slot.
                                function pasteInto(index, editor) {
                                    clipboardReader.text = ""
                                    clipboardReader.paste()
                                    const pasted = clipboardReader.text
                                    clipboardReader.text = ""
                                    if (pasted === "")
                                        return
                                    const start = editor.selectionStart
                                    const end = editor.selectionEnd
                                    // A phrase on its own fills the slots; a word next to
                                    // typed text makes a phrase with it.
                                    const whole = /\s/.test(pasted.trim()) ? pasted
                                                : editor.text.slice(0, start) + pasted + editor.text.slice(end)
                                    if (/\s/.test(whole.trim())) {
                                        setQuietly(editor, "")
                                        handlePaste(whole)
                                        if (loginPage._etUtils)
                                            loginPage._etUtils.dropSensitiveText(pasted)
                                        return
                                    }
                                    editor.remove(start, end)
                                    editor.insert(start, pasted.trim())
                                }

                                ListModel {
                                    id: wordSlots
                                    ListElement { word: "" }
                                }

                                Repeater {
                                    id: wordRepeater
                                    objectName: "wordRepeater"
                                    model: wordSlots
                                    delegate: Rectangle {
                                        id: wordChip
                                        objectName: "wordChip"
                                        required property int index
                                        required property string word
                                        property bool editing: false
                                        readonly property bool showsEditor: editing || word === ""
                                        property alias editor: wordEditor
                                        height: 24
                                        width: Math.max(40, chipContent.implicitWidth + 12)
                                        radius: 4
                                        color: Colors.login_page.mnemonic_background
                                        border.width: 1
                                        border.color: Colors.grape_gray_color

                                        Component.onCompleted: if (word === "") phrasesFlow.lastInput = wordEditor

                                        function startEditing(atX) {
                                            editing = true
                                            phrasesFlow.setQuietly(wordEditor, word)
                                            phrasesFlow.currentInputText = word
                                            wordEditor.forceActiveFocus()
                                            wordEditor.cursorPosition = wordEditor.positionAt(atX, wordEditor.height / 2)
                                        }

                                        Row {
                                            id: chipContent
                                            x: 6
                                            anchors.verticalCenter: parent.verticalCenter
                                            spacing: 4
                                            Text {
                                                objectName: "wordNumber"
                                                text: (wordChip.index + 1) + "."
                                                font.family: Montserrat.manrope
                                                font.pixelSize: 12
                                                color: Colors.green
                                            }
                                            Text {
                                                id: storedWord
                                                objectName: "wordText"
                                                visible: !wordChip.showsEditor
                                                textFormat: Text.PlainText
                                                text: wordChip.word
                                                font.family: Montserrat.manrope
                                                font.pixelSize: 12
                                                color: Colors.def_color_text
                                                MouseArea {
                                                    objectName: "wordTextArea"
                                                    anchors.fill: parent
                                                    anchors.margins: -4
                                                    cursorShape: Qt.IBeamCursor
                                                    onClicked: mouse => wordChip.startEditing(mouse.x - 4)
                                                }
                                            }
                                            TextInput {
                                                id: wordEditor
                                                objectName: "wordEditor"
                                                visible: wordChip.showsEditor
                                                width: Math.max(30, Math.max(contentWidth, storedWidth.width) + 8)
                                                height: 18
                                                clip: true
                                                verticalAlignment: TextInput.AlignVCenter
                                                font.family: Montserrat.manrope
                                                font.pixelSize: 12
                                                color: Colors.def_color_text
                                                selectionColor: "#70C8FF"
                                                selectByMouse: true
                                                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                                                                  | Qt.ImhNoAutoUppercase | Qt.ImhPreferLowercase
                                                onTextChanged: phrasesFlow.edited(wordChip.index, wordEditor)
                                                onActiveFocusChanged: {
                                                    if (activeFocus) {
                                                        phrasesFlow.currentInputText = text
                                                        return
                                                    }
                                                    // Leaving without a commit keeps the stored word.
                                                    if (wordChip.word !== "") {
                                                        wordChip.editing = false
                                                        phrasesFlow.setQuietly(wordEditor, "")
                                                    }
                                                }
                                                Keys.onPressed: event => {
                                                    if (event.key === Qt.Key_Space || event.key === Qt.Key_Return
                                                            || event.key === Qt.Key_Enter) {
                                                        event.accepted = true
                                                        phrasesFlow.commit(wordChip.index, wordEditor, wordEditor.text)
                                                    } else if (event.matches(StandardKey.Paste)) {
                                                        event.accepted = true
                                                        phrasesFlow.pasteInto(wordChip.index, wordEditor)
                                                    }
                                                }
                                                TextMetrics {
                                                    id: storedWidth
                                                    font: wordEditor.font
                                                    text: wordChip.word
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }

                        ManropeText {
                            objectName: "wordCounter"
                            width: parent.width
                            horizontalAlignment: Text.AlignRight
                            text: qsTr("%1 of 24 words").arg(phrasesFlow.filledCount)
                            font.pixelSize: 12
                            color: phrasesFlow.completed ? Colors.green : Colors.grape_gray_color
                        }
                    }

                    // Step 1, HEX.
                    TarvelTextField {
                        id: hexInputField
                        objectName: "hexInputField"
                        visible: importPage.step === 1 && importPage.method === importPage.methodHex
                        width: parent.width
                        height: 48
                        _radius: 12
                        placeholderText: qsTr("Enter HEX")
                        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                        onActiveFocusTfChanged: importPage.fieldFocus(hexInputField, activeFocusTf)
                    }

                    // Step 1, file.
                    Rectangle {
                        objectName: "fileRow"
                        visible: importPage.step === 1 && importPage.method === importPage.methodFile
                        width: parent.width
                        height: 68
                        radius: 8
                        color: "#0D0A20"
                        border.width: 1
                        border.color: "#1C1D34"
                        TextInput {
                            id: pathToFencFileTF
                            objectName: "pathToFencFileTF"
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.right: selectFileButton.left
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            readOnly: true
                            clip: true
                            text: importPage.shownPath(importPage.fileUrl)
                            font.family: Montserrat.manrope
                            font.pixelSize: 14
                            color: Colors.def_color_text
                            onTextChanged: cursorPosition = 0
                            Text {
                                anchors.fill: parent
                                visible: parent.text === ""
                                text: qsTr("Select Profile File for Import")
                                elide: Text.ElideRight
                                font: parent.font
                                color: Colors.grape_gray_color
                            }
                        }
                        OutlineButton {
                            id: selectFileButton
                            objectName: "selectFileButton"
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            height: 36
                            width: Math.max(110, implicitContentWidth + 28)
                            fontSize: 14
                            text: pathToFencFileTF.text !== "" ? qsTr("Change") : qsTr("Select File...")
                            onClicked: importPage.pickFile()
                        }
                    }

                    // Step 2, the credentials.
                    Column {
                        objectName: "credentialsStep"
                        visible: importPage.step === 2
                        width: parent.width
                        spacing: 12
                        TarvelTextField {
                            id: loginEcrypt
                            objectName: "loginEcrypt"
                            width: parent.width
                            height: 48
                            _radius: 12
                            placeholderText: qsTr("Login")
                            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                            onActiveFocusTfChanged: importPage.fieldFocus(loginEcrypt, activeFocusTf)
                        }
                        TarvelTextField {
                            id: passwordEcrypt
                            objectName: "passwordEcrypt"
                            width: parent.width
                            height: 48
                            _radius: 12
                            placeholderText: qsTr("Password")
                            echoMode: TextInput.Password
                            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
                            onActiveFocusTfChanged: importPage.fieldFocus(passwordEcrypt, activeFocusTf)
                        }
                        TarvelTextField {
                            id: confirmPasswordEcrypt
                            objectName: "confirmPasswordEcrypt"
                            visible: importPage.createsCredentials
                            width: parent.width
                            height: 48
                            _radius: 12
                            placeholderText: qsTr("Confirm password")
                            echoMode: TextInput.Password
                            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
                            hasError: importPage.passwordsDiffer
                            onActiveFocusTfChanged: importPage.fieldFocus(confirmPasswordEcrypt, activeFocusTf)
                        }
                        Text {
                            objectName: "importPasswordsDiffer"
                            visible: importPage.createsCredentials && importPage.passwordsDiffer
                            text: qsTr("Passwords do not match")
                            font.family: Montserrat.manrope
                            font.pixelSize: 12
                            color: "#CC5555"
                        }
                    }

                    OutlineButton {
                        id: importActionButton
                        objectName: "importActionButton"
                        visible: importPage.step > 0
                        width: parent.width
                        height: 48
                        text: importPage.step === 1 ? qsTr("Continue") : qsTr("Restore Profile")
                        enabled: importPage.step === 1 ? importPage.secretReady
                                                       : importPage.credentialsValid && !importPage.submitting
                        onClicked: importPage.act()
                        BusyIndicator {
                            objectName: "importBusy"
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            height: parent.height - 12
                            width: height
                            visible: importPage.busy
                            running: importPage.busy
                        }
                    }
                }
            }

            // Takes the focus between slots, so that an on-screen keyboard stays up.
            TextInput {
                id: keyboardKeeper
                objectName: "keyboardKeeper"
                width: 1
                height: 1
                opacity: 0
                readOnly: true
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            }
            // Reads the clipboard as it is, before the slots' filter.
            TextInput {
                id: clipboardReader
                visible: false
            }
        }
    }

    // --- The welcome screen ------------------------------------------------------------------
    // Shown once, on a phone-sized layout before the first profile exists, in
    // place of the card's left pane; leaving it is remembered.
    Component {
        id: component_mobileWelcome

        TarvelPage {
            id: welcomeScreen
            objectName: "welcomeScreen"
            anchors.topMargin: -root.drawnCaptionHeight

            readonly property bool profilesListed: loginPage._client !== null && !loginPage._client.isProfileEmpty()

            function takeFocus() { welcomeScreen.forceActiveFocus() }

            function getStarted() {
                appSettings.mobileWelcomeSeen = true
                loginPage.backToCard()
            }

            function alreadyHaveAProfile() {
                appSettings.mobileWelcomeSeen = true
                loginPage.isSignInStage = loginPage._client !== null && !loginPage._client.isProfileEmpty()
                loginPage.backToCard()
            }

            Keys.onReturnPressed: getStarted()
            Keys.onEnterPressed: getStarted()

            Image {
                objectName: "welcomeLogo"
                x: 24
                y: root.drawnCaptionHeight + 28
                width: 157
                height: 157 / 8.78
                source: Colors.logo_and_text
                fillMode: Image.PreserveAspectFit
            }

            ColumnLayout {
                anchors.fill: parent
                anchors.leftMargin: 28
                anchors.rightMargin: 28
                anchors.topMargin: 96
                anchors.bottomMargin: 32
                spacing: 0

                ManropeText {
                    objectName: "welcomeHeadline"
                    Layout.fillWidth: true
                    text: qsTr("START EXPLORING\nTRUE PRIVACY")
                    font.pixelSize: 32
                    font.bold: true
                    lineHeight: 0.9
                    color: Colors.def_color_text
                    wrapMode: Text.Wrap
                }
                ManropeText {
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    text: qsTr("Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.")
                    font.pixelSize: 14
                    color: Colors.grape_gray_color
                    wrapMode: Text.Wrap
                }
                Item { Layout.fillHeight: true; Layout.minimumHeight: 16 }
                Column {
                    Layout.fillWidth: true
                    spacing: 20
                    Repeater {
                        objectName: "welcomeFeatures"
                        // Built again on a language switch.
                        model: {
                            void appSettings.lang
                            return [
                                { icon: IcoMoon.shield, title: qsTr("Decentralized & truly anonymous"), body: qsTr("No logs, no central servers") },
                                { icon: IcoMoon.vpn, title: qsTr("Browse freely, without local restrictions"), body: qsTr("Reach any site from anywhere") },
                                { icon: IcoMoon.wallet, title: qsTr("All-in-one privacy"), body: qsTr("VPN, secure storage and private messaging") }
                            ]
                        }
                        delegate: Row {
                            width: parent.width
                            spacing: 14
                            IconText {
                                width: 24
                                height: 24
                                text: modelData.icon
                                font.pixelSize: 22
                                color: Colors.mining_text_color
                            }
                            Column {
                                width: parent.width - 38
                                ManropeText {
                                    objectName: "welcomeFeatureTitle"
                                    width: parent.width
                                    text: modelData.title
                                    font.pixelSize: 15
                                    font.weight: 600
                                    color: Colors.def_color_text
                                    wrapMode: Text.Wrap
                                }
                                ManropeText {
                                    width: parent.width
                                    text: modelData.body
                                    font.pixelSize: 13
                                    color: Colors.grape_gray_color
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                    }
                }
                Item { Layout.fillHeight: true; Layout.minimumHeight: 24 }
                Rectangle {
                    objectName: "getStarted"
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    Layout.preferredHeight: 52
                    radius: height / 2
                    border.width: 1
                    border.color: "#70C8FF"
                    color: Qt.rgba(0.44, 0.78, 1.0, getStartedArea.pressed ? 0.22 : 0.10)
                    Behavior on color { ColorAnimation { duration: 160 } }
                    ManropeText {
                        anchors.centerIn: parent
                        text: qsTr("Get started")
                        font.pixelSize: 16
                        font.bold: true
                        color: "#70C8FF"
                    }
                    MouseArea {
                        id: getStartedArea
                        objectName: "getStartedArea"
                        anchors.fill: parent
                        onClicked: welcomeScreen.getStarted()
                    }
                }
                ManropeText {
                    objectName: "haveAProfile"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 14
                    visible: welcomeScreen.profilesListed
                    text: qsTr("I already have a profile")
                    font.pixelSize: 14
                    color: Colors.grape_gray_color
                    MouseArea {
                        objectName: "haveAProfileArea"
                        anchors.fill: parent
                        anchors.margins: -10
                        onClicked: welcomeScreen.alreadyHaveAProfile()
                    }
                }
            }
        }
    }

    // --- The profile chooser -----------------------------------------------------------------
    // Several profiles open with the credentials typed: the user picks one,
    // which is remembered until logout. One pick per chooser: the sign-in
    // answers later, and a second click must not start a second one.
    Component {
        id: component_multiple

        TarvelPage {
            id: profileChooser
            objectName: "profileChooser"
            property var profiles: []
            // Plain strings of their own, whatever the list handed in becomes.
            readonly property var rows: {
                const copy = profiles ? JSON.parse(JSON.stringify(profiles)) : []
                return Array.isArray(copy) ? copy.map(id => String(id)) : []
            }
            property bool picked: false
            anchors.topMargin: -root.drawnCaptionHeight

            function takeFocus() { profileChooser.forceActiveFocus() }

            function shortened(id) {
                const text = String(id)
                return text.length > 20 ? text.slice(0, 10) + "…" + text.slice(-8) : text
            }

            function pick(id) {
                if (picked)
                    return
                picked = true
                loginPage.profilePicked(id)
            }

            BackButton {
                objectName: "chooserBack"
                x: 24
                y: root.drawnCaptionHeight + (root.isMobile ? 30 : 28)
                z: 1
                text: qsTr("Back")
                onClickedBack: loginPage.backToCard()
            }

            Rectangle {
                objectName: "chooserCard"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 440)
                height: chooserColumn.implicitHeight + 56
                radius: 20
                border.width: 1
                border.color: Colors.login_card.border
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: Colors.login_card.background }
                    GradientStop {
                        position: 1.0
                        color: root.isMobile ? Colors.login_card.background_end_mobile : Colors.login_card.background_end
                    }
                }

                Column {
                    id: chooserColumn
                    x: 28
                    y: 28
                    width: parent.width - 56
                    ManropeText {
                        objectName: "chooserTitle"
                        width: parent.width
                        text: qsTr("Continue as")
                        font.pixelSize: 22
                        font.bold: true
                        color: Colors.def_color_text
                        wrapMode: Text.Wrap
                    }
                    ManropeText {
                        width: parent.width
                        bottomPadding: 12
                        text: qsTr("Several profiles share these credentials. Pick the one to sign in with.")
                        font.pixelSize: 13
                        color: Colors.grape_gray_color
                        wrapMode: Text.Wrap
                    }
                    Column {
                        width: parent.width
                        spacing: 4
                        Repeater {
                            objectName: "profileRows"
                            model: profileChooser.rows
                            delegate: Rectangle {
                                id: profileRow
                                objectName: "profileRow"
                                readonly property string profileId: modelData
                                readonly property bool lit: rowArea.containsMouse
                                width: parent.width
                                height: 56
                                radius: 12
                                color: lit ? Qt.rgba(0.44, 0.78, 1.0, 0.10) : Colors.text_field_style.background
                                border.width: 1
                                border.color: lit ? "#70C8FF" : Colors.text_field_style.border_color
                                Behavior on color { ColorAnimation { duration: 150 } }
                                Behavior on border.color { ColorAnimation { duration: 150 } }
                                IconText {
                                    id: keyGlyph
                                    x: 16
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: IcoMoon.key
                                    font.pixelSize: 18
                                    color: profileRow.lit ? "#70C8FF" : Colors.grape_gray_color
                                }
                                ManropeText {
                                    objectName: "profileRowText"
                                    anchors.left: keyGlyph.right
                                    anchors.leftMargin: 12
                                    anchors.right: arrowGlyph.left
                                    anchors.rightMargin: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    textFormat: Text.PlainText
                                    text: profileChooser.shortened(modelData)
                                    elide: Text.ElideMiddle
                                    font.pixelSize: 14
                                    color: Colors.def_color_text
                                }
                                IconText {
                                    id: arrowGlyph
                                    anchors.right: parent.right
                                    anchors.rightMargin: 16
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: IcoMoon.arrow_forward
                                    font.pixelSize: 14
                                    color: "#70C8FF"
                                    visible: profileRow.lit
                                }
                                MouseArea {
                                    id: rowArea
                                    objectName: "profileRowArea"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    onClicked: profileChooser.pick(profileRow.profileId)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The language pop-up: the interface language, chosen before signing
    // in. Its names are in their own languages and scripts.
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

    Popup {
        id: loginLangPopup
        objectName: "loginLangPopup"
        x: root.isMobile ? (loginPage.width - width) / 2 : loginPage.width - width - 16
        y: root.isMobile ? (loginPage.height - height) / 2 : 84
        width: 220
        height: Math.min(360, loginPage.height - (root.isMobile ? 120 : 100))
        padding: 8
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        Overlay.modal: Rectangle { color: "#80000000" }
        background: Rectangle {
            radius: 12
            color: Colors.isDarkTheme ? "#1A1630" : Colors.background
            border.width: 1
            border.color: Colors.grape_gray_color
        }
        // Read when the pop-up opens, so the row follows the language in force.
        property string current: ""
        onAboutToShow: current = loginPage.currentLanguage()

        contentItem: ListView {
            id: loginLangList
            objectName: "loginLangList"
            clip: true
            spacing: 4
            rightMargin: 10
            boundsBehavior: Flickable.StopAtBounds
            model: loginLangModel

            ScrollBar.vertical: ScrollBar {
                id: langScrollBar
                objectName: "loginLangScrollBar"
                width: 6
                policy: loginLangList.contentHeight > loginLangList.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                contentItem: Rectangle {
                    implicitWidth: 6
                    radius: 3
                    color: langScrollBar.pressed ? Colors.mining_text_color : Colors.grape_gray_color
                    opacity: langScrollBar.active ? 0.9 : 0.6
                }
            }

            delegate: Rectangle {
                id: langRow
                objectName: "langRow_" + model.code
                readonly property bool isCurrent: model.code === loginLangPopup.current
                width: ListView.view.width - 10
                height: 40
                radius: 8
                color: isCurrent ? "#3070C8FF"
                       : langArea.containsMouse ? (Colors.isDarkTheme ? "#15FFFFFF" : "#15000000") : "transparent"

                Text {
                    objectName: "langName"
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.right: langCheck.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: Montserrat.manrope
                    font.pixelSize: 14
                    font.weight: langRow.isCurrent ? 600 : 400
                    color: Colors.def_color_text
                }
                IconText {
                    id: langCheck
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    visible: langRow.isCurrent
                    text: IcoMoon.checkmark
                    font.pixelSize: 16
                    color: Colors.mining_text_color
                }
                MouseArea {
                    id: langArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: loginPage.chooseLanguage(model.code)
                }
            }
        }
    }

    // The developer pop-up: the bug-report switch and the log pages while no
    // one is signed in.
    Popup {
        id: loginDevPopup
        objectName: "loginDevPopup"
        x: root.isMobile ? (loginPage.width - width) / 2 : loginPage.width - width - 16
        y: root.isMobile ? (loginPage.height - height) / 2 : 84
        width: 240
        padding: 8
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        Overlay.modal: Rectangle { color: "#80000000" }
        background: Rectangle {
            radius: 12
            color: Colors.isDarkTheme ? "#1A1630" : Colors.background
            border.width: 1
            border.color: Colors.grape_gray_color
        }

        contentItem: Column {
            spacing: 4

            ManropeText {
                text: qsTr("Dev Menu")
                leftPadding: 12
                topPadding: 6
                bottomPadding: 2
                font.pixelSize: 15
                font.weight: 600
                color: Colors.def_color_text
            }

            Repeater {
                model: [
                    { key: "tracker", label: qsTr("Enable Tracker") },
                    { key: "logs", label: qsTr("Logs") },
                    { key: "export", label: qsTr("Export logs") }
                ]
                delegate: Rectangle {
                    objectName: "devRow_" + modelData.key
                    width: 240 - 16
                    height: 44
                    radius: 8
                    color: devRowArea.containsMouse ? (Colors.isDarkTheme ? "#15FFFFFF" : "#15000000") : "transparent"

                    ManropeText {
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.label
                        font.pixelSize: 14
                        color: Colors.def_color_text
                    }
                    IconText {
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        visible: modelData.key === "tracker" && appSettings.bugReportEnabled
                        text: IcoMoon.checkmark
                        font.pixelSize: 16
                        color: Colors.mining_text_color
                    }
                    MouseArea {
                        id: devRowArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: {
                            if (modelData.key === "tracker") {
                                appSettings.bugReportEnabled = !appSettings.bugReportEnabled
                                return
                            }
                            loginDevPopup.close()
                            if (modelData.key === "logs")
                                logPage.visible = true
                            else
                                logExportPage.visible = true
                        }
                    }
                }
            }
        }
    }

    // --- Waiter --------------------------------------------------------------------------
    TarvelPage {
        id: waiter
        objectName: "loginWaiter"
        visible: loginPage.showWaiter || loginPage._pendingCloseAfterKeyDelete
        activeAnimation: true
        anchors.topMargin: -root.drawnCaptionHeight

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onPressed: mouse => {
                if (root.isDesktop && mouse.button === Qt.LeftButton)
                    root.startSystemMove()
            }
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
