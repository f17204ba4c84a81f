import QtQuick
import QtQuick.Controls
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The quit dialog over a host that stands for the main window: its size and
// the mascot's at each window width, the card and the question's place, a
// longer question's taller card, and its answers: "Yes" closes and then
// agrees; "No", Escape and a press outside only close; a press released
// outside a button is no click.
TestCase {
    id: testCase
    name: "QuitDialog"
    when: windowShown
    visible: true
    width: 900
    height: 700

    property var dialog: null
    property var realRoot: null
    property var agreedWhileVisible: []

    Item {
        id: host
        width: 900
        height: 700
    }

    function initTestCase() {
        realRoot = root
    }

    function init() {
        failOnWarning(/.*/)
        host.width = 900
        harness.setWindowMember("root", host)
        agreedWhileVisible = []
        const component = Controls.component("QuitDialog")
        verify(component.status === Component.Ready, component.errorString())
        dialog = component.createObject(host)
        verify(dialog)
        dialog.agree.connect(() => { agreedWhileVisible = agreedWhileVisible.concat([dialog.visible]) })
    }

    function cleanup() {
        if (dialog)
            dialog.destroy()
        dialog = null
        harness.setWindowMember("root", realRoot)
    }

    function part(name) {
        return Controls.find(dialog.contentItem, name) || Controls.find(dialog.background, name)
    }

    function openDialog() {
        dialog.open()
        tryCompare(dialog, "opened", true, 3000)
        waitForRendering(dialog.contentItem)
    }

    function test_geometry_data() {
        return [
            { tag: "900 px", window: 900, width: 430, picture: 158 },
            { tag: "450 px", window: 450, width: 430, picture: 158 },
            { tag: "440 px", window: 440, width: 408, picture: 132 },
            { tag: "400 px", window: 400, width: 368, picture: 132 },
        ]
    }

    function test_geometry(data) {
        host.width = data.window
        openDialog()
        compare(dialog.narrow, data.window < 450)
        compare(dialog.width, data.width)
        compare(dialog.height, 156)
        compare(dialog.x, Math.round((data.window - data.width) / 2), "centred")
        compare(dialog.y, Math.round((host.height - 156) / 2))
        compare(dialog.cardHeight, 124)
        compare(dialog.overhang, 32)
        compare(dialog.textTop, -6)

        const mascot = part("mascot")
        tryCompare(mascot, "status", Image.Ready)
        compare(mascot.sourceSize.height, data.picture * Screen.devicePixelRatio)
        compare(mascot.height, data.picture)
        fuzzyCompare(mascot.width, data.picture * 1160 / 1074, 1)
        compare(mascot.x, 10)
        compare(mascot.y + mascot.height, 156, "standing on the dialog's bottom")
        // Above the card's top edge by 34 px at 158, by 8 px at 132.
        compare(32 - mascot.y, data.picture === 158 ? 34 : 8)

        const card = part("card")
        compare(card.y, 32)
        compare(card.height, 124)
        compare(card.width, data.width)
        compare(String(card.color), "#0d0b21")
        compare(card.radius, 10)
        compare(card.border.width, 1)
        compare(String(card.border.color), "#2a4464")

        const question = part("question")
        compare(question.y, 26)
        compare(question.x, mascot.x + mascot.width + 12)
        compare(question.x + question.width, data.width - 18)
        compare(question.text, "Wait — the VPN only runs while the app is open. Quit and your privacy goes too?")
        compare(question.font.pixelSize, 14)
        compare(question.font.bold, true)
        compare(question.wrapMode, Text.WordWrap)

        const choices = part("choices")
        compare(choices.x + choices.width, data.width - 18)
        compare(choices.y + choices.height, 156 - 12)
        const yes = part("yesButton")
        const no = part("noButton")
        compare(yes.width, 92)
        compare(yes.height, 32)
        compare(no.x - (yes.x + yes.width), 10)
        compare(String(yes.color), "#00000000")
        compare(String(yes.border.color), "#2a4464")
        compare(String(no.color), "#3891d5")
        compare(no.border.width, 0)
    }

    // A question of more lines (a longer language, the narrow form) makes the
    // card taller, so that it ends above the choices; the card stays centred
    // and the mascot on its bottom.
    function test_aLongerQuestionGrowsTheCard() {
        host.width = 400
        openDialog()
        const question = part("question")
        const choices = part("choices")
        const shortLines = question.lineCount
        question.text = "Moment – das VPN läuft nur, solange die App geöffnet ist. Beenden und damit auch Ihre Privatsphäre aufgeben?"
        waitForRendering(dialog.contentItem)
        verify(question.lineCount > shortLines, "wraps to more lines: " + question.lineCount)
        verify(dialog.cardHeight > 124, "taller: " + dialog.cardHeight)
        compare(dialog.height, dialog.cardHeight + 32)
        compare(part("card").height, dialog.cardHeight)
        verify(question.y + question.height + 10 <= choices.y + 0.5,
               "the question ends above the choices: " + (question.y + question.height) + " / " + choices.y)
        compare(choices.y + choices.height, dialog.height - 12)
        const mascot = part("mascot")
        compare(mascot.y + mascot.height, dialog.height, "standing on the dialog's bottom")
        compare(dialog.y, Math.round((host.height - dialog.height) / 2), "centred")
    }

    function test_yesClosesFirstThenAgrees() {
        openDialog()
        mouseClick(part("yesButton"))
        tryCompare(dialog, "visible", false, 3000)
        tryCompare(testCase, "agreedWhileVisible", [false], 3000)
        verify(harness.elapse(1000))
        compare(agreedWhileVisible, [false], "once")
    }

    function test_oneAnswerPerOpening() {
        openDialog()
        const yes = part("yesButton")
        mouseClick(yes)
        mouseClick(yes)
        tryCompare(dialog, "visible", false, 3000)
        tryCompare(testCase, "agreedWhileVisible", [false], 3000)
        verify(harness.elapse(1000))
        compare(agreedWhileVisible.length, 1)
        // A new opening takes a new answer.
        openDialog()
        mouseClick(part("yesButton"))
        tryCompare(testCase, "agreedWhileVisible", [false, false], 3000)
    }

    function test_closingWithoutAgreeing_data() {
        return [ { tag: "No" }, { tag: "Escape" }, { tag: "press outside" } ]
    }

    function test_closingWithoutAgreeing(data) {
        openDialog()
        if (data.tag === "No")
            mouseClick(part("noButton"))
        else if (data.tag === "Escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(host, 5, 5)
        tryCompare(dialog, "visible", false, 3000)
        verify(harness.elapse(1000))
        compare(agreedWhileVisible, [], "no agreement")
    }

    function test_aPressOnTheStripAboveTheCardKeepsItOpen() {
        openDialog()
        // Right of the mascot, above the card.
        mouseClick(dialog.contentItem, dialog.width - 20, 10)
        verify(harness.elapse(1000))
        compare(dialog.visible, true)
        compare(dialog.opened, true)
    }

    function test_releasedOutsideIsNoClick_data() {
        return [ { tag: "Yes", name: "yesButton", pressed: "#22203a", normal: "#00000000" },
                 { tag: "No", name: "noButton", pressed: "#2e7cb8", normal: "#3891d5" } ]
    }

    function test_releasedOutsideIsNoClick(data) {
        openDialog()
        const button = part(data.name)
        mousePress(button, 10, 10)
        compare(String(button.color), data.pressed, "the pressed fill while pressed")
        mouseMove(button, 10, -30)
        mouseRelease(button, 10, -30)
        compare(String(button.color), data.normal)
        verify(harness.elapse(1000))
        compare(dialog.visible, true, "no click")
        compare(agreedWhileVisible, [])
    }
}
