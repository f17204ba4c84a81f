import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Dialogs
import QtCore
import Qt5Compat.GraphicalEffects
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0
import "../Controls/onboarding_tour.js" as Tour

// The storage page: the distributed file store of the current main actor,
// with the usage panel, the search field, the folders of the folder on show
// and its files. The page keeps the folder position in the folder model, so
// hiding and showing it comes back to the same folder. The models come with
// the node; until then the page loads nothing.
TarvelPage {
    id: dfsRoot
    objectName: "dfsPage"
    visible: root.sellected_window === Mirelk.MenuSelector.Dfs

    // No grid until the storage tips are done.
    meshVisible: appSettings.onboard_dfs_finished

    // The window's settings, as the page hands them to its pieces (a piece's
    // own `appSettings` would hide the window's in its binding).
    readonly property QtObject windowSettings: appSettings

    // --- Page state ------------------------------------------------------------
    readonly property var fileModel: typeof dfsFileFilterModel !== "undefined" ? dfsFileFilterModel : null
    readonly property var dirModel: typeof dfsDirFilterModel !== "undefined" ? dfsDirFilterModel : null
    readonly property var folderModel: typeof dfsFolderModel !== "undefined" ? dfsFolderModel : null
    readonly property bool mobileLayout: typeof isMobile !== "undefined" && isMobile === true

    property string currentActor: mainActorNow()
    property string storageUsageInGb: fileModel ? fileModel.usedSpace : ""
    property int maxSizeStorage: dirModel ? dirModel.maxSpace : 0
    property int storageUsageInPercent: 0
    property bool fileOverlayState: false
    property bool dfsRefreshing: false
    // The search field's text; the search field sets it.
    property string searchText: ""
    // The search waits this long after the last change of the text.
    property int searchDelayMs: 500
    // Set by the root controller's fileRemoved while a removal runs.
    property bool fileRemovedSeen: false
    readonly property bool softwareRendering: typeof isSoftwareRendering !== "undefined" && isSoftwareRendering === true
    // At this tour step the tour draws its own sample row in the rows' place.
    readonly property bool fileRowsShown: root.onboarding_current_page !== Mirelk.Onboarding.Storage_View_Options
    // The storage tour runs until its "Next" on the last step or its close.
    readonly property bool tourRunning: !appSettings.onboard_dfs_finished
    readonly property int tourStep: root.onboarding_current_page

    readonly property bool dfsReady: appSettings.onboard_dfs_finished && currentActor.length > 0
    // The file model reads a listing off the GUI thread; its rows are not in yet.
    readonly property bool fileLoading: fileModel !== null && fileModel.loading === true
    readonly property bool showDfsLoader: visible && appSettings.onboard_dfs_finished
                                          && (!dfsReady || dfsRefreshing || fileLoading)
    // During the tour the file list shows its sample row.
    readonly property bool hasFiles: !appSettings.onboard_dfs_finished || (fileModel !== null && fileModel.count !== 0)
    readonly property bool folderOpen: folderModel !== null && folderModel.currentFolderId !== ""
    readonly property bool showEmptyState: dfsReady && !dfsRefreshing && !fileLoading && !hasFiles
                                           && folderModel !== null && folderModel.count === 0

    // --- Functions -------------------------------------------------------------
    function mainActorNow() {
        return typeof tarvelController !== "undefined" && tarvelController && tarvelController.mainActor
               ? tarvelController.mainActor : ""
    }

    // Reloads the folder on show (the root with forceRootReset true) for the
    // current actor.
    function refreshDfsContent(forceRootReset) {
        // The actor as the controller has it now: on its change signal the
        // page's binding may not have followed yet.
        const actor = dfsRoot.mainActorNow()
        if (!dfsRoot.visible || !appSettings.onboard_dfs_finished || actor === "" || !dfsRoot.fileModel
                || !dfsRoot.folderModel)
            return
        dfsRoot.dfsRefreshing = true
        try {
            if (forceRootReset === true)
                dfsRoot.folderModel.clearCurrentFolder()
            const folder = dfsRoot.folderModel.canGoBack ? dfsRoot.folderModel.currentFolderId : ""
            dfsRoot.fileModel.jumpToFolder(actor)
            dfsRoot.fileModel.filterByFolder(folder)
            dfsRoot.folderModel.refresh(actor, folder)
            dfsRoot.reapplySearch()
        } finally {
            // A call that throws must not leave the loader up for good.
            dfsRoot.dfsRefreshing = false
        }
        dfsRoot.storageUsageInGb = dfsRoot.fileModel.usedSpace
        dfsRoot.caclPercent()
    }

    function caclPercent() {
        if (!dfsRoot.fileModel)
            return
        dfsRoot.storageUsageInGb = dfsRoot.fileModel.usedSpace
        const used = Number(dfsRoot.storageUsageInGb)
        if (used >= dfsRoot.maxSizeStorage)
            dfsRoot.storageUsageInPercent = 100
        else if (used > 0)
            dfsRoot.storageUsageInPercent = Math.floor(used / dfsRoot.maxSizeStorage * 100)
        else
            dfsRoot.storageUsageInPercent = 0
    }

    function isImageFile(type) {
        return type === "jpg" || type === "png" || type === "gif" || type === "webp"
    }

    function checkNetworkReady() {
        if (uiController && uiController.networkSockets === 0) {
            // Nothing was done: the error look, and where the way to join is.
            notificationToolTip.showMessage(qsTr("Waiting for network connection") + "\n"
                + qsTr("No peer yet. The Locations page says how to join a network."),
                Tooltip.ErrorMessage)
            return false
        }
        return true
    }

    function checkDuplicate(fileList) {
        return uploads.hasDuplicate(fileList)
    }

    function sizeToMb(s) {
        const mb = 1024 * 1024
        const gb = 1024 * mb
        if (s >= gb)
            return (s / gb).toFixed(4) + qsTr(" GB")
        return (s / mb).toFixed(4) + qsTr(" MB")
    }

    // The adding handlers call it after each hand-over of files: the page
    // has no message of its own then.
    function messageSendFile() {
    }

    // --- Adding files ----------------------------------------------------------
    function fileDialogAccepted(urls) {
        uploads.uploadChecked(uploads.urlTexts(urls))
    }

    function dropped(hasUrls, urls) {
        if (!hasUrls)
            return
        if (!dfsRoot.checkNetworkReady())
            return
        uploads.uploadChecked(uploads.urlTexts(urls))
    }

    function startUpload(source) {
        if (!dfsRoot.checkNetworkReady())
            return
        tarvelController.logEvent2("dfs_new_file_click", "Storage New File Click", { source: source })
        if (root.ios_platform)
            popupfromFMOrGallery.open()
        else
            tempFileDialog.open()
    }

    function openAddMenu() {
        if (dfsRoot.mobileLayout)
            addFileOrFolderMobile.open()
        else
            addMenu.visible = true
    }

    // The mobile pickers' picks: no name or space check there.
    function uploadPicked(path) {
        if (path === "")
            return
        uploads.uploadEach([path])
    }

    // The panel's close, at any step: the tour ends for good and the next
    // tour's first step comes, as after the last "Next"; a storage step left
    // as the current one would keep the search field in the tour's slot.
    function closeTour() {
        onborading_column.closeTour("dfs")
        root.onboarding_current_page = Mirelk.Onboarding.Wallet_Estimate_Balance
    }

    // The grid is as tall as all its rows.
    function folderGridHeight(shown, gridWidth, cellWidth, rows) {
        if (!shown || gridWidth <= 0 || cellWidth <= 0 || !(rows > 0))
            return 0
        const columns = Math.max(1, Math.floor(gridWidth / cellWidth))
        return Math.ceil(rows / columns) * 106
    }

    function fileCountText(count) {
        return count + " " + (count === 1 ? qsTr("file") : qsTr("files"))
    }

    function openFolderMenu(index, name, id) {
        folderContextMenu.folderIndex = index
        folderContextMenu.folderName = name
        folderContextMenu.folderId = id
        folderContextMenu.popup()
    }

    function startNewFolder(source) {
        if (!dfsRoot.checkNetworkReady())
            return
        tarvelController.logEvent2("dfs_new_folder_click", "Storage New Folder Click", { source: source })
        newFolderDialog.open()
    }

    // The row of a folder kept by id: a reload in between may have moved it
    // or taken it away (-1).
    function folderRowOf(folderId) {
        if (!dfsRoot.folderModel || folderId === "")
            return -1
        return dfsRoot.folderModel.findIndexByField("fileId", folderId)
    }

    // --- Search ----------------------------------------------------------------
    function runSearch(text) {
        const trimmed = String(text).trim()
        if (dfsRoot.fileModel)
            dfsRoot.fileModel.searchIn(trimmed)
        if (dfsRoot.dirModel)
            dfsRoot.dirModel.searchIn(trimmed)
    }

    // A load lists the folder unfiltered: the text in the field narrows it
    // again, so that the list matches what the field says.
    function reapplySearch() {
        const trimmed = dfsRoot.searchText.trim()
        if (trimmed !== "" && dfsRoot.fileModel)
            dfsRoot.fileModel.searchIn(trimmed)
    }

    // --- File menu -------------------------------------------------------------
    // Where the menu opens for a row whose top-left corner is (rowX, rowY) in
    // the page, pressed at pointerX inside it: upward from 25 px below the
    // row's top, at the pointer, kept on the page.
    function menuPosition(rowX, rowY, pointerX) {
        const x = rowX + pointerX
        const y = rowY - menuFile.height + 25
        return Qt.point(Math.max(0, Math.min(x, dfsRoot.width - menuFile.width)),
                        Math.max(0, Math.min(y, dfsRoot.height - menuFile.height)))
    }

    function openFileMenu(row, index, rowX, rowY, pointerX) {
        blurredItem.take(row, index)
        const at = dfsRoot.menuPosition(rowX, rowY, pointerX)
        menuFile.x = at.x
        menuFile.y = at.y
        dfsRoot.fileOverlayState = true
    }

    function fileMenuAction(action) {
        if (action === 0)
            dfsRoot.exportChosenFile()
        else
            dfsRoot.deleteChosenFile()
        dfsRoot.fileOverlayState = false
    }

    function exportChosenFile() {
        tarvelController.logEvent2("dfs_export_click", "Storage Export Click", { source: "overlay" })
        exportFolderDialog.prepare(blurredItem.index, blurredItem.fileId,
                                   Math.max(0, parseInt(blurredItem.size, 10) || 0))
        if (root.ios_platform)
            exportFolderDialog.shareCopy(blurredItem.fileId, typeof filePicker !== "undefined" ? filePicker : null)
        else
            exportFolderDialog.open()
    }

    function deleteChosenFile() {
        tarvelController.logEvent2("dfs_delete_click", "Storage Delete Click", { source: "overlay" })
        removeMessageBox.ask(dfsRoot.currentActor, blurredItem.fileId)
    }

    // The controller says fileRemoved within the call when the store removed
    // the file; without it the removal failed.
    function removeChosenFile(actor, fileId) {
        dfsRoot.fileRemovedSeen = false
        tarvelController.removeFile(actor, fileId)
        if (!dfsRoot.fileRemovedSeen)
            notificationToolTip.showMessage(qsTr("Failed to delete file"), Tooltip.ErrorMessage)
        dfsRoot.refreshDfsContent()
    }

    // --- Handlers --------------------------------------------------------------
    onVisibleChanged: {
        if (!visible)
            return
        if (!appSettings.onboard_dfs_finished)
            root.onboarding_current_page = Mirelk.Onboarding.Storage_Space
        dfsRoot.refreshDfsContent()
        dfsRoot.forceActiveFocus()
        if (dfsRoot.fileModel)
            dfsRoot.storageUsageInGb = dfsRoot.fileModel.usedSpace
        dfsRoot.caclPercent()
    }
    onWidthChanged: {
        if (dfsRoot.fileOverlayState)
            dfsRoot.fileOverlayState = false
    }

    // The tour's end, by its last "Next" or its close: the page loads what
    // the tour kept from it.
    Connections {
        target: appSettings
        function onOnboard_dfs_finishedChanged() {
            if (appSettings.onboard_dfs_finished)
                dfsRoot.refreshDfsContent()
        }
    }
    Connections {
        target: typeof tarvelController !== "undefined" ? tarvelController : null
        ignoreUnknownSignals: true
        function onMainActorChanged() { dfsRoot.refreshDfsContent(true) }
        function onFileRemoved() { dfsRoot.fileRemovedSeen = true }
    }
    FileEvents {
        fileModel: dfsRoot.fileModel
        onFilesChanged: dfsRoot.caclPercent()
        // The search narrows the listing again and the usage follows.
        onListingLoaded: {
            dfsRoot.reapplySearch()
            dfsRoot.caclPercent()
        }
    }
    FolderEvents {
        folderModel: dfsRoot.folderModel
        fileModel: dfsRoot.fileModel
        onNotice: (text) => notificationToolTip.showMessage(text, Tooltip.Message)
        onReloadWanted: (folderId) => dfsRoot.folderModel.refresh(dfsRoot.mainActorNow(), folderId)
        onFolderShown: dfsRoot.reapplySearch()
    }

    // --- Content ---------------------------------------------------------------
    // Under everything: a click on the page's empty area takes the focus
    // from the search field.
    MouseArea {
        objectName: "dfsPageClickArea"
        anchors.fill: parent
        onClicked: dfsRoot.forceActiveFocus()
    }

    Item {
        id: pageContent
        objectName: "dfsPageContent"
        anchors.fill: parent
        anchors.leftMargin: dfsRoot.mobileLayout ? 5 : 9
        anchors.rightMargin: dfsRoot.mobileLayout ? 5 : 9

        // The whole page scrolls as one list: the file rows, under a header
        // holding the usage, search and folder sections.
        FilesList {
            id: filesView
            objectName: "filesView"
            anchors.fill: parent
            anchors.topMargin: 1
            // During the tour one sample row.
            model: appSettings.onboard_dfs_finished ? dfsRoot.fileModel : 1
            spacing: dfsRoot.mobileLayout ? 16 : 19
            header: pageHeader
            delegate: fileDelegate
            // The list covers the page.
            onTapped: dfsRoot.forceActiveFocus()
        }
    }

    Component {
        id: pageHeader

        StorageHeader {
            width: filesView.width
            page: dfsRoot
            appSettings: dfsRoot.windowSettings
            view: filesView
        }
    }

    // One file, or during the tour the sample row. The click area opens the
    // file menu: a right click on the desktop, press and hold on phones.
    Component {
        id: fileDelegate

        FileRow {
            width: filesView.width
            visible: dfsRoot.fileRowsShown
            page: dfsRoot
            appSettings: dfsRoot.windowSettings
        }
    }

    // Where the overlays start: the top of the search slot, in the page.
    readonly property real searchSlotTop: {
        void filesView.contentY
        void filesView.height
        const header = filesView.headerItem
        return header && header.searchSlot ? header.searchSlot.mapToItem(dfsRoot, 0, 0).y : 0
    }

    EmptyState {
        id: emptyState
        anchors.fill: parent
        anchors.topMargin: dfsRoot.searchSlotTop
        // A drag over the page says where to drop instead.
        visible: dfsRoot.showEmptyState && !fileDropArea.containsDrag
        page: dfsRoot
    }

    LoadingState {
        id: loadingState
        anchors.fill: parent
        anchors.topMargin: dfsRoot.searchSlotTop
        visible: dfsRoot.showDfsLoader
        page: dfsRoot
    }

    // --- File actions ----------------------------------------------------------
    // The pressed file's fields, for the menu and what it opens.
    ChosenFile {
        id: blurredItem
        objectName: "blurredItem"
    }

    MouseArea {
        id: fileMenuClickAway
        objectName: "fileMenuClickAway"
        anchors.fill: parent
        visible: dfsRoot.fileOverlayState
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: dfsRoot.fileOverlayState = false
    }

    FileMenu {
        id: menuFile
        visible: dfsRoot.fileOverlayState
        file: blurredItem
        toolTip: notificationToolTip
        onActionChosen: (action) => dfsRoot.fileMenuAction(action)
    }

    RemoveFileBox {
        id: removeMessageBox
        objectName: "removeMessageBox"
        onRemoveConfirmed: (actor, fileId) => dfsRoot.removeChosenFile(actor, fileId)
    }

    ExportFolderDialog {
        id: exportFolderDialog
        objectName: "exportFolderDialog"
        fileModel: dfsRoot.fileModel
        onRefused: (text, kind) => notificationToolTip.showMessage(text, kind)
    }

    // --- Folder management -----------------------------------------------------
    FolderMenu {
        id: folderContextMenu
        onOpenChosen: (folderId) => {
            const index = dfsRoot.folderRowOf(folderId)
            if (index >= 0)
                dfsRoot.folderModel.openFolder(index)
        }
        onDeleteChosen: (folderIndex, folderName, folderId) => deleteFolderMessageBox.ask(folderIndex, folderName,
                                                                                          folderId)
    }

    CreateFolderDialog {
        id: newFolderDialog
        objectName: "newFolderDialog"
    }

    DeleteFolderBox {
        id: deleteFolderMessageBox
        objectName: "deleteFolderMessageBox"
        onDeleteConfirmed: (folderId) => {
            const index = dfsRoot.folderRowOf(folderId)
            if (index >= 0)
                dfsRoot.folderModel.deleteFolder(index)
        }
    }

    // --- Adding files ----------------------------------------------------------
    FileUploads {
        id: uploads
        fileModel: dfsRoot.fileModel
        folderModel: dfsRoot.folderModel
        controller: typeof uiController !== "undefined" ? uiController : null
        onRefused: (text, kind) => notificationToolTip.showMessage(text, kind)
        onHandedOver: dfsRoot.messageSendFile()
    }

    AddButton {
        id: newButton
        objectName: "newButton"
        mobileLayout: dfsRoot.mobileLayout
        enabled: appSettings.onboard_dfs_finished
        visible: !dfsRoot.fileOverlayState
        onClicked: dfsRoot.openAddMenu()
    }

    AddMenu {
        id: addMenu
        x: newButton.x - width + newButton.width
        y: newButton.y - height - 12
        onNewFolderChosen: dfsRoot.startNewFolder("menu")
        onUploadChosen: dfsRoot.startUpload("menu")
    }

    AddSheet {
        id: addFileOrFolderMobile
        page: dfsRoot
        windowHeight: root.height
    }

    TarvelFileChooser {
        id: tempFileDialog
        objectName: "tempFileDialog"
        fileMode: FileDialog.OpenFile
        currentFolder: FileChooser.startFolder(StandardPaths.HomeLocation)
        onAccepted: dfsRoot.fileDialogAccepted([FileChooser.typedFile(tempFileDialog.selectedFile,
                                                                      tempFileDialog.currentFolder)])
    }

    PickerSheet {
        id: popupfromFMOrGallery
        page: dfsRoot
        onGalleryChosen: newMediaIosDialog.openPicker()
    }

    // The gallery's pick: a new path only; the same item again changes
    // nothing, so it goes up once.
    ImagePicker {
        id: newMediaIosDialog
        objectName: "newMediaIosDialog"
        onImagePathChanged: dfsRoot.uploadPicked(newMediaIosDialog.imagePath)
    }

    Connections {
        target: typeof filePicker !== "undefined" ? filePicker : null
        ignoreUnknownSignals: true
        // Another page may have asked for the pick.
        function onSelectedFile(file_path) {
            if (root.sellected_window === Mirelk.MenuSelector.Dfs)
                dfsRoot.uploadPicked(String(file_path))
        }
    }

    // --- Tutorial hint ---------------------------------------------------------
    StorageHint {
        anchors.fill: parent
        offerShown: root.visibleTutorial
        // The add menu opens over the help button: it gives way while the menu is up.
        buttonHidden: dfsRoot.mobileLayout || addMenu.visible
        // The offer ends above the add button, which it would otherwise cover.
        bottomClearance: newButton.visible ? newButton.height + 8 : 0
        onToggleRequested: root.visibleTutorial = !root.visibleTutorial
        onCloseRequested: root.visibleTutorial = false
        onVideoRequested: {
            root.visibleTutorial = false
            root.showVideoTutorialFor("dfs_page")
        }
    }

    // --- Storage tour ----------------------------------------------------------
    // Dims the page while the tour runs; what the step explains is drawn
    // above it.
    BlackRectangle {
        objectName: "dfsTourDim"
        visible: dfsRoot.tourRunning
    }

    Item {
        id: dataInfoTutorialItem
        objectName: "dataInfoTutorialItem"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1
        width: dfsRoot.width - (dfsRoot.mobileLayout ? 18 : 34)
        height: dfsRoot.mobileLayout ? 80 : 70
        visible: dfsRoot.tourRunning && dfsRoot.tourStep === Mirelk.Onboarding.Storage_Space
    }

    Item {
        id: searchTutorialItem
        objectName: "searchTutorialItem"
        anchors.horizontalCenter: parent.horizontalCenter
        y: dataInfoTutorialItem.y + dataInfoTutorialItem.height + 5
        width: dataInfoTutorialItem.width
        height: 48
        visible: dfsRoot.tourStep === Mirelk.Onboarding.Storage_Search
    }

    TourSampleRow {
        id: itemOnboardingFile
        anchors.horizontalCenter: parent.horizontalCenter
        page: dfsRoot
        view: filesView
    }

    // Where the last step's notifications and settings entries (desktop
    // menu) or buttons (phone header) are, in the page; null where the page
    // is shown without the window's menu and header.
    readonly property var _tourAlerts: {
        const menu = typeof generalPages !== "undefined" && generalPages ? generalPages.shownMenu : null
        const items = dfsRoot.mobileLayout
                      ? (typeof tarvelHeader !== "undefined" && tarvelHeader ? tarvelHeader.tourAlertButtons : [])
                      : (menu ? menu.tourAlertEntries : [])
        return Tour.union(items.filter(item => item && item.visible).map(item => Tour.boxIn(item, dfsRoot)))
    }

    // Points from the last step's panel to the navigation at the window's
    // left edge (desktop), at the middle of its entries.
    OnboardingConnector {
        objectName: "line_between_settings_and_onboard_rectangle"
        vertical: false
        x: dfsRoot._tourAlerts ? dfsRoot._tourAlerts.x + dfsRoot._tourAlerts.width : -15
        y: dfsRoot._tourAlerts ? Math.round(dfsRoot._tourAlerts.y + dfsRoot._tourAlerts.height / 2) : dfsRoot.height - 120
        length: onborading_column.x - x
        color: Colors.dfs_page.onboarding_box_color
        visible: !dfsRoot.mobileLayout && dfsRoot.tourRunning
                 && dfsRoot.tourStep === Mirelk.Onboarding.Storage_Notification_and_Settings
    }

    StorageTourCard {
        id: onborading_column
        z: dfsRoot.tourRunning ? 10000 : 0
        visible: dfsRoot.tourRunning
        tourStep: dfsRoot.tourStep
        tourRunning: dfsRoot.tourRunning
        mobileLayout: dfsRoot.mobileLayout
        alertBox: dfsRoot._tourAlerts
        // Under what the step explains.
        pageWidth: dfsRoot.width
        spaceSlot: dataInfoTutorialItem
        searchSlot: searchTutorialItem
        sampleRow: itemOnboardingFile
        addButton: newButton
        onCloseRequested: dfsRoot.closeTour()
    }

    // --- Drag and drop ---------------------------------------------------------
    // Drops are taken during the tour too.
    DropZone {
        id: fileDropArea
        anchors.fill: parent
        z: 10001
        onUrlsDropped: (hasUrls, urls) => dfsRoot.dropped(hasUrls, urls)
    }
}
