import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Window
import QtQuick.Layouts
// Qualified: the settings page of App is also called Settings.
import Qt.labs.settings as Labs
import Mirelk 1.0
// Qualified as well: the enum holder MenuSelector shares its name with the
// menu component of App.
import Mirelk 1.0 as Mirelk
import App 254.0

// The main window: the shared scope of the whole interface. Pages, controls
// and dialogs read its properties and reach its children by id. It holds the
// interface settings (appSettings), the window-geometry settings and every
// layer that frames the pages.
ApplicationWindow {
    id: root
    objectName: "mainWindow"

    width: 900
    height: 700
    minimumWidth: 400
    minimumHeight: 540
    // Shown by the completion handler once the stored geometry is applied,
    // so that the platform window is made with it.
    visible: false
    title: macos_platform ? "" : "Mirelk VPN"
    color: Colors.background
    Material.accent: Material.Blue
    Material.theme: appSettings.isDarkTheme ? Material.Dark : Material.Light
    flags: {
        if (platformOs === "windows")
            return Qt.Window
        // The expanded client area of macOS and Android needs a newer Qt.
        if (platformOs === "osx" || platformOs === "macos" || platformOs === "android")
            return Qt.Window
        return Qt.Window | Qt.MaximizeUsingFullscreenGeometryHint
    }

    // --- Platform (constant for the run) -------------------------------------
    // Read once from the platform name; tests give another name before the
    // window is created (`platformOverride`).
    readonly property string platformOs: typeof platformOverride !== "undefined" && platformOverride !== ""
                                         ? platformOverride : Qt.platform.os
    readonly property bool isDesktop: ["windows", "linux", "osx", "macos"].indexOf(platformOs) >= 0
    readonly property bool ios_platform: platformOs === "ios"
    readonly property bool android_platform: platformOs === "android"
    readonly property bool macos_platform: platformOs === "osx"
    readonly property bool windows_platform: platformOs === "windows"
    readonly property bool hasBiometricBrand: ios_platform || macos_platform || windows_platform
    readonly property bool canScanQr: ios_platform || android_platform
    readonly property string biometricBrand: ios_platform ? "Face ID"
                                           : macos_platform ? "Touch ID"
                                           : windows_platform ? "Windows Hello"
                                           : qsTr("Biometrics")
    readonly property string biometricText: hasBiometricBrand ? qsTr("Use %1").arg(biometricBrand)
                                                              : qsTr("Use biometrics")
    readonly property string versionStr: "version " + tarvelVersion + " " + arch
                                         + (android_platform ? ", " + (isPlayMarket ? "store" : "direct") : "")
    readonly property string general_font: Montserrat.dmsans

    // --- Layout ----------------------------------------------------------------
    readonly property int mobileWidthBelow: 450
    readonly property bool isMobile: ios_platform || (android_platform && !isTablet) || width < mobileWidthBelow
    readonly property int windowsCaptionHeight: windows_platform ? 32 : 0
    readonly property int contentTopInset: tarvelHeader.visible ? 0 : windowsCaptionHeight
    readonly property int drawnCaptionHeight: windowsCaptionHeight
    // No safe areas on the desktop platforms of this build.
    property real safeAreaMarginTop: 0
    property int keyboardHeight: ios_platform ? 0
                                              : Qt.inputMethod.keyboardRectangle.height / Math.max(1, Screen.devicePixelRatio)

    // --- Shared interface state -------------------------------------------------
    property int sellected_window: Mirelk.MenuSelector.Vpn
    property int onboarding_current_page: Onboarding.Vpn_Tab_To_Connect
    property bool notificationsOpen: false
    property bool isNewProfile: false
    property bool logined: false
    readonly property bool isOnboardingState: !appSettings.onboard_finished
    property bool securityState: false
    // Read at start-up (below) and on each change the controller announces.
    property bool biometricAvailable: false
    property bool visibleTutorial: false
    property alias tutorialVisible: videoTutorialBox.visible
    property bool qrFullscreenOpen: false
    property int qrPreviousVisibility: Window.Windowed
    property var qrFullscreenOnClosed: null
    property bool forceClose: false
    readonly property bool vpn_client_mode: appSettings.vpnModeIndex === 0
    property alias appSettings: appSettings

    // Views that show a secret register here; a screenshot is refused while
    // any of them is visible.
    SecretViews {
        id: secretViews
    }
    readonly property var _secretViews: secretViews.views
    readonly property bool secretOnScreen: secretViews.onScreen

    // The resolvers the tunnel may use, and the content-filter rule sets.
    readonly property var vpnDnsProviders: [
        { name: qsTr("Automatic"), doh: "", plain: "" },
        { name: "Cloudflare", doh: "cloudflare-dns.com", plain: "1.1.1.1" },
        { name: "Google", doh: "dns.google", plain: "8.8.8.8" },
        { name: qsTr("Cloudflare Security"), doh: "security.cloudflare-dns.com", plain: "1.1.1.2" },
        { name: qsTr("Cloudflare Family"), doh: "family.cloudflare-dns.com", plain: "1.1.1.3" },
        { name: "Quad9", doh: "dns.quad9.net", plain: "9.9.9.9" },
        { name: qsTr("Custom"), doh: "", plain: "", custom: true }
    ]
    // The rule sets' addresses: the configured base ("vpn/filterListBaseUrl",
    // https only) followed by each file name; without a base every list is
    // empty and nothing is fetched.
    readonly property string filterListBaseUrl: {
        const base = String(SettingsKeys.value("vpn/filterListBaseUrl", "")).trim()
        if (!base.startsWith("https://") || base.length <= "https://".length)
            return ""
        return base.endsWith("/") ? base : base + "/"
    }
    readonly property var vpnFilterCatalog: {
        const lists = names => filterListBaseUrl === "" ? [] : names.map(name => filterListBaseUrl + name)
        return {
            ads: { light: lists(["geosite-category-ads-all.srs"]),
                   enhanced: lists(["geosite-category-ads-all.srs", "geosite-oisd-full.srs"]) },
            nsfw: { light: lists(["geosite-nsfw.srs"]), enhanced: lists(["oisd-nsfw.srs"]) },
            gambling: { light: lists(["hagezi-gambling.srs"]), enhanced: lists(["hagezi-gambling.srs"]) },
            malware: { light: lists(["geosite-malware.srs", "geosite-phishing.srs"]),
                       enhanced: lists(["hagezi-tif.srs"]) }
        }
    }

    // --- Window functions ---------------------------------------------------------
    readonly property var tutorialClips: ({
        vpn_page: "qrc:/video/UI/Video/vpn.mp4",
        dfs_page: "qrc:/video/UI/Video/storage.mp4",
        wallet_page: "qrc:/video/UI/Video/wallet.mp4",
        mining_page: "qrc:/video/UI/Video/mining.mp4"
    })

    function showVideoTutorialFor(namePage) {
        if (!tutorialClips.hasOwnProperty(namePage))
            return
        const player = videoTutorialBox.make()
        if (!player)
            return
        player.videoSource = tutorialClips[namePage]
        videoTutorialBox.visible = true
    }

    function showExportPage() {
        if (loader_Item.item && loader_Item.item.export_page)
            loader_Item.item.export_page.visible = true
    }

    function reverseDevMode() {
        UiSettings.debugMode = !UiSettings.debugMode
    }

    // The deposit flow owns the code, the window the overlay. A call while
    // the overlay is up (a double click) only shows the new code: the
    // visibility to return to and the first caller's callback stay.
    function showQrFullscreen(source, address, amount, onClosed) {
        const shown = qrFullscreenLoader.item
        if (qrFullscreenOpen && shown) {
            setQrCode(shown, source, address, amount)
            return
        }
        qrFullscreenOnClosed = typeof onClosed === "function" ? onClosed : null
        qrFullscreenLoader.active = true
        const overlay = qrFullscreenLoader.item
        setQrCode(overlay, source, address, amount)
        overlay.open()
        if (isDesktop) {
            qrPreviousVisibility = root.visibility
            root.visibility = Window.FullScreen
        }
    }

    function setQrCode(overlay, source, address, amount) {
        overlay.source = source === undefined || source === null ? "" : String(source)
        overlay.address = address === undefined || address === null ? "" : String(address)
        overlay.amount = amount === undefined || amount === null ? "" : String(amount)
    }

    function restoreAfterQrFullscreen() {
        if (isDesktop && root.visibility === Window.FullScreen)
            root.visibility = qrPreviousVisibility
    }

    // The overlay has closed: the window back as it was, the overlay gone,
    // then the caller's callback, once.
    function qrFullscreenClosed() {
        restoreAfterQrFullscreen()
        qrFullscreenLoader.active = false
        const callback = qrFullscreenOnClosed
        qrFullscreenOnClosed = null
        if (callback)
            callback()
    }

    // --- Bug report ---------------------------------------------------------------------
    // What the report's picture shows: what the user is looking at, never a
    // view that holds a secret (the picture leaves the machine).
    readonly property var bugReportTarget: secretOnScreen ? null
                                         : loginPage.visible ? loginPage
                                         : updater.visible ? updater
                                         : loader_Item
    readonly property string secretPausesBugReport: qsTr("Bug reports are paused while recovery words or a key are on screen")

    function captureBugReport() {
        if (secretOnScreen) {
            notificationToolTip.showMessage(secretPausesBugReport, Tooltip.ErrorMessage)
            return
        }
        // Made now if the background has not finished it.
        trackerDialogLoader.asynchronous = false
        trackerDialogLoader.wanted = true
        if (trackerDialogLoader.item)
            trackerDialogLoader.item.captureScreenshot()
    }

    onSecretOnScreenChanged: {
        if (secretOnScreen && appSettings.bugReportEnabled)
            notificationToolTip.showMessage(secretPausesBugReport, Tooltip.ErrorMessage)
    }

    function registerSecretView(item) { secretViews.register(item) }

    // --- Geometry -------------------------------------------------------------------
    WindowGeometry {
        id: windowGeometry
        window: root
        store: settingsWindow
        isDesktop: root.isDesktop
    }

    // The screen nearest a rectangle, and a rectangle moved into an area.
    function nearestArea(rect, areas) { return windowGeometry.nearestArea(rect, areas) }
    function clampedInto(rect, area) { return windowGeometry.clampedInto(rect, area) }

    // --- Close path -------------------------------------------------------------------------
    // Set once the window has asked the root controller to end the
    // application: closing the windows is then part of the quit, and no
    // second closeApp follows.
    property bool _quitting: false

    function quitApplication() {
        if (_quitting)
            return
        _quitting = true
        if (tarvelController)
            tarvelController.closeApp()
    }

    function vpnConnected() {
        return typeof connectController !== "undefined" && !!connectController
            && connectController.connectStatus === ConnectStatus.Connected
    }

    // Back navigation of the back gesture: true when something took it.
    function handleBackNavigation() {
        if (loaderWithdrawal.visible) {
            const flow = loaderWithdrawal.item
            if (flow && typeof flow.handleBack === "function")
                flow.handleBack()
            else
                loaderWithdrawal.visible = false
            return true
        }
        const pages = loader_Item.item
        if (!isMobile || !pages)
            return false
        const page = sellected_window === Mirelk.MenuSelector.Settings ? pages.settings_page
                   : sellected_window === Mirelk.MenuSelector.Vpn ? pages.vpn_page
                   : sellected_window === Mirelk.MenuSelector.Wallet ? pages.wallet_page
                   : null
        if (!page || typeof page.handleBack !== "function")
            return false
        // The settings page always takes it; the others say whether they did.
        if (sellected_window === Mirelk.MenuSelector.Settings) {
            page.handleBack()
            return true
        }
        return page.handleBack() === true
    }

    // Every request to close the window comes here: the caption's button,
    // the window manager, close() of any page and the controller's request.
    onClosing: closeEvent => {
        if (_quitting)
            return
        if (videoTutorialBox.visible) {
            videoTutorialBox.visible = false
            closeEvent.accepted = false
            return
        }
        if (!android_platform) {
            // A live tunnel would lose its protection: ask first.
            if (!forceClose && vpnConnected()) {
                closeEvent.accepted = false
                quitVpnBox.open()
                return
            }
            quitApplication()
            return
        }
        if (handleBackNavigation()) {
            closeEvent.accepted = false
            return
        }
        if (!forceClose) {
            closeEvent.accepted = false
            if (!messageBox.visible)
                messageBox.open()
        }
    }

    // --- Version incompatibility -----------------------------------------------------------------
    // The download section of the product's site: the configured download
    // page (https only) with the fragment "#download"; empty without one.
    readonly property string downloadSectionUrl: updater.downloadPageUrl === "" ? ""
        : updater.downloadPageUrl.split("#")[0] + "#download"

    function versionRefused(type, title, message) {
        if (ios_platform)
            return
        if (type === 2 || type === 3) {
            updater.visible = true
            return
        }
        // Raised once per refusing peer: the box already up stays as it is.
        if (messageDialog.visible)
            return
        messageDialog.title = title
        messageDialog.info_text = message
        messageDialog.use_check_box = false
        messageDialog.open()
    }

    function versionBoxAnswered(agreed) {
        if (agreed) {
            console.log("pressed OK wipe data.")
            if (downloadSectionUrl !== "")
                Qt.openUrlExternally(downloadSectionUrl)
        } else {
            console.log("pressed cancel. close app.")
        }
        root.close()
    }

    // --- Battery prompt (Android) -------------------------------------------------------------
    property int batteryPromptDelayMs: 3000

    Timer {
        id: batteryPromptTimer
        objectName: "batteryPromptTimer"
        interval: root.batteryPromptDelayMs
        repeat: false
        onTriggered: {
            if (root.logined && tarvelController && tarvelController.isBatteryOptimized())
                batteryOptimizationBox.open()
        }
    }

    Component.onCompleted: {
        windowGeometry.restoreGeometry()
        if (root.visibility !== Window.Maximized)
            root.visible = true
        if (!appSettings.onboard_finished)
            settingsWindow.sellectedWindow = Mirelk.MenuSelector.Vpn
        root.requestActivate()
        root.raise()
        biometricAvailable = tarvelController ? tarvelController.isBiometricAvailable() : false
        if (android_platform && !appSettings.batteryPromptDeclined)
            batteryPromptTimer.start()
    }

    Connections {
        target: tarvelController
        ignoreUnknownSignals: true
        function onCloseRequested() { root.close() }
        function onBiometricAvailableChanged() { root.biometricAvailable = tarvelController.isBiometricAvailable() }
        function onWipeData(type, title, message) { root.versionRefused(type, title, message) }
        // The login page shows its own; once signed in the window does.
        function onShowMessageErrorBox(title, message) {
            if (loginPage.visible)
                return
            warningMessageBox.title = title
            warningMessageBox.info_text = message
            warningMessageBox.open()
        }
    }

    Connections {
        target: typeof connectController !== "undefined" ? connectController : null
        ignoreUnknownSignals: true
        function onCloseApp() {
            console.log("onCloseApp")
            messageFromVpnBox.open()
        }
    }

    Connections {
        target: Qt.application
        function onStateChanged() {
            if (Qt.application.state !== Qt.ApplicationActive)
                return
            root.requestUpdate()
            root.requestActivate()
            root.raise()
            if (tarvelController)
                tarvelController.appActivated()
        }
    }

    // Window geometry, written only by windowGeometry.
    Labs.Settings {
        id: settingsWindow
        objectName: "settingsWindow"
        category: "ApplicationWindow"
        property int winX: 0
        property int winY: 0
        property int winWidth: 0
        property int winHeight: 0
        property int winVisibility: Window.Windowed
        property int sellectedWindow: root.sellected_window
    }

    // The interface settings: every key persists at the top level of the
    // store; the tracker token lives in the credential store only.
    AppSettings {
        id: appSettings
        dnsProviders: root.vpnDnsProviders
        filterCatalog: root.vpnFilterCatalog
        logined: root.logined
        androidPlatform: root.android_platform
    }

    header: TarvelHeader {
        id: tarvelHeader
    }

    // The caption strip of a window without a system caption: Windows only,
    // so the window kit's module is imported nowhere else.
    Loader {
        id: windowsTitleBarLoader
        objectName: "windowsTitleBarLoader"
        active: root.windows_platform
        parent: Overlay.overlay
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: root.windowsCaptionHeight
        z: 1000
        source: active ? "qrc:/UI/Controls/WindowsTitleBar.qml" : ""
    }

    // --- Layers, bottom to top ---------------------------------------------------------
    // Drags the window by any spot no page control takes (desktop only).
    WindowMoveArea {
        id: windowDragArea
        objectName: "windowDragArea"
        anchors.fill: parent
        enabled: root.isDesktop
        visible: root.isDesktop
        acceptedButtons: Qt.LeftButton
    }

    Loader {
        id: loader_Item
        objectName: "pageContainerLoader"
        anchors.fill: parent
        anchors.topMargin: root.contentTopInset
        active: !loginPage.visible && !updater.visible
        // By URL: the pages' documents are read when the pages are first
        // shown, not before the window's first frame.
        source: "qrc:/UI/Pages/GeneralPages.qml"
        onLoaded: item.forceActiveFocus()
    }

    // The wallet flows: right of the menu column in the wide form, over the
    // whole content in the narrow one.
    Loader {
        id: loaderWithdrawal
        objectName: "withdrawalLoader"
        readonly property real menuWidth: loader_Item.item && loader_Item.item.menu_selector
                                          ? loader_Item.item.menu_selector.width : 0
        anchors.fill: parent
        anchors.leftMargin: root.isMobile ? 0 : menuWidth + 36
        anchors.rightMargin: root.isMobile ? 0 : 16
        anchors.bottomMargin: root.isMobile ? 0 : 16
        anchors.topMargin: (root.isMobile ? 0 : 16) + root.contentTopInset
        visible: false
    }

    // A flow belongs to the pages it came from: when they go (sign-out, the
    // update page), so does the flow with its addresses and amounts.
    Connections {
        target: loader_Item
        function onItemChanged() {
            if (loader_Item.item)
                return
            loaderWithdrawal.visible = false
            loaderWithdrawal.sourceComponent = undefined
            loaderWithdrawal.source = ""
        }
    }

    // Layers that few sessions open (the tutorial, the log viewer and its
    // export) are read and made when they first show: the window's first
    // frame does not wait for them.
    LazyLayer {
        id: videoTutorialBox
        objectName: "videoTutorialLayer"
        anchors.fill: parent
        source: "qrc:/UI/TarvelVideoTutorial.qml"
    }

    LoginPage {
        id: loginPage
        anchors.fill: parent
        anchors.topMargin: root.contentTopInset
        anchors.bottomMargin: root.keyboardHeight
    }

    // The update page: shows itself when its check finds a newer version.
    Updater {
        id: updater
        objectName: "updater"
        anchors.fill: parent
        anchors.topMargin: root.contentTopInset
    }

    LazyLayer {
        id: logPage
        objectName: "logPageLayer"
        anchors.fill: parent
        anchors.topMargin: root.contentTopInset
        source: "qrc:/UI/Pages/LogPage.qml"
    }

    LazyLayer {
        id: logExportPage
        objectName: "logExportPageLayer"
        anchors.fill: parent
        anchors.topMargin: root.contentTopInset
        source: "qrc:/UI/Pages/LogExportPage.qml"
    }

    // The message banner of every page, at the top centre.
    NotificationToolTip {
        id: notificationToolTip
        objectName: "notificationToolTip"
    }

    // Covers everything until the node's storage is converted, then goes.
    Waiter {
        id: waiter
        anchors.fill: parent
        anchors.topMargin: root.contentTopInset
    }

    // The full-screen QR code: made by showQrFullscreen, gone once closed.
    Loader {
        id: qrFullscreenLoader
        objectName: "qrFullscreenLoader"
        anchors.fill: parent
        z: 9500
        active: false
        visible: active
        sourceComponent: Component {
            QrFullscreen {}
        }
    }

    Connections {
        target: qrFullscreenLoader.item
        function onClosed() { root.qrFullscreenClosed() }
    }

    // Floats over every page while bug reports are on; hidden while the
    // picture is taken and while a secret is on screen.
    BugReportButton {
        id: bugReportButton
        objectName: "bugReportButton"
        z: 9999
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 6
        visible: appSettings.bugReportEnabled && !(trackerDialogLoader.item && trackerDialogLoader.item.capturing) && !root.secretOnScreen
        onClicked: root.captureBugReport()
    }

    // --- Window-level boxes ----------------------------------------------------------------
    // Each outcome has one handler: the boxes emit agree and are accepted
    // too, so only agree, cancel and the dismissal are answered.
    QuitDialog {
        id: quitVpnBox
        objectName: "quitVpnBox"
        onAgree: {
            root.forceClose = true
            root.quitApplication()
        }
    }

    // The exit confirmation of the back gesture (Android).
    TarvelMessageBox {
        id: messageBox
        objectName: "messageBox"
        title: "Mirelk"
        info_text: qsTr("Are you sure you want to exit?")
        use_check_box: false
        onAgree: root.quitApplication()
    }

    // The network refuses this version: the way to the download section.
    TarvelMessageBox {
        id: messageDialog
        objectName: "messageDialog"
        use_check_box: false
        onAgree: root.versionBoxAnswered(true)
        onCancel: root.versionBoxAnswered(false)
        onRejected: root.versionBoxAnswered(false)
    }

    // The VPN cannot work without its hosts: the only way on is out.
    TarvelOkMessageBox {
        id: messageFromVpnBox
        objectName: "messageFromVpnBox"
        title: "Mirelk"
        info_text: qsTr("Access to the required permissions was not granted.<br>\n            The application cannot continue and will be closed.")
        use_check_box: false
        closePolicy: Popup.NoAutoClose
        onAgree: root.quitApplication()
    }

    TarvelOkMessageBox {
        id: warningMessageBox
        objectName: "warningMessageBox"
        // A tag callers may set; the box itself never reads it.
        property string nameCallFunction: ""
        use_check_box: false
    }

    TarvelMessageBox {
        id: batteryOptimizationBox
        objectName: "batteryOptimizationBox"
        title: qsTr("Keep the VPN running")
        info_text: qsTr("Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive")
        agree_text: qsTr("Allow")
        use_check_box: false
        bottomRoom: batteryDontAsk.height + batteryDontAsk.anchors.bottomMargin
        onAgree: {
            if (batteryDontAsk.checked)
                appSettings.batteryPromptDeclined = true
            if (tarvelController)
                tarvelController.requestBatteryExemption()
        }
        onCancel: if (batteryDontAsk.checked) appSettings.batteryPromptDeclined = true
        onRejected: if (batteryDontAsk.checked) appSettings.batteryPromptDeclined = true

        // Its own tick: the shared one would hold the agree button back.
        TarvelCheckBox {
            id: batteryDontAsk
            objectName: "batteryDontAsk"
            anchors.left: parent.left
            anchors.leftMargin: 5
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            height: 30
            checked: false
            text: qsTr("Don't ask again")
        }
    }

    // The bug report: made in the background while reports are on, so that
    // the button's first press finds it, and otherwise at the first report.
    Loader {
        id: trackerDialogLoader
        objectName: "trackerDialogLoader"
        property bool wanted: false
        active: wanted || appSettings.bugReportEnabled
        asynchronous: true
        source: "qrc:/UI/Controls/TrackerDialog.qml"
        onLoaded: item.captureTarget = Qt.binding(() => root.bugReportTarget)
    }
}
