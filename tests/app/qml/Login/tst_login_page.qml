import QtQuick
import QtTest
import Mirelk 1.0
import "../controls.js" as Controls

// The login page on the controllers' mocks: start-up and the automatic
// sign-in, the answers of a sign-in and what they do to the credential
// store, logout, registration, the close after the hash entry is deleted,
// the file import; and the sign-in card: when its button acts, its boxes,
// what a sign-in writes, the links, the node picker and the acknowledgement.
TestCase {
    id: testCase
    name: "LoginPage"
    when: windowShown
    visible: true
    width: 1000
    height: 720

    readonly property var ui: uiController
    readonly property var welcome: welcomePage
    readonly property var store: keyChain
    readonly property var tarvel: tarvelController
    property var page: null
    property bool debugModeBefore: false

    Item {
        id: host
        width: 1000
        height: 720
    }

    function initTestCase() {
        debugModeBefore = UiSettings.debugMode
    }

    function init() {
        failOnWarning(/.*/)
        UiSettings.debugMode = false
        ui.clear()
        ui.answerHasNode = true
        ui.answerProfileEmpty = false
        ui.answerNewProfile = false
        ui.answerSignIn = -1
        ui.answerSignInWithinCall = false
        ui.answerProfiles = []
        ui.phrase = []
        ui.hex = ""
        tarvel.clear()
        tarvel.answerBiometricAvailable = false
        store.clear()
        welcome.clear()
        welcome.email = ""
        welcome.password = ""
        welcome.isReg = false
        welcome.storedHash = ""
        etUtils.isRelease = true
        etUtils.answerServerIp = ""
        etUtils.answerSetServerIp = true
        etUtils.clear()
        appSettings.autologin = false
        appSettings.biometricEnabled = false
        appSettings.autologinProfileId = ""
        appSettings.mobileWelcomeSeen = false
        appSettings.onboard_finished = true
        appSettings.onboard_vpn_finished = true
        appSettings.onboard_dfs_finished = true
        appSettings.onboard_wallet_finished = true
        root.clear()
        root.logined = false
        root.isNewProfile = false
        root.sellected_window = 3
        root.onboarding_current_page = 5
        root.biometricAvailable = false
        settingsWindow.sellectedWindow = 3
        notificationToolTip.clear()
    }

    function cleanup() {
        if (page)
            page.destroy()
        page = null
        UiSettings.debugMode = debugModeBefore
        ui.answerHasNode = true
    }

    function open() {
        const component = Qt.createComponent("qrc:/UI/Pages/LoginPage.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(host)
        verify(page !== null)
        return page
    }

    function child(name) { return Controls.find(page, name) }
    function named(id) { return harness.objectById(page, id) }
    function card() { return child("signInCard") }
    function waiterShown() { return child("loginWaiter").visible }
    function calls(mock, name) { return mock.callsOf(name).map(call => call.args) }

    // A click where the layout has put the item by now.
    function click(name) {
        wait(50)
        const item = child(name)
        verify(item !== null, name)
        mouseClick(item)
    }

    // The card usable: profiles listed, the store without a hash entry.
    function ready() {
        started()
        store.keyError("Hash", "Read key failed: Entry not found")
        verify(!waiterShown())
        return page
    }

    // The page up with profiles listed and the store asked for the hash.
    function started() {
        open()
        ui.prepare()
        compare(calls(store, "readKey"), [["Hash"]])
        return page
    }

    // --- Start-up ---------------------------------------------------------------------

    function test_placeholderThenNode() {
        ui.answerHasNode = false
        open()
        verify(waiterShown(), "the waiter covers the page before the node")
        verify(card() !== null, "the loader gives the card")
        ui.answerHasNode = true
        verify(waiterShown(), "profiles listed: the waiter stays")
        ui.prepare()
        verify(page.isSignInStage)
        compare(calls(store, "readKey"), [["Hash"]])
        // Asked once a run.
        ui.prepare()
        compare(calls(store, "readKey").length, 1)
    }

    function test_startUp_data() {
        return [
            { tag: "no profile: the card in registration, the store not asked", profiles: false,
              answer: null, waiter: false, signIn: false, stage: false },
            { tag: "no hash entry: the store's error for the hash", profiles: true,
              answer: { error: "Hash" }, waiter: false, signIn: false, stage: true },
            { tag: "the error of another key leaves the waiter", profiles: true,
              answer: { error: "trackerToken" }, waiter: true, signIn: false, stage: true },
            { tag: "an error naming no key leaves the waiter", profiles: true,
              answer: { plainError: true }, waiter: true, signIn: false, stage: true },
            { tag: "an empty hash", profiles: true, answer: { restored: "" }, waiter: false, signIn: false, stage: true },
            { tag: "another key's value", profiles: true, answer: { restored: "abc", key: "Other" },
              waiter: true, signIn: false, stage: true },
            { tag: "a hash signs in", profiles: true, answer: { restored: "abc" }, waiter: true, signIn: true,
              stage: true },
            { tag: "biometrics on but unavailable: signs in at once", profiles: true, biometric: true,
              available: false, answer: { restored: "abc" }, waiter: true, signIn: true, stage: true },
            { tag: "biometrics asked: no sign-in before the answer", profiles: true, biometric: true,
              available: true, answer: { restored: "abc" }, waiter: true, signIn: false, asked: true, stage: true },
            { tag: "biometrics declined", profiles: true, biometric: true, available: true,
              answer: { restored: "abc" }, bio: false, waiter: false, signIn: false, asked: true, stage: true },
            { tag: "biometrics accepted", profiles: true, biometric: true, available: true,
              answer: { restored: "abc" }, bio: true, waiter: true, signIn: true, asked: true, stage: true },
        ]
    }

    function test_startUp(data) {
        ui.answerProfileEmpty = !data.profiles
        appSettings.biometricEnabled = data.biometric === true
        tarvel.answerBiometricAvailable = data.available === true
        open()
        verify(waiterShown() === data.profiles)
        ui.prepare()
        compare(calls(store, "readKey"), data.profiles ? [["Hash"]] : [])
        compare(page.isSignInStage, data.stage)
        const answer = data.answer
        if (answer && answer.error)
            store.keyError(answer.error, "Read key failed: Entry not found")
        if (answer && answer.plainError)
            store.error("Read key failed: Entry not found")
        if (answer && answer.restored !== undefined)
            store.keyRestored(answer.key || "Hash", answer.restored)
        if (data.bio !== undefined)
            tarvel.biometricAuth(data.bio)
        compare(calls(tarvel, "verifyWithBiometric"), data.asked ? [["Confirm sign-in"]] : [])
        compare(ui.callsOf("autoLogIn").length, data.signIn ? 1 : 0)
        if (data.signIn)
            compare(calls(welcome, "newUserHash"), [["abc"]])
        compare(waiterShown(), data.waiter)
        if (data.bio === false) {
            compare(page.keychainHash, "")
            compare(calls(store, "deleteKey"), [], "the entry stays for the next start")
        }
        // No sign-in by hand shows the card behind.
        verify(card() !== null)
    }

    function test_biometricAnswerWithoutAWaitingSignInDoesNothing() {
        started()
        tarvel.biometricAuth(true)
        compare(ui.callsOf("autoLogIn").length, 0)
        compare(ui.callsOf("logIn").length, 0)
    }

    // --- A sign-in succeeds ---------------------------------------------------------------

    function test_authEnded_data() {
        return [
            { tag: "the restored hash: nothing stored, auto-login kept on", restored: true, autologin: false,
              write: false, remove: false, autologinAfter: true },
            { tag: "another hash, auto-login on: written", restored: false, autologin: true,
              write: true, remove: false, autologinAfter: true },
            { tag: "another hash, auto-login off: deleted", restored: false, autologin: false,
              write: false, remove: true, autologinAfter: false },
        ]
    }

    function test_authEnded(data) {
        started()
        appSettings.autologin = data.autologin
        if (data.restored) {
            store.keyRestored("Hash", "restoredhash")
            compare(page.keychainHash, "restoredhash")
        } else {
            welcome.email = "alice"
            welcome.password = "pw"
        }
        const hash = welcome.hash()
        ui.authEnded(true, 3)
        compare(calls(store, "writeKey"), data.write ? [["Hash", hash]] : [])
        compare(calls(store, "deleteKey"), data.remove ? [["Hash"]] : [])
        compare(appSettings.autologin, data.autologinAfter)
        verify(!page.visible)
        verify(root.logined)
        compare(calls(ui, "loadUserName"), [[""]])
        compare(tarvel.callsOf("fillMainActorData").length, 1)
        compare(page.keychainHash, "")
    }

    function test_anUnsuccessfulAuthEndSignsNothingIn() {
        started()
        ui.authEnded(false, 3)
        verify(page.visible)
        verify(!root.logined)
        compare(tarvel.callsOf("fillMainActorData").length, 0)
    }

    function test_newProfileFlagFollowsTheController() {
        started()
        ui.answerNewProfile = true
        ui.authEnded(true, 3)
        verify(root.isNewProfile)
    }

    // --- A sign-in fails ----------------------------------------------------------------

    function test_loginError_data() {
        return [
            { tag: "0 by hand: the dialog, nothing deleted", code: 0, restored: false, remembered: "",
              title: "Incorrect email or password", deletes: [], autologin: true },
            { tag: "0 after the stored hash: both entries go", code: 0, restored: true, remembered: "",
              title: "Incorrect email or password", deletes: [["Hash"], ["Hash.profile"]], autologin: false },
            { tag: "1 after the stored hash", code: 1, restored: true, remembered: "",
              title: "Profiles not found", deletes: [["Hash"], ["Hash.profile"]], autologin: false },
            { tag: "1 by hand", code: 1, restored: false, remembered: "", title: "Profiles not found",
              deletes: [], autologin: true },
            { tag: "2 with the remembered profile among them", code: 2, restored: true, remembered: "b".repeat(40),
              title: "", deletes: [], autologin: true, logInTo: true },
            { tag: "2 with a remembered profile not among them: the chooser", code: 2, restored: true,
              remembered: "c".repeat(40), title: "", deletes: [], autologin: true, chooser: true },
            { tag: "2 without a remembered profile: the chooser", code: 2, restored: false, remembered: "",
              title: "", deletes: [], autologin: true, chooser: true },
        ]
    }

    function test_loginError(data) {
        started()
        appSettings.autologin = true
        appSettings.autologinProfileId = data.remembered
        ui.answerProfiles = ["a".repeat(40), "b".repeat(40)]
        if (data.restored)
            store.keyRestored("Hash", "restoredhash")
        ui.loginError(data.code)
        const dialog = named("errorMessegeBox")
        compare(dialog.visible, data.title !== "")
        if (data.title !== "")
            compare(dialog.title, data.title)
        compare(calls(store, "deleteKey"), data.deletes)
        compare(appSettings.autologin, data.autologin)
        if (data.deletes.length) {
            compare(appSettings.autologinProfileId, "")
            compare(page.keychainHash, "")
        }
        compare(calls(ui, "logInTo"), data.logInTo ? [[data.remembered]] : [])
        compare(waiterShown(), data.logInTo === true)
        const chooser = child("profileChooser")
        compare(chooser !== null, data.chooser === true)
        if (chooser)
            compare(chooser.profiles, ui.answerProfiles)
        if (dialog.visible)
            dialog.close()
    }

    // --- Logout, registration, closing ----------------------------------------------------

    function test_logout() {
        started()
        appSettings.autologinProfileId = "b".repeat(40)
        ui.authEnded(true, 3)
        store.clear()
        root.sellected_window = 2
        ui.logout()
        verify(page.visible)
        verify(!root.logined)
        compare(root.sellected_window, 0)
        compare(appSettings.autologinProfileId, "")
        compare(calls(store, "deleteKey"), [["Hash.profile"]], "the hash entry stays")
        verify(card() !== null)
    }

    function test_registrationStartsTheToursAgain() {
        started()
        tarvel.registrationProfileCreated("d".repeat(40))
        verify(!appSettings.onboard_finished)
        verify(!appSettings.onboard_vpn_finished)
        verify(!appSettings.onboard_dfs_finished)
        verify(!appSettings.onboard_wallet_finished)
        compare(root.onboarding_current_page, Onboarding.Vpn_Tab_To_Connect)
        // Not started from this card: the card stays.
        verify(card() !== null)
    }

    function test_closeAfterKeyDeleted_data() {
        return [
            { tag: "the hash entry gone: closes", answers: [["deleted", "Hash"]], close: 1, waiter: true },
            { tag: "the profile entry gone only: waits", answers: [["deleted", "Hash.profile"]], close: 0, waiter: true },
            { tag: "the hash entry's error: stays open", answers: [["error", "Hash"]], close: 0, waiter: false },
            { tag: "the profile entry's error, then the hash gone: closes",
              answers: [["error", "Hash.profile"], ["deleted", "Hash"]], close: 1, waiter: true },
            { tag: "another key's error: still waits", answers: [["error", "trackerToken"]], close: 0, waiter: true },
        ]
    }

    function test_closeAfterKeyDeleted(data) {
        started()
        store.keyError("Hash", "Read key failed: Entry not found")
        verify(!waiterShown())
        // As the settings page's logout that closes through the store.
        page.showWaiter = true
        page._pendingCloseAfterKeyDelete = true
        for (const answer of data.answers) {
            if (answer[0] === "deleted")
                store.keyDeleted(answer[1])
            else
                store.keyError(answer[1], "Delete key failed: No keychain service available")
        }
        compare(tarvel.callsOf("closeApp").length, data.close)
        compare(waiterShown(), data.waiter)
    }

    // --- Profile-file import ------------------------------------------------------------

    function test_importAction_data() {
        return [
            { tag: "a file URL handed on whole", path: "file:///home/me/My profile.profile" },
            { tag: "a plain path stays whole", path: "/home/me/p.profile" },
        ]
    }

    function test_importAction(data) {
        started()
        page.importAction(data.path, "alice", "pw")
        compare(page.pathToImportFile, data.path)
        const dialog = named("autologinAfterImportBox")
        verify(dialog.visible)
        mouseClick(Controls.find(dialog.contentItem, "additionalBox"))
        verify(dialog.autologin)
        mouseClick(Controls.find(dialog.footer, "agreeButton"))
        compare(calls(tarvel, "importProfile"), [[data.path, "alice", "pw"]])
        verify(appSettings.autologin)
        compare(settingsWindow.sellectedWindow, 0)
        compare(String(welcome.email), "alice")
        // The controller's outcome goes back to the card and frees the dialog.
        tarvel.exportImportKeystore("Import operation failed: file content")
        verify(!dialog.started)
        verify(card() !== null)
    }

    function test_importRefusedShowsTheErrorBox() {
        started()
        tarvel.showMessageErrorBox("Import error", "Json data is empty")
        const box = named("errorBox")
        verify(box.visible)
        compare(box.title, "Import error")
        compare(box.info_text, "Json data is empty")
        box.close()
    }

    function test_updateHashFollowsTheSetting_data() {
        return [ { tag: "on", autologin: true }, { tag: "off", autologin: false } ]
    }

    function test_updateHashFollowsTheSetting(data) {
        started()
        appSettings.autologin = data.autologin
        tarvel.updateHash("importedhash")
        compare(calls(store, "writeKey"), data.autologin ? [["Hash", "importedhash"]] : [])
        compare(calls(store, "deleteKey"), data.autologin ? [] : [["Hash"]])
    }

    // --- The sign-in card ---------------------------------------------------------------

    function field(name) { return child(name) }

    function typeInto(name, text) { field(name).text = text }

    function test_cardEnabled_data() {
        return [
            { tag: "sign-in, empty fields", signIn: true, login: "", password: "", confirm: "", step: 0, enabled: true },
            { tag: "registration, two characters", signIn: false, login: "ab", password: "abc", confirm: "abc",
              step: 0, enabled: false },
            { tag: "registration, two characters padded: trimmed first", signIn: false, login: " ab ",
              password: "abc", confirm: "abc", step: 0, enabled: false },
            { tag: "registration, three characters", signIn: false, login: "abc", password: "abc", confirm: "abc",
              step: 0, enabled: true },
            { tag: "registration, short password", signIn: false, login: "abc", password: "ab", confirm: "ab",
              step: 0, enabled: false },
            { tag: "registration, confirmation differs in one character", signIn: false, login: "abc",
              password: "abcd", confirm: "abce", step: 0, enabled: false, differ: true },
            { tag: "options, consent not given", signIn: true, login: "", password: "", confirm: "", step: 1,
              consent: false, enabled: false },
            { tag: "options, consent given", signIn: true, login: "", password: "", confirm: "", step: 1,
              consent: true, enabled: true },
            { tag: "picker: a typed node not applied", signIn: true, login: "", password: "", confirm: "", step: 0,
              debug: true, node: "10.0.0.7", enabled: false },
            { tag: "picker: typed back to the applied one", signIn: true, login: "", password: "", confirm: "",
              step: 0, debug: true, node: "10.0.0.1", enabled: true },
        ]
    }

    function test_cardEnabled(data) {
        etUtils.answerServerIp = "10.0.0.1"
        UiSettings.debugMode = data.debug === true
        ui.answerProfileEmpty = !data.signIn
        open()
        ui.prepare()
        store.keyError("Hash", "Read key failed: Entry not found")
        compare(page.isSignInStage, data.signIn)
        typeInto("loginField", data.login)
        typeInto("passwordField", data.password)
        typeInto("confirmPasswordField", data.confirm)
        if (data.node !== undefined)
            typeInto("ipTextField", data.node)
        if (data.step === 1) {
            card().act()
            compare(card().step, 1)
            if (data.consent)
                click("consentBox")
        }
        compare(child("actionButton").enabled, data.enabled)
        compare(child("passwordsDiffer").visible, data.differ === true)
        compare(field("confirmPasswordField").hasError, data.differ === true)
    }

    // Tab walks the card: login, password, then its button (no other
    // control of the window in between); the button shows it has the focus
    // and Space presses it.
    function test_tabFromThePasswordReachesTheButton() {
        ready()
        typeInto("loginField", "alice")
        typeInto("passwordField", "secret")
        field("loginField").focusTf = true
        tryVerify(() => field("loginField").activeFocusTf, 2000, "the login field takes the focus")
        keyClick(Qt.Key_Tab)
        verify(field("passwordField").activeFocusTf, "Tab from the login reaches the password")
        const button = child("actionButton")
        const ring = Controls.find(button, "focusRing")
        verify(!ring.visible, "no ring before the button has the focus")
        keyClick(Qt.Key_Tab)
        verify(button.activeFocus, "Tab from the password reaches " + button.text)
        verify(ring.visible, "the focused button shows its ring")
        compare(card().step, 0)
        keyClick(Qt.Key_Space)
        compare(card().step, 1, "Space pressed the button")
        verify(!ring.visible, "the ring goes with the focus")
    }

    function test_optionBoxesStartUnticked() {
        ready()
        card().act()
        for (const name of ["consentBox", "autologinCheck", "biometricCheck"])
            verify(!child(name).checked, name)
    }

    function test_backToCredentialsKeepsTheText() {
        ready()
        typeInto("loginField", "alice")
        card().act()
        click("consentBox")
        click("autologinCheck")
        click("backArea")
        compare(card().step, 0)
        compare(field("loginField").text, "alice")
        card().act()
        verify(!child("consentBox").checked)
        verify(!child("autologinCheck").checked)
    }

    function signInThroughTheCard(login, password, autologin) {
        typeInto("loginField", login)
        typeInto("passwordField", password)
        click("actionButton")
        click("consentBox")
        if (autologin)
            click("autologinCheck")
        click("actionButton")
    }

    function test_signInWritesInOrder() {
        ready()
        const written = []
        const watch = name => () => written.push(name)
        welcome.emailChanged.connect(watch("email"))
        welcome.passwordChanged.connect(watch("password"))
        appSettings.autologinChanged.connect(watch("autologin"))
        settingsWindow.sellectedWindowChanged.connect(watch("selected page"))
        welcome.called.connect(name => { if (name === "logInStarted") written.push("logInStarted") })
        signInThroughTheCard("  alice  ", " pass word ", true)
        compare(String(welcome.email), "alice")
        compare(String(welcome.password), " pass word ", "the password as typed")
        verify(!welcome.isReg)
        verify(appSettings.autologin)
        compare(settingsWindow.sellectedWindow, 0)
        compare(written, ["email", "password", "autologin", "selected page", "logInStarted"])
        compare(tarvel.callsOf("logEvent2").map(call => call.args[0]), ["login_signin_click"])
        compare(ui.callsOf("logIn").length, 1)
    }

    function test_logInHasALatchUntilTheAnswer() {
        ready()
        ui.answerSignIn = 0
        signInThroughTheCard("alice", "wrong", false)
        click("actionButton")
        compare(ui.callsOf("logIn").length, 1, "one sign-in until the answer")
        const dialog = named("errorMessegeBox")
        tryVerify(() => dialog.visible)
        compare(dialog.title, "Incorrect email or password")
        dialog.close()
        tryVerify(() => !dialog.visible)
        click("actionButton")
        compare(ui.callsOf("logIn").length, 2, "the answer frees the button")
    }

    function test_registrationRoad() {
        ui.answerProfileEmpty = true
        open()
        ui.prepare()
        verify(!page.isSignInStage)
        typeInto("loginField", "  alice  ")
        typeInto("passwordField", "secret")
        typeInto("confirmPasswordField", "secret")
        click("actionButton")
        click("consentBox")
        click("autologinCheck")
        click("actionButton")
        // No first node and no picker: the registration goes on.
        verify(page.visibleRegistationNotification)
        compare(page.registration_current_login, "alice")
        compare(page.registration_current_password, "secret")
        compare(page.registration_current_confirm_password, "secret")
        verify(!child("cardContent").enabled)
        verify(!appSettings.autologin, "applied only when the registration completes")
        const ok = child("noticeOk")
        mouseClick(ok)
        mouseClick(ok)
        compare(calls(welcome, "startReg"), [["alice", "secret"]], "one profile per acknowledgement")
        compare(settingsWindow.sellectedWindow, 0)
        ui.phrase = ["abandon", "ability", "able"]
        ui.hex = "00ff"
        tarvel.registrationProfileCreated("e".repeat(40))
        const screen = child("registrationScreen")
        verify(screen !== null)
        compare(calls(ui, "importedHex"), [["abandon ability able "]])
        const chips = []
        Controls.find(screen, "", item => { if (item.objectName === "chipWord") chips.push(item.text); return false })
        compare(chips, ["abandon", "ability", "able"])
        compare(child("hexField").text, "00ff")
        compare(root.callsOf("registerSecretView").length, 1)
        const cont = child("registrationContinue")
        verify(!cont.enabled)
        click("phraseLostBox")
        verify(!cont.enabled)
        click("phraseShareBox")
        verify(cont.enabled)
        mouseClick(cont)
        mouseClick(cont)
        compare(calls(tarvel, "sighUp"), [["", "alice", "secret", "secret"]])
        verify(appSettings.autologin)
        // The sign-up ends one turn later in a sign-in.
        tryVerify(() => !page.visible)
        verify(child("registrationScreen") === null, "back to the card behind the hidden page")
        verify(card() !== null)
        compare(page.registration_current_password, "")
        compare(page.registration_current_login, "")
        compare(page._hex, "")
        compare(page._phraseWords, [])
    }

    function test_registrationWithThePickerChecksTheTypedNode_data() {
        return [
            { tag: "a valid node", node: "10.0.0.1", overlay: true },
            { tag: "not a node", node: "10.0.0", overlay: false },
        ]
    }

    function test_registrationWithThePickerChecksTheTypedNode(data) {
        etUtils.isRelease = false
        etUtils.answerServerIp = data.node
        UiSettings.debugMode = true
        ui.answerProfileEmpty = true
        open()
        ui.prepare()
        typeInto("loginField", "alice")
        typeInto("passwordField", "secret")
        typeInto("confirmPasswordField", "secret")
        card().act()
        click("consentBox")
        card().act()
        compare(page.visibleRegistationNotification, data.overlay)
        if (data.overlay)
            compare(page.registration_current_ip, data.node)
    }

    function test_links_data() {
        return [
            { tag: "no profile: Log In opens the import", profiles: false, link: "linkRowOneArea", import: true },
            { tag: "sign-in: Create", profiles: true, link: "createLinkArea", stage: false },
            { tag: "sign-in: Import", profiles: true, link: "importLinkArea", import: true },
        ]
    }

    function test_links(data) {
        ui.answerProfileEmpty = !data.profiles
        open()
        ui.prepare()
        store.keyError("Hash", "Read key failed: Entry not found")
        compare(child("linkRowOne").visible, !data.profiles)
        compare(child("linkRowTwo").visible, data.profiles)
        if (!data.profiles)
            compare(child("linkRowOneText").text.indexOf("Already have an account?") >= 0, true)
        mouseClick(child(data.link))
        if (data.import) {
            verify(child("importScreen") !== null)
            compare(tarvel.callsOf("logEvent2").map(call => call.args[0]), ["login_import_click"])
            wait(50)
            mouseClick(Controls.find(child("importBack"), "labelArea"))
            verify(card() !== null)
        } else {
            compare(page.isSignInStage, data.stage)
            verify(child("linkRowOne").visible)
            compare(child("linkRowOneText").text.indexOf("Back to sign in?") >= 0, true)
        }
    }

    function test_nodePicker() {
        etUtils.isRelease = false
        etUtils.answerServerIp = "127.0.0.1"
        UiSettings.debugMode = true
        open()
        ui.prepare()
        store.keyError("HashDebug", "Read key failed: Entry not found")
        const ip = field("ipTextField")
        compare(ip.text, "127.0.0.1")
        compare(child("presetName").text, "Lokka", "an applied preset shows its name")
        verify(child("presetName").visible)
        ip.text = "10.0.0."
        verify(ip.hasError)
        verify(!child("presetName").visible)
        verify(child("applyButton").visible)
        verify(!child("applyArea").enabled)
        ip.text = "10.0.0.9"
        verify(!ip.hasError)
        verify(child("applyArea").enabled)
        click("applyArea")
        compare(calls(etUtils, "setServerIp"), [["10.0.0.9"]])
        compare(page.appliedServerIp, "10.0.0.9")
        compare(calls(notificationToolTip, "showMessage")[0][0], "Server IP: 10.0.0.9")
        verify(!child("applyButton").visible)
        // A refused address is put back.
        etUtils.answerSetServerIp = false
        ip.text = "10.0.0.8"
        click("applyArea")
        compare(ip.text, "10.0.0.9")
        compare(calls(notificationToolTip, "showMessage")[1], ["Invalid IP address", Tooltip.ErrorMessage])
        // A preset only fills the field.
        click("presetLokka")
        compare(ip.text, "127.0.0.1")
        compare(page.appliedServerIp, "10.0.0.9")
        verify(!child("presetName").visible)
    }

    function test_notReleaseFillsUser() {
        etUtils.isRelease = false
        open()
        compare(page.keychainName, "HashDebug")
        compare(page.keychainProfileKey, "HashDebug.profile")
        compare(field("loginField").text, "User")
    }

    function test_developerSequenceOnTheTitle() {
        ready()
        const title = child("devActivator")
        wait(50)
        for (const half of "LLRLLLRL")
            mouseClick(title, half === "L" ? 2 : title.width - 2, title.height / 2)
        verify(UiSettings.debugMode)
        verify(child("devButton").visible)
        click("devArea")
        const popup = named("loginDevPopup")
        verify(popup.opened || popup.visible)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !popup.visible)
    }

    function test_languagePopupOpensAndEscapeCloses() {
        ready()
        compare(child("languageCode").text, "EN")
        click("languageArea")
        const popup = named("loginLangPopup")
        tryVerify(() => popup.visible)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !popup.visible)
    }

    function test_returnSubmitsTheCard() {
        ready()
        tryVerify(() => field("loginField").activeFocusTf)
        keyClick(Qt.Key_Return)
        compare(card().step, 1)
        verify(child("consentBox").activeFocus)
        keyClick(Qt.Key_Space)
        verify(child("consentBox").checked)
        keyClick(Qt.Key_Return)
        compare(ui.callsOf("logIn").length, 1)
    }
}
