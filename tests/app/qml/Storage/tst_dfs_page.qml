import QtQuick
import QtTest
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0
import ".."
import "../controls.js" as Controls

// The storage page in the real main window, against the list-model mocks of
// its three models: when it loads and what, the loading and empty states,
// the usage figures and the page's helpers, the folder grid and its
// breadcrumb, the folder menu and the create-folder dialog.
MainWindowCase {
    id: testCase
    name: "DfsPage"
    realDocuments: ["/UI/Pages/Dfs.qml"]

    readonly property string actor: "0123456789abcdef0123456789abcdef01234567"
    readonly property var files: dfsFileFilterModel
    readonly property var dirs: dfsDirFilterModel
    readonly property var folders: dfsFolderModel

    function init() {
        failOnWarning(/^(?!This plugin does not support raise\(\)).*/)
        tarvel.clear()
        ui.clear()
        tarvel.mainActor = actor
        ui.networkSockets = 1
        for (const model of [files, dirs, folders]) {
            model.clearCalls()
            model.clear()
        }
        order = []
        files.usedSpace = 0
        files.loading = false
        files.answerThrow = ""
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

    // The window signed in with the storage page shown (or not).
    function openPage(stored, shown) {
        open(stored === undefined ? finished : stored, 1000)
        signIn()
        if (shown !== false)
            window.sellected_window = Mirelk.MenuSelector.Dfs
        return page()
    }

    function page() { return child("dfsPage") }
    function part(name) { return childOf(page(), name) }
    // The page's own names, from inside its document.
    function byId(id) { return harness.objectById(part("dfsPageContent"), id) }
    function banner() { return child("notificationToolTip") }
    function folderRow(name, id, count) { return { name: name, fileId: id, fileCount: count, created: "Jan 01, 10:00" } }
    // The load calls of both models in the order they came.
    property var order: []
    function recordOrder(name, args) {
        if (["jumpToFolder", "filterByFolder", "refresh", "clearCurrentFolder"].indexOf(name) >= 0)
            order = order.concat([{ name: name, args: args }])
    }
    Component.onCompleted: {
        dfsFileFilterModel.called.connect(recordOrder)
        dfsFolderModel.called.connect(recordOrder)
    }
    function loadCalls() { return order }
    function forgetCalls() {
        files.clearCalls()
        folders.clearCalls()
        order = []
    }
    function callNames(model) { return model.calls.map(call => call.name) }

    // --- Loading ---------------------------------------------------------------

    function test_refreshLoadsOnlyAShownFinishedPageWithAnActor_data() {
        return [
            { tag: "hidden", stored: finished, shown: false, actor: actor, calls: [] },
            { tag: "during the tour", stored: {}, shown: true, actor: actor, calls: [] },
            { tag: "no main actor", stored: finished, shown: true, actor: "", calls: [] },
            { tag: "shown", stored: finished, shown: true, actor: actor,
              calls: [["jumpToFolder", actor], ["filterByFolder", ""], ["refresh", actor, ""]] },
        ]
    }

    function test_refreshLoadsOnlyAShownFinishedPageWithAnActor(data) {
        tarvel.mainActor = data.actor
        const dfs = openPage(data.stored, data.shown)
        forgetCalls()
        dfs.refreshDfsContent()
        compare(files.calls.map(c => [c.name].concat(c.args)).concat(folders.calls.map(c => [c.name].concat(c.args))),
                data.calls)
    }

    function test_showingLoadsInOrderAndKeepsTheOpenFolder() {
        const dfs = openPage(finished, false)
        folders.canGoBack = true
        folders.currentFolderId = "f1"
        folders.currentFolderName = "Photos"
        window.sellected_window = Mirelk.MenuSelector.Dfs
        compare(loadCalls().map(c => [c.name].concat(c.args)),
                [["jumpToFolder", actor], ["filterByFolder", "f1"], ["refresh", actor, "f1"]])
        // Hidden and shown again: the same folder again.
        window.sellected_window = Mirelk.MenuSelector.Wallet
        forgetCalls()
        window.sellected_window = Mirelk.MenuSelector.Dfs
        compare(loadCalls().map(c => [c.name].concat(c.args)),
                [["jumpToFolder", actor], ["filterByFolder", "f1"], ["refresh", actor, "f1"]])
    }

    function test_aNewMainActorResetsToTheRootOnlyWhileShown() {
        const dfs = openPage(finished, false)
        forgetCalls()
        tarvel.mainActorChanged()
        compare(loadCalls(), [], "hidden: nothing")
        window.sellected_window = Mirelk.MenuSelector.Dfs
        forgetCalls()
        tarvel.mainActorChanged()
        compare(loadCalls().map(c => c.name), ["clearCurrentFolder", "jumpToFolder", "filterByFolder", "refresh"])
    }

    function test_aThrowingCallDoesNotLeaveTheLoaderUp() {
        const dfs = openPage()
        files.answerThrow = "filterByFolder"
        let thrown = false
        try {
            dfs.refreshDfsContent()
        } catch (e) {
            thrown = true
        }
        verify(thrown)
        compare(dfs.dfsRefreshing, false)
        compare(part("dfsLoadingState").visible, false)
    }

    function test_theLoaderShowsUntilTheActorComes() {
        tarvel.mainActor = ""
        const dfs = openPage()
        compare(part("dfsLoadingState").visible, true)
        compare(part("dfsLoadingText").text, "Loading storage...")
        compare(part("dfsEmptyState").visible, false)
        // The controller's change signal loads the root.
        tarvel.mainActor = actor
        compare(part("dfsLoadingState").visible, false)
        compare(callNames(files), ["jumpToFolder", "filterByFolder"])
        compare(part("dfsEmptyState").visible, true)
    }

    function test_theLoaderShowsWhileTheFileModelLoads() {
        const dfs = openPage()
        dirs.maxSpace = 10
        compare(part("dfsEmptyState").visible, true)
        dfs.searchText = "  rep "
        files.loading = true
        compare(part("dfsLoadingState").visible, true, "the listing's rows are not in")
        compare(part("dfsLoadingText").text, "Loading storage...")
        compare(part("dfsEmptyState").visible, false, "not empty before the rows are in")
        // The rows and the used space come; the search narrows them again.
        files.clearCalls()
        files.usedSpace = 5
        files.append({ name: "report.pdf", fileId: "r1", size: 10, type: "pdf", encrypted: false, created: "" })
        files.loading = false
        compare(part("dfsLoadingState").visible, false)
        compare(part("dfsEmptyState").visible, false)
        compare(files.calls.map(c => [c.name].concat(c.args)), [["searchIn", "rep"]])
        compare(dfs.storageUsageInPercent, 50)
        // Hidden, the loader does not show whatever the model does.
        window.sellected_window = Mirelk.MenuSelector.Wallet
        files.loading = true
        compare(part("dfsLoadingState").visible, false)
    }

    // --- Empty states ----------------------------------------------------------

    function test_emptyStateTexts_data() {
        return [
            { tag: "root", search: "", folder: "", glyph: IcoMoon.folder,
              text: "<span style='font-size:18px;'>Your storage is empty</span><br><span style='font-size:16px;'>add your first file</span>" },
            { tag: "folder", search: "", folder: "f1", glyph: IcoMoon.folder,
              text: "<span style='font-size:18px;'>Your folder is empty</span>" },
            { tag: "search at the root", search: "  cat ", folder: "", glyph: IcoMoon.search,
              text: "<span style='font-size:18px;'>No results found</span>" },
            { tag: "search in a folder", search: "cat", folder: "f1", glyph: IcoMoon.search,
              text: "<span style='font-size:18px;'>No results found</span>" },
            { tag: "blank search", search: "   ", folder: "", glyph: IcoMoon.folder,
              text: "<span style='font-size:18px;'>Your storage is empty</span><br><span style='font-size:16px;'>add your first file</span>" },
        ]
    }

    function test_emptyStateTexts(data) {
        const dfs = openPage()
        folders.currentFolderId = data.folder
        folders.canGoBack = data.folder !== ""
        dfs.searchText = data.search
        compare(part("dfsEmptyState").visible, true)
        compare(part("dfsEmptyGlyph").text, data.glyph)
        compare(part("dfsEmptyText").text, data.text)
    }

    function test_emptyStateHiddenWithFoldersFilesOrDuringTheTour_data() {
        return [
            { tag: "folders", stored: finished, folders: 1, files: 0, shown: false },
            { tag: "files", stored: finished, folders: 0, files: 1, shown: false },
            { tag: "tour", stored: {}, folders: 0, files: 0, shown: false },
            { tag: "nothing", stored: finished, folders: 0, files: 0, shown: true },
        ]
    }

    function test_emptyStateHiddenWithFoldersFilesOrDuringTheTour(data) {
        const dfs = openPage(data.stored)
        for (let i = 0; i < data.folders; ++i)
            folders.append(folderRow("F" + i, "f" + i, 0))
        for (let i = 0; i < data.files; ++i)
            files.append({ name: "a.txt", fileId: "x" + i })
        compare(part("dfsEmptyState").visible, data.shown)
        if (!data.stored.onboard_dfs_finished)
            compare(part("dfsLoadingState").visible, false, "no loader during the tour")
        waitForRendering(window.contentItem)
    }

    // --- Helpers ---------------------------------------------------------------

    function test_caclPercent_data() {
        return [
            { tag: "half", used: 50, max: 100, percent: 50 },
            { tag: "a third, whole", used: 1, max: 3, percent: 33 },
            { tag: "full", used: 100, max: 100, percent: 100 },
            { tag: "above", used: 120, max: 100, percent: 100 },
            { tag: "no capacity", used: 0, max: 0, percent: 100 },
            { tag: "nothing used", used: 0, max: 100, percent: 0 },
        ]
    }

    function test_caclPercent(data) {
        const dfs = openPage()
        dfs.storageUsageInPercent = 77
        dirs.maxSpace = data.max
        files.usedSpace = data.used
        dfs.caclPercent()
        compare(dfs.storageUsageInPercent, data.percent)
        compare(Number(dfs.storageUsageInGb), data.used)
    }

    function test_percentGoesToZeroWhenUsedDropsToZero() {
        const dfs = openPage()
        dirs.maxSpace = 100
        files.usedSpace = 40
        files.fileAdded()
        compare(dfs.storageUsageInPercent, 40)
        files.usedSpace = 0
        files.fileRemoved()
        compare(dfs.storageUsageInPercent, 0)
    }

    function test_isImageFile_data() {
        return ["jpg", "png", "gif", "webp"].map(type => ({ tag: type, type: type, image: true }))
            .concat(["jpeg", "JPG", "Png", "pdf", "", " png"].map(type => ({ tag: "'" + type + "'", type: type, image: false })))
    }

    function test_isImageFile(data) {
        compare(openPage().isImageFile(data.type), data.image)
    }

    function test_sizeToMb_data() {
        return [
            { tag: "one GB", size: 1073741824, text: "1.0000 GB" },
            { tag: "512 KB", size: 524288, text: "0.5000 MB" },
            { tag: "one MB", size: 1048576, text: "1.0000 MB" },
            { tag: "zero", size: 0, text: "0.0000 MB" },
            { tag: "just under a GB", size: 1073741823, text: "1024.0000 MB" },
            { tag: "2.5 GB", size: 2684354560, text: "2.5000 GB" },
        ]
    }

    function test_sizeToMb(data) {
        compare(openPage().sizeToMb(data.size), data.text)
    }

    function test_checkNetworkReady_data() {
        return [
            { tag: "no peer", sockets: 0, ready: false },
            { tag: "one peer", sockets: 1, ready: true },
        ]
    }

    function test_checkNetworkReady(data) {
        const dfs = openPage()
        // A message of another kind shown before: the wait says its own kind.
        banner().showMessage("Mining", Tooltip.Mining, "reward")
        ui.networkSockets = data.sockets
        compare(dfs.checkNetworkReady(), data.ready)
        if (data.ready) {
            compare(banner().message, "Mining")
        } else {
            compare(banner().message, "Waiting for network connection\nNo peer yet. The Locations page says how to join a network.")
            compare(banner().currentType, Tooltip.ErrorMessage)
            compare(banner().description, "")
        }
    }

    function test_checkDuplicate_data() {
        return [
            { tag: "none", paths: ["/tmp/c.txt"], duplicate: false },
            { tag: "one", paths: ["/tmp/c.txt", "file:///home/u/b.txt"], duplicate: true },
            { tag: "case counts", paths: ["/tmp/A.TXT"], duplicate: false },
            { tag: "empty list", paths: [], duplicate: false },
        ]
    }

    function test_checkDuplicate(data) {
        const dfs = openPage()
        files.fill([{ name: "a.txt", fileId: "1" }, { name: "b.txt", fileId: "2" }])
        compare(dfs.checkDuplicate(data.paths), data.duplicate)
        if (data.duplicate)
            compare(banner().message, "Duplicate name")
    }

    // --- Folder grid -----------------------------------------------------------

    function test_folderGridHeight_data() {
        return [
            { tag: "3 at 400 desktop", shown: true, width: 400, cell: 160, rows: 3, height: 212 },
            { tag: "3 at 400 mobile", shown: true, width: 400, cell: 200, rows: 3, height: 212 },
            { tag: "narrower than a cell", shown: true, width: 120, cell: 160, rows: 3, height: 318 },
            { tag: "hidden", shown: false, width: 400, cell: 160, rows: 3, height: 0 },
            { tag: "no rows", shown: true, width: 400, cell: 160, rows: 0, height: 0 },
            { tag: "no width", shown: true, width: 0, cell: 160, rows: 3, height: 0 },
            { tag: "no cell", shown: true, width: 400, cell: 0, rows: 3, height: 0 },
            { tag: "one full row", shown: true, width: 800, cell: 160, rows: 5, height: 106 },
        ]
    }

    function test_folderGridHeight(data) {
        compare(openPage().folderGridHeight(data.shown, data.width, data.cell, data.rows), data.height)
    }

    function test_theGridShowsTheFoldersWithTheirCounts() {
        const dfs = openPage()
        folders.fill([folderRow("Photos", "f1", 1), folderRow("<b>Bold</b>", "f2", 2), folderRow("Empty", "f3", 0)])
        const grid = part("foldersGridView")
        tryVerify(() => grid.visible && grid.count === 3 && grid.width > 0)
        const columns = Math.max(1, Math.floor(grid.width / 160))
        tryCompare(grid, "height", Math.ceil(3 / columns) * 106)
        waitForRendering(grid)
        const texts = []
        for (let i = 0; i < 3; ++i) {
            const cell = grid.itemAtIndex(i)
            const name = childOf(cell, "folderName")
            compare(name.textFormat, Text.PlainText)
            texts.push([name.text, childOf(cell, "folderFileCount").text])
        }
        compare(texts, [["Photos", "1 file"], ["<b>Bold</b>", "2 files"], ["Empty", "0 files"]])
        const title = part("foldersTitle")
        verify(title.visible)
        compare(title.text, "Folders <font color=\"#6E6C79\">3</font>")
        compare(part("recentFilesHeader").visible, false)
    }

    function luminance(c) {
        const f = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b)
    }
    function contrast(a, b) {
        const x = luminance(a), y = luminance(b)
        return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05)
    }
    // A colour laid over an opaque one.
    function over(top, ground) {
        return Qt.rgba(top.r * top.a + ground.r * (1 - top.a), top.g * top.a + ground.g * (1 - top.a),
                       top.b * top.a + ground.b * (1 - top.a), 1)
    }

    // A folder card stands apart from the page in both themes, its name
    // readable on it and its pictures in the theme's ink: the light card is
    // a light fill with an edge, not a grey one under grey text.
    function test_theFolderCardStandsApartInBothThemes_data() {
        return [
            { tag: "dark", dark: true, edge: 0, picture: "folder.png", options: "folder_options.png" },
            { tag: "light", dark: false, edge: 1, picture: "folder_wt.png", options: "folder_options_wt.png" },
        ]
    }

    function test_theFolderCardStandsApartInBothThemes(data) {
        openPage()
        Colors.isDarkTheme = data.dark
        folders.fill([folderRow("Photos", "f1", 1)])
        const grid = part("foldersGridView")
        tryVerify(() => grid.visible && grid.count === 1 && grid.itemAtIndex(0) !== null)
        const cell = grid.itemAtIndex(0)
        const card = childOf(cell, "folderCard")
        const fill = over(card.color, Colors.background)
        const name = childOf(cell, "folderName")
        verify(contrast(name.color, fill) >= 4.5,
               "name " + name.color + " on the card's " + fill + ": contrast " + contrast(name.color, fill))
        verify(!Qt.colorEqual(fill, Colors.background), "the card's fill is the page's " + fill)
        compare(card.border.width, data.edge)
        if (data.edge > 0)
            verify(contrast(card.border.color, fill) > 1.05, "the edge " + card.border.color + " on " + fill)
        verify(String(childOf(cell, "folderPicture").source).endsWith("/new_design/" + data.picture))
        verify(String(childOf(cell, "folderOptions").source).endsWith("/new_design/" + data.options))
    }

    // The lowest contrast of a text's colour with what shows behind its box
    // (the page's glow and corner band, a card): the text hidden, the
    // window grabbed there.
    function contrastBehind(text) {
        text.opacity = 0
        waitForRendering(text)
        // The whole window: a grab of an item alone is placed by the item's
        // own x and y, not where it lies in the window.
        const image = grabImage(text.Window.window.contentItem)
        text.opacity = 1
        const at = text.mapToItem(null, 0, 0)
        let lowest = Infinity
        for (let y = Math.max(0, Math.floor(at.y)); y < Math.min(image.height, at.y + text.height); y += 2)
            for (let x = Math.max(0, Math.floor(at.x)); x < Math.min(image.width, at.x + text.width); x += 2)
                lowest = Math.min(lowest, contrast(text.color, image.pixel(x, y)))
        verify(lowest < Infinity, "the text lies in the window")
        return lowest
    }

    // The header's "New Folder" link reads on the page and a folder's file
    // count on its card in both themes; the dark theme keeps its accent
    // blue and grey.
    function test_theNewFolderLinkAndTheFileCountReadInBothThemes_data() {
        return [
            { tag: "dark", dark: true, link: "#70C8FF", count: "#A2A1A9" },
            { tag: "light", dark: false },
        ]
    }

    function test_theNewFolderLinkAndTheFileCountReadInBothThemes(data) {
        openPage()
        Colors.isDarkTheme = data.dark
        folders.fill([folderRow("Photos", "f1", 3)])
        const grid = part("foldersGridView")
        tryVerify(() => grid.visible && grid.count === 1 && grid.itemAtIndex(0) !== null)
        const link = part("newFolderText")
        verify(link.visible)
        const count = childOf(grid.itemAtIndex(0), "folderFileCount")
        compare(count.text, "3 files")
        for (const [what, text] of [["the link", link], ["the count", count]]) {
            const lowest = contrastBehind(text)
            verify(lowest >= 4.5, what + " " + text.color + " on what lies behind it: contrast " + lowest)
        }
        if (data.link !== undefined) {
            verify(Qt.colorEqual(link.color, data.link), "the link's " + link.color)
            verify(Qt.colorEqual(count.color, data.count), "the count's " + count.color)
        }
    }

    // Many folders: the grid makes the cells in the list's view, and the
    // ones further down as the list scrolls to them.
    function test_theGridMakesTheCellsInView() {
        const dfs = openPage()
        const rows = []
        for (let i = 0; i < 1000; ++i)
            rows.push(folderRow("Folder " + i, "f" + i, i % 5))
        folders.fill(rows)
        const grid = part("foldersGridView")
        const view = part("filesView")
        tryVerify(() => grid.visible && grid.count === 1000 && grid.width > 0)
        waitForRendering(grid)
        const columns = Math.max(1, Math.floor(grid.width / 160))
        const area = part("folderArea")
        compare(area.height, Math.ceil(1000 / columns) * 106, "the place holds every row")
        verify(grid.height <= view.height, "grid " + grid.height + ", view " + view.height)
        verify(grid.itemAtIndex(0) !== null)
        verify(grid.itemAtIndex(999) === null, "the last folder's cell made while out of view")
        // The list scrolled to the end of the folders: their last cells come.
        view.contentY = view.originY + area.mapToItem(view.contentItem, 0, area.height).y - view.originY - view.height
        tryVerify(() => grid.itemAtIndex(999) !== null, 5000, "the last cell once in view")
        const last = grid.itemAtIndex(999)
        compare(childOf(last, "folderName").text, "Folder 999")
        const inView = last.mapToItem(view, 0, 0).y
        verify(inView >= 0 && inView + last.height <= view.height + 1, "the last cell at " + inView + " in the view")
        verify(grid.itemAtIndex(0) === null, "the first cell kept while out of view")
    }

    function test_theOptionsPictureOpensTheMenuNotTheFolder() {
        const dfs = openPage()
        folders.fill([folderRow("Photos", "f1", 1), folderRow("Music", "f2", 0)])
        const grid = part("foldersGridView")
        tryVerify(() => grid.count === 2 && grid.itemAtIndex(1) !== null)
        waitForRendering(grid)
        const menu = byId("folderContextMenu")
        mouseClick(childOf(grid.itemAtIndex(1), "mouseFolderOptions"))
        tryVerify(() => menu.opened)
        compare(folders.callsOf("openFolder"), [])
        compare([menu.folderIndex, menu.folderName, menu.folderId], [1, "Music", "f2"])
        menu.close()
        tryVerify(() => !menu.visible)
        // A click on the card itself opens the folder.
        mouseClick(grid.itemAtIndex(0), 60, 80)
        compare(folders.callsOf("openFolder").map(c => c.args), [[0]])
    }

    function test_theMenuActsOnTheFolderItWasOpenedFor_data() {
        return [
            { tag: "same rows", after: null, opened: [[1]] },
            { tag: "a reload moved it", after: [["Music", "f2"], ["New", "f9"], ["Photos", "f1"]], opened: [[0]] },
            { tag: "a reload took it away", after: [["Photos", "f1"]], opened: [] },
        ]
    }

    function test_theMenuActsOnTheFolderItWasOpenedFor(data) {
        const dfs = openPage()
        folders.fill([folderRow("Photos", "f1", 1), folderRow("Music", "f2", 0)])
        dfs.openFolderMenu(1, "Music", "f2")
        const menu = byId("folderContextMenu")
        tryVerify(() => menu.opened)
        if (data.after)
            folders.fill(data.after.map(([name, id]) => folderRow(name, id, 0)))
        byId("folderContextMenu").itemAt(0).triggered()
        compare(folders.callsOf("openFolder").map(c => c.args), data.opened)
        // The hidden "Delete": the menu shows "Open" alone.
        compare(menu.itemAt(1).visible, false)
        compare(menu.itemAt(0).text, "Open")
    }

    function test_theBreadcrumbShowsTheOpenFolderAndGoesBack_data() {
        return [{ tag: "glyph", area: "folderBackArea" }, { tag: "name", area: "folderNameBackArea" }]
    }

    function test_theBreadcrumbShowsTheOpenFolderAndGoesBack(data) {
        const dfs = openPage()
        folders.currentFolderId = "f1"
        folders.currentFolderName = "<i>Trips</i> 2024 with a rather long name that will not fit"
        folders.canGoBack = true
        const crumb = part("recentFilesHeader")
        verify(crumb.visible)
        compare(part("foldersTitle").visible, false)
        const name = part("recentFilesText")
        compare(name.textFormat, Text.PlainText)
        compare(name.text, "<i>Trips</i> 2024 with a rather long name that will not fit")
        compare(name.elide, Text.ElideRight)
        waitForRendering(crumb)
        mouseClick(part(data.area))
        compare(folders.callsOf("goBack").length, 1)
    }

    function test_folderSignalsFilterReloadAndTell_data() {
        return [
            { tag: "opened", emit: () => folders.folderOpened("f7"), filter: "f7", refresh: ["f7"], message: "" },
            { tag: "back", emit: () => folders.navigatedBack(""), filter: "", refresh: [""], message: "" },
            { tag: "created", emit: () => folders.folderCreated("f8", "Trips"), filter: null, refresh: ["f1"],
              message: "Folder created: Trips" },
            { tag: "deleted", emit: () => folders.folderDeleted("f8"), filter: null, refresh: ["f1"],
              message: "Folder deleted" },
            { tag: "error", emit: () => folders.error("Failed to create folder"), filter: null, refresh: [],
              message: "Failed to create folder" },
        ]
    }

    function test_folderSignalsFilterReloadAndTell(data) {
        const dfs = openPage()
        folders.currentFolderId = "f1"
        forgetCalls()
        data.emit()
        compare(files.callsOf("filterByFolder").map(c => c.args[0]), data.filter === null ? [] : [data.filter])
        compare(folders.callsOf("refresh").map(c => c.args), data.refresh.map(folder => [actor, folder]))
        if (data.message !== "") {
            compare(banner().message, data.message)
            compare(banner().currentType, Tooltip.Message)
        }
    }

    // --- New folder ------------------------------------------------------------

    function test_newFolderWaitsForTheNetwork() {
        const dfs = openPage()
        ui.networkSockets = 0
        const dialog = byId("newFolderDialog")
        waitForRendering(window.contentItem)
        mouseClick(part("newFolderMouse"))
        compare(dialog.visible, false)
        compare(tarvel.callsOf("logEvent2").filter(c => c.args[0] === "dfs_new_folder_click"), [])
        compare(banner().message, "Waiting for network connection\nNo peer yet. The Locations page says how to join a network.")
        ui.networkSockets = 2
        mouseClick(part("newFolderMouse"))
        tryVerify(() => dialog.opened)
        compare(tarvel.lastCall("logEvent2").args, ["dfs_new_folder_click", "Storage New Folder Click", { source: "header" }])
    }

    function test_theDialogEmptiesTheDefaultNameTrimsAndRestores() {
        const dfs = openPage()
        const dialog = byId("newFolderDialog")
        dialog.open()
        tryVerify(() => dialog.opened)
        const field = Controls.find(dialog.contentItem, "tfNameFolder")
        compare(field.text, "Untitled folder")
        field.forceActiveFocus()
        compare(field.text, "", "focus empties the default name")
        // Blank: the dialog stays open, nothing is asked.
        field.text = "   "
        dialog.create()
        verify(dialog.visible)
        compare(field.text, "   ")
        compare(folders.callsOf("createFolder"), [])
        // Typed text is kept on focus.
        field.focus = false
        field.text = "  Trips 2024 "
        field.forceActiveFocus()
        compare(field.text, "  Trips 2024 ")
        mouseClick(Controls.find(dialog.contentItem, "newFolderCreate"))
        compare(folders.callsOf("createFolder").map(c => c.args), [[actor, "Trips 2024"]])
        tryVerify(() => !dialog.visible)
        compare(field.text, "Untitled folder")
        // Cancel after typing restores the default name.
        dialog.open()
        tryVerify(() => dialog.opened)
        field.text = "Half typed"
        mouseClick(Controls.find(dialog.contentItem, "newFolderCancel"))
        tryVerify(() => !dialog.visible)
        compare(field.text, "Untitled folder")
        compare(folders.callsOf("createFolder").length, 1)
    }

    function test_theDialogGivesOneAnswerPerOpening_data() {
        return [
            { tag: "create twice", first: d => d.create(), second: d => d.create(), created: 1 },
            { tag: "create then cancel", first: d => d.create(), second: d => d.cancel(), created: 1 },
            { tag: "cancel then create", first: d => d.cancel(), second: d => d.create(), created: 0 },
        ]
    }

    function test_theDialogGivesOneAnswerPerOpening(data) {
        const dfs = openPage()
        const dialog = byId("newFolderDialog")
        dialog.open()
        tryVerify(() => dialog.opened)
        data.first(dialog)
        data.second(dialog)
        compare(folders.callsOf("createFolder").length, data.created)
        tryVerify(() => !dialog.visible)
        // The next opening answers again.
        dialog.open()
        tryVerify(() => dialog.opened)
        dialog.create()
        compare(folders.callsOf("createFolder").length, data.created + 1)
    }

    function test_createWithoutTouchingTheFieldUsesTheDefaultName() {
        const dfs = openPage()
        const dialog = byId("newFolderDialog")
        dialog.open()
        tryVerify(() => dialog.opened)
        dialog.create()
        compare(folders.callsOf("createFolder").map(c => c.args), [[actor, "Untitled folder"]])
        compare(dialog.title, "New Folder")
        compare([dialog.width, dialog.height, dialog.modal], [320, 220, true])
    }

    // --- Menu entry and flash ---------------------------------------------------

    Component {
        id: menuEntry
        StorageMenuItem {}
    }

    function test_menuEntryPaddingAndDisabledLook_data() {
        return [
            { tag: "text only", icon: "", enabled: true, padding: 16, indicator: false, opacity: 1 },
            { tag: "with picture", icon: "qrc:/new_design/UI/Images/new_design/folder.png", enabled: true,
              padding: 44, indicator: true, opacity: 1 },
            { tag: "disabled", icon: "", enabled: false, padding: 16, indicator: false, opacity: 0.3 },
        ]
    }

    function test_menuEntryPaddingAndDisabledLook(data) {
        openPage()
        const entry = createTemporaryObject(menuEntry, window.contentItem, { text: "New folder", imageIcon: data.icon,
                                                                   enabled: data.enabled })
        compare(entry.useImageAsIcon, data.indicator)
        compare(entry.indicator.visible, data.indicator)
        compare(entry.indicator.implicitWidth, 44)
        compare(entry.contentItem.leftPadding, data.padding)
        // The text starts right of the picture, never under it.
        if (data.indicator) {
            const picture = entry.indicator.children[0]
            verify(entry.contentItem.x + entry.contentItem.leftPadding
                   >= entry.indicator.x + picture.x + picture.width,
                   "text at " + (entry.contentItem.x + entry.contentItem.leftPadding) + ", picture ends at "
                   + (entry.indicator.x + picture.x + picture.width))
        }
        compare(entry.contentItem.elide, Text.ElideRight)
        compare(entry.contentItem.opacity, data.opacity)
        compare(entry.background.opacity, data.opacity)
        compare([entry.font.pixelSize, entry.font.weight], [14, 500])
        compare([entry.background.implicitWidth, entry.background.implicitHeight], [100, 34])
    }

    Component {
        id: flashHost
        Rectangle {
            property alias animation: flashAnimation
            color: "#204060"
            FlashAnimation {
                id: flashAnimation
                color_in: "#204060"
            }
        }
    }

    function test_flashReturnsToTheRestingColourAfter650ms() {
        harness.useManualClock(true)
        try {
            const host = createTemporaryObject(flashHost, testCase)
            const flash = host.animation
            compare(flash.color_flash, Qt.lighter("#204060", 1.4))
            flash._target = host
            flash.flash()
            harness.advanceClock(250)
            compare(String(host.color), String(Qt.lighter("#204060", 1.4)))
            // The resting colour changes during the flash: the flash still
            // returns to the one it started from.
            flash.color_in = "#ff0000"
            harness.advanceClock(401)
            compare(String(host.color), "#204060")
            verify(!flash.running)
        } finally {
            harness.useManualClock(false)
        }
    }

    function test_flashWithoutATargetDoesNothing() {
        const host = createTemporaryObject(flashHost, testCase)
        host.animation.flash()
        verify(!host.animation.running)
        compare(String(host.color), "#204060")
    }
}
