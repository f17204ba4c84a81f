import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The blue, deep indigo and outline buttons: looks, the onboarding flag, the
// press and hover feedback and its animations.
TestCase {
    id: testCase
    name: "GradientButtons"
    when: windowShown
    visible: true
    width: 640
    height: 480

    readonly property Component blueButton: Controls.component("BlueButton")
    readonly property Component deepIndigoButton: Controls.component("DeepIndigoButton")
    readonly property Component outlineButton: Controls.component("OutlineButton")

    // A dark backing, so that light labels that overflow a face can be seen.
    Rectangle {
        id: backing
        anchors.fill: parent
        color: "black"
    }

    function make(component, properties) {
        compare(component.status, Component.Ready, component.errorString())
        const made = createTemporaryObject(component, testCase, Object.assign({ x: 20, y: 20 }, properties || {}))
        verify(made)
        return made
    }

    function cleanup() {
        harness.useManualClock(false)
        Colors.isDarkTheme = true
        harness.setWindowMember("isOnboardingState", false)
        harness.setWindowMember("canScanQr", false)
        harness.stopCapture()
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }

    function part(item, name) {
        const found = Controls.find(item, name)
        verify(found, name)
        return found
    }

    function press(item) {
        mousePress(item, item.width / 2, item.height / 2)
    }

    function release(item) {
        mouseRelease(item, item.width / 2, item.height / 2)
    }

    // --- BlueButton -------------------------------------------------------

    function test_blueDefaults() {
        const b = make(blueButton)
        compare(b.width, 120)
        compare(b.height, 40)
        compare(b.radius, 0, "square corners")
        verify(Qt.colorEqual(b.color, "transparent"))
        compare(b.opacity, 1.0)
        verify(!b.isRounded)
        const picture = part(b, "picture")
        verify(picture.visible)
        compare(String(picture.source), "qrc:/new_design/UI/Images/new_design/BlueButton.png")
        tryCompare(picture, "status", Image.Ready)
        compare(picture.implicitWidth, 312)
        compare(picture.implicitHeight, 160)
        compare(picture.width, b.width, "stretched over the button")
        compare(picture.height, b.height)
        verify(picture.smooth && picture.antialiasing)
        const label = part(b, "label")
        compare(b._label, label)
        compare(label.text, "Select")
        verify(Qt.colorEqual(label.color, "#70C8FF"), label.color)
        compare(label.font.pixelSize, 16)
        compare(label.font.weight, 500)
        compare(label.font.family, Montserrat.manrope)
        compare(label.width, 110)
        compare(label.height, 40)
        compare(label.elide, Text.ElideRight)
        compare(label.horizontalAlignment, Text.AlignHCenter)
        compare(label.verticalAlignment, Text.AlignVCenter)
        verify(!part(b, "lightAddDisc").visible)
        b._label.font.weight = 600
        compare(label.font.weight, 600, "pages set the weight through _label")
        b.pixelSize = 13
        compare(label.font.pixelSize, 13)
    }

    function test_blueFilledPill() {
        const b = make(blueButton, { filled: true, width: 200, height: 48 })
        compare(b.radius, 24, "fully round ends")
        verify(Qt.colorEqual(b.color, "#70C8FF"))
        verify(!part(b, "picture").visible, "no picture")
        const label = part(b, "label")
        verify(Qt.colorEqual(label.color, "#0D0A20"))
        press(b)
        compare(label.opacity, 0.7, "the label dims")
        compare(b.opacity, 1.0, "the pill does not")
        release(b)
        compare(label.opacity, 1.0)
    }

    function test_bluePressDimsPictureAndLabel() {
        const b = make(blueButton)
        const clicks = Controls.spy(testCase, b, "clicked")
        press(b)
        compare(part(b, "picture").opacity, 0.7)
        compare(part(b, "label").opacity, 0.7)
        release(b)
        compare(part(b, "picture").opacity, 1.0)
        compare(clicks.count, 1)
    }

    function test_blueDisabled_data() {
        return [
            { tag: "dark, outside onboarding", dark: true, onboarding: false, opacity: 0.7, label: "#7B7891" },
            { tag: "light, outside onboarding", dark: false, onboarding: false, opacity: 0.7, label: "#575468" },
            { tag: "dark, during onboarding", dark: true, onboarding: true, opacity: 1.0, label: "#7B7891" },
            { tag: "filled, outside onboarding", dark: true, onboarding: false, filled: true, opacity: 0.7,
              label: "#7B7891" },
        ]
    }

    function test_blueDisabled(data) {
        Colors.isDarkTheme = data.dark
        harness.setWindowMember("isOnboardingState", data.onboarding)
        const b = make(blueButton, { enabled: false, filled: !!data.filled })
        compare(b.onboarding, data.onboarding)
        compare(b.opacity, data.opacity)
        const label = part(b, "label")
        verify(Qt.colorEqual(label.color, data.label), "grey label " + label.color)
        const clicks = Controls.spy(testCase, b, "clicked")
        mouseClick(b, b.width / 2, b.height / 2)
        press(b)
        compare(label.opacity, 1.0, "a disabled button is never pressed")
        release(b)
        compare(clicks.count, 0, "a disabled button emits nothing")
    }

    function test_blueOnboardingKeepsTheLabelOnPress() {
        harness.setWindowMember("isOnboardingState", true)
        const b = make(blueButton)
        const clicks = Controls.spy(testCase, b, "clicked")
        press(b)
        compare(part(b, "label").opacity, 1.0)
        compare(part(b, "picture").opacity, 0.7, "the picture still dims")
        release(b)
        compare(clicks.count, 1)
    }

    function test_blueAddButton_data() {
        return [{ tag: "dark", dark: true }, { tag: "light", dark: false }]
    }

    function test_blueAddButton(data) {
        Colors.isDarkTheme = data.dark
        const b = make(blueButton, { isAddButton: true, width: 58, height: 58 })
        compare(b.radius, 29)
        const picture = part(b, "picture")
        verify(picture.visible)
        compare(String(picture.source), "qrc:/new_design/UI/Images/new_design/add_rounded.png")
        verify(!part(b, "label").visible, "never a label")
        const disc = part(b, "lightAddDisc")
        compare(disc.visible, !data.dark)
        tryCompare(picture, "status", Image.Ready)
        waitForRendering(b)
        const shot = grabImage(b)
        // Just below the top of the disc: the light gradient's top in the
        // light theme, the navy picture's rim in the dark one.
        const top = shot.pixel(29, 3)
        if (data.dark) {
            verify(top.b > top.r + 0.15, "steel blue " + top)
        } else {
            compare(disc.radius, 29)
            compare(disc.gradient.stops.length, 2)
            verify(Qt.colorEqual(disc.gradient.stops[0].color, "#f7f7f9"))
            verify(Qt.colorEqual(disc.gradient.stops[1].color, "#f2f2f2"))
            verify(Math.abs(top.r * 255 - 0xf7) <= 2 && Math.abs(top.b * 255 - 0xf9) <= 2, "light disc " + top)
            const plus = part(b, "plus")
            compare(plus.text, IcoMoon.plus)
            compare(plus.font.family, IcoMoon.iconmoon)
            verify(Qt.colorEqual(plus.color, "#575468"))
            const centre = plus.mapToItem(b, plus.width / 2, plus.height / 2)
            compare(centre.x, 29)
            compare(centre.y, 29)
            const middle = shot.pixel(29, 29)
            verify(middle.r < 0.6, "the grey plus in the middle " + middle)
        }
    }

    function test_blueSquareButtonTakesTheRoundPicture() {
        const b = make(blueButton, { width: 60, height: 60, text: "Go" })
        verify(b.isRounded)
        compare(b.radius, 0)
        compare(String(part(b, "picture").source), "qrc:/new_design/UI/Images/new_design/add_rounded.png")
        verify(part(b, "label").visible)
        b.width = 60.5
        verify(!b.isRounded, "compared exactly")
        compare(String(part(b, "picture").source), "qrc:/new_design/UI/Images/new_design/BlueButton.png")
        b.filled = true
        b.width = 60
        verify(!part(b, "picture").visible, "a filled square shows no picture")
    }

    // --- DeepIndigoButton -------------------------------------------------

    function test_deepIndigoSize() {
        const b = make(deepIndigoButton)
        compare(b.width, 24, "empty text")
        compare(b.implWidth, 24)
        compare(b.height, 40)
        compare(b._radius, 20)
        b.text = "Start mining"
        const label = part(b, "label")
        compare(b.implWidth, Math.floor(label.implicitWidth + 24))
        compare(b.width, b.implWidth)
        compare(label.font.pixelSize, 16)
        compare(label.width, b.width - 10)
        b._radius = 8
        compare(part(b, "face").radius, 8)
    }

    function test_deepIndigoColours_data() {
        return [
            { tag: "dark", dark: true, begin: "#1F1C31", end: "#213A58", text: "#FFFFFF" },
            { tag: "light", dark: false, begin: "#9B9B9B", end: "#B6B6B6", text: "#212121" },
        ]
    }

    function test_deepIndigoColours(data) {
        Colors.isDarkTheme = data.dark
        const b = make(deepIndigoButton, { text: "Withdraw" })
        const face = part(b, "face")
        compare(face.gradient.orientation, Gradient.Horizontal)
        verify(Qt.colorEqual(face.gradient.stops[0].color, data.begin))
        verify(Qt.colorEqual(face.gradient.stops[1].color, data.end))
        verify(Qt.colorEqual(part(b, "label").color, data.text))
    }

    function test_deepIndigoOverflowIsNotElided() {
        const b = make(deepIndigoButton, { x: 270, y: 200, text: "A label much wider than its face" })
        b.width = 60
        const label = part(b, "label")
        compare(label.elide, Text.ElideNone)
        verify(!label.truncated)
        waitForRendering(testCase)
        const shot = grabImage(testCase)
        // The white letters, found along the label's middle line.
        let left = -1
        let right = -1
        for (let x = 0; x < testCase.width; ++x) {
            for (let y = 205; y < 235; ++y) {
                if (shot.pixel(x, y).r > 0.6) {
                    if (left < 0)
                        left = x
                    right = x
                    break
                }
            }
        }
        verify(left >= 0)
        verify(left < 260 && right > 340, "overflows both ends: " + left + " … " + right)
        verify(Math.abs((270 - left) - (right + 1 - 330)) <= 3, "equally: " + left + " … " + right)
    }

    function test_deepIndigoDimming_data() {
        return [
            { tag: "rest", onboarding: false, enabled: true, press: false, opacity: 1.0 },
            { tag: "pressed", onboarding: false, enabled: true, press: true, opacity: 0.7 },
            { tag: "disabled", onboarding: false, enabled: false, press: false, opacity: 0.7 },
            { tag: "pressed in onboarding", onboarding: true, enabled: true, press: true, opacity: 1.0 },
            { tag: "disabled in onboarding", onboarding: true, enabled: false, press: false, opacity: 1.0 },
        ]
    }

    function test_deepIndigoDimming(data) {
        harness.setWindowMember("isOnboardingState", data.onboarding)
        const b = make(deepIndigoButton, { text: "Stop mining", enabled: data.enabled })
        const clicks = Controls.spy(testCase, b, "clicked")
        if (data.press)
            press(b)
        compare(part(b, "face").opacity, data.opacity)
        compare(part(b, "label").opacity, data.opacity)
        if (data.press)
            release(b)
        else
            mouseClick(b, b.width / 2, b.height / 2)
        compare(clicks.count, data.enabled ? 1 : 0)
    }

    // --- OutlineButton ----------------------------------------------------

    function animation(item, name) {
        return harness.objectById(item, name)
    }

    function alphaOf(c) {
        return Math.round(c.a * 100) / 100
    }

    function test_outlineLooks_data() {
        return [
            { tag: "disabled", enabled: false, hover: true, from: 0.03, to: 0.05, border: "#2A3A48", label: "#4A6072" },
            { tag: "idle", enabled: true, hover: false, from: 0.10, to: 0.18, border: "#4A7FA8", label: "#70C8FF" },
            { tag: "lit", enabled: true, hover: true, from: 0.20, to: 0.30, border: "#8AD3FF", label: "#BFE4FF" },
        ]
    }

    function test_outlineLooks(data) {
        const b = make(outlineButton, { width: 200, text: "Import", enabled: data.enabled })
        compare(b.height, 48)
        compare(b.radius, 24)
        compare(b.border.width, 1)
        if (data.hover)
            mouseMove(b, b.width / 2, b.height / 2)
        compare(b.lit, data.tag === "lit")
        const label = part(b, "label")
        tryVerify(() => Qt.colorEqual(b.border.color, data.border), 3000, "border " + b.border.color)
        tryVerify(() => Qt.colorEqual(label.color, data.label), 3000, "label " + label.color)
        compare(b.gradient.orientation, Gradient.Horizontal)
        const stops = b.gradient.stops
        compare(stops.length, 2)
        for (let i = 0; i < stops.length; ++i) {
            const stop = stops[i]
            compare(Math.round(stop.color.r * 100) / 100, 0.44)
            compare(Math.round(stop.color.g * 100) / 100, 0.78)
            compare(stop.color.b, 1.0)
        }
        compare(alphaOf(stops[0].color), data.from)
        compare(alphaOf(stops[1].color), data.to)
        verify(label.font.bold)
        compare(label.font.pixelSize, 15)
        compare(b.opacity, 1.0, "disabled is told by colours alone")
    }

    function test_outlineLitFollowsTheKindOfScreen() {
        const b = make(outlineButton, { width: 200, text: "Share Address" })
        mouseMove(b, 100, 24)
        verify(b.lit, "hover lights on a desktop")
        mousePress(b, 100, 24)
        verify(b.lit)
        mouseRelease(b, 100, 24)
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        verify(!b.lit)

        harness.setWindowMember("canScanQr", true)
        const phone = make(outlineButton, { y: 120, width: 200, text: "Share Address" })
        mouseMove(phone, 100, 24)
        verify(!phone.lit, "no hover on a touch screen")
        mousePress(phone, 100, 24)
        verify(phone.lit, "the press lights it")
        mouseRelease(phone, 100, 24)
        verify(!phone.lit)
    }

    // A fade on the manual clock: at every frame as far along as its time
    // says (the fades are linear), at the new value once its length has
    // passed. Answers how many frames showed a value between the ends.
    function sampleFade(read, from, to, duration, trigger) {
        harness.useManualClock(true)
        verify(harness.manualClock())
        trigger()
        let between = 0
        let at = 0
        while (at + 16 < duration) {
            verify(harness.advanceClock(16))
            at += 16
            const done = (read() - from) / (to - from)
            fuzzyCompare(done, at / duration, 0.02, "at " + at + " ms of " + duration)
            if (done > 0.02 && done < 0.98)
                ++between
        }
        verify(harness.advanceClock(duration - at))
        fuzzyCompare(read(), to, Math.abs(to - from) * 0.01, "ended at " + duration + " ms")
        harness.useManualClock(false)
        return between
    }

    function test_outlineAnimations() {
        const b = make(outlineButton, { width: 200, text: "Save" })
        const label = part(b, "label")
        const fades = [
            [animation(b, "borderFade"), 160], [animation(b, "labelFade"), 160],
            [animation(b, "pressScale"), 100], [animation(b, "pressFade"), 140],
        ]
        for (const [fade, duration] of fades) {
            verify(fade)
            compare(fade.duration, duration, fade.objectName)
            compare(fade.easing.type, Easing.Linear, fade.objectName)
        }
        // Border (#4A7FA8 → #8AD3FF) and label (#70C8FF → #BFE4FF), read by
        // their red channels; the fill jumps at once.
        let between = sampleFade(() => b.border.color.r * 255, 0x4A, 0x8A, 160, () => {
            mouseMove(b, 100, 24)
            compare(alphaOf(b.gradient.stops[1].color), 0.30, "the fill jumps to lit")
        })
        tryVerify(() => Qt.colorEqual(label.color, "#BFE4FF"), 3000)
        between += sampleFade(() => b.scale, 1.0, 0.98, 100, () => mousePress(b, 100, 24))
        tryCompare(b, "opacity", 0.85, 3000)
        mouseRelease(b, 100, 24)
        tryCompare(b, "scale", 1.0, 3000)
        tryCompare(b, "opacity", 1.0, 3000)
        between += sampleFade(() => b.opacity, 1.0, 0.85, 140, () => mousePress(b, 100, 24))
        mouseRelease(b, 100, 24)
        verify(between > 0, "no value between the ends was seen")
    }

    function test_outlineFontSizeIsWhole() {
        const b = make(outlineButton, { width: 200, text: "Import", fontSize: 15.7 })
        compare(part(b, "label").font.pixelSize, 15)
        b.fontSize = 18.2
        compare(part(b, "label").font.pixelSize, 18)
        compare(b.implicitContentWidth, part(b, "label").implicitWidth)
    }

    function test_outlineDisabledNeverLights() {
        const b = make(outlineButton, { width: 200, text: "Change", enabled: false })
        const area = part(b, "area")
        compare(area.cursorShape, Qt.ArrowCursor)
        verify(!area.enabled)
        const clicks = Controls.spy(testCase, b, "clicked")
        mouseMove(b, 100, 24)
        mousePress(b, 100, 24)
        verify(!b.lit)
        compare(b.scale, 1.0)
        mouseRelease(b, 100, 24)
        compare(clicks.count, 0)
        b.enabled = true
        compare(area.cursorShape, Qt.PointingHandCursor)
        mouseClick(b, 100, 24)
        compare(clicks.count, 1)
    }
}
