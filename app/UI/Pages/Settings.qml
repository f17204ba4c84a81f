import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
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

    // One line of the install's conversion data: status, media source and
    // campaign, the first sub-parameter when there is one; text that is no
    // JSON object is shown whole.
    function attributionSummary(text) {
        let data = null
        try {
            data = JSON.parse(text)
        } catch (error) {
            return text
        }
        if (data === null)
            return text
        const field = (name, missing) => {
            const value = typeof data === "object" ? data[name] : undefined
            return value === undefined || value === null || String(value) === "" ? missing : String(value)
        }
        let summary = field("af_status", "?") + " | " + field("media_source", "-") + " | " + field("campaign", "-")
        const sub = field("af_sub1", "")
        if (sub !== "")
            summary += " | sub1: " + sub
        return summary
    }

    // A row of the attribution page: the value to the clipboard and into a
    // message. The values never go to the log.
    function readOutAttribution(kind) {
        const copied = "\n" + qsTr("Copied to clipboard")
        let value = ""
        if (kind === "advertisingId") {
            value = String(uiController.advertisingId())
            if (value === "") {
                notificationToolTip.showMessage(qsTr("Advertising ID is empty (debug build, not fetched yet, or limited by user)"),
                                                Tooltip.Message)
                return
            }
            walletUIController.copyWalletAddress(value)
            notificationToolTip.showMessage("GAID: " + value + copied, Tooltip.Message)
        } else if (kind === "appsFlyerId") {
            value = String(uiController.appsFlyerId())
            if (value === "") {
                notificationToolTip.showMessage(qsTr("AppsFlyer ID is empty (debug build or SDK not started)"),
                                                Tooltip.Message)
                return
            }
            walletUIController.copyWalletAddress(value)
            notificationToolTip.showMessage("AppsFlyer ID: " + value + copied, Tooltip.Message)
        } else if (kind === "installSource") {
            value = String(uiController.appsFlyerConversionData())
            if (value === "") {
                notificationToolTip.showMessage(qsTr("No attribution yet (debug build, or the SDK has not reported it)"),
                                                Tooltip.Message)
                return
            }
            walletUIController.copyWalletAddress(value)
            notificationToolTip.showMessage(attributionSummary(value) + "\n" + qsTr("Full data copied to clipboard"),
                                            Tooltip.Message)
        } else if (kind === "aio") {
            value = String(uiController.aioReportStatus())
            if (value === "") {
                notificationToolTip.showMessage(qsTr("No AIO data"), Tooltip.Message)
                return
            }
            walletUIController.copyWalletAddress(value)
            notificationToolTip.showMessage(value + copied, Tooltip.Message)
        }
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

    // --- Shared pieces of the sections ----------------------------------------------------

    // A section whose content is built by its own issue: its header only.
    component PendingSection: ColumnLayout {
        id: pendingSection
        property string title: ""
        signal back()
        spacing: 0

        SectionHeader {
            title: pendingSection.title
            onBack: pendingSection.back()
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    // --- The stack ----------------------------------------------------------------------

    StackView {
        id: stackview
        objectName: "stackview"
        anchors.fill: parent
        anchors.leftMargin: isMobile ? 16 : 18
        anchors.rightMargin: isMobile ? 16 : 18
        initialItem: mainView

        // Sections fade out under the top and bottom edges. The software
        // renderer draws no shader effects: there they are clipped instead.
        clip: !layer.enabled
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: stackview.width
                height: stackview.height
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "transparent" }
                    GradientStop { position: 0.04; color: "black" }
                    GradientStop { position: 0.96; color: "black" }
                    GradientStop { position: 1.0; color: "transparent" }
                }
            }
        }
    }

    // --- Main list ------------------------------------------------------------------------

    Component {
        id: mainView

        ColumnLayout {
            objectName: "settingsMainList"
            spacing: 28

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Flickable {
                    id: mainFlick
                    objectName: "mainListFlickable"
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: cl.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollIndicator.vertical: ScrollIndicator {}

                    ColumnLayout {
                        id: cl
                        objectName: "mainListColumn"
                        width: Math.min(mainFlick.width, settingsPage.columnMaxWidth)
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 10

                        Item {
                            Layout.fillWidth: true
                            Layout.preferredHeight: isMobile ? 6 : 32
                        }
                        Item {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 32
                            Layout.bottomMargin: 4
                            ManropeText {
                                id: settingsTitle
                                objectName: "settingsTitle"
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Settings")
                                font.pixelSize: 24
                                font.weight: Font.DemiBold
                                color: Colors.def_color_text
                            }
                            // Over the painted word only.
                            DevActivator {
                                objectName: "settingsDevActivator"
                                x: settingsTitle.x
                                width: settingsTitle.paintedWidth
                                height: parent.height
                                onAdPatternMatched: stackview.push(adComponent)
                            }
                        }
                        SettingsCard {
                            objectName: "accountCard"
                            icon: IcoMoon.user
                            title: qsTr("Account")
                            subtitle: qsTr("Export, username, credentials")
                            onPicked: stackview.push(exportProfileComponent)
                        }
                        SettingsCard {
                            objectName: "vpnCard"
                            icon: IcoMoon.shield
                            title: qsTr("VPN")
                            subtitle: qsTr("Multi-hop, DNS, content filters")
                            onPicked: stackview.push(vpnModeComponent)
                        }
                        SettingsCard {
                            objectName: "biometricCard"
                            visible: root.biometricAvailable
                            icon: IcoMoon.face_id
                            title: root.biometricBrand
                            subtitle: qsTr("Unlock the app without typing your password")
                            onPicked: {
                                tarvelController.logEvent2("settings_biometric_click", "Settings Biometric Click")
                                stackview.push(biometricSettingsComponent)
                            }
                        }
                        SettingsCard {
                            objectName: "languageCard"
                            icon: IcoMoon.community
                            title: qsTr("Language")
                            subtitle: qsTr("Interface language")
                            value: Utils.languageName(settingsPage.currentLanguage())
                            onPicked: stackview.push(languageComponent)
                        }
                        SettingsCard {
                            objectName: "tutorialCard"
                            icon: IcoMoon.attention
                            title: qsTr("Show tutorial")
                            subtitle: qsTr("Walk through the app again")
                            onPicked: {
                                appSettings.onboard_finished = false
                                appSettings.onboard_vpn_finished = false
                                appSettings.onboard_dfs_finished = false
                                appSettings.onboard_wallet_finished = false
                                root.onboarding_current_page = Mirelk.Onboarding.Vpn_Tab_To_Connect
                                root.sellected_window = Mirelk.MenuSelector.Vpn
                            }
                        }
                        SettingsCard {
                            objectName: "aboutCard"
                            icon: IcoMoon.license
                            title: qsTr("About")
                            subtitle: qsTr("Version, licenses, links")
                            onPicked: stackview.push(aboutComponent)
                        }
                        SettingsCard {
                            objectName: "devMenuCard"
                            visible: UiSettings.debugMode
                            icon: IcoMoon.circle
                            title: qsTr("Dev Menu")
                            subtitle: qsTr("Tools for testing")
                            onPicked: stackview.push(devMenuComponent)
                        }
                        SettingsCard {
                            objectName: "dataFolderCard"
                            visible: UiSettings.debugMode
                            icon: IcoMoon.folder
                            title: qsTr("Data folder")
                            subtitle: qsTr("Where the profile is stored")
                            onPicked: {
                                const path = tarvelController.changeDataFolder()
                                if (path)
                                    notificationToolTip.showMessage(
                                        qsTr("Data folder changed. Restart Mirelk to apply. Existing data is not moved."),
                                        Tooltip.Message)
                            }
                        }
                        SettingsCard {
                            objectName: "logoutCard"
                            icon: IcoMoon.logout
                            title: qsTr("Log out")
                            subtitle: qsTr("Moved to Account")
                            danger: true
                            onPicked: stackview.push(exportProfileComponent)
                        }
                        Item {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 8
                        }
                    }
                }
            }
        }
    }

    // --- Language ------------------------------------------------------------------------

    Component {
        id: languageComponent

        ColumnLayout {
            objectName: "languagePage"
            spacing: 0

            SectionHeader {
                z: 1
                title: qsTr("Language")
                onBack: stackview.pop()
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 20
            }
            ListView {
                id: languageListView
                objectName: "languageListView"
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.maximumWidth: settingsPage.columnMaxWidth
                Layout.alignment: Qt.AlignHCenter
                spacing: 6
                clip: true
                ScrollIndicator.vertical: ScrollIndicator {}
                model: LanguageModel {}
                delegate: Rectangle {
                    id: langDelegate
                    objectName: "langDelegate"
                    required property string name
                    required property string code
                    readonly property bool current: code === settingsPage.currentLanguage()
                    width: ListView.view.width
                    height: 48
                    radius: 12
                    color: current ? "#3070C8FF"
                         : langArea.containsMouse ? (Colors.isDarkTheme ? "#15FFFFFF" : "#15000000")
                         : (Colors.isDarkTheme ? "#08FFFFFF" : "#08000000")

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 16
                        anchors.rightMargin: 16
                        spacing: 12
                        ManropeText {
                            objectName: "langName"
                            Layout.fillWidth: true
                            text: langDelegate.name
                            font.pixelSize: 14
                            font.weight: langDelegate.current ? Font.DemiBold : Font.Normal
                            color: Colors.def_color_text
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }
                        IconText {
                            objectName: "langCheck"
                            Layout.preferredWidth: 20
                            Layout.preferredHeight: 20
                            visible: langDelegate.current
                            text: IcoMoon.checkmark
                            font.pixelSize: 16
                            color: Colors.mining_text_color
                        }
                    }
                    MouseArea {
                        id: langArea
                        objectName: "langArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: settingsPage.pickLanguage(langDelegate.code)
                    }
                }
            }
        }
    }

    // --- About -----------------------------------------------------------------------------

    Component {
        id: aboutComponent

        ColumnLayout {
            objectName: "aboutPage"
            spacing: 0

            SectionHeader {
                title: qsTr("About")
                onBack: stackview.pop()
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 40
            }
            ManropeText {
                objectName: "productName"
                Layout.fillWidth: true
                text: "Mirelk VPN"
                font.pixelSize: 28
                font.weight: Font.DemiBold
                color: Colors.def_color_text
                horizontalAlignment: Text.AlignHCenter
            }
            ManropeText {
                objectName: "versionLine"
                Layout.fillWidth: true
                Layout.topMargin: 6
                text: root.versionStr
                font.pixelSize: 14
                color: Colors.settings_page.text
                horizontalAlignment: Text.AlignHCenter
            }
            Item {
                Layout.fillWidth: true
                Layout.topMargin: 28
                Layout.preferredHeight: poweredBy.implicitHeight
                ManropeText {
                    id: poweredBy
                    objectName: "poweredBy"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Powered by Ostrel")
                    font.pixelSize: 16
                    font.weight: Font.Medium
                    color: Colors.mining_text_color
                }
                // Only the painted text, and only when the site is set.
                MouseArea {
                    objectName: "poweredByArea"
                    anchors.centerIn: poweredBy
                    width: poweredBy.paintedWidth
                    height: poweredBy.height
                    enabled: settingsPage.platformUrl !== ""
                    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: Qt.openUrlExternally(settingsPage.platformUrl)
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 40
            }
            ActionSettingsItem {
                objectName: "licensesRow"
                Layout.preferredHeight: 64
                text: qsTr("Third-party licenses")
                icon: IcoMoon.license
                onClicked: stackview.push(licensesComponent)
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }

    // --- Licence credits -----------------------------------------------------------------------

    Component {
        id: licensesComponent

        ColumnLayout {
            objectName: "licensesPage"
            spacing: 0

            SectionHeader {
                title: qsTr("Third-party licenses")
                onBack: stackview.pop()
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 16
            }
            ListView {
                objectName: "licensesList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 16
                clip: true
                ScrollIndicator.vertical: ScrollIndicator {}
                model: ThirdPartyLicenses {
                    id: licenseModel
                    // That data's licence asks for a credit wherever it is
                    // used: only while the program ships it.
                    Component.onCompleted: {
                        if (typeof hasGeoDatabase !== "undefined" && hasGeoDatabase === true)
                            return
                        for (let i = 0; i < count; ++i) {
                            if (get(i).name === "IPLocate IP to Country") {
                                remove(i)
                                return
                            }
                        }
                    }
                }
                delegate: Column {
                    id: licenseRow
                    objectName: "licenseRow"
                    required property string name
                    required property string license
                    required property string url
                    width: ListView.view.width
                    spacing: 2
                    ManropeText {
                        objectName: "licenseName"
                        width: parent.width
                        text: licenseRow.name
                        textFormat: Text.PlainText
                        font.pixelSize: 16
                        font.weight: Font.Medium
                        color: Colors.def_color_text
                        wrapMode: Text.WordWrap
                    }
                    ManropeText {
                        objectName: "licenseText"
                        width: parent.width
                        text: licenseRow.license
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        color: Colors.settings_page.text
                    }
                    ManropeText {
                        objectName: "licenseLink"
                        width: parent.width
                        text: licenseRow.url
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        color: Colors.mining_text_color
                        elide: Text.ElideRight
                        MouseArea {
                            objectName: "licenseLinkArea"
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: Qt.openUrlExternally(licenseRow.url)
                        }
                    }
                }
            }
        }
    }

    // --- Account sections -------------------------------------------------------------------

    // A card of the account page: one accent drives the icon and, when red,
    // the title.
    component AccountCard: Rectangle {
        id: accountCard
        property string icon: ""
        property string title: ""
        property string subtitle: ""
        property color accent: Colors.mining_text_color
        signal picked()

        Layout.fillWidth: true
        Layout.preferredHeight: 68
        implicitHeight: 68
        radius: 12
        opacity: accountCardArea.pressed ? 0.75 : 1.0
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Colors.settings_page.card }
            GradientStop {
                position: 1.0
                color: isMobile ? Colors.settings_page.card_end_mobile : Colors.settings_page.card_end
            }
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 10
            IconText {
                objectName: "cardIcon"
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                text: accountCard.icon
                font.pixelSize: 18
                color: accountCard.accent
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 1
                ManropeText {
                    objectName: "cardTitle"
                    Layout.fillWidth: true
                    text: accountCard.title
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: Qt.colorEqual(accountCard.accent, Colors.red) ? Colors.red : Colors.def_color_text
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                ManropeText {
                    objectName: "cardSubtitle"
                    Layout.fillWidth: true
                    text: accountCard.subtitle
                    font.pixelSize: 11
                    color: Colors.grape_gray_color
                    wrapMode: Text.WordWrap
                }
            }
            IconText {
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
                Layout.alignment: Qt.AlignVCenter
                text: IcoMoon.arrow_forward
                font.pixelSize: 13
                color: Colors.grape_gray_color
            }
        }
        MouseArea {
            id: accountCardArea
            objectName: "cardArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: accountCard.picked()
        }
    }

    Component {
        id: exportProfileComponent
        Item {
            objectName: "accountPage"
            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                SectionHeader {
                    title: qsTr("Account")
                    onBack: stackview.pop()
                }
                Flickable {
                    id: accountFlick
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentWidth: width
                    contentHeight: accountCards.implicitHeight + 10
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: contentHeight > height
                    ColumnLayout {
                        id: accountCards
                        objectName: "accountCards"
                        width: Math.min(accountFlick.width, settingsPage.columnMaxWidth)
                        x: (accountFlick.width - width) / 2
                        y: 10
                        spacing: 10
                        AccountCard {
                            objectName: "accountExportCard"
                            icon: IcoMoon.export_profile
                            title: qsTr("Export profile")
                            subtitle: qsTr("Save a copy you can restore this profile from")
                            onPicked: stackview.push(exportMethodsComponent)
                        }
                        AccountCard {
                            objectName: "accountUsernameCard"
                            icon: IcoMoon.user
                            title: qsTr("Username")
                            subtitle: qsTr("The public name others find you by")
                            onPicked: stackview.push(accountComponent)
                        }
                        AccountCard {
                            objectName: "accountCredentialsCard"
                            icon: IcoMoon.lock_close
                            title: qsTr("Login and password")
                            subtitle: qsTr("Change the pair your profile is encrypted with")
                            onPicked: stackview.push(credentialsComponent)
                        }
                        AccountCard {
                            objectName: "accountLogoutCard"
                            icon: IcoMoon.logout
                            title: qsTr("Log out")
                            subtitle: qsTr("Sign out on this device, the profile stays")
                            accent: Colors.red
                            onPicked: logoutMessageBox.open()
                        }
                        AccountCard {
                            objectName: "accountDisconnectCard"
                            icon: IcoMoon.trash
                            title: qsTr("Disconnect profile")
                            subtitle: qsTr("Remove its keys from this device only")
                            accent: Colors.red
                            onPicked: stackview.push(deleteProfileComponent)
                        }
                        Item { Layout.preferredHeight: 16 }
                    }
                }
            }
        }
    }

    // The naming rules of the register, checked before anything is sent.
    // Answers the refusal text, or "" for a name that may be stored.
    function usernameRefusal(name) {
        if (name.length <= 5)
            return qsTr("Username must be longer than 5 characters")
        if (name.length > 30)
            return qsTr("Username must be under 30 characters")
        if (/^[0-9]/.test(name))
            return qsTr("Username must not start with a digit")
        if (!/^[A-Za-z0-9._]+$/.test(name))
            return qsTr("Username can only contain letters, numbers, underscore and dot")
        if (/^[._]|[._]$/.test(name))
            return qsTr("Username cannot start or end with underscore or dot")
        if (/[._]{2}/.test(name))
            return qsTr("Username cannot contain consecutive underscores or dots")
        if ((name.match(/[A-Za-z]/g) || []).length < 2)
            return qsTr("Username must contain at least 2 letters")
        const lower = name.toLowerCase()
        const endings = [".com", ".org", ".net", ".io", ".app", ".dev", ".co", ".me", ".info", ".biz", ".tv",
                         ".cc", ".site", ".online", ".ai", ".ua"]
        if (endings.some(ending => lower.endsWith(ending)))
            return qsTr("Username cannot look like a domain name")
        const normalised = lower.replace(/[._]/g, "")
        if (["ostrel"].some(word => normalised.includes(word)))
            return qsTr("Username contains forbidden words")
        const patterns = ["ta+rve+l", "fu+c+k", "sh+i+t", "da+mn", "di+c+k", "co+c+k", "cu+nt", "bi+tc+h", "ro+o+t",
                          "a+dmi+n", "syste+m"]
        if (patterns.some(pattern => new RegExp(pattern, "i").test(normalised)))
            return qsTr("Username contains forbidden words")
        const brands = ["moderator", "support", "official", "staff", "help", "service", "google", "facebook",
                        "microsoft", "apple", "amazon", "twitter", "openai", "anthropic", "tesla", "nvidia", "chatgpt",
                        "claude", "gemini", "copilot", "assistant", "bitcoin", "ethereum", "binance", "kraken",
                        "coinbase", "whitebit"]
        if (brands.some(word => normalised.includes(word)))
            return qsTr("Username cannot contain official or brand names")
        if (uiController.existsUsername(name))
            return qsTr("Username already exists")
        return ""
    }

    Component {
        id: accountComponent
        ColumnLayout {
            id: usernamePage
            objectName: "usernamePage"
            spacing: 0
            property string storedName: ""
            // Set by a successful save: one save per visit, the pop under way.
            property bool saved: false

            function reload() {
                storedName = uiController.loadUserName(tarvelController.mainActor)
                usernameTf.text = storedName
            }
            function report(message) {
                notificationToolTip.showMessage(message, Tooltip.Message)
                txtUsernameError.text = message
            }
            function save() {
                if (saved)
                    return
                const name = usernameTf.text
                if (name === "") {
                    if (uiController.removeUsername()) {
                        storedName = ""
                        report(qsTr("Username successfully removed"))
                    } else {
                        report(qsTr("Error"))
                    }
                    return
                }
                const refusal = settingsPage.usernameRefusal(name)
                if (refusal !== "") {
                    report(refusal)
                    return
                }
                if (!uiController.addUsername(name)) {
                    report(qsTr("Error"))
                    return
                }
                saved = true
                report(qsTr("Username saved successfully"))
                stackview.pop()
            }
            Component.onCompleted: reload()
            Connections {
                target: uiController
                function onUsernameActiveChanged() {
                    if (uiController.usernameActive)
                        usernamePage.reload()
                }
            }

            SectionHeader {
                title: qsTr("Change username")
                onBack: stackview.pop()
            }
            ManropeText {
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: qsTr("This name is public: other people find you by it, and it is unique across the whole network. You can change it later.")
                font.pixelSize: 13
                color: Colors.grape_gray_color
                wrapMode: Text.WordWrap
            }
            Item { Layout.preferredHeight: 16 }
            TarvelTextField {
                id: usernameTf
                objectName: "usernameTf"
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                // A whole font: the field's own is given in points.
                font: Qt.font({ family: Montserrat.manrope, pixelSize: 16 })
                placeholderText: "@username"
                enabled: uiController.usernameActive
                BusyIndicator {
                    anchors.centerIn: parent
                    height: parent.height - 12
                    width: height
                    running: settingsPage.visible && !uiController.usernameActive
                    visible: running
                }
            }
            ManropeText {
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: qsTr("6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore")
                font.pixelSize: 11
                color: Colors.grape_gray_color
                wrapMode: Text.WordWrap
            }
            ManropeText {
                id: txtUsernameError
                objectName: "txtUsernameError"
                Layout.fillWidth: true
                Layout.preferredHeight: 24
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Colors.def_color_text
                textFormat: Text.PlainText
            }
            Item { Layout.preferredHeight: 34 }
            BlueButton {
                objectName: "usernameSave"
                property string new_user_name: usernameTf.text
                Layout.preferredWidth: 140
                Layout.preferredHeight: 48
                Layout.alignment: Qt.AlignHCenter
                filled: true
                text: qsTr("Save")
                enabled: !usernamePage.saved && new_user_name !== usernamePage.storedName
                onClicked: usernamePage.save()
            }
            Item { Layout.fillHeight: true }
        }
    }

    // A method card of the export page.
    component ExportCard: Rectangle {
        id: exportCard
        property string icon: ""
        property string title: ""
        property string subtitle: ""
        property int exportType: 0
        property bool newVersion: true
        signal picked()

        Layout.fillWidth: true
        Layout.preferredHeight: visible ? 68 : 0
        implicitHeight: 68
        radius: 12
        opacity: exportCardArea.pressed ? 0.8 : 1.0
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Colors.settings_page.card }
            GradientStop {
                position: 1.0
                color: isMobile ? Colors.settings_page.card_end_mobile : Colors.settings_page.card_end
            }
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 14
            IconText {
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                Layout.alignment: Qt.AlignVCenter
                text: exportCard.icon
                font.pixelSize: 18
                color: Colors.mining_text_color
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 2
                ManropeText {
                    Layout.fillWidth: true
                    text: exportCard.title
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: Colors.def_color_text
                    elide: Text.ElideRight
                }
                ManropeText {
                    Layout.fillWidth: true
                    text: exportCard.subtitle
                    font.pixelSize: 11
                    color: Colors.grape_gray_color
                    wrapMode: Text.WordWrap
                }
            }
            IconText {
                Layout.preferredWidth: 18
                Layout.preferredHeight: 18
                text: IcoMoon.arrow_forward
                font.pixelSize: 13
                color: Colors.grape_gray_color
            }
        }
        MouseArea {
            id: exportCardArea
            objectName: "cardArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: exportCard.picked()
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
        Item {
            objectName: "exportMethodsPage"
            enabled: !exportDialog.visible && !exportMobileDialog.visible
            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                SectionHeader {
                    title: qsTr("Export profile")
                    onBack: stackview.pop()
                }
                Flickable {
                    id: exportFlick
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentWidth: width
                    contentHeight: exportSection.implicitHeight + 20
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: contentHeight > height
                    ColumnLayout {
                        id: exportSection
                        width: Math.min(exportFlick.width, settingsPage.columnMaxWidth)
                        x: (exportFlick.width - width) / 2
                        y: 10
                        spacing: 10
                        ManropeText {
                            Layout.fillWidth: true
                            Layout.bottomMargin: 4
                            text: qsTr("A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.")
                            font.pixelSize: 12
                            color: Colors.grape_gray_color
                            wrapMode: Text.WordWrap
                        }
                        ExportCard {
                            objectName: "exportFileCard"
                            icon: IcoMoon.file
                            title: qsTr("As a file")
                            subtitle: qsTr("An encrypted .profile you keep somewhere safe")
                            exportType: 0
                            newVersion: false
                            onPicked: settingsPage.chooseExport(exportType, newVersion)
                        }
                        ExportCard {
                            objectName: "exportPhraseCard"
                            visible: root.isNewProfile
                            icon: IcoMoon.key
                            title: qsTr("As a phrase")
                            subtitle: qsTr("24 words to write down. Survives a password change")
                            exportType: 1
                            onPicked: settingsPage.chooseExport(exportType, newVersion)
                        }
                        ExportCard {
                            objectName: "exportHexCard"
                            visible: root.isNewProfile
                            icon: IcoMoon.import_keystore
                            title: qsTr("As HEX")
                            subtitle: qsTr("One line tied to your current login and password")
                            exportType: 2
                            onPicked: settingsPage.chooseExport(exportType, newVersion)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: credentialsComponent
        Item {
            id: credentialsPage
            objectName: "credentialsPage"
            readonly property bool mismatch: repeatPasswordTf.text !== "" && repeatPasswordTf.text !== newPasswordTf.text
            readonly property bool ready: currentLoginTf.text.trim() !== "" && currentPasswordTf.text !== ""
                                          && newLoginTf.text.trim().length >= 3 && newPasswordTf.text.length >= 3
                                          && newPasswordTf.text === repeatPasswordTf.text

            function change() {
                if (!ready)
                    return
                const ok = uiController.changeCredentials(currentLoginTf.text.trim(), currentPasswordTf.text,
                                                          newLoginTf.text.trim(), newPasswordTf.text)
                if (!ok) {
                    notificationToolTip.showMessage(qsTr("Current login or password is incorrect"),
                                                    Tooltip.ErrorMessage)
                    return
                }
                for (const field of [currentLoginTf, currentPasswordTf, newLoginTf, newPasswordTf, repeatPasswordTf])
                    field.text = ""
                // The saved automatic sign-in holds the old pair.
                appSettings.autologin = false
                if (settingsPage._keyChain) {
                    settingsPage._keyChain.deleteKey(loginPage.keychainName)
                    settingsPage._keyChain.deleteKey(loginPage.keychainProfileKey)
                }
                notificationToolTip.showMessage(qsTr("Login and password changed"), Tooltip.Message)
                stackview.pop()
            }

            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                SectionHeader {
                    title: qsTr("Login and password")
                    onBack: stackview.pop()
                }
                Flickable {
                    id: credFlick
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentWidth: width
                    contentHeight: credColumn.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: contentHeight > height
                    ColumnLayout {
                        id: credColumn
                        width: credFlick.width
                        spacing: 10
                        ManropeText {
                            Layout.fillWidth: true
                            Layout.bottomMargin: 6
                            text: qsTr("These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.")
                            font.pixelSize: 13
                            color: Colors.grape_gray_color
                            wrapMode: Text.WordWrap
                        }
                        TarvelTextField {
                            id: currentLoginTf
                            objectName: "currentLoginTf"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 48
                            _radius: 12
                            font.family: Montserrat.manrope
                            font.pointSize: 16
                            placeholderText: qsTr("Current login")
                        }
                        TarvelTextField {
                            id: currentPasswordTf
                            objectName: "currentPasswordTf"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 48
                            _radius: 12
                            font.family: Montserrat.manrope
                            font.pointSize: 16
                            echoMode: TextInput.Password
                            placeholderText: qsTr("Current password")
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 1
                            Layout.topMargin: 6
                            Layout.bottomMargin: 6
                            color: Colors.login_card.separator
                        }
                        TarvelTextField {
                            id: newLoginTf
                            objectName: "newLoginTf"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 48
                            _radius: 12
                            font.family: Montserrat.manrope
                            font.pointSize: 16
                            placeholderText: qsTr("New login")
                        }
                        TarvelTextField {
                            id: newPasswordTf
                            objectName: "newPasswordTf"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 48
                            _radius: 12
                            font.family: Montserrat.manrope
                            font.pointSize: 16
                            echoMode: TextInput.Password
                            placeholderText: qsTr("New password")
                        }
                        TarvelTextField {
                            id: repeatPasswordTf
                            objectName: "repeatPasswordTf"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 48
                            _radius: 12
                            font.family: Montserrat.manrope
                            font.pointSize: 16
                            echoMode: TextInput.Password
                            placeholderText: qsTr("Repeat new password")
                            hasError: credentialsPage.mismatch
                        }
                        ManropeText {
                            objectName: "mismatchText"
                            Layout.fillWidth: true
                            visible: credentialsPage.mismatch
                            Layout.preferredHeight: visible ? implicitHeight : 0
                            text: qsTr("Passwords do not match")
                            color: "#CC5555"
                            font.pixelSize: 12
                        }
                        Rectangle {
                            objectName: "hexNote"
                            visible: root.isNewProfile
                            Layout.fillWidth: true
                            Layout.topMargin: 10
                            Layout.preferredHeight: hexNoteColumn.implicitHeight + 24
                            radius: 12
                            color: Qt.rgba(0.44, 0.78, 1.0, 0.06)
                            border.width: 1
                            border.color: Colors.text_field_style.border_color
                            ColumnLayout {
                                id: hexNoteColumn
                                anchors.top: parent.top
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.margins: 12
                                spacing: 2
                                ManropeText {
                                    Layout.fillWidth: true
                                    text: qsTr("Your exported HEX will change")
                                    font.pixelSize: 13
                                    font.weight: Font.DemiBold
                                    color: Colors.mining_text_color
                                }
                                ManropeText {
                                    Layout.fillWidth: true
                                    text: qsTr("Export it again after the change. Your seed phrase stays the same.")
                                    font.pixelSize: 12
                                    color: Colors.grape_gray_color
                                    wrapMode: Text.WordWrap
                                }
                            }
                        }
                        OutlineButton {
                            objectName: "credentialsChange"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 48
                            Layout.topMargin: 10
                            text: qsTr("Change")
                            enabled: credentialsPage.ready
                            onClicked: credentialsPage.change()
                        }
                        Item { Layout.preferredHeight: 20 }
                    }
                }
            }
        }
    }

    Component {
        id: deleteProfileComponent
        Item {
            objectName: "disconnectPage"
            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 64
                    Layout.maximumHeight: 64
                    spacing: 8
                    SquareButton {
                        objectName: "sectionBack"
                        Layout.preferredWidth: 32
                        Layout.preferredHeight: 32
                        size: 32
                        icon: IcoMoon.down
                        rotation_icon: 90
                        onClicked: stackview.pop()
                    }
                    ManropeText {
                        objectName: "sectionTitle"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        text: qsTr("Disconnect profile")
                        font.pixelSize: 24
                        font.weight: Font.DemiBold
                        color: Colors.red
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                Flickable {
                    id: delFlick
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentWidth: width
                    contentHeight: delColumn.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: contentHeight > height
                    ColumnLayout {
                        id: delColumn
                        width: delFlick.width
                        spacing: 14
                        ManropeText {
                            Layout.fillWidth: true
                            text: qsTr("This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.")
                            font.pixelSize: 14
                            color: Colors.def_color_text
                            wrapMode: Text.WordWrap
                        }
                        ManropeText {
                            Layout.fillWidth: true
                            text: qsTr("Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.")
                            font.pixelSize: 14
                            color: Colors.grape_gray_color
                            wrapMode: Text.WordWrap
                        }
                        ManropeText {
                            Layout.fillWidth: true
                            text: qsTr("Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.")
                            font.pixelSize: 14
                            color: Colors.grape_gray_color
                            wrapMode: Text.WordWrap
                        }
                        Item {
                            objectName: "disconnectButton"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 48
                            Layout.topMargin: 8
                            Rectangle {
                                anchors.fill: parent
                                radius: height / 2
                                border.width: 1
                                border.color: Colors.red
                                color: deleteMa.containsMouse ? Qt.rgba(0.85, 0.25, 0.25, 0.18)
                                                              : Qt.rgba(0.85, 0.25, 0.25, 0.07)
                                Behavior on color { ColorAnimation { duration: 160 } }
                            }
                            ManropeText {
                                anchors.centerIn: parent
                                text: qsTr("Disconnect on this device")
                                color: Colors.red
                                font.bold: true
                                font.pixelSize: 15
                            }
                            MouseArea {
                                id: deleteMa
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: deleteProfileConfirm.open()
                            }
                        }
                        Item { Layout.preferredHeight: 20 }
                    }
                }
            }
        }
    }

    Component {
        id: biometricSettingsComponent
        ColumnLayout {
            id: biometricPage
            objectName: "biometricSettingsPage"
            property alias biometricSwitch: biometricSwitch
            spacing: 0

            function save() {
                if (appSettings.biometricEnabled && !biometricSwitch.checked) {
                    settingsPage.requestBiometricDisable()
                    return
                }
                appSettings.biometricEnabled = biometricSwitch.checked
                stackview.pop()
            }

            SectionHeader {
                title: root.biometricBrand
                onBack: stackview.pop()
            }
            Item { Layout.fillHeight: true }
            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: settingsPage.columnMaxWidth
                Layout.preferredWidth: settingsPage.columnMaxWidth
                Layout.topMargin: 8
                spacing: 10
                CardFill {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 68
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 14
                        anchors.rightMargin: 14
                        spacing: 10
                        IconText {
                            Layout.preferredWidth: 20
                            Layout.preferredHeight: 20
                            text: IcoMoon.face_id
                            font.pixelSize: 18
                            color: Colors.mining_text_color
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 1
                            ManropeText {
                                Layout.fillWidth: true
                                text: root.biometricText
                                font.pixelSize: 15
                                font.weight: Font.DemiBold
                                color: Colors.def_color_text
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            ManropeText {
                                Layout.fillWidth: true
                                text: qsTr("Asked on automatic sign-in and before exporting the profile")
                                font.pixelSize: 11
                                color: Colors.grape_gray_color
                                wrapMode: Text.WordWrap
                            }
                        }
                        TarvelSwitch {
                            id: biometricSwitch
                            objectName: "biometricSwitch"
                            Layout.alignment: Qt.AlignVCenter
                            checked: appSettings.biometricEnabled
                        }
                    }
                }
                ManropeText {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    text: qsTr("This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.")
                    font.pixelSize: 12
                    color: Colors.grape_gray_color
                    wrapMode: Text.WordWrap
                }
                ManropeText {
                    Layout.fillWidth: true
                    text: qsTr("It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.")
                    font.pixelSize: 12
                    color: Colors.grape_gray_color
                    wrapMode: Text.WordWrap
                }
            }
            Item { Layout.fillHeight: true }
            OutlineButton {
                objectName: "biometricSave"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: settingsPage.columnMaxWidth
                Layout.maximumWidth: settingsPage.columnMaxWidth
                Layout.preferredHeight: 48
                text: qsTr("Save")
                onClicked: biometricPage.save()
            }
            Item { Layout.preferredHeight: 20 }
        }
    }

    // --- Sections of their own issues: their place on the stack ---------------------------------

    Component {
        id: vpnModeComponent
        ColumnLayout {
            id: vpnSettingsPage
            objectName: "vpnSettingsPage"
            // Set by the content-filter deep link: the filter list opens on
            // top of this page once it is made.
            property bool openFiltersOnLoad: false
            readonly property alias customDialog: dnsCustomDialog

            // The DNS row's text: the stored entry's name, or the address of
            // the user's own server; entry 0 for an index that names none.
            readonly property string dnsChoice: {
                const rows = root.vpnDnsProviders || []
                const index = appSettings.vpnDnsIndex
                const row = Number.isInteger(index) && index >= 0 && index < rows.length ? rows[index] : rows[0]
                if (!row)
                    return ""
                return row.custom && appSettings.vpnDnsCustom !== "" ? appSettings.vpnDnsCustom : row.name
            }
            // The catalogue holds rule sets: without them every switch would
            // push an empty list.
            readonly property bool filtersConfigured: {
                const catalog = root.vpnFilterCatalog
                if (!catalog)
                    return false
                return ["ads", "nsfw", "gambling", "malware"].some(name => {
                    const lists = catalog[name]
                    return !!lists && ((lists.light || []).length > 0 || (lists.enhanced || []).length > 0)
                })
            }
            readonly property int filtersOn: [appSettings.adBlockEnabled, appSettings.filterMalware,
                                              appSettings.filterGambling, appSettings.filterNsfw]
                                             .filter(on => on).length
            readonly property string filtersCount: !filtersConfigured ? qsTr("Not configured")
                                                   : filtersOn > 0 ? qsTr("%n on", "", filtersOn) : qsTr("Off")

            spacing: 0

            SectionHeader {
                title: qsTr("VPN Settings")
                onBack: stackview.pop()
            }
            Flickable {
                id: filtersFlick
                objectName: "filtersFlick"
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: width
                contentHeight: filtersSection.implicitHeight + 40
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollIndicator.vertical: ScrollIndicator {}

                ColumnLayout {
                    id: filtersSection
                    objectName: "filtersSection"
                    width: Math.min(filtersFlick.width, settingsPage.columnMaxWidth)
                    x: (filtersFlick.width - width) / 2
                    y: 10
                    spacing: 10

                    SettingsToggleCard {
                        objectName: "multiHopCard"
                        icon: IcoMoon.multi_hop
                        title: qsTr("Multi-hop")
                        subtitle: qsTr("Extra servers hide your real IP from the exit. Slower, more private")
                        checked: appSettings.useProxy
                        onToggled: {
                            appSettings.useProxy = checked
                            // At once: the store writes lazily, and a connect
                            // right after would take the previous route.
                            if (connectController)
                                connectController.setUseProxy(checked)
                        }
                    }
                    VpnSettingsRow {
                        objectName: "dnsRow"
                        icon: IcoMoon.dns
                        title: qsTr("DNS")
                        subtitle: qsTr("Which server looks up site addresses")
                        value: vpnSettingsPage.dnsChoice
                        onClicked: stackview.push(dnsListComponent)
                    }
                    Component {
                        id: dnsListComponent
                        ColumnLayout {
                            objectName: "dnsPage"
                            spacing: 0
                            SectionHeader {
                                title: qsTr("DNS")
                                onBack: stackview.pop()
                            }
                            DnsProviderList {
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                onCustomPicked: index => dnsCustomDialog.openWith(appSettings.vpnDnsCustom, index)
                            }
                        }
                    }
                    DnsCustomDialog {
                        id: dnsCustomDialog
                    }
                    VpnSettingsRow {
                        objectName: "contentFiltersRow"
                        icon: IcoMoon.content_filter
                        title: qsTr("Content filters")
                        subtitle: qsTr("Ads, malware, gambling, adult sites")
                        value: vpnSettingsPage.filtersCount
                        onClicked: stackview.push(contentFiltersComponent)
                    }
                    Component {
                        id: contentFiltersComponent
                        ColumnLayout {
                            objectName: "contentFiltersPage"
                            spacing: 0
                            SectionHeader {
                                title: qsTr("Content filters")
                                onBack: stackview.pop()
                            }
                            ContentFilterList {
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                configured: vpnSettingsPage.filtersConfigured
                            }
                        }
                    }
                    VpnSettingsRow {
                        objectName: "appsRow"
                        Layout.preferredHeight: 56
                        visible: root.android_platform
                        icon: IcoMoon.connections
                        title: qsTr("Apps using VPN")
                        onClicked: stackview.push(vpnAppsComponent)
                    }
                    VpnSettingsRow {
                        objectName: "sitesRow"
                        Layout.preferredHeight: 56
                        visible: root.isDesktop || root.ios_platform
                        icon: IcoMoon.bypass_vpn
                        title: qsTr("Sites bypassing VPN")
                        onClicked: stackview.push(vpnDomainsComponent)
                    }
                }
            }

            // On the next turn of the event loop, and only while this page is
            // still the top one: a second deep link may have replaced it.
            Timer {
                interval: 0
                running: vpnSettingsPage.openFiltersOnLoad
                onTriggered: {
                    vpnSettingsPage.openFiltersOnLoad = false
                    if (stackview.currentItem === vpnSettingsPage)
                        stackview.push(contentFiltersComponent)
                }
            }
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
            }
        }
    }

    // --- Developer tools ---------------------------------------------------------------

    Component {
        id: devMenuComponent

        ColumnLayout {
            objectName: "devMenuPage"
            spacing: 0

            SectionHeader {
                title: qsTr("Dev Menu")
                onBack: stackview.pop()
            }
            Flickable {
                id: devMenuFlick
                objectName: "devMenuFlickable"
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: width
                contentHeight: devMenuColumn.implicitHeight + 20
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height

                ColumnLayout {
                    id: devMenuColumn
                    objectName: "devMenuColumn"
                    y: 10
                    width: Math.min(devMenuFlick.width, settingsPage.columnMaxWidth)
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10

                    ManropeText {
                        objectName: "devMenuNote"
                        Layout.fillWidth: true
                        Layout.bottomMargin: 4
                        text: qsTr("Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.")
                        font.pixelSize: 12
                        color: Colors.grape_gray_color
                        wrapMode: Text.WordWrap
                    }
                    SettingsToggleCard {
                        objectName: "trackerCard"
                        icon: IcoMoon.attention
                        title: qsTr("Enable Tracker")
                        subtitle: qsTr("Send crash and bug reports to the issue tracker")
                        checked: appSettings.bugReportEnabled
                        onToggled: appSettings.bugReportEnabled = checked
                    }
                    SettingsCard {
                        objectName: "connectionsCard"
                        icon: IcoMoon.connections
                        title: qsTr("Connections")
                        subtitle: qsTr("Peers this node is talking to right now")
                        onPicked: stackview.push(connectionsComponent)
                    }
                    SettingsCard {
                        objectName: "logsCard"
                        icon: IcoMoon.attention
                        title: qsTr("Logs")
                        subtitle: qsTr("Read the current run's log inside the app")
                        onPicked: logPage.visible = true
                    }
                    SettingsCard {
                        objectName: "exportLogsCard"
                        icon: IcoMoon.share
                        title: qsTr("Export logs")
                        subtitle: qsTr("Pick a run and share its log file")
                        onPicked: logExportPage.visible = true
                    }
                    SettingsCard {
                        objectName: "attributionCard"
                        icon: IcoMoon.information
                        title: qsTr("Attribution")
                        subtitle: qsTr("Where this install was reported to come from")
                        onPicked: stackview.push(adComponent)
                    }
                    SettingsCard {
                        objectName: "filterDiagCard"
                        icon: IcoMoon.shield
                        title: qsTr("Content filters")
                        subtitle: qsTr("Which block lists reached the tunnel, and when")
                        onPicked: stackview.push(filterDiagComponent)
                    }
                    SettingsCard {
                        objectName: "wipeCard"
                        icon: IcoMoon.trash
                        title: qsTr("Remove profiles and all user data")
                        subtitle: qsTr("Wipes every profile on this device and closes the app")
                        danger: true
                        onPicked: wipeConfirm.open()
                    }
                }
            }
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

        ColumnLayout {
            objectName: "attributionPage"
            spacing: 0

            SectionHeader {
                title: qsTr("Attribution")
                onBack: stackview.pop()
            }
            Item { Layout.preferredHeight: 16 }
            ActionSettingsItem {
                objectName: "advertisingIdRow"
                Layout.preferredHeight: 72
                icon: IcoMoon.information
                text: qsTr("Advertising ID")
                onClicked: settingsPage.readOutAttribution("advertisingId")
            }
            ActionSettingsItem {
                objectName: "appsFlyerIdRow"
                Layout.preferredHeight: 72
                icon: IcoMoon.information
                text: qsTr("AppsFlyer ID")
                onClicked: settingsPage.readOutAttribution("appsFlyerId")
            }
            ActionSettingsItem {
                objectName: "installSourceRow"
                Layout.preferredHeight: 72
                icon: IcoMoon.information
                text: qsTr("Install source")
                onClicked: settingsPage.readOutAttribution("installSource")
            }
            ActionSettingsItem {
                objectName: "aioConversionsRow"
                Layout.preferredHeight: 72
                icon: IcoMoon.information
                text: qsTr("AIO conversions")
                onClicked: settingsPage.readOutAttribution("aio")
            }
            Item { Layout.fillHeight: true }
        }
    }
}
