import QtQuick
import QtQuick.Controls
import QtTest
import Mirelk 1.0
import App 254.0
import "controls.js" as Controls

// The export column on the controllers' mocks, beside the real settings
// page that keeps its confirmed file export: what each mode shows and asks,
// the file name rule, the sensitive copies, the folder chooser and the
// export with and without confirmation, "Change them" and the
// "Profile exported." message.
TestCase {
    id: testCase
    name: "ExportColumn"
    when: windowShown
    visible: true
    width: 1000
    height: 760

    readonly property var tarvel: tarvelController
    readonly property var ui: uiController
    property var column: null
    property var settings: null
    readonly property string folderUrl: "file:///tmp/My%20Docs%20%C3%A9"
    readonly property var namePattern: /^Mirelk_\d{4}_\d\d_\d\d_\d\d_\d\d_\d\d\.profile$/

    Item {
        id: settingsHost
        width: 1000
        height: 760
    }

    Item {
        id: host
        x: 300
        y: 20
        width: 390
        height: 720
    }

    function initTestCase() {
        harness.leaveAlone(["/UI/Pages/ExportPage.qml", "/UI/Pages/ExportColumn.qml", "/UI/Pages/Settings.qml"])
        harness.setWindowMember("sellected_window", MenuSelector.Settings)
    }

    function cleanupTestCase() {
        harness.setWindowMember("sellected_window", 0)
        harness.setWindowMember("settingsPage", null)
    }

    function init() {
        failOnWarning(/.*/)
        tarvel.clear()
        tarvel.answerAvailableGB = "20.00"
        ui.clear()
        etUtils.clear()
        filePicker.clear()
        walletUIController.clear()
        notificationToolTip.clear()
        root.clear()
        appSettings.biometricEnabled = false
        appSettings.showMessageSwitchToLightMode = false
        root.biometricAvailable = false
        root.ios_platform = false
        root.android_platform = false
        root.isNewProfile = true
        exportDialog.visible = false
        exportMobileDialog.visible = false
        const settingsComponent = Qt.createComponent("qrc:/UI/Pages/Settings.qml")
        verify(settingsComponent.status === Component.Ready, settingsComponent.errorString())
        settings = settingsComponent.createObject(settingsHost, {})
        verify(settings !== null)
        harness.setWindowMember("settingsPage", settings)
        const component = Qt.createComponent("qrc:/UI/Pages/ExportColumn.qml")
        verify(component.status === Component.Ready, component.errorString())
        column = component.createObject(host, { width: host.width })
        verify(column !== null)
    }

    function cleanup() {
        const chooser = folderChooser()
        if (chooser && chooser.visible)
            chooser.dialog.reject()
        column.destroy()
        column = null
        harness.setWindowMember("settingsPage", null)
        settings.destroy()
        settings = null
        harness.setWindowMember("isMobile", false)
        root.isNewProfile = false
        exportDialog.visible = false
        exportMobileDialog.visible = false
    }

    function child(name) { return Controls.find(column, name) }
    function folderChooser() { return column ? harness.objectById(child("exportAction"), "folderChooser") : null }
    function exports() { return tarvel.callsOf("exportProfile").map(call => call.args) }
    function toasts() { return notificationToolTip.callsOf("showMessage").map(call => call.args) }
    function homeUrl() { return "file://" + harness.environment("HOME") }
    function settingsStack() { return Controls.find(settings, "stackview") }

    // As the general pages open it: the mode, the boxes unticked, the words
    // or the HEX filled.
    function open(type, narrow) {
        exportDialog.type = type
        exportDialog.is_new_version = type !== 0
        column.reset()
        if (type === 1)
            column._phrasesModel = ["alpha", "bravo", "charlie", "delta"]
        if (type === 2)
            column._hex = "8f00aa17c3"
        if (narrow)
            exportMobileDialog.visible = true
        else
            exportDialog.visible = true
        waitForItemPolished(column)
    }

    function click(name) {
        const item = child(name)
        verify(item !== null, name)
        verify(item.visible, name + " shown")
        waitForItemPolished(column)
        mouseClick(item)
    }

    function tick(names) {
        for (const name of names)
            child(name).checked = true
    }

    function shownBoxes() {
        return ["protectCheckBox", "protectCheckBox2", "phase1", "phase2"].filter(name => child(name).visible)
    }

    // --- What each mode shows ---------------------------------------------------------

    function test_modeTable_data() {
        return [
            { tag: "file", type: 0, header: "Export as a file",
              description: "An encrypted file. Anyone holding it and your credentials can sign in as you.",
              boxes: ["protectCheckBox", "protectCheckBox2"], button: "Export profile", content: "exportProfileTf",
              size: [140, 48] },
            { tag: "phrase", type: 1, header: "Export as a phrase",
              description: "24 words in order. They restore the profile on their own, whatever the password.",
              boxes: ["phase1", "phase2"], button: "Copy Recovery Phrase", content: "exportWords" },
            { tag: "HEX", type: 2, header: "Export as HEX",
              description: "One line, encrypted with your current login and password. Change either and this line stops working.",
              boxes: ["protectCheckBox", "phase1", "phase2"], button: "Copy Recovery HEX", content: "exportHexBox" },
        ]
    }

    function test_modeTable(data) {
        open(data.type)
        compare(child("exportHeader").text, data.header)
        compare(child("exportDescription").text, data.description)
        compare(shownBoxes(), data.boxes)
        const button = child("exportAction")
        compare(button.text, data.button)
        for (const content of ["exportProfileTf", "exportWords", "exportHexBox"])
            compare(child(content).visible, content === data.content, content)
        compare(child("exportHexNote").visible, data.type === 2)
        if (data.size) {
            compare(button.width, data.size[0])
            compare(button.height, data.size[1])
        } else {
            compare(button.height, 40)
            compare(button.width, Math.max(button._label.implicitWidth + 24, 180))
        }
        const word = data.type === 1 ? "phrase" : "HEX"
        if (data.type !== 0) {
            compare(child("phase1").text, "I understand that if I lose my recovery " + word
                    + ", I will permanently lose access to my wallet and funds.")
            compare(child("phase2").text, "I understand that I must never share my recovery " + word + " with anyone")
        }
        // Enabled with every box of the mode, and with none left out.
        compare(button.enabled, false)
        tick(data.boxes)
        compare(button.enabled, true)
        for (const name of data.boxes) {
            child(name).checked = false
            compare(button.enabled, false, name + " unticked")
            child(name).checked = true
        }
        // The boxes of the other modes count for nothing.
        column.reset()
        tick(["protectCheckBox", "protectCheckBox2", "phase1", "phase2"].filter(name => data.boxes.indexOf(name) < 0))
        compare(button.enabled, false)
    }

    function test_hexWithoutTheProtectBoxStaysDisabled() {
        open(2)
        tick(["phase1", "phase2"])
        compare(child("exportAction").enabled, false)
        tick(["protectCheckBox"])
        compare(child("exportAction").enabled, true)
    }

    function test_phraseChipsNumberTheWords() {
        open(1)
        const chips = []
        const queue = [column]
        while (queue.length) {
            const next = queue.shift()
            if (next.objectName === "exportChip")
                chips.push(next)
            for (let i = 0; i < next.children.length; ++i)
                queue.push(next.children[i])
        }
        compare(chips.map(chip => chip.word), ["alpha", "bravo", "charlie", "delta"])
        compare(Controls.find(chips[2], "exportChipNumber").text, "3")
        compare(chips[0].height, 24)
    }

    // --- The file name ---------------------------------------------------------------------

    function test_fileNameRule_data() {
        return [
            { tag: "4 characters", text: "abcd", enabled: false, error: false },
            { tag: "5 characters", text: "abcde", enabled: true, error: false },
            { tag: "initial text", text: "Mirelk", enabled: true, error: false },
            { tag: "spaces and dots", text: "my file.v2", enabled: true, error: false },
            { tag: "non-ASCII", text: "Jörg's profile", enabled: true, error: false },
            { tag: "parent folder", text: "../xyz", enabled: false, error: true },
            { tag: "slash", text: "a/bcde", enabled: false, error: true },
            { tag: "backslash", text: "a\\bcde", enabled: false, error: true },
            { tag: "control character", text: "ab\u0001cde", enabled: false, error: true },
            { tag: "line break", text: "ab\ncde", enabled: false, error: true },
            { tag: "empty", text: "", enabled: false, error: false },
        ]
    }

    function test_fileNameRule(data) {
        open(0)
        tick(["protectCheckBox", "protectCheckBox2"])
        const field = child("exportProfileTf")
        compare(field.text, "Mirelk")
        field.text = data.text
        compare(child("exportAction").enabled, data.enabled)
        compare(field.hasError, data.error)
        if (!data.enabled)
            return
        // Passed on unchanged.
        click("exportAction")
        const chooser = folderChooser()
        tryVerify(() => chooser.visible)
        chooser.dialog.selectedFolder = folderUrl
        chooser.dialog.accept()
        compare(exports().length, 1)
        verify(exports()[0][1].startsWith(data.text + "_"), exports()[0][1])
    }

    function test_openingAgainUnticksAndKeepsTheName() {
        open(0)
        tick(["protectCheckBox", "protectCheckBox2", "phase1", "phase2"])
        child("exportProfileTf").text = "Holiday"
        exportDialog.close()
        open(0)
        compare(column.checkBoxes.map(box => box.checked), [false, false, false, false])
        compare(child("exportProfileTf").text, "Holiday")
    }

    // --- Copies -----------------------------------------------------------------------------

    function test_copies_data() {
        return [
            { tag: "phrase", type: 1, words: ["alpha", " bravo ", "charlie  "], copied: "alpha bravo charlie",
              toast: "Recovery Phrase copied", boxes: ["phase1", "phase2"] },
            { tag: "HEX", type: 2, copied: "8f00aa17c3", toast: "HEX copied",
              boxes: ["protectCheckBox", "phase1", "phase2"] },
        ]
    }

    function test_copies(data) {
        open(data.type)
        if (data.words)
            column._phrasesModel = data.words
        tick(data.boxes)
        click("exportAction")
        compare(etUtils.callsOf("copySensitiveText").map(call => call.args[0]), [data.copied])
        compare(walletUIController.callsOf("copyWalletAddress").length, 0, "never the plain copy")
        compare(toasts(), [[data.toast, Tooltip.CopiedAddress]])
        compare(exportDialog.visible, true, "the dialog stays open")
    }

    // --- Export as a file ---------------------------------------------------------------

    // A folder with no subfolders can be chosen: the folder shown is the
    // answer until another is picked, so "Save here" is enabled at once.
    function test_aFolderWithoutSubfoldersCanBeChosen() {
        open(0)
        const chooser = folderChooser()
        verify(chooser)
        const bare = "file://" + harness.freshFolder("bare")
        chooser.choose(bare)
        tryVerify(() => chooser.dialog.visible)
        const top = chooser.contentItem.Overlay.overlay
        let save = null
        tryVerify(() => (save = Controls.find(top, "", item => item.text === "Save here" && item.clicked !== undefined)) !== null,
                  5000, "the chooser's accept button")
        // The chooser lists the folder in the background: the answer must
        // hold once the (empty) list has come.
        const list = Controls.find(top, "folderDialogListView")
        verify(list)
        wait(500)
        verify(save.enabled, "Save here is enabled in a folder without subfolders")
        compare(String(chooser.dialog.selectedFolder), bare)
        chooser.dialog.reject()
        tryVerify(() => !chooser.visible)
    }

    function test_exportOpensTheChooserAtHomeAndCancelKeepsTheColumn() {
        open(0)
        tick(["protectCheckBox", "protectCheckBox2"])
        click("exportAction")
        const chooser = folderChooser()
        tryVerify(() => chooser.visible)
        verify(chooser.dialog.visible)
        compare(String(chooser.dialog.currentFolder), homeUrl())
        compare(child("exportAction").enabled, false, "latched while the chooser is open")
        chooser.dialog.reject()
        tryVerify(() => !chooser.visible)
        compare(exports().length, 0)
        compare(exportDialog.visible, true, "the column stays open")
        compare(child("exportAction").enabled, true)
    }

    function test_acceptExportsTheFolderUrlAndCloses_data() {
        return [ { tag: "dialog window", narrow: false }, { tag: "mobile form", narrow: true } ]
    }

    function test_acceptExportsTheFolderUrlAndCloses(data) {
        harness.setWindowMember("isMobile", data.narrow)
        open(0, data.narrow)
        tick(["protectCheckBox", "protectCheckBox2"])
        click("exportAction")
        const chooser = folderChooser()
        tryVerify(() => chooser.visible)
        chooser.dialog.selectedFolder = folderUrl
        const expectedFolder = String(chooser.dialog.selectedFolder)
        chooser.dialog.accept()
        tryVerify(() => !chooser.visible)
        compare(exports().length, 1)
        compare(exports()[0][0], expectedFolder)
        verify(expectedFolder.indexOf("file://") === 0, "not cut at file://")
        verify(namePattern.test(exports()[0][1]), exports()[0][1])
        compare(exportDialog.visible, false)
        compare(exportMobileDialog.visible, false)
    }

    function test_aDoubleClickOpensOneChooserAndExportsOnce() {
        open(0)
        tick(["protectCheckBox", "protectCheckBox2"])
        waitForItemPolished(column)
        mouseDoubleClickSequence(child("exportAction"))
        column.exportToFile()
        const chooser = folderChooser()
        tryVerify(() => chooser.visible)
        chooser.dialog.selectedFolder = folderUrl
        chooser.dialog.accept()
        tryVerify(() => !chooser.visible)
        wait(50)
        compare(exports().length, 1)
    }

    function test_confirmationHandsTheFileOverToTheSettingsPage_data() {
        return [ { tag: "confirmed", answer: true }, { tag: "refused", answer: false } ]
    }

    function test_confirmationHandsTheFileOverToTheSettingsPage(data) {
        appSettings.biometricEnabled = true
        root.biometricAvailable = true
        open(0)
        tick(["protectCheckBox", "protectCheckBox2"])
        click("exportAction")
        const chooser = folderChooser()
        tryVerify(() => chooser.visible)
        chooser.dialog.selectedFolder = folderUrl
        const expectedFolder = String(chooser.dialog.selectedFolder)
        chooser.dialog.accept()
        compare(exportDialog.visible, false, "closed before the answer")
        compare(exports().length, 0)
        compare(tarvel.callsOf("verifyWithBiometric").map(call => call.args[0]), ["Confirm export"])
        compare(settings._pendingExportFile, true)
        compare(settings._pendingExportFilePath, expectedFolder)
        verify(namePattern.test(settings._pendingExportFileName), settings._pendingExportFileName)
        const name = settings._pendingExportFileName
        tarvel.biometricAuth(data.answer)
        compare(exports(), data.answer ? [[expectedFolder, name]] : [])
        compare(settings._pendingExportFile, false)
        compare(settings._pendingExportFilePath, "")
        compare(settings._pendingExportFileName, "")
        compare(toasts(), [])
    }

    function test_mobilePlatformsExportWithoutAChooser_data() {
        return [ { tag: "iOS", ios: true }, { tag: "Android", ios: false } ]
    }

    function test_mobilePlatformsExportWithoutAChooser(data) {
        root.ios_platform = data.ios
        root.android_platform = !data.ios
        tarvel.answerExportedData = "exported-text"
        open(0)
        tick(["protectCheckBox", "protectCheckBox2"])
        click("exportAction")
        compare(folderChooser().visible, false)
        if (data.ios) {
            compare(filePicker.callsOf("pickFolderAndSaveFile").map(call => call.args[1]), ["exported-text"])
            compare(exports().length, 0)
        } else {
            compare(exports().map(args => args[0]), ["tmp"])
        }
        compare(exportDialog.visible, true, "the column stays open")
        tarvel.answerExportedData = ""
    }

    // --- Leaving ---------------------------------------------------------------------------

    function test_backCloses_data() {
        return [ { tag: "dialog window", narrow: false }, { tag: "mobile form", narrow: true } ]
    }

    function test_backCloses(data) {
        harness.setWindowMember("isMobile", data.narrow)
        open(1, data.narrow)
        click("exportBack")
        compare(exportDialog.visible, false)
        compare(exportMobileDialog.visible, false)
    }

    function test_changeThemClosesThenOpensTheCredentials() {
        open(2)
        tryVerify(() => settingsStack().currentItem !== null && !settingsStack().busy)
        const order = []
        const watch = () => order.push("closed " + settingsStack().depth)
        exportDialog.visibleChanged.connect(watch)
        try {
            click("exportChangeArea")
            tryVerify(() => !settingsStack().busy)
        } finally {
            exportDialog.visibleChanged.disconnect(watch)
        }
        compare(exportDialog.visible, false)
        compare(order, ["closed 1"], "closed before the credentials page is pushed")
        compare(settingsStack().currentItem.objectName, "credentialsPage")
    }

    // --- "Profile exported." ----------------------------------------------------------

    function test_twoExportsInABurstGiveOneMessage() {
        filePicker.profileExported()
        wait(300)
        filePicker.profileExported()
        const second = Date.now()
        tryVerify(() => toasts().length > 0, 2000)
        const shown = notificationToolTip.callsOf("showMessage")[0].time
        verify(shown - second >= 450, "500 ms after the second: " + (shown - second))
        wait(700)
        compare(toasts(), [["Profile exported."]])
    }

    // --- Secrets on screen --------------------------------------------------------------

    function test_theWordsAndTheHexAreSecretViewsWhileShown_data() {
        return [ { tag: "file", type: 0, shown: 0 }, { tag: "phrase", type: 1, shown: 1 },
                 { tag: "HEX", type: 2, shown: 1 } ]
    }

    function test_theWordsAndTheHexAreSecretViewsWhileShown(data) {
        const markers = root.callsOf("registerSecretView").map(call => call.args[0])
        compare(markers.length, 2)
        open(data.type)
        compare(markers.filter(marker => marker.visible).length, data.shown)
        exportDialog.close()
        compare(markers.filter(marker => marker.visible).length, 0)
    }
}
