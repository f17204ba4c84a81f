import QtQuick
import QtTest
import Mirelk 1.0
import App 254.0
import "controls.js" as Controls

// The shared text field: caption, paddings, accessories and their signals,
// paste, the error look, password mode, keys, focus and the theme.
TestCase {
    id: testCase
    name: "TextField"
    when: windowShown
    visible: true
    width: 640
    height: 360

    readonly property Component field: Controls.component("TarvelTextField")

    Component {
        id: digitsOnly
        RegularExpressionValidator { regularExpression: /[0-9]*/ }
    }

    // A field as a page declares one, with key handlers of its own.
    Component {
        id: pageField
        TarvelTextField {
            property int returns: 0
            property int enters: 0
            x: 20
            y: 30
            width: 300
            height: 44
            Keys.onReturnPressed: ++returns
            Keys.onEnterPressed: ++enters
        }
    }

    function make(properties) {
        compare(field.status, Component.Ready, field.errorString())
        const made = createTemporaryObject(field, testCase,
                                           Object.assign({ x: 20, y: 30, width: 300, height: 44 }, properties || {}))
        verify(made)
        waitForRendering(made)
        return made
    }

    function part(item, name) {
        return Controls.find(item, name)
    }

    function input(item) {
        return part(item, "input")
    }

    function cleanup() {
        Colors.isDarkTheme = true
        harness.stopCapture()
    }

    // Where an item's right edge lies in the field's coordinates.
    function rightEdgeIn(field, item) {
        return item.mapToItem(field, item.width, 0).x
    }

    // A gallery of fields at every height the pages use, one with capitals
    // only, one with a folder path (ascenders, descenders, a slash).
    Component {
        id: gallery
        Rectangle {
            readonly property var heights: [36, 40, 44, 48, 52, 56]
            property alias fields: rows
            width: 640
            height: 360
            color: Colors.background
            Column {
                id: rows
                x: 16
                y: 12
                spacing: 8
                Repeater {
                    model: 6
                    Row {
                        spacing: 16
                        TarvelTextField {
                            objectName: "capitals"
                            width: 280
                            height: 36 + 4 * index
                            text: "HELLO MIRELK " + height
                        }
                        TarvelTextField {
                            objectName: "path"
                            width: 280
                            height: 36 + 4 * index
                            text: "/home/gjpqy/Mirelk"
                        }
                    }
                }
            }
        }
    }

    // The rows of the grab where the field's text leaves ink (a pixel away
    // from the box's fill) between the paddings, inside the border lines:
    // { top, bottom } in the field's coordinates, or null without ink.
    function inkRows(shot, f) {
        const origin = f.mapToItem(testCase, 0, 0)
        const fill = Qt.lighter(Colors.text_field_style.background, 1.0)
        const left = Math.ceil(origin.x + input(f).leftPadding - 2)
        const right = Math.floor(origin.x + f.width - 20)
        let top = -1
        let bottom = -1
        for (let y = 1; y < f.height - 1; ++y) {
            for (let x = left; x < right; ++x) {
                const p = shot.pixel(x, origin.y + y)
                if (Math.max(Math.abs(p.r - fill.r), Math.abs(p.g - fill.g), Math.abs(p.b - fill.b)) > 0.15) {
                    if (top < 0)
                        top = y
                    bottom = y
                    break
                }
            }
        }
        return top < 0 ? null : { top: top, bottom: bottom }
    }

    function test_textSitsCentredAtEveryHeight_data() {
        return [{ tag: "dark", dark: true }, { tag: "light", dark: false }]
    }

    function test_textSitsCentredAtEveryHeight(data) {
        Colors.isDarkTheme = data.dark
        const sheet = createTemporaryObject(gallery, testCase)
        verify(sheet)
        waitForRendering(sheet)
        const shot = grabImage(testCase)
        shot.save(harness.outputFolder() + "/text_field_gallery_" + data.tag + ".png")
        for (let row = 0; row < 6; ++row) {
            const line = sheet.fields.children[row]
            const capitals = Controls.find(line, "capitals")
            const path = Controls.find(line, "path")
            const h = capitals.height
            compare(h, 36 + 4 * row)
            // Capitals: centred in the box to a pixel, clear of both borders.
            const caps = inkRows(shot, capitals)
            verify(caps !== null, h + " px: no ink")
            verify(caps.top >= 3 && caps.bottom <= h - 4, h + " px: capitals at " + caps.top + ".." + caps.bottom)
            verify(Math.abs((caps.top + caps.bottom + 1) / 2 - h / 2) <= 1,
                   h + " px: capitals " + caps.top + ".." + caps.bottom + " not centred")
            // Ascenders, descenders and the slash stay inside the border.
            const ink = inkRows(shot, path)
            verify(ink !== null)
            verify(ink.top >= 2 && ink.bottom <= h - 3, h + " px: path at " + ink.top + ".." + ink.bottom)
            // The caret's line lies within the box too.
            const cursor = input(path).cursorRectangle
            verify(cursor.y >= 1 && cursor.y + cursor.height <= h - 1,
                   h + " px: caret " + cursor.y + "+" + cursor.height)
        }
    }

    // The field as the start-up window and the message boxes show it, with
    // the caret in it: the caret does not cross the top border.
    function test_caretStaysInsideTheBox() {
        const f = make({ height: 40, text: "/home/user/Mirelk" })
        f.focusTf = true
        tryVerify(() => f.activeFocusTf)
        const cursor = input(f).cursorRectangle
        verify(cursor.y >= 1, "caret top " + cursor.y)
        verify(cursor.y + cursor.height <= f.height - 1, "caret bottom " + (cursor.y + cursor.height))
    }

    function test_captionOpensAndClosesTheBorderGap() {
        const f = make()
        const caption = part(f, "caption")
        verify(!caption.visible, "no caption while the text is empty")
        let shot = grabImage(testCase)
        const border = Colors.text_field_style.border_color
        // The border's top line, where the caption would stand.
        verify(Qt.colorEqual(shot.pixel(f.x + 40, f.y), border), "an unbroken border: " + shot.pixel(f.x + 40, f.y))

        f.placeholderText = "Login"
        verify(caption.visible)
        compare(caption.x, 16)
        compare(caption.y, -8)
        compare(caption.height, 16)
        const text = Controls.find(caption, "", item => item.text === "Login")
        compare(caption.width, text.paintedWidth + 8)
        waitForRendering(f)
        shot = grabImage(testCase)
        for (let x = f.x + caption.x + 1; x < f.x + caption.x + caption.width - 1; x += 3) {
            const pixel = shot.pixel(x, f.y)
            // Under the caption the border line is the background's colour
            // where no letter lies on it.
            verify(Qt.colorEqual(pixel, Colors.background) || !Qt.colorEqual(pixel, border),
                   "gap at x " + x + ": " + pixel)
        }
        verify(Qt.colorEqual(shot.pixel(f.x + caption.x + 2, f.y), Colors.background), "the gap's left end")
        verify(Qt.colorEqual(shot.pixel(f.x + caption.x + caption.width + 4, f.y), border), "the border goes on")

        f.placeholderText = ""
        verify(!caption.visible, "the gap closes again")
    }

    function test_longCaptionIsNotElided() {
        const f = make({ width: 120, placeholderText: "A caption far longer than the field it stands on" })
        const caption = part(f, "caption")
        const text = Controls.find(caption, "", item => item.text === f.placeholderText)
        verify(!text.truncated)
        verify(caption.width > f.width, "it runs past the border's end")
    }

    function test_searchGlyphMovesTheText() {
        const f = make()
        compare(input(f).leftPadding, 12)
        compare(input(f).rightPadding, 40)
        compare(f.rigthPadding, 40)
        f.useSearchIcon = true
        compare(input(f).leftPadding, 40)
        const glyph = part(f, "searchIcon")
        verify(glyph.visible)
        compare(glyph.x, 12)
        compare(glyph.width, 20)
        compare(glyph.height, 20)
        compare(glyph.y, (f.height - 20) / 2)
        compare(glyph.text, IcoMoon.search)
        compare(glyph.font.pixelSize, 20)
        f.useSearchIcon = false
        compare(input(f).leftPadding, 12)
        verify(!glyph.visible)
    }

    function test_coinNameKeepsItsPlace_data() {
        return [{ tag: "without Max", max: false }, { tag: "with Max", max: true }]
    }

    function test_coinNameKeepsItsPlace(data) {
        const f = make({ coin_name: "KELT", useButtonMax: data.max })
        const coin = part(f, "coinName")
        const maxLabel = part(f, "maxLabel")
        verify(coin.visible)
        compare(maxLabel.visible, data.max)
        compare(coin.width, coin.implicitWidth)
        compare(coin.font.pixelSize, 16)
        compare(coin.height, f.height)
        // 8 px, the width of "Max", 12 px from the right edge.
        compare(rightEdgeIn(f, coin), f.width - 12 - maxLabel.width - 8)
        verify(maxLabel.width > 10)
        // A long amount runs beneath them.
        compare(input(f).rightPadding, 40)
        f.coin_name = ""
        verify(!coin.visible)
    }

    function test_copyLiesUnderScan() {
        const f = make({ useCopyButton: true, useScanButton: true })
        const copies = Controls.spy(testCase, f, "copy")
        const scans = Controls.spy(testCase, f, "scan")
        const scan = part(f, "scanIcon")
        mouseClick(scan, scan.width / 2, scan.height / 2)
        compare(scans.count, 1)
        compare(copies.count, 0)
    }

    function test_accessoriesSignalAndLog_data() {
        return [
            { tag: "Max", flag: "useButtonMax", part: "maxLabel", signal: "max", line: "pressed max." },
            { tag: "copy", flag: "useCopyButton", part: "copyIcon", signal: "copy", line: "pressed copy." },
            { tag: "scan", flag: "useScanButton", part: "scanIcon", signal: "scan", line: "" },
        ]
    }

    function test_accessoriesSignalAndLog(data) {
        const properties = {}
        properties[data.flag] = true
        const f = make(properties)
        const spies = {}
        for (const name of ["max", "copy", "scan"])
            spies[name] = Controls.spy(testCase, f, name)
        const accessory = part(f, data.part)
        harness.captureMessages()
        mouseClick(accessory, accessory.width / 2, accessory.height / 2)
        const lines = harness.capturedMessages()
        harness.stopCapture()
        for (const name of ["max", "copy", "scan"])
            compare(spies[name].count, name === data.signal ? 1 : 0, name)
        compare(lines, data.line ? [data.line] : [])
        verify(!input(f).activeFocus, "the click does not reach the input")
    }

    function test_logLinesNeverCarryTheText() {
        const f = make({ useButtonMax: true })
        const copyField = make({ y: 100, useCopyButton: true })
        const secret = "Tr0ub4dor-secret"
        harness.captureMessages()
        for (const target of [f, copyField]) {
            target.focusTf = true
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (const c of secret)
                keyClick(c)
            compare(target.text, secret)
        }
        const max = part(f, "maxLabel")
        const copy = part(copyField, "copyIcon")
        mouseClick(max, max.width / 2, max.height / 2)
        mouseClick(copy, copy.width / 2, copy.height / 2)
        const lines = harness.capturedMessages()
        harness.stopCapture()
        verify(lines.indexOf("pressed max.") >= 0, lines.join("|"))
        verify(lines.indexOf("pressed copy.") >= 0, lines.join("|"))
        for (const line of lines)
            verify(line.indexOf(secret) < 0 && line.indexOf("secret") < 0, "a line shows the text: " + line)
    }

    function test_pasteFromClipboard_data() {
        return [
            { tag: "short text", start: "old content", clip: "new", expected: "new" },
            { tag: "empty clipboard", start: "old content", clip: "", expected: "" },
            { tag: "read-only", start: "old content", clip: "new", readOnly: true, expected: "old content" },
            { tag: "refused by the validator", start: "123", clip: "12a", digits: true, expected: "123" },
            { tag: "taken by the validator", start: "123", clip: "4567", digits: true, expected: "4567" },
            { tag: "password field", start: "hidden", clip: "pasted", password: true, expected: "pasted" },
        ]
    }

    function test_pasteFromClipboard(data) {
        const f = make({ text: data.start, readOnly: !!data.readOnly })
        if (data.digits)
            f.validator = createTemporaryObject(digitsOnly, testCase)
        if (data.password)
            f.echoMode = TextInput.Password
        harness.setClipboardText(data.clip)
        f.pasteFromClipboard()
        compare(f.text, data.expected)
        compare(harness.clipboardText(), data.clip, "the clipboard is left as it was")
    }

    function test_errorBorderWidthSwitchesTheErrorLook() {
        const f = make()
        const box = part(f, "box")
        verify(Qt.colorEqual(box.border.color, Colors.text_field_style.border_color))
        f.error_border_width = 1
        verify(f.hasError)
        verify(Qt.colorEqual(box.border.color, "#CC5555"))
        compare(box.border.width, 1)
        f.hasError = false
        verify(Qt.colorEqual(box.border.color, Colors.text_field_style.border_color))
        f.error_border_width = 1
        verify(!f.hasError, "the same value again is no change")
        f.error_border_width = 3
        verify(f.hasError)
        compare(box.border.width, 1, "the width never changes")
        f.error_border_width = 0
        verify(!f.hasError)
        verify(Qt.colorEqual(box.border.color, Colors.text_field_style.border_color))
    }

    function test_errorLookReplacesABinding() {
        const f = make()
        f.hasError = Qt.binding(() => f.text.length > 3)
        f.text = "long text"
        verify(f.hasError)
        f.error_border_width = 0
        f.error_border_width = 0
        f.error_border_width = 1
        f.error_border_width = 0
        verify(!f.hasError)
        f.text = "longer text"
        verify(!f.hasError, "the page's binding is gone")
    }

    function test_passwordShowsMasksOnly() {
        const a = make({ text: "secret", echoMode: TextInput.Password })
        const b = make({ y: 100, text: "zzqqxx", echoMode: TextInput.Password })
        compare(input(a).displayText.length, 6)
        verify(input(a).displayText.indexOf("s") < 0)
        compare(input(a).displayText, input(b).displayText)
        waitForRendering(b)
        const shotA = grabImage(a)
        const shotB = grabImage(b)
        verify(shotA.equals(shotB), "two passwords of one length look the same")
        a.echoMode = TextInput.Normal
        compare(input(a).displayText, "secret")
    }

    function test_passwordNeverHandsItsTextOut() {
        const f = make({ echoMode: TextInput.Password })
        harness.setClipboardText("earlier")
        f.focusTf = true
        tryVerify(() => f.activeFocusTf)
        for (const c of "s3cret")
            keyClick(c)
        compare(f.text, "s3cret")
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyClick(Qt.Key_C, Qt.ControlModifier)
        compare(harness.clipboardText(), "earlier", "Ctrl+C")
        keyClick(Qt.Key_Insert, Qt.ControlModifier)
        compare(harness.clipboardText(), "earlier", "Ctrl+Insert")
        keyClick(Qt.Key_X, Qt.ControlModifier)
        compare(harness.clipboardText(), "earlier", "Ctrl+X")
        compare(f.text, "s3cret", "nothing was cut")
        // The context menu's place, and a drag of the selected text out.
        mouseClick(input(f), 40, f.height / 2, Qt.RightButton)
        compare(harness.clipboardText(), "earlier", "context menu")
        mouseDrag(input(f), 20, f.height / 2, 250, 120)
        compare(harness.clipboardText(), "earlier", "drag")
        compare(f.text, "s3cret")
    }

    function test_maskedTextDoesNotSurviveInTheHistory() {
        const f = make({ echoMode: TextInput.Password })
        f.focusTf = true
        tryVerify(() => f.activeFocusTf)
        for (const c of "s3cret")
            keyClick(c)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyClick(Qt.Key_Backspace)
        compare(f.text, "")
        f.echoMode = TextInput.Normal
        verify(!input(f).canUndo)
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(f.text, "", "undo brings nothing back")
        keyClick(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier)
        keyClick(Qt.Key_Y, Qt.ControlModifier)
        compare(f.text, "")
        // A field that keeps its text shows it, with the caret in place.
        f.echoMode = TextInput.Password
        for (const c of "abc")
            keyClick(c)
        f.echoMode = TextInput.Normal
        compare(f.text, "abc")
        compare(f.cursorPosition, 3)
        verify(!input(f).canUndo)
        // Typed in the open, the history works as usual.
        keyClick("d")
        verify(input(f).canUndo)
    }

    function test_returnReachesTheControlsHandler() {
        const f = createTemporaryObject(pageField, testCase)
        verify(f)
        f.focusTf = true
        tryVerify(() => f.activeFocusTf)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        compare(f.returns, 1)
        compare(f.enters, 1)
    }

    function test_focusBelongsToTheInput() {
        const f = make()
        verify(!f.activeFocusTf)
        f.focusTf = true
        tryVerify(() => f.activeFocusTf)
        verify(!f.activeFocus, "the root stays without active focus while the input has it")
        keyClick("x")
        compare(f.text, "x")
        f.forceActiveFocus()
        verify(!f.activeFocusTf, "a focus request on the control takes the caret away")
        verify(!f.focusTf)
        f.focusTf = true
        tryVerify(() => f.activeFocusTf)
        f.focusTf = false
        verify(!f.activeFocusTf)
        // A click on the input focuses it.
        mouseClick(input(f), 60, f.height / 2)
        verify(f.activeFocusTf)
    }

    function test_disabledInputKeepsAccessoriesActive() {
        const f = make({ enableTextField: false, useButtonMax: true })
        const maxes = Controls.spy(testCase, f, "max")
        mouseClick(input(f), 60, f.height / 2)
        verify(!f.activeFocusTf)
        const max = part(f, "maxLabel")
        mouseClick(max, max.width / 2, max.height / 2)
        compare(maxes.count, 1)
        verify(Qt.colorEqual(input(f).color, Colors.text_field_style.placeholder), "no dimming")
        f.enabled = false
        mouseClick(max, max.width / 2, max.height / 2)
        compare(maxes.count, 1, "a disabled control stops everything")
    }

    function test_themeFlipRecoloursEveryPart_data() {
        return [
            { tag: "input text", get: f => input(f).color, dark: "#FFFFFF", light: "#555556" },
            { tag: "box fill", get: f => part(f, "box").color, dark: "#0D0A20", light: "#E3EDF2" },
            { tag: "box border", get: f => part(f, "box").border.color, dark: "#3C394E", light: "#1B2631" },
            { tag: "search glyph", get: f => part(f, "searchIcon").color, dark: "#70C8FF", light: "#090909" },
            { tag: "copy glyph", get: f => part(f, "copyIcon").color, dark: "#70C8FF", light: "#090909" },
            { tag: "scan glyph", get: f => part(f, "scanIcon").color, dark: "#70C8FF", light: "#090909" },
            { tag: "Max", get: f => part(f, "maxLabel").color, dark: "#70C8FF", light: "#090909" },
            { tag: "coin name", get: f => part(f, "coinName").color, dark: "#A4A8AD", light: "#757575" },
            { tag: "caption", get: f => Controls.find(part(f, "caption"), "", i => i.text === "Caption").color,
              dark: "#7B7891", light: "#575468" },
            { tag: "caption mask", get: f => part(f, "captionMask").color, dark: "#0D0A20", light: "#E3EDF2" },
        ]
    }

    function test_themeFlipRecoloursEveryPart(data) {
        const f = make({ placeholderText: "Caption", useSearchIcon: true, coin_name: "KELT", useButtonMax: true,
                         useCopyButton: true, useScanButton: true, text: "12" })
        verify(Qt.colorEqual(data.get(f), data.dark), "dark: " + data.get(f))
        Colors.isDarkTheme = false
        verify(Qt.colorEqual(data.get(f), data.light), "light: " + data.get(f))
        Colors.isDarkTheme = true
        verify(Qt.colorEqual(data.get(f), data.dark))
    }

    function test_fontIsManropeAtSixteenPoints() {
        const f = make()
        compare(f.font.family, Montserrat.manrope)
        compare(f.font.pointSize, 16)
        // A pixel size replaces the point size (Qt says so in a warning).
        ignoreWarning("Both point size and pixel size set. Using pixel size.")
        f.font.pixelSize = 15
        compare(input(f).font.pixelSize, 15)
        compare(f.font.family, Montserrat.manrope)
        compare(f._radius, 8)
        compare(part(f, "box").radius, 8)
        f._radius = 12
        compare(part(f, "box").radius, 12)
    }
}
