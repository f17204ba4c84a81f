import QtQuick
import QtQuick.Controls
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// The bug report dialog against the recording mocks: the capture roads,
// fresh reports, the token screen, the strip and the editor's versions, and
// sending with its two answers.
TestCase {
    id: testCase
    name: "TrackerDialog"
    when: windowShown
    visible: true
    width: 900
    height: 700

    property var dialog: null

    Rectangle {
        id: target
        width: 300
        height: 200
        color: "#3366CC"
    }

    // Throws when asked for a picture.
    readonly property var throwingTarget: ({ visible: true, width: 10, height: 10,
                                             grabToImage: () => { throw new Error("no picture") } })

    property var pics: []

    // Three small pictures on disk, made once.
    function initTestCase() {
        const made = []
        for (let i = 0; i < 3; ++i) {
            const path = harness.outputFolder() + "/tracker_dialog_source_" + i + ".png"
            let saved = false
            target.grabToImage(result => { saved = result.saveToFile(path) })
            tryVerify(() => saved, 5000)
            made.push(path)
        }
        pics = made
    }

    function init() {
        failOnWarning(/.*/)
        etUtils.clear()
        etUtils.answerSaveFails = false
        trackerHelper.clear()
        trackerHelper.answerConfigured = true
        trackerHelper.clipboardHasToken = false
        appSettings.trackerToken = "trk_saved"
        dialog = createTemporaryObject(Controls.component("TrackerDialog"), testCase)
        verify(dialog !== null)
    }

    function cleanup() {
        appSettings.trackerToken = ""
    }

    function named(name) {
        return Controls.find(dialog.contentItem, name)
    }

    function capture(captureTarget) {
        dialog.captureTarget = captureTarget
        dialog.captureScreenshot()
        tryVerify(() => dialog.opened, 5000)
        compare(dialog.capturing, false)
    }

    function test_captureWithoutATargetOpensEmpty() {
        capture(null)
        compare(dialog._images, [])
        compare(etUtils.callsOf("savePrivateImage").length, 0)
    }

    function test_aThrowingGrabOpensEmpty() {
        capture(throwingTarget)
        compare(dialog._images, [])
    }

    function test_aFailedSaveOpensEmpty() {
        etUtils.answerSaveFails = true
        capture(target)
        compare(dialog._images, [])
    }

    function test_aGoodCaptureIsSavedPrivatelyAfterTheCleanup() {
        capture(target)
        compare(dialog._images.length, 1)
        const path = dialog._images[0].path
        verify(path.startsWith(etUtils.answerPrivateFolder + "/tracker_screenshot_"), path)
        compare(dialog._images[0].edited, "")
        const size = harness.imageFileSize(path)
        compare(size.width, 300)
        compare(size.height, 200)
        const cleanup = trackerHelper.lastCall("cleanupOldScreenshots")
        compare(cleanup.args, [etUtils.answerPrivateFolder])
        verify(cleanup.time <= etUtils.lastCall("savePrivateImage").time, "cleanup before the save")
        verify(trackerHelper.callsOf("refreshClipboard").length >= 1)
        compare(dialog.currentScreen, 1, "a token: the form")
    }

    function test_everyOpeningIsAFreshReport() {
        dialog.openWithScreenshot(pics[0])
        named("titleField").text = "Broken"
        named("descriptionField").text = "It broke"
        dialog.addImage(pics[1])
        dialog.sendBug()
        trackerHelper.error("boom")
        compare(named("sendError").text, "Error: boom")
        dialog.close()
        dialog.openWithScreenshot("")
        compare(dialog._images, [])
        compare(named("titleField").text, "")
        compare(named("descriptionField").text, "")
        compare(named("sendError").text, "")
    }

    function test_tokenScreen() {
        appSettings.trackerToken = ""
        dialog.openWithScreenshot("")
        tryVerify(() => dialog.opened, 3000)
        compare(dialog.currentScreen, 0)
        const field = named("tokenField")
        compare(field.echoMode, TextInput.Password, "masked")
        compare(field.placeholderText, "Token (trk_...)")
        const save = named("tokenSave")
        field.text = "   "
        compare(save.enabled, false)
        compare(named("tokenPaste").visible, false)
        trackerHelper.clipboardHasToken = true
        compare(named("tokenPaste").visible, true)
        field.text = "  trk_new  "
        dialog.saveToken()
        compare(appSettings.trackerToken, "trk_new")
        compare(dialog.currentScreen, 1)
        dialog.currentScreen = 0
        waitForRendering(dialog.contentItem)
        mouseClick(named("tokenClear"))
        compare(appSettings.trackerToken, "", "cleared at once")
        compare(field.text, "")
        const link = named("tokenLink")
        verify(link.text.indexOf("tracker.test/profile") >= 0)
        compare(named("notConfiguredText").visible, false)
        // The link takes the theme's light blue: rich text would ignore
        // linkColor and draw it in a dark blue, unreadable on the dialog.
        compare(link.textFormat, Text.StyledText)
        compare(link.linkColor, Colors.blue_button.filled_color)
    }

    function test_notConfiguredShowsItAndSendIsDisabled() {
        trackerHelper.answerConfigured = false
        dialog.openWithScreenshot("")
        dialog.currentScreen = 0
        compare(named("notConfiguredText").visible, true)
        compare(named("tokenLink").visible, false)
        dialog.currentScreen = 1
        named("titleField").text = "T"
        compare(named("sendButton").enabled, false)
    }

    function test_sendUsesEditedVersionsInStripOrder() {
        dialog.openWithScreenshot(pics[0])
        dialog.addImage(pics[1])
        dialog.addImage(pics[2])
        dialog._setEdited(1, pics[0])
        dialog.removeImage(0)
        named("titleField").text = "  Title  "
        named("descriptionField").text = "   "
        compare(named("sendButton").enabled, true)
        dialog.sendBug()
        const call = trackerHelper.lastCall("sendBug")
        compare(call.args[0], "trk_saved")
        compare(call.args[1], "Title")
        compare(call.args[2], "")
        compare(call.args[3], [pics[0], pics[2]], "the edited version first, then the unedited one")
        compare(call.args[4], tarvelVersion)
        compare(named("sendButton").enabled, false, "sending")
        dialog.sendBug()
        compare(trackerHelper.callsOf("sendBug").length, 1)
    }

    function test_successClosesAfterTwoSeconds() {
        dialog.openWithScreenshot("")
        named("titleField").text = "T"
        dialog.sendBug()
        trackerHelper.success(17)
        compare(named("sendSuccess").text, "Bug report sent! #17")
        verify(named("sendSuccess").visible)
        compare(named("titleField").text, "")
        compare(dialog.successCloseMs, 2000)
        verify(dialog.visible)
        tryVerify(() => !dialog.visible, 4000)
    }

    function test_errorKeepsTheReport() {
        dialog.openWithScreenshot(pics[0])
        named("titleField").text = "T"
        dialog.sendBug()
        trackerHelper.error("refused")
        compare(named("sendError").text, "Error: refused")
        compare(named("titleField").text, "T")
        compare(dialog._images.length, 1)
        compare(named("sendButton").enabled, true)
        dialog.sendBug()
        compare(trackerHelper.callsOf("sendBug").length, 2)
    }

    function test_atMostTwentyImages() {
        dialog.openWithScreenshot("")
        for (let i = 0; i < 25; ++i)
            dialog.addImage(pics[i % 3])
        compare(dialog._images.length, 20)
        verify(named("sendError").text !== "")
    }

    function test_anotherEntryStartsAnEmptyDrawing() {
        capture(target)
        dialog.addImage(dialog._images[0].path)
        dialog.openScreenshotEditor(0)
        const editor = dialog._editorInstance
        tryVerify(() => editor.opened, 3000)
        editor.shapes = [{ type: "brush", color: "#ff4444", lineWidth: 3, points: [{ x: 1, y: 1 }] }]
        editor.close()
        tryVerify(() => !editor.visible, 3000)
        dialog.openScreenshotEditor(0)
        compare(editor.shapes.length, 1, "the same entry keeps its drawing")
        editor.done()
        tryVerify(() => dialog._images[0].edited !== "", 5000)
        verify(dialog._images[0].edited.startsWith(etUtils.answerPrivateFolder + "/bugreport_preview_"))
        compare(editor.imageSource, dialog._fileUrl(dialog._images[0].path), "drawn over the unmarked picture")
        tryVerify(() => !editor.visible, 3000)
        dialog.openScreenshotEditor(1)
        compare(editor.shapes.length, 0, "another entry starts empty")
        editor.close()
        tryVerify(() => !editor.visible, 3000)

        etUtils.answerSaveFails = true
        editor.shapes = [{ type: "brush", color: "#ff4444", lineWidth: 3, points: [{ x: 1, y: 1 }] }]
        dialog.openScreenshotEditor(1)
        editor.done()
        tryCompare(named("sendError"), "text", "Error: the edited image could not be saved", 5000)
        compare(dialog._images[1].edited, "", "the entry stays")
    }

    // A gallery picture may be named with characters that mean something in
    // a URL: its thumbnail and the editor still show that file.
    function test_picturesNamedWithUrlCharactersStillShow() {
        const path = harness.outputFolder() + "/tracker dialog #1 100%41 é?.png"
        let saved = false
        target.grabToImage(result => { saved = result.saveToFile(path) })
        tryVerify(() => saved, 5000)
        compare(harness.imageFileSize(path), Qt.size(300, 200))
        capture(null)
        dialog.addImage(path)
        const thumbnail = Controls.find(dialog.contentItem, "thumbnail0")
        verify(thumbnail !== null)
        const image = Controls.find(thumbnail, "thumbnailImage")
        tryCompare(image, "status", Image.Ready, 5000)
        compare(image.sourceSize, Qt.size(300, 200))
        dialog.openScreenshotEditor(0)
        const editor = dialog._editorInstance
        tryVerify(() => editor.opened, 3000)
        const picture = Controls.find(editor.contentItem, "editorPicture")
        tryCompare(picture, "status", Image.Ready, 5000)
        editor.close()
        tryVerify(() => !editor.visible, 3000)
    }

    // "+" opens the program's chooser over the dialog, listing pictures
    // only; pictures picked with Ctrl join the strip.
    function test_thePlusPicksPicturesInTheProgramsChooser() {
        const folder = harness.freshFolder("gallery")
        verify(folder !== "")
        const paths = [folder + "/one.png", folder + "/two.png"]
        for (const path of paths) {
            let saved = false
            target.grabToImage(result => { saved = result.saveToFile(path) })
            tryVerify(() => saved, 5000)
        }
        verify(harness.writeFreshFile(folder + "/notes.txt", "not a picture"))
        capture(null)
        const chooser = harness.objectById(named("sendError"), "galleryFileDialog")
        verify(chooser)
        chooser.currentFolder = "file://" + folder
        dialog.openGallery()
        tryVerify(() => chooser.opened, 5000)
        compare(chooser.background.objectName, "fileChooserFrame")
        compare(chooser.parent, dialog.parent, "in the window's overlay, as the dialog")
        const overlay = testCase.Overlay.overlay
        const rowOf = name => Controls.find(overlay, "", item => item.objectName === "fileChooserRow"
                                                              && item.fileName === name)
        tryVerify(() => rowOf("one.png") !== null && rowOf("two.png") !== null, 5000)
        compare(rowOf("notes.txt"), null, "pictures only")
        mouseClick(rowOf("one.png"))
        mouseClick(rowOf("two.png"), 10, 10, Qt.LeftButton, Qt.ControlModifier)
        mouseClick(Controls.find(overlay, "fileChooserAccept"))
        tryVerify(() => !chooser.visible, 3000)
        compare(dialog._images.map(image => image.path), paths)
    }
}
