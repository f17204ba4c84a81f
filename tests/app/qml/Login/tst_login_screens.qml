import QtQuick
import QtTest
import Mirelk 1.0
import "../controls.js" as Controls

// The login page's registration screen, welcome screen and profile chooser
// on the controllers' mocks: when Continue acts and what it writes, the
// copies of the phrase and the HEX, a profile announced again; the welcome
// screen's two ways on and its feature list; the chooser's rows, its pick
// and Back.
TestCase {
    id: testCase
    name: "LoginScreens"
    when: windowShown
    visible: true
    width: 1000
    height: 720

    readonly property var ui: uiController
    readonly property var welcome: welcomePage
    readonly property var store: keyChain
    readonly property var tarvel: tarvelController
    readonly property var wallet: walletUIController
    property var page: null

    readonly property var testPhrase: ["abandon", "ability", "able", "about", "above", "absent", "absorb", "abstract",
        "absurd", "abuse", "access", "accident", "account", "accuse", "achieve", "acid", "acoustic", "acquire",
        "across", "act", "action", "actor", "actress", "actual"]
    readonly property string idA: "a".repeat(40)
    readonly property string idB: "b".repeat(40)

    Item {
        id: host
        width: 1000
        height: 720
    }

    function init() {
        failOnWarning(/.*/)
        UiSettings.debugMode = false
        ui.clear()
        ui.answerHasNode = true
        ui.answerProfileEmpty = true
        ui.answerNewProfile = false
        ui.answerSignIn = -1
        ui.answerSignInWithinCall = false
        ui.answerProfiles = []
        ui.phrase = testPhrase
        ui.hex = "00ff10ab"
        tarvel.clear()
        tarvel.answerBiometricAvailable = false
        store.clear()
        welcome.clear()
        welcome.email = ""
        welcome.password = ""
        welcome.isReg = false
        welcome.storedHash = ""
        wallet.clear()
        etUtils.isRelease = true
        etUtils.answerServerIp = ""
        etUtils.clear()
        appSettings.lang = ""
        appSettings.autologin = false
        appSettings.biometricEnabled = false
        appSettings.autologinProfileId = ""
        appSettings.mobileWelcomeSeen = true
        root.clear()
        root.isMobile = false
        root.logined = false
        root.biometricAvailable = false
        settingsWindow.sellectedWindow = 3
        notificationToolTip.clear()
    }

    function cleanup() {
        if (page)
            page.destroy()
        page = null
        root.isMobile = false
        root.biometricAvailable = false
        appSettings.lang = ""
    }

    function open() {
        const component = Qt.createComponent("qrc:/UI/Pages/LoginPage.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(host)
        verify(page !== null)
        return page
    }

    function child(name) { return Controls.find(page, name) }
    function all(name) {
        const found = []
        Controls.find(page, name, item => { if (item.objectName === name) found.push(item); return false })
        return found
    }
    function calls(mock, name) { return mock.callsOf(name).map(call => call.args) }

    function click(name) {
        wait(50)
        const item = child(name)
        verify(item !== null, name)
        mouseClick(item)
    }

    // Through the card as a user goes: credentials, the options step (the
    // auto-login box ticked, and the biometric one where offered), the
    // acknowledgement, then the node's announcement of the new profile.
    function registrationScreen(options) {
        root.biometricAvailable = !!(options && options.biometric)
        open()
        ui.prepare()
        const card = child("signInCard")
        child("loginField").text = "  alice  "
        child("passwordField").text = "secret"
        child("confirmPasswordField").text = "secret"
        card.act()
        click("consentBox")
        click("autologinCheck")
        if (root.biometricAvailable)
            click("biometricCheck")
        card.act()
        click("noticeOk")
        tarvel.registrationProfileCreated(idA)
        const screen = child("registrationScreen")
        verify(screen !== null)
        return screen
    }

    function chipWords() { return all("chipWord").map(item => item.text) }

    // --- Registration ------------------------------------------------------------------------

    function test_continueEnabled_data() {
        return [
            { tag: "no box", ticks: [], enabled: false },
            { tag: "the first box", ticks: ["phraseLostBox"], enabled: false },
            { tag: "the second box", ticks: ["phraseShareBox"], enabled: false },
            { tag: "both boxes", ticks: ["phraseLostBox", "phraseShareBox"], enabled: true },
            { tag: "both, then one unticked again", ticks: ["phraseLostBox", "phraseShareBox", "phraseShareBox"],
              enabled: false },
        ]
    }

    function test_continueEnabled(data) {
        registrationScreen()
        verify(!child("phraseLostBox").checked, "the boxes start unticked")
        verify(!child("phraseShareBox").checked)
        for (const name of data.ticks)
            click(name)
        compare(child("registrationContinue").enabled, data.enabled)
        mouseClick(child("registrationContinue"))
        compare(calls(tarvel, "sighUp").length, data.enabled ? 1 : 0)
    }

    function test_continueFinishesOnceAndWritesTheOptionsThen() {
        registrationScreen({ biometric: true })
        verify(!appSettings.autologin, "the card's choices wait for Continue")
        verify(!appSettings.biometricEnabled)
        click("phraseLostBox")
        click("phraseShareBox")
        verify(!appSettings.autologin, "the boxes write nothing")
        const written = []
        appSettings.autologinChanged.connect(() => written.push("autologin"))
        appSettings.biometricEnabledChanged.connect(() => written.push("biometric"))
        tarvel.called.connect(name => { if (name === "sighUp") written.push("sighUp") })
        const cont = child("registrationContinue")
        mouseClick(cont)
        mouseClick(cont)
        compare(calls(tarvel, "sighUp"), [["", "alice", "secret", "secret"]])
        compare(written, ["autologin", "biometric", "sighUp"])
        verify(appSettings.autologin)
        verify(appSettings.biometricEnabled)
    }

    function test_copiesGoToTheClipboardAsSecrets() {
        registrationScreen()
        click("phraseCopyArea")
        const copied = calls(etUtils, "copySensitiveText")
        compare(copied.length, 1)
        const text = copied[0][0]
        compare(text.split(" "), testPhrase, "24 words")
        compare(text, text.trim(), "no space at either end")
        verify(text.indexOf("  ") < 0, "single spaces")
        compare(calls(notificationToolTip, "showMessage"), [["Recovery Phrase copied"]])
        const hex = child("hexField")
        verify(hex.readOnly)
        compare(hex.text, "00ff10ab")
        hex.copy()
        compare(calls(etUtils, "copySensitiveText")[1], [hex.text])
        compare(calls(notificationToolTip, "showMessage")[1], ["HEX copied"])
        compare(wallet.callsOf("copyWalletAddress").length, 0, "not the address copy")
    }

    function test_theChipsNumberTheWords() {
        registrationScreen()
        compare(chipWords(), testPhrase)
        compare(all("chipNumber").map(item => item.text), testPhrase.map((word, i) => String(i + 1)))
    }

    function test_aRepeatedAnnouncementRefreshes_data() {
        return [
            { tag: "the same profile", id: "a".repeat(40), warned: false },
            { tag: "another profile: a warning naming both", id: "c".repeat(40), warned: true },
        ]
    }

    function test_aRepeatedAnnouncementRefreshes(data) {
        registrationScreen()
        const screen = child("registrationScreen")
        const words = testPhrase.slice().reverse()
        ui.phrase = words
        ui.hex = "ffee"
        if (data.warned)
            ignoreWarning(new RegExp("\\[Registration\\] Profile " + data.id + " announced while the phrase of "
                                     + idA + " is shown"))
        tarvel.registrationProfileCreated(data.id)
        compare(child("registrationScreen"), screen, "the same screen")
        compare(chipWords(), words)
        compare(child("hexField").text, "ffee")
        compare(calls(ui, "importedHex").length, 2)
        compare(calls(ui, "importedHex")[1], [words.join(" ") + " "])
    }

    function test_anEmptyHexShowsThePlaceholder() {
        ui.hex = ""
        registrationScreen()
        const hex = child("hexField")
        compare(hex.text, "")
        const caption = Controls.find(hex, "caption")
        verify(caption.visible)
        compare(hex.placeholderText, "Hex Phrase (encrypted by login and password)")
        hex.copy()
        compare(calls(etUtils, "copySensitiveText"), [], "nothing to copy")
        compare(calls(notificationToolTip, "showMessage"), [])
    }

    // A HEX as long as a profile's, at a wide and a phone's width: every
    // line of it lies in the box, left of the copy button, nothing elided;
    // the button copies it.
    function test_theHexWrapsWholeBesideItsCopyButton_data() {
        return [ { tag: "wide", width: 1000 }, { tag: "phone", width: 400 } ]
    }

    function test_theHexWrapsWholeBesideItsCopyButton(data) {
        ui.hex = "230ffad1a18fe63030140891688c4f969dbada118583f72821819354e00b82aa2a4caec994f101a97fb60fb730f6e7df"
        host.width = data.width
        try {
            registrationScreen()
            const hex = child("hexField")
            const text = Controls.find(hex, "hexText")
            const copy = Controls.find(hex, "copyIcon")
            waitForItemPolished(child("registrationColumn"))
            compare(text.text, ui.hex)
            verify(text.lineCount > 1, "wrapped: " + text.lineCount + " lines")
            verify(text.contentWidth <= text.width + 0.5, text.contentWidth + " > " + text.width)
            verify(!text.truncated)
            verify(text.x >= 0 && text.y + text.contentHeight <= hex.height, "inside the box")
            verify(text.x + text.contentWidth <= copy.x, "left of the copy button")
            compare(hex.height, text.implicitHeight + 2 * text.y)
            mouseClick(Controls.find(hex, "hexCopyArea"))
            compare(calls(etUtils, "copySensitiveText"), [[ui.hex]])
            compare(calls(notificationToolTip, "showMessage"), [["HEX copied"]])
        } finally {
            host.width = 1000
        }
    }

    function test_theScreenIsASecretView() {
        const screen = registrationScreen()
        compare(calls(root, "registerSecretView"), [[screen]])
    }

    function test_aLowWindowScrollsTheScreen_data() {
        return [ { tag: "720 px: all shown", height: 720, scrolls: false },
                 { tag: "480 px: scrolls", height: 480, scrolls: true } ]
    }

    function test_aLowWindowScrollsTheScreen(data) {
        host.height = data.height
        try {
            registrationScreen()
            wait(50)
            const flick = child("registrationFlickable")
            const column = child("registrationColumn")
            compare(flick.interactive, data.scrolls)
            verify(column.y >= 0, "the title is not cut off")
            verify(column.y + column.height <= flick.contentHeight, "nor is Continue")
        } finally {
            host.height = 720
        }
    }

    // --- The welcome screen ------------------------------------------------------------------

    function welcomeScreen() {
        root.isMobile = true
        appSettings.mobileWelcomeSeen = false
        open()
        ui.prepare()
        const screen = child("welcomeScreen")
        verify(screen !== null, "the welcome screen first")
        return screen
    }

    function test_getStarted() {
        welcomeScreen()
        verify(!child("haveAProfile").visible, "no profile: no link")
        click("getStartedArea")
        verify(appSettings.mobileWelcomeSeen)
        verify(child("signInCard") !== null)
        verify(!page.isSignInStage, "no profile: the registration stage")
    }

    function test_alreadyHaveAProfile_data() {
        return [
            { tag: "a profile listed", profiles: true },
            { tag: "none listed", profiles: false },
        ]
    }

    function test_alreadyHaveAProfile(data) {
        welcomeScreen()
        ui.answerProfileEmpty = !data.profiles
        // Built again, as the loader does on each switch.
        const screen = page.showComponent(named("component_mobileWelcome"))
        compare(child("haveAProfile").visible, data.profiles)
        screen.alreadyHaveAProfile()
        verify(appSettings.mobileWelcomeSeen)
        compare(page.isSignInStage, data.profiles)
        verify(child("signInCard") !== null)
    }

    function test_theFeatureListFollowsTheLanguage() {
        welcomeScreen()
        const titles = () => all("welcomeFeatureTitle").map(item => item.text)
        compare(titles(), ["Decentralized & truly anonymous", "Browse freely, without local restrictions",
                           "All-in-one privacy"])
        verify(harness.useTranslation(":/test_translations/utils_fr.qm"))
        try {
            appSettings.lang = "fr"
            compare(titles()[0], "Décentralisé et vraiment anonyme")
            compare(child("welcomeFeatures").count, 3)
        } finally {
            harness.useTranslation("")
        }
    }

    // --- The profile chooser -----------------------------------------------------------------

    function named(id) { return harness.objectById(page, id) }

    function chooser(profiles) {
        ui.answerProfileEmpty = false
        ui.answerProfiles = profiles
        open()
        ui.prepare()
        store.keyError("Hash", "Read key failed: Entry not found")
        child("signInCard").act()
        click("consentBox")
        ui.answerSignIn = 2
        child("signInCard").act()
        tryVerify(() => child("profileChooser") !== null)
        ui.answerSignIn = -1
        return child("profileChooser")
    }

    function rowTexts() { return all("profileRowText").map(item => item.text) }

    function test_shortening_data() {
        return [
            { tag: "40 characters", id: "0123456789abcdefghijklmnopqrstuvwxyzABCD", shown: "0123456789…wxyzABCD" },
            { tag: "21 characters", id: "0123456789abcdefghijk", shown: "0123456789…defghijk" },
            { tag: "20 characters: whole", id: "0123456789abcdefghij", shown: "0123456789abcdefghij" },
            { tag: "empty", id: "", shown: "" },
        ]
    }

    function test_shortening(data) {
        const screen = chooser([data.id])
        compare(screen.shortened(data.id), data.shown)
        compare(rowTexts(), [data.shown])
    }

    function test_rowsFromADeepCopy() {
        const source = [idA, idB]
        const screen = chooser(source)
        const handed = screen.profiles
        handed[0] = "changed"
        handed.push("added")
        compare(screen.profiles[0], "changed", "the list handed in is the source itself")
        compare(screen.rows, [idA, idB])
        compare(rowTexts(), [screen.shortened(idA), screen.shortened(idB)])
    }

    function test_noListNoRows_data() {
        return [ { tag: "null", list: null }, { tag: "unset", list: undefined }, { tag: "empty", list: [] } ]
    }

    function test_noListNoRows(data) {
        const screen = chooser([idA])
        screen.profiles = data.list
        compare(screen.rows, [])
        compare(all("profileRow").length, 0)
        verify(child("chooserTitle").visible)
        click("chooserBack")
        verify(child("signInCard") !== null)
    }

    function test_aPickInOrder_data() {
        return [ { tag: "auto-login on", autologin: true }, { tag: "auto-login off", autologin: false } ]
    }

    function test_aPickInOrder(data) {
        const screen = chooser([idA, idB])
        appSettings.autologin = data.autologin
        store.clear()
        ui.clear()
        const order = []
        appSettings.autologinProfileIdChanged.connect(() => order.push("setting " + appSettings.autologinProfileId))
        store.called.connect((name, args) => order.push(name + " " + args.join(" ")))
        ui.called.connect((name, args) => {
            if (name === "logInTo")
                order.push("logInTo " + args[0] + (child("signInCard") !== null ? " after the card" : " before the card"))
        })
        const rows = all("profileRowArea")
        compare(rows.length, 2)
        mouseClick(rows[1])
        screen.pick(idA)
        compare(order, ["setting " + idB, "writeKey Hash.profile " + idB, "logInTo " + idB + " after the card"])
        compare(calls(ui, "logInTo"), [[idB]], "one pick per chooser")
        compare(appSettings.autologinProfileId, idB)
        compare(appSettings.autologin, data.autologin)
        tryVerify(() => !page.visible, 5000, "the sign-in ends")
    }

    function test_backSignsNothingIn() {
        chooser([idA, idB])
        store.clear()
        ui.clear()
        mouseClick(Controls.find(child("chooserBack"), "square"))
        verify(child("signInCard") !== null)
        verify(child("profileChooser") === null || !child("profileChooser").visible)
        compare(calls(ui, "logInTo"), [])
        compare(calls(store, "writeKey"), [])
        compare(appSettings.autologinProfileId, "")
        verify(page.visible)
    }
}
