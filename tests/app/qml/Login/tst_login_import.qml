import QtQuick
import QtTest
import Mirelk 1.0
import "../controls.js" as Controls

// The login page's profile import on the controllers' mocks: the phrase
// editor under key and text events (commits, the filter, pastes, editing a
// stored word, and a long run of random operations that must keep its
// rules), then the wizard: its steps and Back, when Continue and Restore
// Profile act, the messages, the three roads to a sign-in, the latch, the
// busy state drawn before the blocking import, and the secret view.
TestCase {
    id: testCase
    name: "LoginImport"
    when: windowShown
    visible: true
    width: 1000
    height: 720

    readonly property var ui: uiController
    readonly property var welcome: welcomePage
    readonly property var store: keyChain
    readonly property var tarvel: tarvelController
    property var page: null
    property var screen: null
    property int framesDrawn: 0

    readonly property var testPhrase: ["abandon", "ability", "able", "about", "above", "absent", "absorb", "abstract",
        "absurd", "abuse", "access", "accident", "account", "accuse", "achieve", "acid", "acoustic", "acquire",
        "across", "act", "action", "actor", "actress", "actual", "adapt", "add", "addict", "address", "adjust", "admit"]

    Item {
        id: host
        width: 1000
        height: 720
    }

    function initTestCase() {
        testCase.Window.window.frameSwapped.connect(() => ++framesDrawn)
    }

    function init() {
        failOnWarning(/.*/)
        UiSettings.debugMode = false
        ui.clear()
        ui.answerHasNode = true
        ui.answerProfileEmpty = true
        ui.answerSignIn = -1
        ui.answerSignInWithinCall = false
        ui.answerValidatePhrase = true
        ui.answerImportPhrase = true
        ui.answerImportHex = true
        tarvel.clear()
        tarvel.answerBiometricAvailable = false
        store.clear()
        welcome.clear()
        welcome.email = ""
        welcome.password = ""
        welcome.isReg = false
        welcome.storedHash = ""
        etUtils.clear()
        etUtils.isRelease = true
        appSettings.autologin = false
        appSettings.biometricEnabled = false
        appSettings.mobileWelcomeSeen = true
        root.clear()
        root.isMobile = false
        root.ios_platform = false
        root.biometricAvailable = false
        settingsWindow.sellectedWindow = 3
        notificationToolTip.clear()
        harness.setClipboardText("")
    }

    function cleanup() {
        if (page)
            page.destroy()
        page = null
        screen = null
        harness.setClipboardText("")
    }

    // The login page with its import screen shown, as the card's Import link does.
    function openImport() {
        const component = Qt.createComponent("qrc:/UI/Pages/LoginPage.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(host)
        verify(page !== null)
        child("signInCard").openImport()
        screen = child("importScreen")
        verify(screen !== null)
        return screen
    }

    function openPhrase() {
        openImport()
        screen.selectMethod(screen.methodPhrase)
        wait(0)
        verify(editorAt(0).activeFocus, "the first slot takes the keyboard")
        return screen
    }

    function child(name) { return Controls.find(page, name) }
    // A click where the layout has put the item by now.
    function clickOn(item, x, y) {
        wait(50)
        verify(item !== null)
        mouseClick(item, x, y)
    }
    function calls(mock, name) { return mock.callsOf(name).map(call => call.args) }
    function messages() { return calls(notificationToolTip, "showMessage") }
    function flow() { return child("phrasesFlow") }
    function chipAt(i) { return child("wordRepeater").itemAt(i) }
    function editorAt(i) { return chipAt(i).editor }
    function words() { return flow().getWords() }
    function typeText(text) {
        for (const ch of text)
            keyClick(ch)
    }
    function typeWord(word, key) {
        typeText(word)
        keyClick(key === undefined ? Qt.Key_Space : key)
    }
    function counterText() { return child("wordCounter").text }

    // The editor's rules, whatever happened: at most 24 slots, at most one
    // empty slot and it is the last, the counter counts the filled words.
    function checkRules(where) {
        const list = words()
        verify(list.length >= 1 && list.length <= 24, where + ": " + list.length + " slots")
        const empties = list.filter(word => word === "").length
        verify(empties <= 1, where + ": " + empties + " empty slots")
        if (empties === 1)
            compare(list[list.length - 1], "", where + ": the empty slot is last")
        const filled = list.length - empties
        compare(flow().filledCount, filled, where)
        compare(counterText(), filled + " of 24 words", where)
        for (const word of list)
            verify(/^[a-z]*$/.test(word), where + ": stored " + JSON.stringify(word))
    }

    function fillCredentials(login, password, confirm) {
        child("loginEcrypt").text = login
        child("passwordEcrypt").text = password
        child("confirmPasswordEcrypt").text = confirm === undefined ? password : confirm
    }

    // --- The phrase editor: keys -----------------------------------------------------------

    function test_keysCommit_data() {
        return [
            { tag: "Space", key: Qt.Key_Space },
            { tag: "Return", key: Qt.Key_Return },
            { tag: "Enter", key: Qt.Key_Enter },
        ]
    }

    function test_keysCommit(data) {
        openPhrase()
        typeWord("abandon", data.key)
        compare(words(), ["abandon", ""])
        verify(editorAt(1).activeFocus, "typing goes on in the new slot")
        compare(editorAt(1).text, "", "the key does not enter the text")
        typeWord("ability", data.key)
        compare(words(), ["abandon", "ability", ""])
        compare(counterText(), "2 of 24 words")
        checkRules(data.tag)
    }

    function test_anEmptySlotIgnoresSpace() {
        openPhrase()
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Return)
        compare(words(), [""])
        compare(editorAt(0).text, "")
        verify(editorAt(0).activeFocus)
        typeWord("able")
        keyClick(Qt.Key_Space)
        compare(words(), ["able", ""])
    }

    function test_capitalsAreStoredLowerCase() {
        openPhrase()
        typeWord("ABandon")
        typeWord("Ability")
        compare(words(), ["abandon", "ability", ""])
        compare(calls(notificationToolTip, "showMessage"), [], "capitals are letters")
    }

    function test_theTwentyFourthWordCompletes() {
        openPhrase()
        for (let i = 0; i < 23; ++i)
            typeWord(testPhrase[i])
        compare(counterText(), "23 of 24 words")
        compare(child("wordCounter").color, Colors.grape_gray_color)
        verify(!child("importActionButton").enabled, "Continue waits for the 24th word")
        typeWord(testPhrase[23], Qt.Key_Return)
        compare(words(), testPhrase.slice(0, 24), "no empty slot after the 24th")
        compare(counterText(), "24 of 24 words")
        compare(child("wordCounter").color, Colors.green)
        verify(child("importActionButton").enabled)
    }

    // --- The filter ------------------------------------------------------------------------

    function test_filter_data() {
        return [
            { tag: "a digit after letters", typed: "aban1", kept: "aban" },
            { tag: "e acute", typed: "caf\u00e9", kept: "caf" },
            { tag: "punctuation", typed: "ab,o.u-t!", kept: "about" },
            { tag: "letters only", typed: "About", kept: "About", clean: true },
        ]
    }

    function test_filter(data) {
        openPhrase()
        const editor = editorAt(0)
        // As an input method delivers text, one character at a time.
        for (const ch of data.typed)
            editor.insert(editor.cursorPosition, ch)
        compare(editor.text, data.kept)
        compare(flow().currentInputText, data.kept)
        if (data.clean)
            compare(messages(), [])
        else
            verify(messages().length >= 1 && messages().every(m => m[0] === "Only Latin letters are allowed"
                                                              && m[1] === Tooltip.ErrorMessage), JSON.stringify(messages()))
        keyClick(Qt.Key_Space)
        compare(words(), [data.kept.toLowerCase(), ""])
    }

    function test_textWithWhiteSpaceCommits_data() {
        return [
            { tag: "one word and a space", text: "abandon ", words: ["abandon", ""] },
            { tag: "one word after a line break", text: "\nability", words: ["ability", ""] },
            { tag: "two words: the whole phrase", text: "able about", words: ["able", "about", ""] },
            { tag: "spaces only", text: "   ", words: [""], kept: "   " },
        ]
    }

    function test_textWithWhiteSpaceCommits(data) {
        openPhrase()
        editorAt(0).insert(0, data.text)
        compare(words(), data.words)
        if (data.kept !== undefined)
            compare(editorAt(0).text, data.kept, "no word leaves the text")
        checkRules(data.tag)
    }

    // --- Pastes ----------------------------------------------------------------------------

    function test_paste_data() {
        const spaced = testPhrase.slice(0, 24).join(" ")
        return [
            { tag: "30 words: the first 24", clip: testPhrase.join(" "), words: testPhrase.slice(0, 24), whole: true },
            { tag: "5 words and one empty slot", clip: testPhrase.slice(0, 5).join(" "),
              words: testPhrase.slice(0, 5).concat([""]), whole: true },
            { tag: "one word per line", clip: testPhrase.slice(0, 24).join("\n") + "\n",
              words: testPhrase.slice(0, 24), whole: true },
            { tag: "Windows line ends", clip: testPhrase.slice(0, 24).join("\r\n"),
              words: testPhrase.slice(0, 24), whole: true },
            { tag: "tabs and runs of spaces", clip: "  " + testPhrase.slice(0, 3).join("\t  \t") + "  ",
              words: testPhrase.slice(0, 3).concat([""]), whole: true },
            { tag: "numbered lines", clip: testPhrase.slice(0, 24).map((w, i) => (i + 1) + ". " + w).join("\n"),
              words: testPhrase.slice(0, 24), whole: true, filtered: true },
            { tag: "capitals", clip: spaced.toUpperCase(), words: testPhrase.slice(0, 24), whole: true },
            { tag: "a single word stays typed", clip: "abandon", words: [""], typed: "abandon" },
            { tag: "a single word with spaces around stays typed", clip: " abandon\n", words: [""], typed: "abandon" },
        ]
    }

    function test_paste(data) {
        openPhrase()
        typeWord("zoo")
        typeWord("zebra")
        harness.setClipboardText(data.clip)
        keyClick(Qt.Key_V, Qt.ControlModifier)
        if (data.typed === undefined) {
            compare(words(), data.words, "the paste replaces the words before it")
        } else {
            compare(words(), ["zoo", "zebra", ""])
            compare(editorAt(2).text.trim(), data.typed)
        }
        checkRules(data.tag)
        compare(calls(etUtils, "dropSensitiveText"), data.whole ? [[data.clip]] : [],
                "a pasted phrase leaves the clipboard")
        compare(messages().length > 0, !!data.filtered)
    }

    function test_aPasteInAMiddleSlotReplacesAll() {
        openPhrase()
        typeWord("zoo")
        typeWord("zebra")
        typeWord("zone")
        clickOn(Controls.find(chipAt(1), "wordTextArea"))
        verify(editorAt(1).activeFocus)
        harness.setClipboardText(testPhrase.slice(0, 4).join(" "))
        keyClick(Qt.Key_V, Qt.ControlModifier)
        compare(words(), testPhrase.slice(0, 4).concat([""]))
        verify(editorAt(4).activeFocus, "typing goes on after the pasted words")
    }

    // --- Editing a stored word -------------------------------------------------------------

    function test_editingAStoredWord_data() {
        return [
            { tag: "a commit replaces it", commit: true, stored: ["zoo", "abandon", "zone", ""] },
            { tag: "leaving keeps it", commit: false, stored: ["zoo", "zebra", "zone", ""] },
        ]
    }

    function test_editingAStoredWord(data) {
        openPhrase()
        typeWord("zoo")
        typeWord("zebra")
        typeWord("zone")
        const area = Controls.find(chipAt(1), "wordTextArea")
        clickOn(area, area.width - 2, area.height / 2)
        const editor = editorAt(1)
        verify(editor.visible && editor.activeFocus)
        compare(editor.text, "zebra")
        compare(flow().currentInputText, "zebra")
        compare(editor.cursorPosition, 5, "the cursor where the click was")
        editor.selectAll()
        typeText("abandon")
        compare(words()[1], "zebra", "stored only by a commit")
        if (data.commit) {
            keyClick(Qt.Key_Return)
            verify(editorAt(3).activeFocus, "on to the empty slot")
        } else {
            editorAt(3).forceActiveFocus()
        }
        compare(words(), data.stored)
        verify(!chipAt(1).editing)
        compare(Controls.find(chipAt(1), "wordText").text, data.stored[1])
        checkRules(data.tag)
    }

    function test_aTapOnTheBackgroundGoesOnTyping() {
        openPhrase()
        typeWord("zoo")
        clickOn(Controls.find(chipAt(0), "wordTextArea"))
        verify(editorAt(0).activeFocus)
        clickOn(screen, 5, screen.height - 5)
        tryVerify(() => editorAt(1).activeFocus)
        compare(words(), ["zoo", ""])
        compare(flow().currentInputText, "")
    }

    // Random operations from a fixed seed; the editor's rules after each.
    function test_randomOperationsKeepTheRules() {
        // Return with all 24 words would go on to step 2; here it stays.
        ui.answerValidatePhrase = false
        openPhrase()
        let seed = 0x5eed1234
        const random = () => {
            seed = (seed + 0x6D2B79F5) | 0
            let t = Math.imul(seed ^ (seed >>> 15), 1 | seed)
            t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t
            return ((t ^ (t >>> 14)) >>> 0) / 4294967296
        }
        const pick = list => list[Math.floor(random() * list.length)]
        const letters = "abcdefghijklmnopqrstuvwxyzABC"
        const aWord = () => {
            let word = ""
            const length = 1 + Math.floor(random() * 7)
            for (let i = 0; i < length; ++i)
                word += letters[Math.floor(random() * letters.length)]
            return word
        }
        const separators = [" ", "\n", "\t", "  ", "\r\n"]
        for (let step = 0; step < 500; ++step) {
            const op = Math.floor(random() * 8)
            const list = words()
            let what = ""
            if (op <= 1) {
                what = "type and commit"
                typeWord(aWord(), pick([Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter]))
            } else if (op === 2) {
                what = "space"
                keyClick(Qt.Key_Space)
            } else if (op === 3) {
                const count = 1 + Math.floor(random() * 30)
                let clip = ""
                for (let i = 0; i < count; ++i)
                    clip += aWord() + pick(separators)
                what = "paste " + count
                const slot = Math.floor(random() * list.length)
                if (list[slot] !== "")
                    clickOn(Controls.find(chipAt(slot), "wordTextArea"))
                else
                    editorAt(slot).forceActiveFocus()
                harness.setClipboardText(clip)
                keyClick(Qt.Key_V, Qt.ControlModifier)
            } else if (op === 4 && list.some(word => word !== "")) {
                what = "edit a stored word"
                let slot = Math.floor(random() * list.length)
                while (list[slot] === "")
                    slot = (slot + 1) % list.length
                clickOn(Controls.find(chipAt(slot), "wordTextArea"))
                editorAt(slot).selectAll()
                typeText(aWord())
                if (random() < 0.5)
                    keyClick(Qt.Key_Return)
                else
                    screen.backgroundTapped()
            } else if (op === 5) {
                what = "a filtered character"
                typeText(pick(["1", ".", "-", "9"]))
            } else if (op === 6) {
                what = "a tap on the background"
                screen.backgroundTapped()
            } else {
                what = "text with white space"
                const item = chipAt(list.length - 1)
                if (item.word === "")
                    item.editor.insert(item.editor.cursorPosition, aWord() + pick(separators) + (random() < 0.5 ? aWord() : ""))
            }
            checkRules("step " + step + " (" + what + ")")
        }
    }

    // --- The wizard ------------------------------------------------------------------------

    function test_stepsAndBackKeepTheValues() {
        openImport()
        compare(screen.step, 0)
        compare(child("importTitle").text, "Restore your profile")
        compare(child("importBack").text, "Back to Login")
        verify(!child("importActionButton").visible)
        screen.selectMethod(screen.methodHex)
        compare(screen.step, 1)
        compare(child("importTitle").text, "HEX")
        compare(child("importBack").text, "Back")
        child("hexInputField").text = "  00ff  "
        clickOn(child("importActionButton"))
        compare(screen.step, 2)
        compare(child("importSubtitle").text, "These are new credentials for this device")
        fillCredentials("alice", "secret")
        clickOn(Controls.find(child("importBack"), "labelArea"))
        compare(screen.step, 1)
        compare(child("hexInputField").text, "  00ff  ", "the HEX kept")
        clickOn(child("importActionButton"))
        compare(child("loginEcrypt").text, "alice", "the credentials kept")
        compare(child("passwordEcrypt").text, "secret")
        screen.back()
        screen.back()
        compare(screen.step, 0)
        screen.back()
        verify(child("importScreen") === null)
        verify(child("signInCard") !== null)
        child("signInCard").openImport()
        screen = child("importScreen")
        compare(screen.step, 0, "the next visit starts afresh")
        screen.selectMethod(screen.methodHex)
        compare(child("hexInputField").text, "")
        compare(flow().getWords(), [""])
    }

    function test_secretReady_data() {
        return [
            { tag: "phrase, 23 words", method: 0, words: 23, ready: false },
            { tag: "phrase, 24 words", method: 0, words: 24, ready: true },
            { tag: "HEX, empty", method: 1, hex: "", ready: false },
            { tag: "HEX, spaces only", method: 1, hex: "  \t ", ready: false },
            { tag: "HEX, text", method: 1, hex: " ab ", ready: true },
            { tag: "file, none", method: 2, file: "", ready: false },
            { tag: "file, chosen", method: 2, file: "file:///tmp/a.profile", ready: true },
        ]
    }

    function test_secretReady(data) {
        openImport()
        screen.selectMethod(data.method)
        if (data.words !== undefined)
            flow().handlePaste(testPhrase.slice(0, data.words).join(" "))
        if (data.hex !== undefined)
            child("hexInputField").text = data.hex
        if (data.file !== undefined)
            screen.fileChosen(data.file)
        compare(screen.secretReady, data.ready)
        compare(child("importActionButton").enabled, data.ready)
    }

    function test_credentialsValid_data() {
        return [
            { tag: "phrase: all good", method: 0, login: "alice", password: "abc", confirm: "abc", valid: true },
            { tag: "phrase: login of 2 with spaces", method: 0, login: "  al  ", password: "abc", confirm: "abc",
              valid: false },
            { tag: "phrase: login of 3 with spaces", method: 0, login: " ali ", password: "abc", confirm: "abc",
              valid: true },
            { tag: "phrase: password of three spaces", method: 0, login: "alice", password: "   ", confirm: "   ",
              valid: true },
            { tag: "phrase: password of 2", method: 0, login: "alice", password: "ab", confirm: "ab", valid: false },
            { tag: "phrase: confirmation differs", method: 0, login: "alice", password: "abcd", confirm: "abce",
              valid: false, differ: true },
            { tag: "HEX: confirmation with a space more", method: 1, login: "alice", password: "abc", confirm: "abc ",
              valid: false, differ: true },
            { tag: "HEX: no confirmation", method: 1, login: "alice", password: "abc", confirm: "", valid: false },
            { tag: "file: no confirmation needed", method: 2, login: "alice", password: "abc", confirm: "", valid: true },
            { tag: "file: a different confirmation is not asked", method: 2, login: "alice", password: "abc",
              confirm: "xyz", valid: true },
        ]
    }

    function test_credentialsValid(data) {
        openImport()
        screen.method = data.method
        screen.goToStep(2)
        fillCredentials(data.login, data.password, data.confirm)
        compare(screen.credentialsValid, data.valid)
        compare(child("importActionButton").enabled, data.valid)
        compare(child("confirmPasswordEcrypt").visible, data.method !== 2)
        compare(child("importPasswordsDiffer").visible, !!data.differ)
        if (data.differ)
            compare(child("importPasswordsDiffer").text, "Passwords do not match")
        compare(child("importSubtitle").text, data.method === 2 ? "Enter the login and password of this file"
                                                                : "These are new credentials for this device")
    }

    function test_aPhraseTheControllerRefusesStaysInStepOne() {
        openPhrase()
        flow().handlePaste(testPhrase.slice(0, 24).join(" "))
        ui.answerValidatePhrase = false
        clickOn(child("importActionButton"))
        compare(calls(ui, "validatePhrase"), [[testPhrase.slice(0, 24).join(" ")]])
        compare(messages(), [["Can't validate phrase", Tooltip.ErrorMessage]])
        compare(screen.step, 1)
        compare(words(), testPhrase.slice(0, 24), "the words kept")
        ui.answerValidatePhrase = true
        clickOn(child("importActionButton"))
        compare(screen.step, 2)
    }

    function test_failedImports_data() {
        return [
            { tag: "HEX", method: 1, call: "importHex", message: "Incorrect HEX or login or password" },
            { tag: "phrase", method: 0, call: "importPhrase", message: "Incorrect phrase" },
        ]
    }

    // A failure keeps the fields and releases the latch: a second press imports again.
    function test_failedImports(data) {
        openImport()
        screen.selectMethod(data.method)
        if (data.method === 1)
            child("hexInputField").text = " 0a0b "
        else
            flow().handlePaste(testPhrase.slice(0, 24).join(" "))
        screen.goToStep(2)
        fillCredentials(" alice ", " pw ")
        ui.answerImportHex = false
        ui.answerImportPhrase = false
        clickOn(child("importActionButton"))
        verify(screen.submitting)
        tryCompare(screen, "submitting", false)
        compare(calls(ui, data.call).length, 1)
        compare(messages(), [[data.message, Tooltip.ErrorMessage]])
        compare(screen.step, 2)
        compare(child("loginEcrypt").text, " alice ")
        compare(child("passwordEcrypt").text, " pw ")
        compare(child("confirmPasswordEcrypt").text, " pw ")
        verify(!child("importBusy").visible)
        verify(child("importActionButton").enabled)
        compare(calls(ui, "logIn"), [])
        clickOn(child("importActionButton"))
        tryVerify(() => ui.callsOf(data.call).length === 2)
    }

    function test_theHexRoadSignsInOnce() {
        openImport()
        screen.selectMethod(screen.methodHex)
        child("hexInputField").text = "\t00ff10ab  "
        screen.goToStep(2)
        fillCredentials("  alice ", " pw ")
        const button = child("importActionButton")
        clickOn(button)
        // A second press before the import has run.
        mouseClick(button)
        tryVerify(() => ui.callsOf("logIn").length === 1)
        wait(50)
        compare(calls(ui, "importHex"), [["alice", " pw ", "00ff10ab"]], "once, trimmed HEX and login")
        compare(calls(ui, "logIn").length, 1)
        compare(welcome.email, "alice")
        compare(welcome.password, " pw ")
        compare(welcome.isReg, false)
        compare(settingsWindow.sellectedWindow, 0)
        verify(!harness.objectById(page, "autologinBox").visible, "no question on the HEX road")
        verify(!page.visible, "signed in")
        child("signInCard").openImport()
        screen = child("importScreen")
        screen.selectMethod(screen.methodHex)
        compare(child("hexInputField").text, "")
    }

    function test_theHexFieldsAreClearedOnSuccess() {
        ui.answerSignIn = 0
        openImport()
        screen.selectMethod(screen.methodHex)
        child("hexInputField").text = "00ff"
        screen.goToStep(2)
        fillCredentials("alice", "pw1")
        clickOn(child("importActionButton"))
        tryVerify(() => ui.callsOf("logIn").length === 1)
        tryCompare(screen, "submitting", false)
        compare(child("loginEcrypt").text, "")
        compare(child("passwordEcrypt").text, "")
        compare(child("confirmPasswordEcrypt").text, "")
        compare(child("hexInputField").text, "")
    }

    function test_thePhraseRoadAsksFirstThenSignsInOnce_data() {
        return [
            { tag: "agree with both boxes", agree: true, autologin: true, biometric: true },
            { tag: "agree with none", agree: true, autologin: false, biometric: false },
            { tag: "cancel", agree: false },
        ]
    }

    function test_thePhraseRoadAsksFirstThenSignsInOnce(data) {
        root.biometricAvailable = true
        appSettings.autologin = false
        appSettings.biometricEnabled = true
        openPhrase()
        for (const word of testPhrase.slice(0, 24))
            typeWord(word.toUpperCase())
        clickOn(child("importActionButton"))
        compare(screen.step, 2)
        fillCredentials(" alice ", "pw!")
        const button = child("importActionButton")
        clickOn(button)
        mouseClick(button)
        const box = harness.objectById(page, "autologinBox")
        tryVerify(() => box.opened, 5000, JSON.stringify({ step: screen.step, calls: calls(ui, "importPhrase"),
                                                           words: words(), messages: messages() }))
        compare(calls(ui, "importPhrase"), [["alice", "pw!", testPhrase.slice(0, 24).join(" ")]])
        compare(calls(ui, "logIn"), [], "no sign-in before the answer")
        verify(!button.enabled, "the latch holds")
        wait(300)
        if (data.agree) {
            if (data.autologin)
                clickOn(Controls.find(box.contentItem, "additionalBox"))
            if (data.biometric)
                clickOn(Controls.find(box.contentItem, "biometricBox"))
            clickOn(Controls.find(box.footer, "agreeButton"))
        } else {
            clickOn(Controls.find(box.footer, "cancelButton"))
        }
        tryVerify(() => ui.callsOf("logIn").length === 1)
        wait(50)
        compare(calls(ui, "logIn").length, 1, "one sign-in")
        compare(calls(ui, "importPhrase").length, 1, "one import")
        compare(welcome.email, "alice")
        compare(welcome.password, "pw!")
        compare(settingsWindow.sellectedWindow, 0)
        compare(appSettings.autologin, data.agree ? data.autologin : false)
        compare(appSettings.biometricEnabled, data.agree ? data.biometric : true, "cancel: settings unchanged")
        verify(!page.visible, "signed in")
    }

    function test_theBusyStateIsDrawnBeforeTheImport() {
        openImport()
        screen.selectMethod(screen.methodHex)
        child("hexInputField").text = "00ff"
        screen.goToStep(2)
        fillCredentials("alice", "pw1")
        wait(50)
        let seen = null
        let framesAtPress = 0
        const watch = (name) => {
            if (name === "importHex")
                seen = { busy: child("importBusy").visible, frames: framesDrawn - framesAtPress,
                         enabled: child("importActionButton").enabled }
        }
        ui.called.connect(watch)
        try {
            framesAtPress = framesDrawn
            clickOn(child("importActionButton"))
            compare(calls(ui, "importHex"), [], "not within the press")
            verify(child("importBusy").visible)
            tryVerify(() => seen !== null)
            verify(seen.busy, "busy during the call")
            verify(!seen.enabled, "the button disabled")
            verify(seen.frames >= 1, "a frame drawn before the call: " + seen.frames)
        } finally {
            ui.called.disconnect(watch)
        }
    }

    // --- The file road ---------------------------------------------------------------------

    function test_theFileRoadHandsTheUrlOnWhole_data() {
        return [
            { tag: "a space", url: "file:///home/u/My%20Profile.profile", shown: "/home/u/My Profile.profile" },
            { tag: "non-ASCII", url: "file:///home/u/%D0%9F%D1%80%D0%BE%D1%84%D0%B8%D0%BB%D1%8C.profile",
              shown: "/home/u/\u041f\u0440\u043e\u0444\u0438\u043b\u044c.profile" },
            { tag: "a plain name", url: "file:///tmp/Mirelk_2026.profile", shown: "/tmp/Mirelk_2026.profile" },
        ]
    }

    function test_theFileRoadHandsTheUrlOnWhole(data) {
        openImport()
        clickOn(Controls.find(child("methodFileCard"), "methodCardArea"))
        compare(screen.step, 1)
        compare(child("selectFileButton").text, "Select File...")
        verify(!child("importActionButton").enabled)
        screen.fileChosen(data.url)
        compare(child("pathToFencFileTF").text, data.shown)
        compare(child("selectFileButton").text, "Change")
        clickOn(child("importActionButton"))
        compare(screen.step, 2)
        verify(!child("confirmPasswordEcrypt").visible)
        fillCredentials(" alice ", "pw ", "")
        clickOn(child("importActionButton"))
        const box = harness.objectById(page, "autologinAfterImportBox")
        tryVerify(() => box.opened)
        compare(page.pathToImportFile, data.url)
        wait(300)
        clickOn(Controls.find(box.footer, "cancelButton"))
        compare(calls(tarvel, "importProfile"), [[data.url, "alice", "pw "]])
        compare(calls(ui, "importPhrase").concat(calls(ui, "importHex")), [])
        // The import's end: the card again, and the screen's fields emptied.
        tarvel.exportImportKeystore("Profile successfully imported!")
        verify(child("importScreen") === null)
    }

    function test_aRefusedFileImportKeepsStepTwo() {
        openImport()
        screen.selectMethod(screen.methodFile)
        screen.fileChosen("file:///tmp/a.profile")
        screen.goToStep(2)
        fillCredentials("alice", "wrong")
        tarvel.showMessageErrorBox("Import error", "The username or password you entered is incorrect. Please try again.")
        compare(child("importScreen"), screen)
        compare(screen.step, 2)
        compare(child("loginEcrypt").text, "alice")
        compare(child("pathToFencFileTF").text, "/tmp/a.profile")
    }

    // --- Secrets ---------------------------------------------------------------------------

    function test_stepOneOfPhraseAndHexIsASecretView() {
        openImport()
        const marker = child("importSecretMarker")
        compare(calls(root, "registerSecretView"), [[marker]])
        const shown = () => marker.visible
        verify(!shown(), "the method list")
        screen.selectMethod(screen.methodPhrase)
        verify(shown(), "the words")
        screen.back()
        screen.selectMethod(screen.methodHex)
        verify(shown(), "the HEX")
        screen.goToStep(2)
        verify(!shown(), "the credentials")
        screen.back()
        screen.back()
        screen.selectMethod(screen.methodFile)
        verify(!shown(), "the file")
    }

    function test_editorsTakeNoPredictionAndAreSensitive() {
        openPhrase()
        const wanted = Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        for (const editor of [editorAt(0), Controls.find(child("hexInputField"), "input"),
                              Controls.find(child("passwordEcrypt"), "input"),
                              Controls.find(child("confirmPasswordEcrypt"), "input")])
            compare(editor.inputMethodHints & wanted, wanted, editor.objectName)
        verify(editorAt(0).inputMethodHints & Qt.ImhNoAutoUppercase)
    }
}
