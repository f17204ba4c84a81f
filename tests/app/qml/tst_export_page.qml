import QtQuick
import QtTest
import Mirelk 1.0
import App 254.0
import "controls.js" as Controls

// The profile export page on the controllers' mocks: the file name and its
// field, the folder chooser it opens on the desktop, the export with and
// without the biometric check, and the mobile branches.
TestCase {
    id: testCase
    name: "ExportPage"
    when: windowShown
    visible: true
    width: 1000
    height: 720

    readonly property var tarvel: tarvelController
    property var page: null
    readonly property string folderUrl: "file:///tmp/My%20Docs%20%C3%A9"
    readonly property var namePattern: /^Mirelk_\d{4}_\d\d_\d\d_\d\d_\d\d_\d\d\.profile$/

    Item {
        id: host
        width: 1000
        height: 720
    }

    function initTestCase() {
        harness.leaveAlone(["/UI/Pages/ExportPage.qml", "/UI/Pages/ExportColumn.qml"])
    }

    function init() {
        failOnWarning(/.*/)
        tarvel.clear()
        filePicker.clear()
        notificationToolTip.clear()
        appSettings.biometricEnabled = false
        root.biometricAvailable = false
        root.ios_platform = false
        root.android_platform = false
        harness.setWindowMember("logined", true)
        const component = Qt.createComponent("qrc:/UI/Pages/ExportPage.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(host, { width: host.width, height: host.height })
        verify(page !== null)
        page.visible = true
        compare(page.visible, true)
    }

    function cleanup() {
        if (chooser() && chooser().visible)
            dialog().reject()
        page.destroy()
        page = null
        root.ios_platform = false
        root.android_platform = false
        harness.setWindowMember("logined", false)
    }

    function child(name) { return Controls.find(page, name) }
    function chooser() { return page ? harness.objectById(child("exportPageColumn"), "folderChooser") : null }
    function dialog() { return chooser().dialog }
    function exports() { return tarvel.callsOf("exportProfile").map(call => call.args) }
    function homeUrl() { return "file://" + harness.environment("HOME") }

    function pressExport() {
        const button = child("exportPageButton")
        waitForItemPolished(child("exportPageColumn"))
        mouseClick(button)
    }

    function test_nameExportedFileName_data() {
        return [
            { tag: "09:05:02 on 7 March", text: "Mirelk", when: new Date(2026, 2, 7, 9, 5, 2),
              name: "Mirelk_2026_03_07_09_05_02.profile" },
            { tag: "midnight", text: "Mirelk", when: new Date(2027, 0, 1, 0, 0, 0),
              name: "Mirelk_2027_01_01_00_00_00.profile" },
            { tag: "23:59:59", text: "abc9", when: new Date(2026, 11, 31, 23, 59, 59),
              name: "abc9_2026_12_31_23_59_59.profile" },
            { tag: "emptied field", text: "", when: new Date(2026, 2, 7, 9, 5, 2),
              name: "_2026_03_07_09_05_02.profile" },
        ]
    }

    function test_nameExportedFileName(data) {
        compare(page.nameExportedFileName(data.text, data.when), data.name)
    }

    function test_theNameIsTakenNow() {
        const before = new Date()
        const name = page.nameExportedFileName("Mirelk")
        verify(namePattern.test(name), name)
        const parts = name.split(/[_.]/).slice(1, 7).map(Number)
        const at = new Date(parts[0], parts[1] - 1, parts[2], parts[3], parts[4], parts[5])
        verify(Math.abs(at.getTime() - before.getTime()) < 2000, name)
    }

    function test_theFieldTakesLettersAndDigitsOnly_data() {
        return [
            { tag: "space", key: " ", taken: false },
            { tag: "underscore", key: "_", taken: false },
            { tag: "hyphen", key: "-", taken: false },
            { tag: "dot", key: ".", taken: false },
            { tag: "e acute", insert: "é", taken: false },
            { tag: "letter", key: "q", taken: true },
            { tag: "letter, inserted", insert: "q", taken: true },
            { tag: "digit", key: "7", taken: true },
        ]
    }

    function test_theFieldTakesLettersAndDigitsOnly(data) {
        const field = child("namefileTF")
        compare(field.text, "Mirelk")
        compare(field.placeholderText, "File name")
        mouseClick(field)
        field.focusTf = true
        tryVerify(() => field.activeFocusTf)
        keyClick(Qt.Key_End)
        const input = Controls.find(field, "input")
        if (data.insert)
            input.insert(input.length, data.insert)
        else
            keyClick(data.key)
        compare(field.text, data.taken ? "Mirelk" + (data.key || data.insert) : "Mirelk")
        compare(page.export_file_name, field.text)
    }

    function test_anEmptiedFieldStillExports() {
        const field = child("namefileTF")
        mouseClick(field)
        field.focusTf = true
        tryVerify(() => field.activeFocusTf)
        keyClick(Qt.Key_End)
        for (let i = 0; i < 6; ++i)
            keyClick(Qt.Key_Backspace)
        compare(field.text, "")
        pressExport()
        tryVerify(() => chooser().visible)
        dialog().selectedFolder = folderUrl
        dialog().accept()
        compare(exports().length, 1)
        verify(/^_\d{4}(_\d\d){5}\.profile$/.test(exports()[0][1]), exports()[0][1])
    }

    function test_exportHidesThePageAndOpensTheChooserAtHome() {
        pressExport()
        compare(page.visible, false)
        tryVerify(() => chooser().visible)
        verify(dialog().visible)
        compare(String(dialog().currentFolder), homeUrl())
        compare(exports().length, 0, "nothing before a folder is chosen")
    }

    function test_cancelDoesNothing() {
        pressExport()
        tryVerify(() => chooser().visible)
        dialog().reject()
        tryVerify(() => !chooser().visible)
        compare(exports().length, 0)
        compare(tarvel.callsOf("verifyWithBiometric").length, 0)
        compare(page.visible, false, "the page does not return")
        compare(page.choosingFolder, false)
    }

    function test_acceptExportsIntoTheFolderAsItsUrl() {
        pressExport()
        tryVerify(() => chooser().visible)
        dialog().selectedFolder = folderUrl
        const expectedFolder = String(dialog().selectedFolder)
        dialog().accept()
        tryVerify(() => !chooser().visible)
        compare(exports().length, 1)
        compare(exports()[0][0], expectedFolder)
        verify(expectedFolder.startsWith("file:///tmp/My"), expectedFolder)
        verify(namePattern.test(exports()[0][1]), exports()[0][1])
    }

    function test_withConfirmationTheAnswerDecides_data() {
        return [ { tag: "confirmed", answer: true, exported: 1 }, { tag: "refused", answer: false, exported: 0 } ]
    }

    function test_withConfirmationTheAnswerDecides(data) {
        appSettings.biometricEnabled = true
        root.biometricAvailable = true
        pressExport()
        tryVerify(() => chooser().visible)
        dialog().selectedFolder = folderUrl
        const expectedFolder = String(dialog().selectedFolder)
        dialog().accept()
        compare(exports().length, 0, "waits for the answer")
        compare(tarvel.callsOf("verifyWithBiometric").map(call => call.args[0]), ["Confirm export"])
        compare(page._pendingBiometricExportProfile, true)
        compare(page._pendingExportPath, expectedFolder)
        verify(namePattern.test(page._pendingExportName), page._pendingExportName)
        const name = page._pendingExportName
        tarvel.biometricAuth(data.answer)
        compare(exports().length, data.exported)
        if (data.exported)
            compare(exports()[0], [expectedFolder, name])
        compare(page._pendingBiometricExportProfile, false)
        compare(page._pendingExportPath, "")
        compare(page._pendingExportName, "")
        compare(notificationToolTip.callsOf("showMessage").length, 0, "no message of its own")
        // A later answer finds nothing waiting.
        tarvel.biometricAuth(true)
        compare(exports().length, data.exported)
    }

    function test_biometricsEnabledButAbsentExportsAtOnce() {
        appSettings.biometricEnabled = true
        root.biometricAvailable = false
        pressExport()
        tryVerify(() => chooser().visible)
        dialog().selectedFolder = folderUrl
        dialog().accept()
        compare(exports().length, 1)
        compare(tarvel.callsOf("verifyWithBiometric").length, 0)
    }

    function test_anAnswerWithNothingPendingDoesNothing() {
        tarvel.biometricAuth(true)
        tarvel.biometricAuth(false)
        compare(exports().length, 0)
        compare(filePicker.callsOf("pickFolderAndSaveFile").length, 0)
        compare(page._pendingExportName, "")
    }

    function test_oneChooserOneExportForADoubleCall() {
        page.exportProfile()
        page.exportProfile()
        tryVerify(() => chooser().visible)
        dialog().selectedFolder = folderUrl
        dialog().accept()
        tryVerify(() => !chooser().visible)
        compare(exports().length, 1)
        compare(page.choosingFolder, false)
    }

    function test_mobileBranches_data() {
        return [
            { tag: "iOS", ios: true, confirm: false, picked: 1, exported: [], path: "" },
            { tag: "Android", ios: false, confirm: false, picked: 0, exported: ["tmp"], path: "" },
            { tag: "iOS, confirmation", ios: true, confirm: true, picked: 0, exported: [], path: "tmp" },
            { tag: "Android, confirmation", ios: false, confirm: true, picked: 0, exported: [], path: "tmp" },
        ]
    }

    function test_mobileBranches(data) {
        root.ios_platform = data.ios
        root.android_platform = !data.ios
        appSettings.biometricEnabled = data.confirm
        root.biometricAvailable = data.confirm
        tarvel.answerExportedData = "exported-text"
        pressExport()
        compare(page.visible, false)
        compare(chooser().visible, false, "no folder chooser on a phone")
        compare(exports().map(args => args[0]), data.exported)
        if (data.exported.length)
            verify(namePattern.test(exports()[0][1]))
        const picks = filePicker.callsOf("pickFolderAndSaveFile")
        compare(picks.length, data.picked)
        if (data.picked) {
            verify(namePattern.test(picks[0].args[0]))
            compare(picks[0].args[1], "exported-text")
        }
        compare(page._pendingExportPath, data.path)
        if (data.confirm && data.ios) {
            tarvel.biometricAuth(true)
            compare(filePicker.callsOf("pickFolderAndSaveFile").length, 1)
            compare(exports().length, 0)
        }
        tarvel.answerExportedData = ""
    }

    function test_skipHidesThePage() {
        waitForItemPolished(child("exportPageColumn"))
        mouseClick(child("exportPageSkipArea"))
        compare(page.visible, false)
        compare(exports().length, 0)
        compare(chooser().visible, false)
    }

    function test_notShownWhileNobodyIsSignedIn() {
        page.visible = false
        harness.setWindowMember("logined", false)
        page.visible = true
        compare(page.visible, false)
    }
}
