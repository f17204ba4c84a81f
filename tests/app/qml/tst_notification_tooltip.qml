import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The message banner on a host the size of a window: what showMessage shows
// (kinds, icons, second line, kept messages), its width and wrapping, its
// period per message, a click hiding it at once, the controller signals it
// shows by itself, and every text as plain text.
TestCase {
    id: testCase
    name: "NotificationToolTip"
    width: 1000
    height: 760
    when: windowShown
    visible: true

    property var host: null
    property var banner: null

    Component {
        id: hostComponent
        Item {
            property int clicksBelow: 0
            width: 900
            height: 700
            // What lies under the banner: it counts the clicks that reach it.
            MouseArea {
                anchors.fill: parent
                onClicked: parent.clicksBelow++
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
        harness.setWindowMember("isMobile", false)
        root.securityState = false
        host = hostComponent.createObject(testCase)
        const component = Controls.component("NotificationToolTip")
        verify(component.status === Component.Ready, component.errorString())
        banner = component.createObject(host)
        verify(banner !== null)
    }

    function cleanup() {
        harness.useManualClock(false)
        if (host)
            host.destroy()
        host = null
        banner = null
        harness.setWindowMember("isMobile", false)
        root.securityState = false
    }

    function part(name) {
        return Controls.find(banner, name)
    }

    function timer() {
        return harness.objectById(banner, "timerShowMessage")
    }

    function iconFile() {
        const source = String(part("icon").source)
        return source.substring(source.lastIndexOf("/") + 1)
    }

    // --- showMessage ------------------------------------------------------------------

    function test_defaults() {
        compare(banner.visible, false)
        compare(banner.message, "")
        compare(banner.currentType, Tooltip.Message)
        compare(banner.description, "")
        compare(banner.showInterval, 3000)
        compare(timer().running, false, "no period runs before a message")
        compare(banner.radius, 16)
        compare(banner.y, 0, "right at the top of a window without a drawn caption")
    }

    function test_showMessage_data() {
        return [
            { tag: "text only", args: ["Copied"], message: "Copied", type: Tooltip.Message, icon: "check.svg",
              second: "", border: "#263157" },
            { tag: "deposit", args: ["In", Tooltip.Deposit], message: "In", type: Tooltip.Deposit,
              icon: "deposited.svg", second: "", border: "#263157" },
            { tag: "withdraw", args: ["Out", Tooltip.Withdraw], message: "Out", type: Tooltip.Withdraw,
              icon: "withdraw.svg", second: "", border: "#263157" },
            { tag: "settings", args: ["Refused", Tooltip.Settings], message: "Refused", type: Tooltip.Settings,
              icon: "settings.svg", second: "", border: "#263157" },
            { tag: "upload", args: ["Up", Tooltip.UploadFile], message: "Up", type: Tooltip.UploadFile,
              icon: "upload.svg", second: "", border: "#263157" },
            { tag: "mining", args: ["Reward", Tooltip.Mining], message: "Reward", type: Tooltip.Mining,
              icon: "mining.svg", second: "MINING REWARD!", border: "#263157" },
            { tag: "mining with a description", args: ["Reward", Tooltip.Mining, "done"], message: "Reward",
              type: Tooltip.Mining, icon: "mining.svg", second: "DONE", border: "#263157" },
            { tag: "copied", args: ["Address", Tooltip.CopiedAddress], message: "Address",
              type: Tooltip.CopiedAddress, icon: "check.svg", second: "", border: "#263157" },
            { tag: "message with a description", args: ["Saved", Tooltip.Message, "Profile ok"], message: "Saved",
              type: Tooltip.Message, icon: "check.svg", second: "PROFILE OK", border: "#263157" },
            { tag: "error", args: ["Refused", Tooltip.ErrorMessage], message: "Refused", type: Tooltip.ErrorMessage,
              icon: "error_tooltip_icon.svg", second: "", border: "#45283d" },
            { tag: "unknown kind", args: ["Odd", 42], message: "Odd", type: 42, icon: "check.svg", second: "",
              border: "#263157" },
            { tag: "negative kind", args: ["Odd", -1], message: "Odd", type: -1, icon: "check.svg", second: "",
              border: "#263157" },
        ]
    }

    function test_showMessage(data) {
        banner.showMessage.apply(banner, data.args)
        compare(banner.visible, true)
        compare(banner.opacity, 1.0)
        compare(banner.state, "visible")
        compare(banner.message, data.message)
        compare(banner.currentType, data.type)
        compare(part("messageLine").text, data.message)
        compare(iconFile(), data.icon)
        tryCompare(part("icon"), "status", Image.Ready)
        compare(part("descriptionLine").text, data.second)
        compare(part("descriptionLine").visible, data.second !== "")
        compare(String(part("backdrop").border.color), data.border)
        compare(timer().running, true)
    }

    function test_withoutAMessageNothingIsShown() {
        banner.showMessage()
        compare(banner.visible, false)
        banner.showMessage(null)
        compare(banner.visible, false)
        compare(timer().running, false)
    }

    function test_withoutAMessageTheKeptOneComesBack() {
        banner.showMessage("Refused", Tooltip.ErrorMessage, "try again")
        banner.hide()
        compare(banner.visible, false)
        banner.showMessage()
        compare(banner.visible, true)
        compare(banner.message, "Refused")
        compare(banner.currentType, Tooltip.ErrorMessage)
        compare(part("descriptionLine").text, "TRY AGAIN")
    }

    function test_aWrittenMessageTakesThePreviousKind() {
        banner.showMessage("Refused", Tooltip.ErrorMessage)
        banner.message = "Written by a page"
        banner.showMessage()
        compare(part("messageLine").text, "Written by a page")
        compare(iconFile(), "error_tooltip_icon.svg")
        compare(String(part("backdrop").border.color), "#45283d")
    }

    function test_anEmptyMessageShowsDiscAndCloseButtonOnly() {
        banner.showMessage("")
        compare(banner.visible, true)
        compare(part("messageLine").visible, false)
        compare(part("descriptionLine").visible, false)
        compare(part("iconDisc").visible, true)
        compare(part("closeButton").visible, true)
        compare(banner.height, 58)
    }

    // --- Size --------------------------------------------------------------------------

    function test_width_data() {
        const longText = "A long message that no window of this size shows in one line: ".repeat(4)
        return [
            { tag: "short text, 900 px", hostWidth: 900, mobile: false, text: "Copied", wraps: false },
            { tag: "long text, 900 px", hostWidth: 900, mobile: false, text: longText, width: 880, wraps: true },
            { tag: "long text, 600 px", hostWidth: 600, mobile: false, text: longText, width: 580, wraps: true },
            { tag: "narrow window", hostWidth: 420, mobile: true, text: "Copied", width: 388, wraps: false },
            { tag: "narrow window, long text", hostWidth: 420, mobile: true, text: longText, width: 388, wraps: true },
        ]
    }

    function test_width(data) {
        harness.setWindowMember("isMobile", data.mobile)
        host.width = data.hostWidth
        banner.showMessage(data.text)
        waitForRendering(banner)
        const line = part("messageLine")
        if (data.width !== undefined)
            compare(banner.width, data.width)
        else
            compare(banner.width, part("content").implicitWidth + 28, "as wide as its content")
        verify(banner.width <= data.hostWidth - 20)
        compare(banner.x, Math.round((data.hostWidth - banner.width) / 2), "centred")
        compare(line.lineCount > 1, data.wraps)
        verify(line.x + line.width <= banner.width, "the text stays inside")
        if (data.wraps)
            verify(banner.height > 58, "grows with its lines")
        else
            compare(banner.height, 58)
    }

    // --- Period ---------------------------------------------------------------------------

    // On the manual clock: each step is exact, whatever the machine's load.
    function test_eachMessageGetsItsWholePeriod() {
        harness.useManualClock(true)
        banner.showInterval = 4000
        banner.showMessage("first")
        harness.advanceClock(2500)
        banner.showMessage("second")
        compare(banner.message, "second", "replaced at once")
        harness.advanceClock(2000)
        compare(banner.visible, true, "the second message keeps its own period after the first one's end")
        harness.advanceClock(1950)
        compare(banner.visible, true, "3950 ms into the second period")
        harness.advanceClock(100)
        compare(banner.visible, false, "hidden once its 4000 ms are over")
        compare(banner.state, "unvisible")
    }

    function test_aMessageJustAfterStartGetsItsWholePeriod() {
        harness.useManualClock(true)
        banner.showInterval = 4000
        harness.advanceClock(2500)
        banner.showMessage("early")
        harness.advanceClock(3950)
        compare(banner.visible, true, "still within the message's period")
        harness.advanceClock(100)
        compare(banner.visible, false)
    }

    // --- Clicks ------------------------------------------------------------------------------

    function test_aClickHidesAtOnceAndTheNextReachesBelow_data() {
        return [ { tag: "on the text", at: "messageLine" }, { tag: "on the close button", at: "closeButton" } ]
    }

    function test_aClickHidesAtOnceAndTheNextReachesBelow(data) {
        banner.showMessage("Copied")
        waitForRendering(banner)
        const target = part(data.at)
        const spot = target.mapToItem(host, target.width / 2, target.height / 2)
        mouseClick(host, spot.x, spot.y)
        compare(banner.visible, false, "gone at once")
        compare(timer().running, false)
        compare(host.clicksBelow, 0)
        mouseClick(host, spot.x, spot.y)
        compare(host.clicksBelow, 1, "nothing invisible takes the next click")
        banner.showMessage("Again")
        compare(banner.visible, true)
        compare(banner.opacity, 1.0)
    }

    // --- Signals it shows by itself ------------------------------------------------------------

    function test_sourceSignals_data() {
        return [
            { tag: "keystore result", emit: () => tarvelController.exportImportKeystore("Profile successfully saved to file!"),
              text: "Profile successfully saved to file!", type: Tooltip.Message },
            { tag: "token name", emit: () => tarvelController.errorNameTokenExist("Gold"),
              text: "Token by name Gold exists.", type: Tooltip.Message, log: "Gold" },
            { tag: "token symbol", emit: () => tarvelController.errorSymbolTokenExist("GLD"),
              text: "Token by symbol GLD exists.", type: Tooltip.Message, log: "GLD" },
            { tag: "upload done", emit: () => uiController.resultAddFile("photo.png was successfully uploaded to storage.",
                                                                          "/home/user/photo.png"),
              text: "photo.png was successfully uploaded to storage.", type: Tooltip.UploadFile,
              log: "mainWindow.tooltipMsg(file, 1500)" },
            { tag: "upload refused", emit: () => uiController.resultAddFile("Error: DfsError::DirDuplicate", "/home/user/a.txt"),
              text: "Error: DfsError::DirDuplicate", type: Tooltip.ErrorMessage, log: "mainWindow.tooltipMsg(result, 1500)" },
            { tag: "upload too big", emit: () => uiController.resultAddFile("Error: The file exceeds the allowed limit of 700 MB.", "/b"),
              text: "Error: The file exceeds the allowed limit of 700 MB.", type: Tooltip.ErrorMessage },
            { tag: "upload job failed", emit: () => uiController.resultAddFile("Exception: Invalid integer for ServiceFolder", "/c"),
              text: "Exception: Invalid integer for ServiceFolder", type: Tooltip.ErrorMessage,
              log: "mainWindow.tooltipMsg(result, 1500)" },
            { tag: "VPN gave up", emit: () => connectController.errorConnectToVpn(),
              text: "VPN connection failed", type: Tooltip.Message },
            { tag: "VPN error", emit: () => connectController.vpnError("VPN disconnected. The VPN service stopped unexpectedly."),
              text: "VPN disconnected. The VPN service stopped unexpectedly.", type: Tooltip.ErrorMessage },
            { tag: "wallet", emit: () => walletUIController.message("You have received 5 coins"),
              text: "You have received 5 coins", type: Tooltip.Message },
            { tag: "mining reward", emit: () => walletUIController.miningMessage("You have received 2 mining reward coins"),
              text: "You have received 2 mining reward coins", type: Tooltip.Mining, second: "MINING REWARD!" },
            { tag: "file export", emit: () => dfsFileFilterModel.message("File exported"),
              text: "File exported", type: Tooltip.Message },
            { tag: "stealth on", emit: () => { root.securityState = true },
              text: "Stealth mode has been enabled", type: Tooltip.Message },
            { tag: "stealth off", emit: () => { root.securityState = true; banner.hide(); root.securityState = false },
              text: "Stealth mode has been disabled", type: Tooltip.Message },
        ]
    }

    function test_sourceSignals(data) {
        harness.captureMessages()
        data.emit()
        const messages = harness.capturedMessages()
        harness.stopCapture()
        compare(banner.visible, true)
        compare(banner.message, data.text)
        compare(banner.currentType, data.type)
        compare(part("descriptionLine").text, data.second || "")
        if (data.type === Tooltip.ErrorMessage)
            compare(iconFile(), "error_tooltip_icon.svg", "a failure never shows a success's check mark")
        if (data.log)
            verify(messages.some(line => line.indexOf(data.log) >= 0), messages.join("\n"))
    }

    // --- Plain text --------------------------------------------------------------------------

    function test_peerTextIsShownLiterallyAndFetchesNothing() {
        const base = harness.startHttpServer()
        const before = harness.httpRequestCount()
        const text = "You have received 5 coins from user <img src=" + base + "/x.png>"
        walletUIController.message(text)
        banner.showMessage(banner.message, Tooltip.Message, "<b>" + base + "</b><img src=" + base + "/y.png>")
        waitForRendering(banner)
        compare(part("messageLine").text, text)
        compare(part("messageLine").textFormat, Text.PlainText)
        compare(part("descriptionLine").textFormat, Text.PlainText)
        verify(part("messageLine").lineCount >= 1)
        wait(500)
        compare(harness.httpRequestCount(), before, "no picture was fetched")

        // The same text as rich text does fetch it: the server is reachable.
        const rich = Qt.createQmlObject("import QtQuick; Text { textFormat: Text.RichText }", host)
        rich.text = text
        tryVerify(() => harness.httpRequestCount() > before, 5000)
    }
}
