import QtQuick
import QtTest
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0
import ".."
import "../controls.js" as Controls

// The storage page's ways to add files in the real main window, against
// the list-model mocks: the add button and its menus, the file dialog's
// road with its name and space checks, drops, the iOS pickers, the
// tutorial hint, the usage panel and the four-step storage tour.
MainWindowCase {
    id: testCase
    name: "DfsAdd"
    realDocuments: ["/UI/Pages/Dfs.qml"]

    readonly property string actor: "0123456789abcdef0123456789abcdef01234567"
    readonly property var files: dfsFileFilterModel
    readonly property var dirs: dfsDirFilterModel
    readonly property var folders: dfsFolderModel
    readonly property real reserve: 209715200

    function init() {
        failOnWarning(/^(?!This plugin does not support raise\(\)).*/)
        tarvel.clear()
        ui.clear()
        filePicker.clear()
        tarvel.mainActor = actor
        ui.networkSockets = 1
        for (const model of [files, dirs, folders]) {
            model.clearCalls()
            model.clear()
        }
        files.usedSpace = 0
        files.answerFileSizes = {}
        files.answerAvailableBytes = 1e12
        dirs.maxSpace = 0
        folders.currentFolderId = ""
        folders.currentFolderName = ""
        folders.canGoBack = false
    }

    function cleanup() {
        closeWindow()
        harness.setWindowMember("platformOverride", "")
        harness.clearStoredSettings()
        Colors.isDarkTheme = true
        tarvel.mainActor = ""
    }

    readonly property var finished: ({ onboard_finished: true, onboard_dfs_finished: true })
    readonly property var touring: ({ onboard_vpn_finished: true, onboard_wallet_finished: true })

    function openPage(stored, width) {
        open(stored === undefined ? finished : stored, width || 1000)
        signIn()
        window.sellected_window = Mirelk.MenuSelector.Dfs
        waitForRendering(window.contentItem)
        return page()
    }

    function page() { return child("dfsPage") }
    function part(name) { return childOf(page(), name) }
    function byId(id) { return harness.objectById(part("dfsPageContent"), id) }
    function banner() { return child("notificationToolTip") }
    function uploads() { return ui.callsOf("addFiles").map(c => c.args.slice()) }
    function events(name) { return tarvel.callsOf("logEvent2").filter(c => c.args[0] === name) }
    function menuItems(menu) {
        const list = []
        for (let i = 0; i < menu.count; ++i)
            list.push(menu.itemAt(i))
        return list
    }

    // --- Add button and menus --------------------------------------------------

    function test_theAddButtonOpensTheDesktopMenuAtItsCorner() {
        const dfs = openPage()
        const button = part("newButton")
        const menu = byId("addMenu")
        verify(button.visible && button.enabled)
        compare(button.width, 58)
        compare(button.x + button.width, dfs.width)
        compare(button.y + button.height, dfs.height)
        mouseClick(button)
        tryVerify(() => menu.opened)
        compare(menu.x + menu.width, button.x + button.width)
        compare(menu.y + menu.height, button.y - 12)
        compare(menuItems(menu).map(item => item.text), ["New folder", "Upload file"])
        compare(menuItems(menu).map(item => item.imageIcon),
                ["qrc:/new_design/UI/Images/new_design/new_folder.png",
                 "qrc:/new_design/UI/Images/new_design/upload_file.png"])
        compare(byId("addFileOrFolderMobile").visible, false)
    }

    // The menu opens where the help button stands: the button gives way
    // while the menu is up and comes back once it closes.
    function test_theHelpButtonGivesWayToTheAddMenu() {
        openPage()
        const help = part("dfsHelpButton")
        const menu = byId("addMenu")
        verify(help.visible)
        mouseClick(part("newButton"))
        tryVerify(() => menu.opened)
        verify(!help.visible)
        menu.close()
        tryVerify(() => !menu.visible)
        verify(help.visible)
    }

    function test_theAddButtonOpensTheSheetOnPhones() {
        const dfs = openPage(finished, 400)
        const button = part("newButton")
        compare(dfs.width - button.x - button.width, 16)
        mouseClick(button)
        const sheet = byId("addFileOrFolderMobile")
        tryVerify(() => sheet.opened)
        compare(byId("addMenu").visible, false)
        compare(sheet.width, dfs.width)
        tryCompare(sheet, "y", window.height - 250)
    }

    function test_theAddButtonIsOffInTheTourAndHiddenWithTheFileMenu() {
        let dfs = openPage(touring)
        compare(part("newButton").enabled, false)
        closeWindow()
        dfs = openPage()
        files.fill([{ name: "a.txt", fileId: "1", type: "txt", size: 10, created: "Jan 01, 10:00" }])
        dfs.fileOverlayState = true
        compare(part("newButton").visible, false)
        dfs.fileOverlayState = false
        compare(part("newButton").visible, true)
    }

    function test_entriesWaitForTheNetworkAndLogTheirSource_data() {
        return [
            { tag: "desktop folder", width: 1000, entry: "addMenuNewFolder", event: "dfs_new_folder_click",
              label: "Storage New Folder Click", source: "menu", opens: "newFolderDialog" },
            { tag: "desktop file", width: 1000, entry: "addMenuUploadFile", event: "dfs_new_file_click",
              label: "Storage New File Click", source: "menu", opens: "tempFileDialog" },
            { tag: "mobile folder", width: 400, entry: "mobileMenuNewFolder", event: "dfs_new_folder_click",
              label: "Storage New Folder Click", source: "mobile_menu", opens: "newFolderDialog" },
            { tag: "mobile file", width: 400, entry: "mobileMenuUploadFile", event: "dfs_new_file_click",
              label: "Storage New File Click", source: "mobile_menu", opens: "tempFileDialog" },
        ]
    }

    function choose(data) {
        mouseClick(part("newButton"))
        if (data.width === 1000) {
            const menu = byId("addMenu")
            tryVerify(() => menu.opened)
            const item = menuItems(menu).find(i => i.objectName === data.entry)
            item.triggered()
            menu.close()
        } else {
            const sheet = byId("addFileOrFolderMobile")
            tryVerify(() => sheet.opened)
            const area = Controls.find(sheet.contentItem, data.entry)
            verify(area !== null, data.entry)
            mouseClick(area)
            tryVerify(() => !sheet.visible)
        }
    }

    function test_entriesWaitForTheNetworkAndLogTheirSource(data) {
        openPage(finished, data.width)
        const opened = byId(data.opens)
        ui.networkSockets = 0
        choose(data)
        compare(banner().message, "Waiting for network connection\nNo peer yet. The Locations page says how to join a network.")
        compare(banner().currentType, Tooltip.ErrorMessage, "a refusal shows the error look")
        compare(events(data.event), [])
        compare(opened.visible, false)
        ui.networkSockets = 3
        choose(data)
        compare(events(data.event).map(c => c.args), [[data.event, data.label, { source: data.source }]])
        tryVerify(() => opened.visible)
        opened.close()
    }

    // After a file's deletion is confirmed the page lists the folder again,
    // as the real model does: the rows go at the call and come back a moment
    // later. The first press on the add button right after the answer (as
    // soon as the list shows it) opens the menu: the box takes no press once
    // answered.
    function test_theFirstPressAfterTheDeletionBoxOpensTheMenu_data() {
        return [
            { tag: "deleted", button: "agreeButton", removed: [[actor, "fb"]], left: 1 },
            { tag: "cancelled", button: "cancelButton", removed: [], left: 2 },
        ]
    }

    function test_theFirstPressAfterTheDeletionBoxOpensTheMenu(data) {
        const dfs = openPage()
        const rows = [{ name: "a.txt", fileId: "fa", type: "txt", size: 10, encrypted: false, created: "Jan 01, 10:00" },
                      { name: "b.txt", fileId: "fb", type: "txt", size: 10, encrypted: false, created: "Jan 01, 10:00" }]
        files.fill(rows)
        const relist = (name) => {
            if (name !== "filterByFolder")
                return
            files.loading = true
            files.clear()
            relistTimer.rows = rows.slice(0, 1)
            relistTimer.restart()
        }
        files.called.connect(relist)
        try {
            const view = part("filesView")
            tryVerify(() => view.itemAtIndex(1) !== null && view.itemAtIndex(1).width > 0)
            const row = view.itemAtIndex(1)
            waitForRendering(row)
            mouseMove(row, 100, 30)
            mouseClick(row, 100, 30, Qt.RightButton)
            const fileMenu = part("menuFile")
            tryVerify(() => fileMenu.visible)
            const remove = childOf(fileMenu, "menuFileDelete")
            mouseMove(remove)
            mouseClick(remove)
            const box = byId("removeMessageBox")
            tryVerify(() => box.opened)
            const answer = Controls.find(box.footer, data.button)
            verify(answer !== null, data.button)
            waitForRendering(answer)
            mouseMove(answer)
            mouseClick(answer)
            compare(box.visible, false, "the answered box is gone at once")
            compare(tarvel.callsOf("removeFile").map(c => c.args), data.removed)
            // The user presses as soon as the list shows the outcome.
            tryVerify(() => !dfs.showDfsLoader && files.count === data.left, 1000)
            const button = part("newButton")
            const menu = byId("addMenu")
            mouseMove(button)
            mouseClick(button)
            tryVerify(() => menu.opened, 3000, "one press opens the add menu")
        } finally {
            files.called.disconnect(relist)
        }
    }

    Timer {
        id: relistTimer
        property var rows: []
        interval: 20
        onTriggered: {
            files.fill(rows)
            files.loading = false
        }
    }

    // --- File dialog road ------------------------------------------------------

    function test_theDialogRoad_data() {
        const url = "file:///home/u/a%20b%20%C3%BC.txt"
        return [
            { tag: "top level", url: url, listed: [], size: 100, available: 1e12, folder: "",
              uploads: [[[url], 0, ""]], message: "" },
            { tag: "open folder", url: url, listed: [], size: 100, available: 1e12, folder: "f7",
              uploads: [[[url], 0, "f7"]], message: "" },
            { tag: "decoded name clashes", url: url, listed: ["a b \u00fc.txt"], size: 100, available: 1e12,
              folder: "", uploads: [], message: "Duplicate name" },
            { tag: "other case does not clash", url: url, listed: ["A B \u00dc.TXT"], size: 100, available: 1e12,
              folder: "", uploads: [[[url], 0, ""]], message: "" },
            { tag: "size and reserve equal the free space", url: url, listed: [], size: 1000,
              available: 1000 + reserve, folder: "", uploads: [], message: "Not enough free space to upload file" },
            { tag: "one byte less fits", url: url, listed: [], size: 999, available: 1000 + reserve, folder: "",
              uploads: [[[url], 0, ""]], message: "" },
        ]
    }

    function test_theDialogRoad(data) {
        const dfs = openPage()
        files.fill(data.listed.map((name, i) => ({ name: name, fileId: "r" + i })))
        folders.currentFolderId = data.folder
        // The URL as the dialog gives it, untouched by the page (the real
        // dialog picks a real file in the real-window case).
        const given = data.url
        files.answerFileSizes = { [given]: data.size }
        files.answerAvailableBytes = data.available
        banner().showMessage("before", Tooltip.Message)
        dfs.fileDialogAccepted([given])
        compare(uploads(), data.uploads)
        compare(banner().message, data.message === "" ? "before" : data.message)
        if (data.message.startsWith("Not enough"))
            compare(banner().currentType, Tooltip.ErrorMessage)
        compare(files.callsOf("fileSize").map(c => c.args[0]), data.message === "Duplicate name" ? [] : [given])
    }

    // --- Drops -----------------------------------------------------------------

    function test_drops_data() {
        const a = "file:///tmp/d/a.txt", b = "file:///tmp/d/b%20c.txt"
        return [
            { tag: "no URLs", hasUrls: false, urls: [], listed: [], uploads: [], message: "" },
            { tag: "two files in order", hasUrls: true, urls: [a, b], listed: [],
              uploads: [[[a], 0, ""], [[b], 0, ""]], message: "" },
            { tag: "one clash stops all", hasUrls: true, urls: [a, b], listed: ["b c.txt"], uploads: [],
              message: "Duplicate name" },
            { tag: "one too big stops all", hasUrls: true, urls: [a, b], listed: [], big: b, uploads: [],
              message: "Not enough free space to upload file" },
            { tag: "no network", hasUrls: true, urls: [a], listed: [], sockets: 0, uploads: [],
              message: "Waiting for network connection\nNo peer yet. The Locations page says how to join a network." },
        ]
    }

    function test_drops(data) {
        const dfs = openPage()
        files.fill(data.listed.map((name, i) => ({ name: name, fileId: "r" + i })))
        if (data.sockets !== undefined)
            ui.networkSockets = data.sockets
        if (data.big)
            files.answerFileSizes = { [data.big]: 1e12 }
        banner().showMessage("before", Tooltip.Message)
        dfs.dropped(data.hasUrls, data.urls)
        compare(uploads(), data.uploads)
        compare(banner().message, data.message === "" ? "before" : data.message)
    }

    function test_dropsAreTakenDuringTheTour() {
        const dfs = openPage(touring)
        dfs.dropped(true, ["file:///tmp/t.txt"])
        compare(uploads(), [[["file:///tmp/t.txt"], 0, ""]])
    }

    // The window's drag events: a drag without URLs shows nothing.
    function test_theIndicatorShowsOnlyForURLs() {
        openPage()
        const indicator = part("dropIndicator")
        const at = part("fileDropArea").mapToItem(null, 200, 200)
        verify(harness.sendDrag(window, "enter", at.x, at.y, [], "some text"))
        compare(indicator.visible, false)
        harness.sendDrag(window, "leave", at.x, at.y, [], "")
        verify(harness.sendDrag(window, "enter", at.x, at.y, ["file:///tmp/d/x.txt", "file:///tmp/d/y.txt"], ""))
        compare(indicator.visible, true)
        compare(part("dropIndicatorText").text, "Drop file here to upload")
        harness.sendDrag(window, "move", at.x + 5, at.y + 5, ["file:///tmp/d/x.txt", "file:///tmp/d/y.txt"], "")
        harness.sendDrag(window, "drop", at.x + 5, at.y + 5, ["file:///tmp/d/x.txt", "file:///tmp/d/y.txt"], "")
        compare(indicator.visible, false)
        compare(uploads(), [[["file:///tmp/d/x.txt"], 0, ""], [["file:///tmp/d/y.txt"], 0, ""]])
    }

    // --- iOS pickers -----------------------------------------------------------

    function test_theIosRoads() {
        harness.setWindowMember("platformOverride", "ios")
        const dfs = openPage()
        mouseClick(part("newButton"))
        const sheet = byId("addFileOrFolderMobile")
        tryVerify(() => sheet.opened)
        mouseClick(Controls.find(sheet.contentItem, "mobileMenuUploadFile"))
        const pickers = byId("popupfromFMOrGallery")
        tryVerify(() => pickers.opened)
        compare(byId("tempFileDialog").visible, false)
        mouseClick(Controls.find(pickers.contentItem, "pickFile"))
        tryVerify(() => !pickers.visible)
        compare(filePicker.callsOf("pickAnyFile").length, 1)

        // The gallery: the same item twice goes up once.
        const gallery = byId("newMediaIosDialog")
        gallery.imagePath = "/var/mobile/p.jpg"
        gallery.imagePath = "/var/mobile/p.jpg"
        compare(uploads(), [[["/var/mobile/p.jpg"], 0, ""]])

        // A file picked while another page shows is another page's.
        window.sellected_window = Mirelk.MenuSelector.Wallet
        filePicker.selectedFile("file:///var/mobile/f.pdf")
        compare(uploads().length, 1)
        window.sellected_window = Mirelk.MenuSelector.Dfs
        folders.currentFolderId = "f2"
        filePicker.selectedFile("file:///var/mobile/f.pdf")
        compare(uploads()[1], [["file:///var/mobile/f.pdf"], 0, "f2"])
    }

    // --- Tutorial hint ---------------------------------------------------------

    function test_theHintButtonTogglesTheHintAndTheHintPlaysTheVideo() {
        openPage()
        const button = part("dfsHelpButton")
        verify(button.visible)
        compare(button.width, 48)
        compare(page().height - button.y - button.height, 60)
        compare(page().width - button.x - button.width, 5)
        mouseClick(button)
        compare(window.visibleTutorial, true)
        compare(button.visible, false)
        const hint = part("dfsTutorialToolTip")
        verify(hint.visible)
        compare(hint.pageName, "dfs_page")
        compare(hint.tooltipText, "Hey, learn the benefits of secured storage!")
        // The hint ends above the add button, not over it.
        const add = part("newButton")
        verify(add.visible)
        tryVerify(() => hint.opacity === 1, 3000)
        verify(hint.y + hint.height <= add.y,
               "the hint ends at " + (hint.y + hint.height) + ", the add button starts at " + add.y)
        hint.close()
        compare(window.visibleTutorial, false)
        window.visibleTutorial = true
        hint.tapped("dfs_page")
        compare(window.visibleTutorial, false)
        compare(window.tutorialVisible, true)
    }

    // --- Usage panel -----------------------------------------------------------

    function test_theUsagePanelShowsSampleFiguresInTheTourAndRealOnesAfter() {
        files.usedSpace = 7.5
        dirs.maxSpace = 50
        let dfs = openPage(touring)
        const panel = part("dataInfoTutorial")
        verify(part("useStorageText").text.indexOf("23.4 GB") >= 0, part("useStorageText").text)
        verify(part("useStorageText").text.indexOf("100 GB") >= 0)
        fuzzyCompare(part("storageFill").width, part("storageTrack").width * 0.234, 0.01)
        compare(panel.parent, part("dataInfoTutorialItem"))
        closeWindow()
        files.usedSpace = 0
        dfs = openPage()
        verify(part("useStorageText").text.indexOf("0.00 GB") >= 0, part("useStorageText").text)
        compare(part("dataInfoTutorial").parent.objectName, "dataInfo")
        compare(part("storageFill").width, 0)
    }

    // --- Tour ------------------------------------------------------------------

    function panel() { return shown("onboardingInformPanel") }
    function stepLine() { return Controls.find(panel(), "onboardingStepLine").text }
    function next() { mouseClick(Controls.find(panel(), "onboardingNextButton")) }

    function test_nextRunsTheFourSteps() {
        const dfs = openPage(touring)
        compare(window.onboarding_current_page, Mirelk.Onboarding.Storage_Space)
        verify(part("dfsTourDim").visible)
        const steps = [Mirelk.Onboarding.Storage_Space, Mirelk.Onboarding.Storage_Search,
                       Mirelk.Onboarding.Storage_View_Options, Mirelk.Onboarding.Storage_Notification_and_Settings]
        const column = part("onborading_column")
        for (let i = 0; i < 4; ++i) {
            compare(window.onboarding_current_page, steps[i])
            verify(stepLine().indexOf((i + 1) + " of 4") >= 0, stepLine())
            compare(column.z, 10000)
            if (i === 0)
                fuzzyCompare(column.y, part("dataInfoTutorialItem").y + part("dataInfoTutorialItem").height, 0.5)
            if (i === 1) {
                compare(part("searchTF").parent, part("searchTutorialItem"))
                fuzzyCompare(column.y, part("searchTutorialItem").y + 48, 0.5)
            }
            if (i === 2) {
                verify(part("itemOnboardingFile").visible)
                fuzzyCompare(column.y, part("itemOnboardingFile").y + 64, 0.5)
            }
            if (i === 3) {
                // Desktop: the line to the navigation, no dashes, at the
                // middle of the alerts and settings entries.
                const line = part("line_between_settings_and_onboard_rectangle")
                verify(line.visible)
                const alerts = shown("menuAlerts").mapToItem(dfs, 0, 0)
                const settingsEntry = shown("menuSettings")
                const settingsAt = settingsEntry.mapToItem(dfs, 0, 0)
                compare(line.y, Math.round((alerts.y + settingsAt.y + settingsEntry.height) / 2))
                compare(line.x, settingsAt.x + settingsEntry.width)
                verify(line.y >= column.y && line.y <= column.y + column.height, "the card holds the line")
                compare(part("tourDashes").visible, false)
                compare(column.x, 100)
                fuzzyCompare(column.y + column.height, part("newButton").y - 5, 0.5)
            }
            next()
        }
        compare(window.appSettings.onboard_dfs_finished, true)
        compare(window.appSettings.onboard_finished, true)
        compare(window.onboarding_current_page, Mirelk.Onboarding.Wallet_Estimate_Balance)
        compare(part("dfsTourDim").visible, false)
        compare(column.visible, false)
        compare(part("searchTF").parent.objectName, "searchTFItem")
        compare(part("dataInfoTutorial").parent.objectName, "dataInfo")
        verify(part("useStorageText").text.indexOf("0.00 GB") >= 0)
    }

    function test_closeAtEachStepEndsTheTour_data() {
        return [
            { tag: "space", step: Mirelk.Onboarding.Storage_Space, others: true },
            { tag: "search", step: Mirelk.Onboarding.Storage_Search, others: true },
            { tag: "view options", step: Mirelk.Onboarding.Storage_View_Options, others: true },
            { tag: "notifications", step: Mirelk.Onboarding.Storage_Notification_and_Settings, others: true },
            { tag: "wallet tour still to come", step: Mirelk.Onboarding.Storage_Search, others: false },
        ]
    }

    function test_closeAtEachStepEndsTheTour(data) {
        openPage(data.others ? touring : { onboard_vpn_finished: true })
        window.onboarding_current_page = data.step
        files.fill([{ name: "real.txt", fileId: "1", type: "txt", size: 10, created: "Jan 01, 10:00" }])
        compare(files.callsOf("jumpToFolder"), [], "nothing loads during the tour")
        mouseClick(Controls.find(panel(), "onboardingCloseButton"))
        compare(window.appSettings.onboard_dfs_finished, true)
        // The page loads what the tour kept from it.
        compare(files.callsOf("jumpToFolder").map(c => c.args), [[actor]])
        compare(window.appSettings.onboard_finished, data.others)
        compare(window.onboarding_current_page, Mirelk.Onboarding.Wallet_Estimate_Balance)
        compare(part("itemOnboardingFile").visible, false)
        compare(part("searchTF").parent.objectName, "searchTFItem")
        compare(part("dfsTourDim").visible, false)
        tryVerify(() => shown("nameFiletext") !== null && shown("nameFiletext").text === "real.txt")
    }

    // On a phone the last step's card sits right under the header's bell
    // and gear, two dashes up to their middle: a longer run would cross the
    // usage card and the search field.
    function test_theMobileLastStepHangsDashesFromTheTop() {
        const dfs = openPage(touring, 400)
        window.onboarding_current_page = Mirelk.Onboarding.Storage_Notification_and_Settings
        const column = part("onborading_column")
        compare(part("line_between_settings_and_onboard_rectangle").visible, false)
        const dashes = part("tourDashes")
        verify(dashes.visible)
        compare(dashes.count, 2)
        const bell = shown("headerBell")
        const gear = shown("headerGear")
        const bellAt = bell.mapToItem(dfs, 0, 0)
        const gearAt = gear.mapToItem(dfs, 0, 0)
        compare(column.y, Math.max(bellAt.y + bell.height, gearAt.y + gear.height))
        compare(column.x, (dfs.width - 340) / 2)
        compare(column.x + dashes.dashX, (bellAt.x + gearAt.x + gear.width) / 2)
        verify(column.y + column.height < part("newButton").y, "the card ends above the add button")
    }
}
