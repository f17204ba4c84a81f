import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The confirmation dialog: plain and password modes, what makes the accept
// button available, keys, sizes, the ways out and one answer per opening.
TestCase {
    id: testCase
    name: "ConfirmDialog"
    when: windowShown
    visible: true
    width: 800
    height: 600

    readonly property Component confirmDialog: Controls.component("ConfirmDialog")

    // The page that declares the dialog.
    Item {
        id: page
        width: 600
        height: 500
    }

    property var events: []

    function make(properties) {
        compare(confirmDialog.status, Component.Ready, confirmDialog.errorString())
        const dialog = createTemporaryObject(confirmDialog, page, properties || {})
        verify(dialog)
        events = []
        dialog.agree.connect((password, login) => events.push("agree(" + JSON.stringify(password) + ","
                                                              + JSON.stringify(login) + ")"))
        dialog.secondary.connect(() => events.push("secondary"))
        dialog.rejected.connect(() => events.push("rejected"))
        dialog.accepted.connect(() => events.push("accepted"))
        dialog.closed.connect(() => events.push("closed"))
        return dialog
    }

    function openDialog(dialog) {
        dialog.open()
        tryCompare(dialog, "opened", true)
    }

    function waitClosed(dialog) {
        tryCompare(dialog, "visible", false)
        tryVerify(() => events.indexOf("closed") >= 0, 3000, "closed")
    }

    function part(dialog, name) {
        const found = Controls.find(dialog.contentItem, name)
        verify(found, name)
        return found
    }

    function field(dialog, name) {
        return part(dialog, name)
    }

    function clickButton(dialog, name) {
        const button = part(dialog, name)
        mouseClick(button, button.width / 2, button.height / 2)
    }

    function typeText(text) {
        for (const character of text)
            keyClick(character)
    }

    function cleanup() {
        root.width = 1000
        page.width = 600
    }

    function test_plainModeAgreesWithEmptyStrings() {
        const d = make({ question: "Delete this folder?" })
        compare(d.acceptText, "Confirm")
        compare(d.cancelText, "Cancel")
        compare(d.padding, 0)
        verify(d.modal)
        openDialog(d)
        verify(!part(d, "loginField").visible)
        verify(!part(d, "passwordField").visible)
        compare(part(d, "acceptButton").opacity, 1.0)
        clickButton(d, "acceptButton")
        waitClosed(d)
        compare(events.join(" "), 'agree("","") closed')
    }

    function test_availability_data() {
        return [
            { tag: "password of spaces", password: true, login: false, pw: "   ", name: "", available: true,
              handed: 'agree("   ","")' },
            { tag: "empty password", password: true, login: false, pw: "", name: "", available: false },
            { tag: "password kept as typed", password: true, login: false, pw: " se cret ", name: "",
              available: true, handed: 'agree(" se cret ","")' },
            { tag: "login of spaces", password: true, login: true, pw: "x", name: "   ", available: false },
            { tag: "login trimmed", password: true, login: true, pw: "pw", name: "  velmor  ", available: true,
              handed: 'agree("pw","velmor")' },
            { tag: "both required, only the password", password: true, login: true, pw: "pw", name: "",
              available: false },
            { tag: "both required, only the login", password: true, login: true, pw: "", name: "velmor",
              available: false },
            { tag: "login alone", password: false, login: true, pw: "", name: " a ", available: true,
              handed: 'agree("","a")' },
        ]
    }

    function test_availability(data) {
        const d = make({ requirePassword: data.password, requireLogin: data.login })
        openDialog(d)
        field(d, "passwordField").text = data.pw
        field(d, "loginField").text = data.name
        const accept = part(d, "acceptButton")
        compare(accept.available, data.available)
        compare(accept.opacity, data.available ? 1.0 : 0.4)
        compare(Controls.find(accept, "area").enabled, data.available)
        compare(Controls.find(accept, "area").cursorShape, data.available ? Qt.PointingHandCursor : Qt.ArrowCursor)
        clickButton(d, "acceptButton")
        d.tryAccept()
        if (data.available) {
            waitClosed(d)
            compare(events.join(" "), data.handed + " closed")
            compare(field(d, "passwordField").text, "", "cleared")
            compare(field(d, "loginField").text, "")
        } else {
            verify(harness.elapse(1000))
            verify(d.opened, "stays open")
            compare(events.length, 0)
            d.close()
        }
    }

    function test_returnInTheLoginFieldMovesTheFocus() {
        const d = make({ requirePassword: true, requireLogin: true })
        openDialog(d)
        const login = field(d, "loginField")
        const password = field(d, "passwordField")
        tryVerify(() => login.activeFocusTf, 3000, "the login field takes the keyboard on opening")
        typeText("velmor")
        compare(login.text, "velmor")
        keyClick(Qt.Key_Return)
        verify(password.activeFocusTf, "on to the password")
        compare(events.length, 0, "never accepts")
        typeText("pw")
        keyClick(Qt.Key_Enter)
        waitClosed(d)
        compare(events.join(" "), 'agree("pw","velmor") closed')
    }

    function test_returnInThePasswordFieldAccepts() {
        const d = make({ requirePassword: true })
        openDialog(d)
        const password = field(d, "passwordField")
        tryVerify(() => password.activeFocusTf, 3000)
        compare(password.echoMode, TextInput.Password)
        keyClick(Qt.Key_Return)
        compare(events.length, 0, "nothing typed: nothing happens")
        typeText("a b")
        keyClick(Qt.Key_Return)
        waitClosed(d)
        compare(events.join(" "), 'agree("a b","") closed')
    }

    function test_loginAloneMustBeClicked() {
        const d = make({ requireLogin: true })
        openDialog(d)
        const login = field(d, "loginField")
        verify(login.visible)
        verify(!field(d, "passwordField").visible)
        tryVerify(() => login.activeFocusTf, 3000)
        compare(part(d, "acceptButton").available, false)
        typeText("velmor")
        verify(part(d, "acceptButton").available)
        keyClick(Qt.Key_Return)
        verify(harness.elapse(1000))
        verify(d.opened)
        compare(events.length, 0)
        clickButton(d, "acceptButton")
        waitClosed(d)
        compare(events.join(" "), 'agree("","velmor") closed')
    }

    function test_plainModeReturnDoesNothing() {
        const d = make({ question: "Sure?" })
        openDialog(d)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        verify(harness.elapse(1000))
        verify(d.opened)
        compare(events.length, 0)
        d.close()
    }

    function test_middleButton_data() {
        return [
            { tag: "empty hides it", text: "", shown: false },
            { tag: "a space shows it", text: " ", shown: true },
            { tag: "a label", text: "Save", shown: true },
        ]
    }

    function test_middleButton(data) {
        const d = make({ secondaryText: data.text })
        openDialog(d)
        compare(part(d, "secondaryButton").visible, data.shown)
        const row = part(d, "buttons")
        let shown = 0
        for (let i = 0; i < row.children.length; ++i)
            if (row.children[i].visible)
                ++shown
        compare(shown, data.shown ? 3 : 2)
        compare(part(d, "acceptButton").x + part(d, "acceptButton").width, row.width, "accept on the right")
        compare(part(d, "cancelButton").x, 0, "cancel on the left")
        d.close()
    }

    function test_buttonWidths_data() {
        return [
            { tag: "short label", label: "OK" },
            { tag: "long label", label: "Disconnect this device for good" },
        ]
    }

    function test_buttonWidths(data) {
        const d = make({ acceptText: data.label, destructive: true })
        openDialog(d)
        const accept = part(d, "acceptButton")
        const label = Controls.find(accept, "label")
        compare(accept.width, Math.max(92, label.implicitWidth + 28))
        if (label.implicitWidth <= 64)
            compare(accept.width, 92)
        else
            verify(accept.width > 92)
        compare(accept.height, 32)
        compare(accept.radius, 8)
        verify(label.font.bold)
        verify(Qt.colorEqual(label.color, "#D95458"), "destructive label")
        d.close()
    }

    // Three long labels: side by side where they fit the card, else one
    // under the other, as wide as the card allows, and the card grows.
    function test_buttonsTooLongForOneRowStack_data() {
        const longLabels = ["Annuleren", "Afbeelding kopiëren", "Afbeelding opslaan"]
        return [
            { tag: "short labels, wide window", window: 1200, labels: ["Cancel", "Copy image", "Save image"], stacked: false },
            { tag: "short labels, narrow window", window: 400, labels: ["Cancel", "Copy", "Save"], stacked: false },
            { tag: "long labels, wide window", window: 1200, labels: longLabels, stacked: true },
            { tag: "long labels, narrow window", window: 400, labels: longLabels, stacked: true },
        ]
    }

    function test_buttonsTooLongForOneRowStack(data) {
        root.width = data.window
        page.width = data.window
        const d = make({ question: "The address image is ready.", cancelText: data.labels[0],
                         secondaryText: data.labels[1], acceptText: data.labels[2] })
        const question = part(d, "question")
        const plainHeight = Math.floor(question.implicitHeight + 84)
        compare(d.cardHeight, data.stacked ? plainHeight + 2 * 42 : plainHeight)
        compare(d.height, d.cardHeight + 32)
        openDialog(d)
        const row = part(d, "buttons")
        const names = ["cancelButton", "secondaryButton", "acceptButton"]
        const buttons = names.map(name => part(d, name))
        for (let i = 0; i < buttons.length; ++i) {
            const button = buttons[i], label = Controls.find(button, "label")
            const at = button.mapToItem(d.contentItem, 0, 0)
            verify(at.x >= 18 && at.x + button.width <= d.width - 18, names[i] + " inside the card at " + at.x)
            verify(at.y + button.height <= d.height - 12, names[i] + " above the card's foot")
            compare(label.truncated, false, names[i] + "'s label whole")
            if (data.stacked) {
                compare(button.width, d.width - 36)
                compare(at.y, d.contentItem.height - 12 - (3 - i) * 32 - (2 - i) * 10)
            } else {
                compare(button.width, Math.max(92, label.implicitWidth + 28))
                compare(button.y, 0)
            }
        }
        verify(buttons[0].mapToItem(d.contentItem, 0, 0).y > question.y + question.height, "below the question")
        d.close()
    }

    function test_looks() {
        const d = make({ question: "Log out?", secondaryText: "Later" })
        openDialog(d)
        const accept = part(d, "acceptButton")
        const cancel = part(d, "cancelButton")
        verify(Qt.colorEqual(accept.color, "#3891D5"))
        compare(accept.border.width, 0)
        verify(Qt.colorEqual(Controls.find(accept, "label").color, "#FFFFFF"))
        verify(Qt.colorEqual(cancel.color, "transparent"))
        verify(Qt.colorEqual(cancel.border.color, "#2A4464"))
        verify(Qt.colorEqual(Controls.find(cancel, "label").color, "#8A93A8"))
        verify(!Controls.find(cancel, "label").font.bold)
        mousePress(accept, 20, 16)
        verify(Qt.colorEqual(accept.color, "#2E7CB8"), "pressed accent")
        mouseMove(accept, 200, 200)
        mouseRelease(accept, 200, 200)
        mousePress(cancel, 20, 16)
        verify(Qt.colorEqual(cancel.color, "#22203A"), "pressed plain")
        mouseMove(cancel, -300, 200)
        mouseRelease(cancel, -300, 200)
        const card = Controls.find(d.background, "card")
        compare(card.y, 32)
        compare(card.height, d.height - 32)
        verify(Qt.colorEqual(card.color, "#0D0B21"))
        verify(Qt.colorEqual(card.border.color, "#2A4464"))
        d.destructive = true
        verify(Math.abs(card.border.color.a - 0.55) < 0.01)
        verify(Qt.colorEqual(Qt.rgba(card.border.color.r, card.border.color.g, card.border.color.b, 1), "#D95458"))
        verify(Math.abs(accept.color.a - 0.18) < 0.01, "danger fill")
        const question = part(d, "question")
        compare(question.y, 32 + 14)
        compare(question.x, 18)
        verify(question.font.bold)
        compare(question.font.pixelSize, 14)
        d.close()
    }

    function test_cardHeight() {
        const d = make({ question: "A question long enough to wrap onto a second line inside the card of the dialog" })
        const question = part(d, "question")
        compare(d.cardHeight, Math.floor(question.implicitHeight + 84))
        compare(d.height, d.cardHeight + 32)
        d.requirePassword = true
        d.requireLogin = true
        compare(d.cardHeight, Math.floor(question.implicitHeight + 196))
        compare(d.height, d.cardHeight + 32)
        openDialog(d)
        const login = field(d, "loginField")
        const password = field(d, "passwordField")
        compare(login.y, question.y + question.height + 12)
        compare(password.y, login.y + 44 + 12)
        compare(login.height, 44)
        d.close()
    }

    function test_width_data() {
        return [
            { tag: "narrow window, narrow page", window: 440, page: 300, width: 268 },
            { tag: "narrow window, wide page", window: 440, page: 600, width: 430 },
            { tag: "wide window, narrow page", window: 1200, page: 300, width: 430 },
            { tag: "wide window", window: 1200, page: 600, width: 430 },
        ]
    }

    function test_width(data) {
        root.width = data.window
        page.width = data.page
        const d = make()
        compare(d.narrow, data.window < 450)
        compare(d.width, data.width)
    }

    function test_pressInTheTopBandDoesNotDismiss() {
        const d = make({ question: "Sure?" })
        openDialog(d)
        mouseClick(d.contentItem, d.width / 2, 10)
        verify(harness.elapse(1000))
        verify(d.opened)
        compare(events.length, 0)
        d.close()
    }

    function test_waysOut_data() {
        return [
            { tag: "accept", way: "accept", events: 'agree("pw","velmor") closed' },
            { tag: "middle", way: "middle", events: "secondary closed" },
            { tag: "cancel", way: "cancel", events: "closed" },
            { tag: "Escape", way: "escape", events: "rejected closed" },
            { tag: "press outside", way: "outside", events: "rejected closed" },
        ]
    }

    function test_waysOut(data) {
        const d = make({ requirePassword: true, requireLogin: true, secondaryText: "Copy" })
        openDialog(d)
        field(d, "loginField").text = "velmor"
        field(d, "passwordField").text = "pw"
        if (data.way === "accept")
            clickButton(d, "acceptButton")
        else if (data.way === "middle")
            clickButton(d, "secondaryButton")
        else if (data.way === "cancel")
            clickButton(d, "cancelButton")
        else if (data.way === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(testCase, 5, 5)
        waitClosed(d)
        compare(events.join(" "), data.events)
        compare(field(d, "passwordField").text, "", "no password kept after closing")
        compare(field(d, "loginField").text, "", "no login kept after closing")
        // The next opening starts empty and answers again.
        openDialog(d)
        compare(field(d, "passwordField").text, "")
        field(d, "passwordField").text = "again"
        field(d, "loginField").text = "velmor"
        events = []
        clickButton(d, "acceptButton")
        waitClosed(d)
        compare(events.join(" "), 'agree("again","velmor") closed')
    }

    function test_oneAnswerPerOpening_data() {
        return [
            { tag: "accept", button: "acceptButton", events: 'agree("","") closed' },
            { tag: "middle", button: "secondaryButton", events: "secondary closed" },
            { tag: "cancel", button: "cancelButton", events: "closed" },
        ]
    }

    function test_oneAnswerPerOpening(data) {
        const d = make({ secondaryText: "Copy" })
        openDialog(d)
        const button = part(d, data.button)
        mouseDoubleClickSequence(button, button.width / 2, button.height / 2)
        // And once more during the exit transition, if it still shows.
        if (d.visible)
            mouseClick(button, button.width / 2, button.height / 2)
        for (const other of ["acceptButton", "secondaryButton", "cancelButton"])
            if (d.visible)
                clickButton(d, other)
        waitClosed(d)
        compare(events.join(" "), data.events)
    }

    function test_focusOnOpening_data() {
        return [
            { tag: "login and password", password: true, login: true, focused: "loginField" },
            { tag: "password", password: true, login: false, focused: "passwordField" },
            { tag: "plain", password: false, login: false, focused: "" },
        ]
    }

    function test_focusOnOpening(data) {
        const d = make({ requirePassword: data.password, requireLogin: data.login })
        openDialog(d)
        if (data.focused !== "")
            tryVerify(() => field(d, data.focused).activeFocusTf, 3000, data.focused)
        for (const name of ["loginField", "passwordField"])
            if (name !== data.focused)
                verify(!field(d, name).activeFocusTf, name)
        d.close()
    }
}
