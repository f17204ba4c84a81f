import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The message box and the OK message box: the confirmation tick, the answers
// they expose, sizes, the ways out and their log lines.
TestCase {
    id: testCase
    name: "MessageBoxes"
    when: windowShown
    visible: true
    width: 1200
    height: 900

    readonly property Component messageBox: Controls.component("TarvelMessageBox")
    readonly property Component okBox: Controls.component("TarvelOkMessageBox")

    property var events: []

    function make(component, properties) {
        compare(component.status, Component.Ready, component.errorString())
        const box = createTemporaryObject(component, testCase, Object.assign({ title: "Log out" }, properties || {}))
        verify(box)
        events = []
        box.agree.connect(() => events.push("agree"))
        if (box.cancel)
            box.cancel.connect(() => events.push("cancel"))
        box.accepted.connect(() => events.push("accepted"))
        box.rejected.connect(() => events.push("rejected"))
        box.closed.connect(() => events.push("closed"))
        return box
    }

    function openBox(box) {
        box.open()
        tryCompare(box, "opened", true)
    }

    function waitClosed(box) {
        tryCompare(box, "visible", false)
        tryVerify(() => events.indexOf("closed") >= 0, 3000, "closed")
    }

    function part(box, name) {
        for (const item of [box.contentItem, box.footer, box.header]) {
            const found = Controls.find(item, name)
            if (found)
                return found
        }
        verify(false, name)
    }

    function click(item) {
        mouseClick(item, item.width / 2, item.height / 2)
    }

    function tick(box, name) {
        const check = part(box, name)
        mouseClick(check, 11, check.height / 2)
    }

    function cleanup() {
        root.width = 1000
        root.isMobile = false
        harness.stopCapture()
    }

    function test_agreeWaitsForTheTick() {
        const box = make(messageBox, { info_text: "Log out of this device?" })
        openBox(box)
        const confirm = part(box, "confirmBox")
        verify(confirm.visible)
        compare(confirm.text, "")
        verify(!confirm.checked, "unticked when made")
        const agree = part(box, "agreeButton")
        verify(!agree.enabled)
        compare(part(box, "agreeLabel").opacity, 0.7)
        click(agree)
        verify(harness.elapse(1000))
        verify(box.opened)
        compare(events.length, 0)
        tick(box, "confirmBox")
        verify(box.confirmed)
        verify(agree.enabled)
        compare(part(box, "agreeLabel").opacity, 1.0)
        box.use_check_box = false
        verify(!confirm.visible)
        verify(agree.enabled)
        box.close()
    }

    function test_tickKeptAcrossCancelAndReopen() {
        const box = make(messageBox)
        openBox(box)
        tick(box, "confirmBox")
        click(part(box, "cancelButton"))
        waitClosed(box)
        openBox(box)
        verify(box.confirmed, "still ticked")
        verify(part(box, "agreeButton").enabled)
        box.close()
    }

    // A tick is made when the box first asks its question, and then keeps
    // what the user ticked, asked or not.
    function test_secondQuestion() {
        const box = make(messageBox, { use_check_box: false })
        openBox(box)
        for (const name of ["confirmBox", "additionalBox", "biometricBox"])
            compare(Controls.find(box.contentItem, name), null, name + " not made before it is asked for")
        compare(box.status_additional_question, false)
        compare(box.autologin, false)
        compare(box.biometricChecked, false)
        box.additional_question_text = "Sign in automatically"
        // A new tick makes the box taller: clicks wait for its new layout.
        waitForRendering(box.contentItem)
        const additional = part(box, "additionalBox")
        verify(additional.visible)
        verify(part(box, "spacer").visible)
        compare(box.status_additional_question, false)
        tick(box, "additionalBox")
        compare(box.status_additional_question, true)
        compare(box.autologin, true)
        box.additional_question_text = ""
        verify(!additional.visible)
        compare(box.status_additional_question, false, "hidden: false even when ticked")
        compare(box.autologin, true, "the tick regardless")
        box.additional_question_text = "Sign in automatically"
        compare(part(box, "additionalBox"), additional, "the same tick again")
        tick(box, "additionalBox")
        compare(box.status_additional_question, false)
        compare(box.autologin, false)
        box.biometric_question_text = "Use biometrics"
        waitForRendering(box.contentItem)
        tick(box, "biometricBox")
        verify(box.biometricChecked)
        box.use_check_box = true
        waitForRendering(box.contentItem)
        const confirm = part(box, "confirmBox")
        verify(confirm.visible)
        verify(!part(box, "agreeButton").enabled, "the agree button waits for the new tick")
        tick(box, "confirmBox")
        verify(box.confirmed)
        verify(part(box, "agreeButton").enabled)
        box.close()
    }

    function test_enteredValues() {
        const box = make(messageBox, { use_required_login_and_password: true, use_text_input: true })
        openBox(box)
        part(box, "loginField").text = "  velmor  "
        part(box, "passwordField").text = "  pass word  "
        part(box, "textField").text = "  My wallet  "
        compare(box.entered_login, "velmor")
        compare(box.entered_password, "  pass word  ", "a password is handed over as typed")
        compare(box.entered_text, "My wallet")
        compare(part(box, "passwordField").echoMode, TextInput.Password)
        box.close()
    }

    function test_agreeHandlersReadThePasswordThenItGoes() {
        const box = make(messageBox, { use_check_box: false, use_required_login_and_password: true,
                                       use_text_input: true })
        let seen = ""
        box.agree.connect(() => seen = box.entered_login + "/" + box.entered_password + "/" + box.entered_text)
        openBox(box)
        part(box, "loginField").text = "velmor"
        part(box, "passwordField").text = "secret"
        part(box, "textField").text = "note"
        click(part(box, "agreeButton"))
        waitClosed(box)
        compare(seen, "velmor/secret/note")
        compare(box.entered_password, "", "emptied once closed")
        compare(box.entered_login, "velmor", "the login stays")
        compare(box.entered_text, "note")
        openBox(box)
        compare(part(box, "passwordField").text, "", "a reopened box shows no password")
        box.clearLogin()
        compare(box.entered_login, "")
        compare(box.entered_text, "")
        box.close()
    }

    function test_passwordEmptiedWhateverTheWayOut_data() {
        return [{ tag: "cancel", way: "cancel" }, { tag: "Escape", way: "escape" }, { tag: "outside", way: "outside" }]
    }

    function test_passwordEmptiedWhateverTheWayOut(data) {
        const box = make(messageBox, { use_required_login_and_password: true })
        openBox(box)
        part(box, "passwordField").text = "secret"
        if (data.way === "cancel")
            click(part(box, "cancelButton"))
        else if (data.way === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(testCase, 3, 3)
        waitClosed(box)
        compare(box.entered_password, "")
    }

    function test_height_data() {
        return [
            { tag: "every part", box: "message", all: true, extra: 434 },
            { tag: "OK box, no tick", box: "ok", tickShown: false, extra: 160 },
            { tag: "OK box with the tick", box: "ok", tickShown: true, extra: 200 },
        ]
    }

    function test_height(data) {
        const properties = { info_text: "A message<br>on two lines" }
        if (data.all)
            Object.assign(properties, { additional_question_text: "Sign in automatically",
                                        biometric_question_text: "Use biometrics", use_text_input: true,
                                        use_required_login_and_password: true })
        else
            properties.use_check_box = data.tickShown
        const box = make(data.box === "ok" ? okBox : messageBox, properties)
        openBox(box)
        const message = part(box, "message")
        compare(message.textFormat, Text.AutoText)
        verify(message.lineCount >= 2, "<br> breaks the line")
        compare(box.height, message.paintedHeight + data.extra)
        box.close()
    }

    function test_width_data() {
        return [
            { tag: "440 px window", window: 440, mobile: true, width: 420 },
            { tag: "1200 px window", window: 1200, mobile: false, width: 480 },
            { tag: "470 px window", window: 470, mobile: false, width: 450 },
        ]
    }

    function test_width(data) {
        root.width = data.window
        root.isMobile = data.mobile
        for (const component of [messageBox, okBox]) {
            const box = make(component)
            compare(box.width, data.width)
        }
    }

    function test_waysOut_data() {
        return [
            { tag: "agree", way: "agree", events: "agree accepted closed", log: "Clicked `OK`" },
            { tag: "cancel", way: "cancel", events: "cancel closed", log: "Clicked `Cancel`" },
            { tag: "Escape", way: "escape", events: "rejected closed", log: "" },
            { tag: "outside", way: "outside", events: "rejected closed", log: "" },
        ]
    }

    function test_waysOut(data) {
        const box = make(messageBox, { use_check_box: false })
        openBox(box)
        harness.captureMessages()
        if (data.way === "agree")
            click(part(box, "agreeButton"))
        else if (data.way === "cancel")
            click(part(box, "cancelButton"))
        else if (data.way === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(testCase, 3, 3)
        waitClosed(box)
        compare(events.join(" "), data.events)
        const lines = harness.capturedMessages().filter(line => line.indexOf("Clicked") >= 0)
        compare(lines.join("|"), data.log)
    }

    function test_oneAnswerPerOpening_data() {
        return [
            { tag: "agree", box: "message", button: "agreeButton", events: "agree accepted closed" },
            { tag: "cancel", box: "message", button: "cancelButton", events: "cancel closed" },
            { tag: "OK box", box: "ok", button: "agreeButton", events: "agree accepted closed" },
        ]
    }

    function test_oneAnswerPerOpening(data) {
        const box = make(data.box === "ok" ? okBox : messageBox, { use_check_box: false })
        openBox(box)
        const button = part(box, data.button)
        mouseDoubleClickSequence(button, button.width / 2, button.height / 2)
        if (box.visible)
            click(button)
        waitClosed(box)
        compare(events.join(" "), data.events)
        events = []
        openBox(box)
        click(button)
        waitClosed(box)
        compare(events.join(" "), data.events, "answers again after opening again")
    }

    function test_okBoxAgreesTickedOrNot_data() {
        return [{ tag: "unticked", tick: false }, { tag: "ticked", tick: true }]
    }

    function test_okBoxAgreesTickedOrNot(data) {
        const box = make(okBox, { check_box_text: "Do not display this message again" })
        let inAgree = null
        let afterClose = null
        box.agree.connect(() => inAgree = box.confirmed)
        box.closed.connect(() => afterClose = box.confirmed)
        openBox(box)
        verify(part(box, "confirmBox").visible)
        if (data.tick)
            tick(box, "confirmBox")
        harness.captureMessages()
        click(part(box, "agreeButton"))
        waitClosed(box)
        compare(events.join(" "), "agree accepted closed")
        compare(inAgree, data.tick)
        compare(afterClose, data.tick)
        compare(harness.capturedMessages().filter(line => line.indexOf("Clicked") >= 0).join("|"), "Clicked `OK`")
    }

    function test_okBoxLooks() {
        const box = make(okBox)
        openBox(box)
        const agree = part(box, "agreeButton")
        compare(agree.width, box.footer.width / 2)
        compare(agree.x, box.footer.width / 4, "centred")
        compare(part(box, "agreeLabel").text, "OK")
        compare(box.footer.height, 50)
        compare(box.header.height, 40)
        compare(box.status_additional_question, false)
        box.additional_question_text = "Again?"
        part(box, "additionalBox").checked = true
        compare(box.status_additional_question, true)
        keyClick(Qt.Key_Escape)
        waitClosed(box)
        compare(events.join(" "), "rejected closed", "neither agree nor accepted")
    }

    function test_plainInfo() {
        const box = make(messageBox, { info_text: "<b>file</b>.txt", plainInfo: true })
        openBox(box)
        compare(part(box, "message").textFormat, Text.PlainText)
        box.plainInfo = false
        compare(part(box, "message").textFormat, Text.AutoText)
        box.close()
    }

    function test_headerAndColours_data() {
        return [
            { tag: "dark", dark: true, background: "#2A3135", text: "#FFFFFF", line: "#3E464A" },
            { tag: "light", dark: false, background: "#F5F5F5", text: "#191919", line: "#C4C5CA" },
        ]
    }

    function test_headerAndColours(data) {
        Colors.isDarkTheme = data.dark
        const box = make(messageBox, { title: "<b>Exit</b>" })
        openBox(box)
        verify(Qt.colorEqual(box.background.color, data.background))
        compare(box.background.radius, 10)
        const title = part(box, "title")
        compare(title.x, 20)
        compare(title.font.pixelSize, 18)
        verify(Qt.colorEqual(title.color, data.text))
        verify(Qt.colorEqual(part(box, "message").color, data.text))
        verify(Qt.colorEqual(box.footer.children[0].color, data.line))
        box.close()
        Colors.isDarkTheme = true
    }
}
