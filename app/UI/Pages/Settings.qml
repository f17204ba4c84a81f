import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// The settings page: one navigation stack whose root is the main list and
// on which every section is pushed, plus what several sections share (the
// free-disk check and its warning, the deep links other pages use, a byte
// formatter). Sections are components of the page, created by their push
// and destroyed by their pop, so they always show the stored values.
TarvelPage {
    id: settingsPage
    objectName: "settingsPage"
    visible: sellected_window === Mirelk.MenuSelector.Settings

    readonly property real minDiskSpaceForFullModeRequired: 2.0
    // Free space in GB as last measured; each disk check assigns it.
    property string availableGB: tarvelController ? tarvelController.availableGB : ""
    // How long the page waits before it measures the disk again.
    property int memoryCheckIntervalMs: 300000
    // The tag this page puts on the window's shared warning box, so that it
    // acts only on closes of a warning it opened.
    readonly property string diskWarningTag: "settingsPage.checkAvailableFullMode"
    // Moves on each language pick: bindings that ask the client controller
    // for its language depend on it.
    property int languageRevision: 0

    readonly property int columnMaxWidth: isMobile ? 364 : 420

    // The window's settings, as the page hands them to its sections (a
    // section's own `appSettings` would hide the window's in its binding).
    readonly property QtObject windowSettings: appSettings

    anchors.topMargin: isMobile ? 0 : -(16 + safeAreaMarginTop)
    anchors.bottomMargin: isMobile ? 0 : -16
    anchors.rightMargin: isMobile ? 0 : -16

    // --- Navigation -----------------------------------------------------------------

    // One step back: the top section goes; on the root list the page shown
    // before the settings comes back.
    function handleBack() {
        if (stackview.depth > 1) {
            stackview.pop()
            return
        }
        root.sellected_window = tarvelHeader.prev_window
    }

    // Back to the root list at once, without the pop animation.
    function unwind() {
        if (stackview.depth > 1)
            stackview.pop(null, StackView.Immediate)
    }

    function openCredentials() {
        unwind()
        stackview.push(credentialsComponent)
    }

    // The VPN settings page opens its content filters itself once made.
    function openContentFilters() {
        unwind()
        stackview.push(vpnModeComponent, { openFiltersOnLoad: true })
    }

    // --- Disk check -----------------------------------------------------------------

    function checkAvailableFullMode() {
        if (!tarvelController)
            return
        tarvelController.availableFullModeInit()
        settingsPage.availableGB = tarvelController.availableGB
        const text = String(tarvelController.availableGB)
        const free = Number(text)
        // No measurement is no reason to warn.
        if (text === "" || !isFinite(free))
            return
        if (free < minDiskSpaceForFullModeRequired && !warningMessageBox.visible
                && appSettings.showMessageSwitchToLightMode) {
            warningMessageBox.nameCallFunction = diskWarningTag
            warningMessageBox.title = "  Mirelk"
            warningMessageBox.info_text = qsTr("You have less than 2 GB of free storage remaining.<br>To receive full rewards, more storage is required.<br>Otherwise, the app will switch to Light Chain Mode.")
            warningMessageBox.use_check_box = true
            warningMessageBox.check_box_text = qsTr("Do not display this message again")
            warningMessageBox.visible = true
        }
    }

    Connections {
        target: typeof warningMessageBox !== "undefined" ? warningMessageBox : null
        function onClosed() {
            if (warningMessageBox.nameCallFunction !== settingsPage.diskWarningTag)
                return
            warningMessageBox.nameCallFunction = ""
            if (warningMessageBox.confirmed)
                appSettings.showMessageSwitchToLightMode = false
            memoryCheckerTimer.stop()
        }
    }

    Timer {
        id: memoryCheckerTimer
        objectName: "memoryCheckerTimer"
        interval: settingsPage.memoryCheckIntervalMs
        repeat: false
        // While the chain is light the check waits in steps of the interval.
        onTriggered: {
            if (uiController && uiController.isBlockchainLight())
                restart()
            else
                settingsPage.checkAvailableFullMode()
        }
    }

    Component.onCompleted: {
        checkAvailableFullMode()
        if (appSettings.showMessageSwitchToLightMode)
            memoryCheckerTimer.start()
    }

    // --- Account: biometric hand-over, disconnecting, logging out ----------------------

    // Requests waiting for the biometric answer. Only one at a time: a new
    // request replaces the old, and leaving the page drops it, so an answer
    // never serves a request it was not asked for.
    property bool _pendingExport: false
    property int _pendingExportType: 0
    property bool _pendingExportFile: false
    property string _pendingExportFilePath: ""
    property string _pendingExportFileName: ""
    property bool _pendingBiometricDisable: false
    // How long logging out waits for the credential store to drop the saved
    // sign-in before it closes anyway.
    property int keychainWaitMs: 3000
    // Keys whose removal the log-out still waits for.
    property var _keysPending: []
    readonly property var _keyChain: typeof keyChain !== "undefined" ? keyChain : null

    function dropBiometricRequests() {
        _pendingExport = false
        _pendingExportType = 0
        _pendingExportFile = false
        _pendingExportFilePath = ""
        _pendingExportFileName = ""
        _pendingBiometricDisable = false
    }

    function requestExportConfirmation(type) {
        dropBiometricRequests()
        _pendingExportType = type
        _pendingExport = true
        tarvelController.verifyWithBiometric(qsTr("Confirm export"))
    }

    function requestExportFileConfirmation(folder, fileName) {
        dropBiometricRequests()
        _pendingExportFilePath = folder
        _pendingExportFileName = fileName
        _pendingExportFile = true
        tarvelController.verifyWithBiometric(qsTr("Confirm export"))
    }

    function requestBiometricDisable() {
        dropBiometricRequests()
        _pendingBiometricDisable = true
        tarvelController.verifyWithBiometric(qsTr("Confirm disabling biometrics"))
    }

    onVisibleChanged: if (!visible) dropBiometricRequests()

    function showExportDialog() {
        exportDialog.is_new_version = _pendingExportType === 1 || _pendingExportType === 2
        exportDialog.type = _pendingExportType
        if (isMobile)
            exportMobileDialog.visible = true
        else
            exportDialog.visible = true
        _pendingExport = false
    }

    Connections {
        target: tarvelController
        enabled: settingsPage._pendingExport || settingsPage._pendingExportFile
                 || settingsPage._pendingBiometricDisable
        function onBiometricAuth(result) {
            if (settingsPage._pendingExportFile) {
                settingsPage._pendingExportFile = false
                if (result) {
                    if (root.ios_platform)
                        filePicker.pickFolderAndSaveFile(settingsPage._pendingExportFileName,
                                                         tarvelController.exportedData())
                    else
                        tarvelController.exportProfile(settingsPage._pendingExportFilePath,
                                                       settingsPage._pendingExportFileName)
                }
                settingsPage._pendingExportFilePath = ""
                settingsPage._pendingExportFileName = ""
            } else if (settingsPage._pendingExport) {
                settingsPage._pendingExport = false
                if (result)
                    settingsPage.showExportDialog()
            } else if (settingsPage._pendingBiometricDisable) {
                settingsPage._pendingBiometricDisable = false
                // The switch page may have been left meanwhile: only it is
                // popped or put back.
                const top = stackview.currentItem
                const onTop = top && top.objectName === "biometricSettingsPage"
                if (result) {
                    appSettings.biometricEnabled = false
                    if (onTop)
                        stackview.pop()
                } else {
                    notificationToolTip.showMessage(qsTr("Biometric authentication failed. Setting was not changed"),
                                                    Tooltip.ErrorMessage)
                    if (onTop)
                        top.biometricSwitch.checked = appSettings.biometricEnabled
                }
            }
        }
    }

    // Drops the automatic sign-in: the settings and both saved entries.
    function dropSavedSignIn() {
        appSettings.biometricEnabled = false
        appSettings.autologin = false
        appSettings.autologinProfileId = ""
        const keys = [loginPage.keychainName, loginPage.keychainProfileKey]
        _keysPending = _keyChain ? keys : []
        for (const key of keys)
            if (_keyChain)
                _keyChain.deleteKey(key)
    }

    // The store works asynchronously: the session ends and the program
    // closes only once both entries are gone (or the wait is over).
    function endSessionAndClose() {
        dropSavedSignIn()
        if (_keysPending.length === 0)
            finishLogOut()
        else
            keychainWaitTimer.restart()
    }

    function finishLogOut() {
        keychainWaitTimer.stop()
        _keysPending = []
        // Signing out may unload this page: what follows is read first.
        const ui = uiController
        const tarvel = tarvelController
        const wipe = _wipeOnClose
        ui.logOut()
        if (wipe)
            ui.setNeedWipe(true)
        tarvel.closeApp()
    }

    // The developer menu's reset: signed out as on log out, the saved
    // sign-in gone, every profile and the user data wiped at the next start.
    property bool _wipeOnClose: false
    function removeEverything() {
        root.forceClose = true
        appSettings.autologin = false
        _wipeOnClose = true
        endSessionAndClose()
    }

    function _keyAnswered(key) {
        const index = _keysPending.indexOf(key)
        if (index < 0)
            return
        const rest = _keysPending.slice()
        rest.splice(index, 1)
        _keysPending = rest
        if (rest.length === 0 && keychainWaitTimer.running)
            finishLogOut()
    }

    Connections {
        target: settingsPage._keyChain
        enabled: settingsPage._keysPending.length > 0
        function onKeyDeleted(key) { settingsPage._keyAnswered(key) }
        function onKeyError(key, errorText) {
            console.warn("Settings: a saved sign-in entry could not be removed:", key)
            settingsPage._keyAnswered(key)
        }
    }

    Timer {
        id: keychainWaitTimer
        objectName: "keychainWaitTimer"
        interval: settingsPage.keychainWaitMs
        repeat: false
        onTriggered: {
            console.warn("Settings: the credential store did not answer; closing without its answer")
            settingsPage.finishLogOut()
        }
    }

    ConfirmDialog {
        id: deleteProfileConfirm
        objectName: "deleteProfileConfirm"
        requirePassword: true
        requireLogin: true
        destructive: true
        question: qsTr("This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.")
        acceptText: qsTr("Disconnect")
        onAgree: (password, login) => {
            if (!uiController.verifyPassword(login, password)) {
                notificationToolTip.showMessage(qsTr("Login or password is incorrect"), Tooltip.ErrorMessage)
                return
            }
            if (!uiController.deleteCurrentProfile()) {
                notificationToolTip.showMessage(qsTr("Could not delete the profile"), Tooltip.ErrorMessage)
                return
            }
            root.forceClose = true
            settingsPage.endSessionAndClose()
        }
    }

    ConfirmDialog {
        id: wipeConfirm
        objectName: "wipeConfirm"
        destructive: true
        question: qsTr("This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.")
        acceptText: qsTr("Remove everything")
        onAgree: settingsPage.removeEverything()
    }

    TarvelMessageBox {
        id: logoutMessageBox
        objectName: "logoutMessageBox"
        title: "Mirelk"
        info_text: qsTr("Are you sure you want to log out?")
        use_check_box: false
        onAgree: {
            logoutMessageBox.close()
            settingsPage.endSessionAndClose()
        }
    }

    // --- Byte counts -----------------------------------------------------------------

    // A byte count in binary units, the number as short as it goes: 1536 is
    // "1.5 KB". Past the last unit the count stays in it.
    function formatBytes(bytes, decimals) {
        const places = decimals === undefined ? 2 : Math.max(0, Math.floor(decimals))
        const value = Number(bytes)
        if (!isFinite(value) || value === 0)
            return "0 bytes"
        const units = ["bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"]
        const magnitude = Math.abs(value)
        let index = Math.floor(Math.log(magnitude) / Math.log(1024))
        index = Math.max(0, Math.min(index, units.length - 1))
        let scaled = Number((magnitude / Math.pow(1024, index)).toFixed(places))
        // Rounding can reach the next unit (1023.999 KB is 1 MB).
        if (scaled >= 1024 && index < units.length - 1) {
            index += 1
            scaled = Number((magnitude / Math.pow(1024, index)).toFixed(places))
        }
        return String(value < 0 ? -scaled : scaled) + " " + units[index]
    }

    // --- Attribution read-outs -----------------------------------------------------------

    // A row of the attribution page: the value to the clipboard and into a
    // message.
    function readOutAttribution(kind) {
        attributionReadOut.show(kind)
    }

    AttributionReadOut {
        id: attributionReadOut
        client: uiController
        clipboard: walletUIController
        toolTip: notificationToolTip
    }

    // --- Language ---------------------------------------------------------------------

    // The language the interface runs in: the stored choice, else the one
    // the client controller installed.
    function currentLanguage() {
        void languageRevision
        if (appSettings.lang !== "")
            return appSettings.lang
        return uiController ? uiController.resolvedLanguage() : ""
    }

    function pickLanguage(code) {
        if (code === appSettings.lang || !uiController)
            return
        const before = currentLanguage()
        uiController.changeTranslation(code)
        if (uiController.resolvedLanguage() !== code) {
            // The interface keeps the language it had; nothing is stored.
            if (before !== "" && before !== uiController.resolvedLanguage())
                uiController.changeTranslation(before)
            tarvelController.retranslate()
            languageRevision += 1
            notificationToolTip.showMessage(qsTr("Translation not available"), Tooltip.ErrorMessage)
            return
        }
        tarvelController.retranslate()
        appSettings.lang = code
        languageRevision += 1
        notificationToolTip.showMessage(qsTr("Language changed"), Tooltip.Message)
    }

    // The address behind "Powered by": https only, else no link.
    readonly property string platformUrl: {
        const text = String(SettingsKeys.value("about/platformUrl", "")).trim()
        return text.startsWith("https://") && text.length > 8 ? text : ""
    }

    // --- The stack ----------------------------------------------------------------------

    // Sections fade out under the top and bottom edges.
    FadedEdges {
        id: stackFrame
        objectName: "stackFrame"
        anchors.fill: parent
        anchors.leftMargin: isMobile ? 16 : 18
        anchors.rightMargin: isMobile ? 16 : 18

        StackView {
            id: stackview
            objectName: "stackview"
            anchors.fill: parent
            initialItem: mainView
        }
    }

    // --- Main list ------------------------------------------------------------------------

    Component {
        id: mainView
        SettingsMainList {
            page: settingsPage
            stack: stackview
            appSettings: settingsPage.windowSettings
            toolTip: notificationToolTip
            mobile: isMobile
            biometricAvailable: root.biometricAvailable
            biometricBrand: root.biometricBrand
            onAttributionRequested: stackview.push(adComponent)
            onAccountRequested: stackview.push(exportProfileComponent)
            onVpnRequested: stackview.push(vpnModeComponent)
            onBiometricRequested: stackview.push(biometricSettingsComponent)
            onLanguageRequested: stackview.push(languageComponent)
            onAboutRequested: stackview.push(aboutComponent)
            onDevMenuRequested: stackview.push(devMenuComponent)
            onTutorialRestarted: {
                root.onboarding_current_page = Mirelk.Onboarding.Vpn_Tab_To_Connect
                root.sellected_window = Mirelk.MenuSelector.Vpn
            }
        }
    }

    // --- Language ------------------------------------------------------------------------

    Component {
        id: languageComponent
        LanguageSection {
            page: settingsPage
            stack: stackview
        }
    }

    // --- About -----------------------------------------------------------------------------

    Component {
        id: aboutComponent
        AboutSection {
            page: settingsPage
            stack: stackview
            versionStr: root.versionStr
            onLicensesRequested: stackview.push(licensesComponent)
        }
    }

    // --- Licence credits -----------------------------------------------------------------------

    Component {
        id: licensesComponent
        LicensesSection {
            page: settingsPage
            stack: stackview
        }
    }

    // --- Account sections -------------------------------------------------------------------

    Component {
        id: exportProfileComponent
        ExportProfileSection {
            page: settingsPage
            stack: stackview
            mobile: isMobile
            onExportMethodsRequested: stackview.push(exportMethodsComponent)
            onUsernameRequested: stackview.push(accountComponent)
            onCredentialsRequested: stackview.push(credentialsComponent)
            onLogoutRequested: logoutMessageBox.open()
            onDeleteProfileRequested: stackview.push(deleteProfileComponent)
        }
    }

    // The naming rules of the register, checked before anything is sent.
    // Answers the refusal text, or "" for a name that may be stored.
    function usernameRefusal(name) {
        return usernameRules.refusal(name)
    }

    UsernameRules {
        id: usernameRules
        client: uiController
    }

    Component {
        id: accountComponent
        AccountSection {
            page: settingsPage
            stack: stackview
            toolTip: notificationToolTip
        }
    }

    function chooseExport(type, newVersion) {
        if (appSettings.biometricEnabled && root.biometricAvailable) {
            requestExportConfirmation(type)
            return
        }
        exportDialog.is_new_version = newVersion
        exportDialog.type = type
        if (isMobile)
            exportMobileDialog.visible = true
        else
            exportDialog.visible = true
    }

    Component {
        id: exportMethodsComponent
        ExportMethodsSection {
            page: settingsPage
            stack: stackview
            mobile: isMobile
            isNewProfile: root.isNewProfile
            exportShown: exportDialog.visible || exportMobileDialog.visible
        }
    }

    Component {
        id: credentialsComponent
        CredentialsSection {
            page: settingsPage
            stack: stackview
            appSettings: settingsPage.windowSettings
            toolTip: notificationToolTip
            keychainName: loginPage.keychainName
            keychainProfileKey: loginPage.keychainProfileKey
            isNewProfile: root.isNewProfile
        }
    }

    Component {
        id: deleteProfileComponent
        DeleteProfileSection {
            page: settingsPage
            stack: stackview
            onDeleteRequested: deleteProfileConfirm.open()
        }
    }

    Component {
        id: biometricSettingsComponent
        BiometricSection {
            page: settingsPage
            stack: stackview
            appSettings: settingsPage.windowSettings
            biometricBrand: root.biometricBrand
            biometricText: root.biometricText
        }
    }

    // --- Sections of their own issues: their place on the stack ---------------------------------

    Component {
        id: vpnModeComponent
        VpnModeSection {
            page: settingsPage
            stack: stackview
            appSettings: settingsPage.windowSettings
            mobile: isMobile
            dnsProviders: root.vpnDnsProviders
            filterCatalog: root.vpnFilterCatalog
            androidPlatform: root.android_platform
            desktop: root.isDesktop
            iosPlatform: root.ios_platform
            onAppsRequested: stackview.push(vpnAppsComponent)
            onSitesRequested: stackview.push(vpnDomainsComponent)
        }
    }

    Component {
        id: vpnDomainsComponent
        ColumnLayout {
            objectName: "vpnDomainsPage"
            spacing: 0
            SectionHeader {
                title: qsTr("Sites bypassing VPN")
                onBack: stackview.pop()
            }
            VpnDomainsPage {
                Layout.fillWidth: true
                Layout.fillHeight: true
                appSettings: settingsPage.windowSettings
                toolTip: notificationToolTip
                mobile: isMobile
                generalFont: root.general_font
            }
        }
    }

    Component {
        id: vpnAppsComponent
        ColumnLayout {
            objectName: "vpnAppsPage"
            spacing: 0
            SectionHeader {
                title: qsTr("Apps using VPN")
                onBack: stackview.pop()
            }
            VpnAppsPage {
                Layout.fillWidth: true
                Layout.fillHeight: true
                appSettings: settingsPage.windowSettings
                mobile: isMobile
                generalFont: root.general_font
                androidPlatform: root.android_platform
            }
        }
    }

    // --- Developer tools ---------------------------------------------------------------

    Component {
        id: devMenuComponent
        DevMenuSection {
            page: settingsPage
            stack: stackview
            appSettings: settingsPage.windowSettings
            onConnectionsRequested: stackview.push(connectionsComponent)
            onLogRequested: logPage.visible = true
            onLogExportRequested: logExportPage.visible = true
            onAttributionRequested: stackview.push(adComponent)
            onFilterDiagnosticsRequested: stackview.push(filterDiagComponent)
            onWipeRequested: wipeConfirm.open()
        }
    }

    Component {
        id: connectionsComponent
        PeerConnectionsPage {
            formatBytes: bytes => settingsPage.formatBytes(bytes)
            onBack: stackview.pop()
        }
    }

    Component {
        id: filterDiagComponent
        FilterDiagnosticsPage {
            onBack: stackview.pop()
        }
    }

    Component {
        id: lightChainComponent
        LightChainPage {
            availableGB: settingsPage.availableGB
            onMeasured: figure => settingsPage.availableGB = figure
            onBack: stackview.pop()
        }
    }

    Component {
        id: adComponent
        AttributionSection {
            page: settingsPage
            stack: stackview
        }
    }
}
