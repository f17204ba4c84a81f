import QtQuick
import QtQuick.Controls
import QtTest
import Mirelk 1.0
import App 254.0
import "../controls.js" as Controls

// The account sections of the settings page on the controllers' mocks: the
// account cards, the user-name rules, the export methods with and without
// the biometric check, the login-and-password change, logging out and
// disconnecting the profile, and the biometric switch page.
TestCase {
    id: testCase
    name: "SettingsAccount"
    when: windowShown
    visible: true
    width: 1000
    height: 720

    readonly property var ui: uiController
    readonly property var tarvel: tarvelController
    property var page: null

    Item {
        id: host
        width: 1000
        height: 720
    }

    function initTestCase() {
        harness.setWindowMember("sellected_window", MenuSelector.Settings)
    }

    function cleanupTestCase() {
        harness.setWindowMember("sellected_window", 0)
    }

    function init() {
        failOnWarning(/.*/)
        tarvel.clear()
        tarvel.answerAvailableGB = "20.00"
        tarvel.mainActor = "actor-1"
        ui.clear()
        ui.usernameActive = true
        ui.answerUserName = ""
        ui.answerAddUsername = true
        ui.answerExistsUsername = false
        ui.answerRemoveUsername = true
        ui.answerVerifyPassword = true
        ui.answerChangeCredentials = true
        ui.answerDeleteProfile = true
        appSettings.clear()
        appSettings.showMessageSwitchToLightMode = false
        appSettings.biometricEnabled = false
        appSettings.autologin = true
        appSettings.autologinProfileId = "actor-1"
        root.clear()
        root.biometricAvailable = false
        root.forceClose = false
        exportDialog.visible = false
        exportDialog.type = -1
        exportDialog.is_new_version = false
        exportMobileDialog.visible = false
        keyChain.clear()
        notificationToolTip.clear()
        root.isNewProfile = true
    }

    function cleanup() {
        root.isNewProfile = false
        harness.setWindowMember("isMobile", false)
        if (page)
            page.destroy()
        page = null
    }

    function open() {
        const component = Qt.createComponent("qrc:/UI/Pages/Settings.qml")
        verify(component.status === Component.Ready, component.errorString())
        page = component.createObject(host, {})
        verify(page !== null)
        tryVerify(() => stack().currentItem !== null && !stack().busy)
        pickOnMainList("accountCard")
        compare(current().objectName, "accountPage")
        return page
    }

    function pickOnMainList(name) {
        const card = child(name)
        verify(card !== null && card.visible, name)
        waitForItemPolished(child("mainListColumn"))
        mouseClick(card)
        settled()
    }
    function child(name) { return Controls.find(page, name) }
    // The page's dialogs are not items: looked up among its objects.
    function dialog(name) {
        for (let i = 0; i < page.data.length; ++i)
            if (page.data[i].objectName === name)
                return page.data[i]
        return null
    }
    function childOf(item, name) { return Controls.find(item, name) }
    function stack() { return child("stackview") }
    function current() { return stack().currentItem }
    function names() {
        const list = []
        for (let i = 0; i < stack().depth; ++i)
            list.push(stack().get(i).objectName)
        return list
    }
    function settled() { tryVerify(() => !stack().busy, 5000) }
    function click(name) {
        const item = childOf(current(), name)
        verify(item !== null, name)
        verify(item.visible, name + " shown")
        waitForItemPolished(current())
        mouseClick(item)
        settled()
    }
    function toolTips() { return notificationToolTip.callsOf("showMessage").map(call => call.args[0]) }
    function lastToolTip() {
        const calls = notificationToolTip.callsOf("showMessage")
        return calls.length ? calls[calls.length - 1].args : []
    }
    function type(name, text) {
        const field = childOf(current(), name)
        verify(field !== null, name)
        field.text = text
    }

    // --- The account page ---------------------------------------------------------------

    function test_cardsAndWhereTheyLead_data() {
        return [
            { tag: "export", card: "accountExportCard", red: false, section: "exportMethodsPage" },
            { tag: "username", card: "accountUsernameCard", red: false, section: "usernamePage" },
            { tag: "credentials", card: "accountCredentialsCard", red: false, section: "credentialsPage" },
            { tag: "disconnect", card: "accountDisconnectCard", red: true, section: "disconnectPage" },
        ]
    }

    function test_cardsAndWhereTheyLead(data) {
        open()
        const card = childOf(current(), data.card)
        compare(card.height, 68)
        compare(childOf(card, "cardIcon").color, data.red ? Colors.red : Colors.mining_text_color)
        compare(childOf(card, "cardTitle").color, data.red ? Colors.red : Colors.def_color_text)
        click(data.card)
        compare(names(), ["settingsMainList", "accountPage", data.section])
        mouseClick(childOf(current(), "sectionBack"))
        settled()
        compare(names(), ["settingsMainList", "accountPage"])
    }

    function test_cardColumnWidth_data() {
        return [
            { tag: "wide desktop", hostWidth: 1000, mobile: false, width: 420 },
            { tag: "phone", hostWidth: 420, mobile: true, width: 364 },
            { tag: "narrow stack", hostWidth: 330, mobile: true, width: 330 - 32 },
        ]
    }

    function test_cardColumnWidth(data) {
        harness.setWindowMember("isMobile", data.mobile)
        host.width = data.hostWidth
        try {
            open()
            const column = childOf(current(), "accountCards")
            waitForItemPolished(column)
            compare(column.width, data.width)
            const left = column.mapToItem(stack(), 0, 0).x
            fuzzyCompare(left, (stack().width - column.width) / 2, 1)
        } finally {
            host.width = 1000
        }
    }

    function test_logOutCardOpensTheBoxAndCancelChangesNothing() {
        open()
        click("accountLogoutCard")
        const box = dialog("logoutMessageBox")
        tryVerify(() => box.opened)
        compare(names(), ["settingsMainList", "accountPage"])
        box.cancel()
        box.close()
        tryVerify(() => !box.visible)
        verify(appSettings.autologin)
        compare(ui.callsOf("logOut").length, 0)
        compare(tarvel.callsOf("closeApp").length, 0)
        compare(keyChain.callsOf("deleteKey").length, 0)
    }

    // --- User name ---------------------------------------------------------------------

    function test_usernameRules_data() {
        return [
            { tag: "5 characters", name: "abcde", answer: "Username must be longer than 5 characters" },
            { tag: "6 characters", name: "abcdef", answer: "" },
            { tag: "30 characters", name: "a".repeat(30), answer: "" },
            { tag: "31 characters", name: "a".repeat(31), answer: "Username must be under 30 characters" },
            { tag: "digit first, bad character too", name: "1abc-def", answer: "Username must not start with a digit" },
            { tag: "outside the set", name: "abc-def", answer: "Username can only contain letters, numbers, underscore and dot" },
            { tag: "starts with a dot", name: ".abcdef", answer: "Username cannot start or end with underscore or dot" },
            { tag: "ends with an underscore", name: "abcdef_", answer: "Username cannot start or end with underscore or dot" },
            { tag: "two dots", name: "abc..def", answer: "Username cannot contain consecutive underscores or dots" },
            { tag: "dot and underscore", name: "abc._def", answer: "Username cannot contain consecutive underscores or dots" },
            { tag: "one letter", name: "a12345", answer: "Username must contain at least 2 letters" },
            { tag: "domain", name: "mysite.dev", answer: "Username cannot look like a domain name" },
            { tag: "underscore dev", name: "mysite_dev", answer: "" },
            { tag: "forbidden word", name: "my_ostrel", answer: "Username contains forbidden words" },
            { tag: "administrator", name: "AdMiNistrator", answer: "Username contains forbidden words" },
            { tag: "root", name: "theroot99", answer: "Username contains forbidden words" },
            { tag: "stretched pattern", name: "taaarveeel", answer: "Username contains forbidden words" },
            { tag: "adm1n", name: "adm1nus", answer: "" },
            { tag: "dotted brand", name: "s.u.p.p.o.r.t", answer: "Username cannot contain official or brand names" },
            { tag: "help inside", name: "helpinghand", answer: "Username cannot contain official or brand names" },
            { tag: "taken", name: "takenname", taken: true, answer: "Username already exists" },
        ]
    }

    function test_usernameRules(data) {
        open()
        compare(page.usernameRefusal("x").length > 0, true)
        ui.answerExistsUsername = data.taken === true
        compare(page.usernameRefusal(data.name), data.answer === "" ? "" : data.answer)
    }

    function openUsername() {
        open()
        click("accountUsernameCard")
        compare(current().objectName, "usernamePage")
    }

    function test_usernameRefusalShowsItsLineAndSendsNothing() {
        openUsername()
        type("usernameTf", "abcde")
        click("usernameSave")
        compare(childOf(current(), "txtUsernameError").text, "Username must be longer than 5 characters")
        compare(lastToolTip()[0], "Username must be longer than 5 characters")
        compare(ui.callsOf("addUsername").length, 0)
        compare(current().objectName, "usernamePage")
    }

    function test_usernameSavedOnceAndPopped() {
        ui.answerUserName = "oldname"
        openUsername()
        compare(ui.lastCall("loadUserName").args[0], "actor-1")
        const save = childOf(current(), "usernameSave")
        compare(childOf(current(), "usernameTf").text, "oldname")
        verify(!save.enabled, "unchanged")
        type("usernameTf", "newname")
        verify(save.enabled)
        const section = current()
        section.save()
        section.save()
        compare(ui.callsOf("addUsername").length, 1)
        compare(ui.lastCall("addUsername").args[0], "newname")
        verify(!save.enabled, "off after success")
        settled()
        compare(names(), ["settingsMainList", "accountPage"])
        compare(toolTips(), ["Username saved successfully"])
    }

    function test_usernameRefusedByTheRegister() {
        ui.answerAddUsername = false
        openUsername()
        type("usernameTf", "goodname")
        click("usernameSave")
        compare(childOf(current(), "txtUsernameError").text, "Error")
        compare(current().objectName, "usernamePage")
        compare(childOf(current(), "usernameTf").text, "goodname")
    }

    function test_emptyNameRemoves_data() {
        return [ { tag: "removed", ok: true, text: "Username successfully removed" },
                 { tag: "refused", ok: false, text: "Error" } ]
    }

    function test_emptyNameRemoves(data) {
        ui.answerUserName = "oldname"
        ui.answerRemoveUsername = data.ok
        openUsername()
        type("usernameTf", "")
        click("usernameSave")
        compare(ui.callsOf("removeUsername").length, 1)
        compare(childOf(current(), "txtUsernameError").text, data.text)
        compare(current().objectName, "usernamePage")
    }

    function test_usernameReloadsWhenTheRegisterIsReady() {
        ui.usernameActive = false
        openUsername()
        const field = childOf(current(), "usernameTf")
        verify(!field.enabled)
        ui.answerUserName = "arrived"
        ui.usernameActive = true
        compare(field.text, "arrived")
        verify(field.enabled)
    }

    // --- Export methods ------------------------------------------------------------------

    function openExport() {
        open()
        click("accountExportCard")
        compare(current().objectName, "exportMethodsPage")
    }

    function test_exportWithoutBiometrics_data() {
        return [
            { tag: "file", card: "exportFileCard", type: 0, newVersion: false },
            { tag: "phrase", card: "exportPhraseCard", type: 1, newVersion: true },
            { tag: "hex", card: "exportHexCard", type: 2, newVersion: true },
            { tag: "hex on a phone", card: "exportHexCard", type: 2, newVersion: true, mobile: true },
        ]
    }

    function test_exportWithoutBiometrics(data) {
        appSettings.biometricEnabled = true   // on, but no device: no check
        if (data.mobile)
            harness.setWindowMember("isMobile", true)
        openExport()
        click(data.card)
        compare(tarvel.callsOf("verifyWithBiometric").length, 0)
        compare(exportDialog.type, data.type)
        compare(exportDialog.is_new_version, data.newVersion)
        compare(exportDialog.visible, !data.mobile)
        compare(exportMobileDialog.visible, !!data.mobile)
        verify(!current().enabled, "disabled while the dialog shows")
    }

    function test_oldProfileExportsAsAFileOnly() {
        root.isNewProfile = false
        openExport()
        verify(childOf(current(), "exportFileCard").visible)
        verify(!childOf(current(), "exportPhraseCard").visible)
        verify(!childOf(current(), "exportHexCard").visible)
    }

    function test_exportAfterABiometricAnswer_data() {
        return [ { tag: "verified", result: true }, { tag: "refused", result: false } ]
    }

    function test_exportAfterABiometricAnswer(data) {
        appSettings.biometricEnabled = true
        root.biometricAvailable = true
        openExport()
        click("exportPhraseCard")
        compare(tarvel.lastCall("verifyWithBiometric").args[0], "Confirm export")
        verify(!exportDialog.visible, "waits for the answer")
        tarvel.biometricAuth(data.result)
        compare(exportDialog.visible, data.result)
        if (data.result) {
            compare(exportDialog.type, 1)
            verify(exportDialog.is_new_version)
        }
        verify(!page._pendingExport)
    }

    function test_fileWriteWaitsForASecondAnswer_data() {
        return [ { tag: "verified", result: true, writes: 1 }, { tag: "refused", result: false, writes: 0 } ]
    }

    function test_fileWriteWaitsForASecondAnswer(data) {
        appSettings.biometricEnabled = true
        root.biometricAvailable = true
        openExport()
        click("exportFileCard")
        tarvel.biometricAuth(true)
        verify(exportDialog.visible)
        compare(exportDialog.type, 0)
        verify(!exportDialog.is_new_version)
        page.requestExportFileConfirmation("/tmp/out", "Mirelk_2026.profile")
        compare(tarvel.callsOf("verifyWithBiometric").length, 2)
        compare(tarvel.callsOf("exportProfile").length, 0)
        tarvel.biometricAuth(data.result)
        compare(tarvel.callsOf("exportProfile").length, data.writes)
        if (data.writes)
            compare(tarvel.lastCall("exportProfile").args, ["/tmp/out", "Mirelk_2026.profile"])
        compare(page._pendingExportFilePath, "")
        compare(page._pendingExportFileName, "")
    }

    // A stale phrase request must not open on the answer to another request.
    function test_oneRequestAtATime() {
        appSettings.biometricEnabled = true
        root.biometricAvailable = true
        openExport()
        click("exportPhraseCard")
        page.requestBiometricDisable()
        verify(!page._pendingExport)
        tarvel.biometricAuth(true)
        verify(!exportDialog.visible, "the old export request was replaced")
        verify(!appSettings.biometricEnabled, "the disable request was served")
        compare(current().objectName, "exportMethodsPage", "only the switch page is popped")
    }

    function test_leavingTheSettingsDropsTheRequest() {
        appSettings.biometricEnabled = true
        root.biometricAvailable = true
        openExport()
        click("exportHexCard")
        harness.setWindowMember("sellected_window", MenuSelector.Wallet)
        verify(!page.visible)
        tarvel.biometricAuth(true)
        harness.setWindowMember("sellected_window", MenuSelector.Settings)
        verify(!exportDialog.visible)
    }

    // --- Login and password ----------------------------------------------------------------

    function openCredentials() {
        open()
        click("accountCredentialsCard")
        compare(current().objectName, "credentialsPage")
    }

    function fill(fields) {
        for (const name of ["currentLoginTf", "currentPasswordTf", "newLoginTf", "newPasswordTf", "repeatPasswordTf"])
            type(name, fields[name] !== undefined ? fields[name] : "")
    }

    function test_changeEnabled_data() {
        const good = { currentLoginTf: "alice", currentPasswordTf: "pw", newLoginTf: "bob", newPasswordTf: "abc",
                       repeatPasswordTf: "abc" }
        const with_ = change => Object.assign({}, good, change)
        return [
            { tag: "all good", fields: good, enabled: true, mismatch: false },
            { tag: "new login of 2", fields: with_({ newLoginTf: "bo" }), enabled: false, mismatch: false },
            { tag: "new password of 2", fields: with_({ newPasswordTf: "ab", repeatPasswordTf: "ab" }), enabled: false, mismatch: false },
            { tag: "blank current login", fields: with_({ currentLoginTf: "   " }), enabled: false, mismatch: false },
            { tag: "blank new login", fields: with_({ newLoginTf: "     " }), enabled: false, mismatch: false },
            { tag: "new login padded to 3", fields: with_({ newLoginTf: "  bo  " }), enabled: false, mismatch: false },
            { tag: "empty current password", fields: with_({ currentPasswordTf: "" }), enabled: false, mismatch: false },
            { tag: "mismatch", fields: with_({ repeatPasswordTf: "abd" }), enabled: false, mismatch: true },
            { tag: "repeat only", fields: { repeatPasswordTf: "x" }, enabled: false, mismatch: true },
            { tag: "empty repeat", fields: with_({ repeatPasswordTf: "" }), enabled: false, mismatch: false },
        ]
    }

    function test_changeEnabled(data) {
        openCredentials()
        fill(data.fields)
        compare(childOf(current(), "credentialsChange").enabled, data.enabled)
        compare(childOf(current(), "mismatchText").visible, data.mismatch)
        compare(childOf(current(), "repeatPasswordTf").hasError, data.mismatch)
    }

    function test_hexNoteOnlyForASeedProfile_data() {
        return [ { tag: "seed", newProfile: true }, { tag: "older kind", newProfile: false } ]
    }

    function test_hexNoteOnlyForASeedProfile(data) {
        root.isNewProfile = data.newProfile
        openCredentials()
        compare(childOf(current(), "hexNote").visible, data.newProfile)
    }

    function test_changeRefusedKeepsTheFields() {
        ui.answerChangeCredentials = false
        openCredentials()
        const typed = { currentLoginTf: " alice ", currentPasswordTf: " p w ", newLoginTf: "  bob ",
                        newPasswordTf: " new ", repeatPasswordTf: " new " }
        fill(typed)
        click("credentialsChange")
        compare(ui.lastCall("changeCredentials").args, ["alice", " p w ", "bob", " new "])
        compare(lastToolTip(), ["Current login or password is incorrect", Tooltip.ErrorMessage])
        compare(current().objectName, "credentialsPage")
        for (const name in typed)
            compare(childOf(current(), name).text, typed[name], name)
        verify(appSettings.autologin)
        compare(keyChain.callsOf("deleteKey").length, 0)
    }

    function test_changeAcceptedEmptiesPopsAndDropsTheSavedSignIn() {
        openCredentials()
        const section = current()
        fill({ currentLoginTf: "alice", currentPasswordTf: "pw", newLoginTf: "bob", newPasswordTf: "secret",
               repeatPasswordTf: "secret" })
        click("credentialsChange")
        compare(ui.callsOf("changeCredentials").length, 1)
        compare(lastToolTip()[0], "Login and password changed")
        compare(names(), ["settingsMainList", "accountPage"])
        verify(!appSettings.autologin)
        compare(keyChain.callsOf("deleteKey").map(call => call.args[0]), ["HashDebug", "HashDebug.profile"])
    }

    // --- Log out and disconnect -------------------------------------------------------------

    function test_logOutWaitsForTheStore_data() {
        return [
            { tag: "both deleted", answers: ["deleted", "deleted"] },
            { tag: "one error", answers: ["deleted", "error"] },
            { tag: "no answer", answers: [] },
        ]
    }

    function test_logOutWaitsForTheStore(data) {
        page = null
        open()
        page.keychainWaitMs = 200
        appSettings.biometricEnabled = true
        dialog("logoutMessageBox").agree()
        verify(!appSettings.biometricEnabled)
        verify(!appSettings.autologin)
        compare(appSettings.autologinProfileId, "")
        compare(keyChain.callsOf("deleteKey").map(call => call.args[0]), ["HashDebug", "HashDebug.profile"])
        compare(ui.callsOf("logOut").length, 0, "waits for the store")
        const keys = ["HashDebug", "HashDebug.profile"]
        if (data.answers.length === 0)
            ignoreWarning(/did not answer/)
        if (data.answers.indexOf("error") >= 0)
            ignoreWarning(/could not be removed/)
        data.answers.forEach((answer, i) => {
            if (answer === "deleted")
                keyChain.keyDeleted(keys[i])
            else
                keyChain.keyError(keys[i], "locked")
        })
        tryVerify(() => ui.callsOf("logOut").length === 1, 2000)
        compare(tarvel.callsOf("closeApp").length, 1)
        verify(!root.forceClose)
    }

    function openDisconnect() {
        open()
        click("accountDisconnectCard")
        compare(current().objectName, "disconnectPage")
        compare(childOf(current(), "sectionTitle").color, Colors.red)
        click("disconnectButton")
        const confirm = dialog("deleteProfileConfirm")
        tryVerify(() => confirm.opened)
        return confirm
    }

    function test_disconnectRefused_data() {
        return [
            { tag: "wrong pair", verify: false, remove: true, text: "Login or password is incorrect", removed: 0 },
            { tag: "removal failed", verify: true, remove: false, text: "Could not delete the profile", removed: 1 },
        ]
    }

    function test_disconnectRefused(data) {
        ui.answerVerifyPassword = data.verify
        ui.answerDeleteProfile = data.remove
        const dialog = openDisconnect()
        dialog.agree(" pw ", "alice")
        compare(ui.lastCall("verifyPassword").args, ["alice", " pw "])
        compare(ui.callsOf("deleteCurrentProfile").length, data.removed)
        compare(lastToolTip(), [data.text, Tooltip.ErrorMessage])
        compare(ui.callsOf("logOut").length, 0)
        compare(keyChain.callsOf("deleteKey").length, 0)
        verify(appSettings.autologin)
        verify(!root.forceClose)
        compare(current().objectName, "disconnectPage")
    }

    function test_disconnectCancelChangesNothing() {
        const dialog = openDisconnect()
        dialog.close()
        tryVerify(() => !dialog.visible)
        compare(ui.calls.length, ui.callsOf("loadUserName").length + ui.callsOf("isNewProfile").length)
        compare(keyChain.calls.length, 0)
        compare(tarvel.callsOf("closeApp").length, 0)
    }

    function test_disconnectRemovesThenCleansUpThenCloses() {
        const dialog = openDisconnect()
        appSettings.biometricEnabled = true
        keyChain.clear(); ui.clear(); tarvel.clear()
        dialog.agree("pw", "alice")
        compare(ui.calls.map(call => call.name), ["verifyPassword", "deleteCurrentProfile"])
        compare(tarvel.callsOf("closeApp").length, 0, "waits for the store")
        keyChain.keyDeleted("HashDebug")
        keyChain.keyDeleted("HashDebug.profile")
        compare(ui.calls.map(call => call.name), ["verifyPassword", "deleteCurrentProfile", "logOut"])
        compare(tarvel.calls.map(call => call.name), ["closeApp"])
        verify(root.forceClose)
        verify(!appSettings.autologin)
        verify(!appSettings.biometricEnabled)
        compare(appSettings.autologinProfileId, "")
        compare(keyChain.callsOf("deleteKey").length, 2)
    }

    // --- Biometric sign-in page ---------------------------------------------------------------

    function openBiometric() {
        root.biometricAvailable = true
        open()
        mouseClick(childOf(current(), "sectionBack"))
        settled()
        pickOnMainList("biometricCard")
        compare(current().objectName, "biometricSettingsPage")
        return current().biometricSwitch
    }

    function test_biometricSaveWithoutPrompt_data() {
        return [
            { tag: "off to on", stored: false, wanted: true },
            { tag: "on, left on", stored: true, wanted: true },
            { tag: "off, left off", stored: false, wanted: false },
        ]
    }

    function test_biometricSaveWithoutPrompt(data) {
        appSettings.biometricEnabled = data.stored
        const sw = openBiometric()
        compare(sw.checked, data.stored)
        sw.checked = data.wanted
        click("biometricSave")
        compare(tarvel.callsOf("verifyWithBiometric").length, 0)
        compare(appSettings.biometricEnabled, data.wanted)
        compare(current().objectName, "settingsMainList")
    }

    function test_biometricSwitchingOff_data() {
        return [ { tag: "verified", result: true }, { tag: "refused", result: false } ]
    }

    function test_biometricSwitchingOff(data) {
        appSettings.biometricEnabled = true
        const sw = openBiometric()
        sw.checked = false
        click("biometricSave")
        compare(tarvel.lastCall("verifyWithBiometric").args[0], "Confirm disabling biometrics")
        compare(current().objectName, "biometricSettingsPage")
        tarvel.biometricAuth(data.result)
        settled()
        compare(appSettings.biometricEnabled, !data.result)
        if (data.result) {
            compare(current().objectName, "settingsMainList")
        } else {
            compare(lastToolTip(), ["Biometric authentication failed. Setting was not changed", Tooltip.ErrorMessage])
            compare(current().objectName, "biometricSettingsPage")
            verify(sw.checked)
        }
    }

    function test_biometricBackStoresNothing() {
        appSettings.biometricEnabled = true
        const sw = openBiometric()
        sw.checked = false
        mouseClick(childOf(current(), "sectionBack"))
        settled()
        verify(appSettings.biometricEnabled)
        pickOnMainList("biometricCard")
        verify(current().biometricSwitch.checked)
    }

    // The request outlives the page; the answer then touches only the setting.
    function test_biometricAnswerAfterTheBackButton_data() {
        return [ { tag: "verified", result: true }, { tag: "refused", result: false } ]
    }

    function test_biometricAnswerAfterTheBackButton(data) {
        appSettings.biometricEnabled = true
        const sw = openBiometric()
        sw.checked = false
        click("biometricSave")
        mouseClick(childOf(current(), "sectionBack"))
        settled()
        compare(current().objectName, "settingsMainList")
        tarvel.biometricAuth(data.result)
        settled()
        compare(appSettings.biometricEnabled, !data.result)
        compare(names(), ["settingsMainList"])
        if (!data.result)
            compare(lastToolTip()[0], "Biometric authentication failed. Setting was not changed")
    }
}
