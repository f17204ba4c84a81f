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

    // The header of every section: the back chevron and the title.
    component SectionHeader: RowLayout {
        id: sectionHeader
        property string title: ""
        signal back()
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
            onClicked: sectionHeader.back()
        }
        ManropeText {
            objectName: "sectionTitle"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: sectionHeader.title
            font.pixelSize: 24
            font.weight: Font.DemiBold
            color: Colors.def_color_text
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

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

    // The card fill of the settings: rounded, a horizontal gradient, damped
    // on phones.
    component CardFill: Rectangle {
        radius: 12
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Colors.settings_page.card }
            GradientStop {
                position: 1.0
                color: isMobile ? Colors.settings_page.card_end_mobile : Colors.settings_page.card_end
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            visible: isMobile
            color: Colors.settings_page.background
            opacity: 0.3
        }
    }

    // A card that opens something: icon, title and subtitle, a value, a chevron.
    component SettingsCard: Item {
        id: card
        property string icon: ""
        property string title: ""
        property string subtitle: ""
        property string value: ""
        property bool danger: false
        signal picked()

        Layout.fillWidth: true
        Layout.preferredHeight: 68
        implicitHeight: 68
        opacity: cardArea.pressed ? 0.75 : 1.0

        CardFill {
            anchors.fill: parent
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
                text: card.icon
                font.pixelSize: 18
                color: card.danger ? Colors.red : Colors.mining_text_color
            }
            ColumnLayout {
                Layout.fillWidth: true
                // The room left, not the texts' own width: a subtitle that
                // wraps would otherwise change the width it wraps in.
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignVCenter
                spacing: 1
                ManropeText {
                    objectName: "cardTitle"
                    Layout.fillWidth: true
                    text: card.title
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: card.danger ? Colors.red : Colors.def_color_text
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                ManropeText {
                    objectName: "cardSubtitle"
                    Layout.fillWidth: true
                    visible: card.subtitle !== ""
                    text: card.subtitle
                    font.pixelSize: 11
                    color: Colors.grape_gray_color
                    wrapMode: Text.WordWrap
                }
            }
            ManropeText {
                objectName: "cardValue"
                Layout.alignment: Qt.AlignVCenter
                visible: card.value !== ""
                text: card.value
                font.pixelSize: 13
                color: Colors.grape_gray_color
            }
            IconText {
                objectName: "cardChevron"
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
                text: IcoMoon.arrow_forward
                font.pixelSize: 13
                color: Colors.grape_gray_color
            }
        }
        MouseArea {
            id: cardArea
            objectName: "cardArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: card.picked()
        }
    }

    // A card with a switch; only the switch reacts.
    component SettingsToggleCard: Item {
        id: toggleCard
        property string icon: ""
        property string title: ""
        property string subtitle: ""
        property alias checked: cardSwitch.checked
        signal toggled()

        Layout.fillWidth: true
        Layout.preferredHeight: 68
        implicitHeight: 68

        CardFill {
            anchors.fill: parent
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
                text: toggleCard.icon
                font.pixelSize: 18
                color: Colors.mining_text_color
            }
            ColumnLayout {
                Layout.fillWidth: true
                // The room left, not the texts' own width: a subtitle that
                // wraps would otherwise change the width it wraps in.
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignVCenter
                spacing: 1
                ManropeText {
                    objectName: "cardTitle"
                    Layout.fillWidth: true
                    text: toggleCard.title
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: Colors.def_color_text
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                ManropeText {
                    objectName: "cardSubtitle"
                    Layout.fillWidth: true
                    visible: toggleCard.subtitle !== ""
                    text: toggleCard.subtitle
                    font.pixelSize: 11
                    color: Colors.grape_gray_color
                    wrapMode: Text.WordWrap
                }
            }
            TarvelSwitch {
                id: cardSwitch
                objectName: "cardSwitch"
                Layout.alignment: Qt.AlignVCenter
                onClicked: toggleCard.toggled()
            }
        }
    }

    // A flat row that opens something: icon, label, chevron.
    component ActionSettingsItem: Item {
        id: actionItem
        property string icon: ""
        property string text: ""
        property bool visibleSeparator: true
        property alias mouseSettingsItem: actionArea
        property color _colorIcon: Colors.grape_gray_color
        property color _textColor: Colors.def_color_text
        signal clicked()

        Layout.fillWidth: true
        Layout.preferredHeight: 72
        implicitHeight: 72

        Rectangle {
            objectName: "separator"
            width: parent.width
            height: 1
            color: "#19162C"
            visible: actionItem.visibleSeparator
        }
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 72
            RowLayout {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: isMobile ? 72 : 68
                spacing: 8
                opacity: actionArea.pressed ? 0.7 : 1.0

                IconText {
                    objectName: "itemIcon"
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    text: actionItem.icon
                    font.pixelSize: 20
                    color: actionItem._colorIcon
                }
                ManropeText {
                    objectName: "itemText"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 32
                    text: actionItem.text
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: actionItem._textColor
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                IconText {
                    objectName: "itemChevron"
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    text: IcoMoon.down
                    rotation: 270
                    font.pixelSize: 24
                    color: Colors.def_color_text
                }
            }
        }
        MouseArea {
            id: actionArea
            objectName: "itemArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: actionItem.clicked()
        }
    }

    // A flat row with a switch; the whole row takes the click.
    component SwitchSettingsItem: Item {
        id: switchItem
        property string icon: ""
        property string text: ""
        property string description: ""
        property bool checked: false
        property int sizeIcon: 20
        signal clicked()

        Layout.fillWidth: true
        Layout.preferredHeight: 72
        implicitHeight: 72

        Rectangle {
            objectName: "separator"
            width: parent.width
            height: 1
            color: "#19162C"
        }
        RowLayout {
            anchors.fill: parent
            spacing: 8

            IconText {
                objectName: "itemIcon"
                Layout.preferredWidth: switchItem.sizeIcon
                Layout.preferredHeight: switchItem.sizeIcon
                text: switchItem.icon
                font.pixelSize: switchItem.sizeIcon
                color: Colors.grape_gray_color
                opacity: switchArea.pressed ? 0.7 : 1.0
            }
            ColumnLayout {
                Layout.fillWidth: true
                // The room left (a wrapping description would otherwise
                // change the width it wraps in).
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignVCenter
                spacing: 0
                opacity: switchArea.pressed ? 0.7 : 1.0
                ManropeText {
                    objectName: "itemText"
                    Layout.fillWidth: true
                    text: switchItem.text
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: Colors.def_color_text
                    elide: Text.ElideRight
                }
                ManropeText {
                    objectName: "itemDescription"
                    Layout.fillWidth: true
                    visible: switchItem.description !== "" && switchItem.checked
                    text: switchItem.description
                    font.pixelSize: 14
                    font.weight: Font.Normal
                    color: Colors.grape_gray_color
                    wrapMode: Text.WordWrap
                }
            }
            TarvelSwitch {
                objectName: "itemSwitch"
                Layout.preferredWidth: 48
                Layout.preferredHeight: 26
                Layout.alignment: Qt.AlignVCenter
                checked: switchItem.checked
            }
        }
        MouseArea {
            id: switchArea
            objectName: "itemArea"
            anchors.fill: parent
            z: 1
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                switchItem.checked = !switchItem.checked
                switchItem.clicked()
            }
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
                model: ListModel {
                    ListElement { name: "English"; code: "en" }
                    ListElement { name: "Deutsch"; code: "de" }
                    ListElement { name: "Français"; code: "fr" }
                    ListElement { name: "Español"; code: "es" }
                    ListElement { name: "Italiano"; code: "it" }
                    ListElement { name: "Português"; code: "pt" }
                    ListElement { name: "日本語"; code: "ja" }
                    ListElement { name: "中文"; code: "zh" }
                    ListElement { name: "한국어"; code: "ko" }
                    ListElement { name: "Українська"; code: "uk" }
                    ListElement { name: "Русский"; code: "ru" }
                    ListElement { name: "Polski"; code: "pl" }
                    ListElement { name: "Čeština"; code: "cs" }
                    ListElement { name: "Slovenčina"; code: "sk" }
                    ListElement { name: "Slovenščina"; code: "sl" }
                    ListElement { name: "Türkçe"; code: "tr" }
                    ListElement { name: "Tiếng Việt"; code: "vi" }
                    ListElement { name: "Nederlands"; code: "nl" }
                    ListElement { name: "Bahasa Indonesia"; code: "id" }
                    ListElement { name: "ไทย"; code: "th" }
                    ListElement { name: "हिन्दी"; code: "hi" }
                    ListElement { name: "বাংলা"; code: "bn" }
                }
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

    // --- Sections of their own issues: their place on the stack ---------------------------------

    Component {
        id: exportProfileComponent
        PendingSection {
            objectName: "accountPage"
            title: qsTr("Account")
            onBack: stackview.pop()
        }
    }

    Component {
        id: credentialsComponent
        PendingSection {
            objectName: "credentialsPage"
            title: qsTr("Login and password")
            onBack: stackview.pop()
        }
    }

    Component {
        id: vpnModeComponent
        PendingSection {
            id: vpnModePage
            objectName: "vpnSettingsPage"
            // Set by the content-filter deep link: the filter list opens on
            // top of this page once it is made.
            property bool openFiltersOnLoad: false
            title: qsTr("VPN")
            onBack: stackview.pop()

            // On the next turn of the event loop, and only while this page is
            // still the top one: a second deep link may have replaced it.
            Timer {
                interval: 0
                running: vpnModePage.openFiltersOnLoad
                onTriggered: {
                    vpnModePage.openFiltersOnLoad = false
                    if (stackview.currentItem === vpnModePage)
                        stackview.push(contentFiltersComponent)
                }
            }
        }
    }

    Component {
        id: contentFiltersComponent
        PendingSection {
            objectName: "contentFiltersPage"
            title: qsTr("Content filters")
            onBack: stackview.pop()
        }
    }

    Component {
        id: biometricSettingsComponent
        PendingSection {
            objectName: "biometricSettingsPage"
            title: root.biometricBrand
            onBack: stackview.pop()
        }
    }

    Component {
        id: devMenuComponent
        PendingSection {
            objectName: "devMenuPage"
            title: qsTr("Dev Menu")
            onBack: stackview.pop()
        }
    }

    Component {
        id: adComponent
        PendingSection {
            objectName: "attributionPage"
            title: qsTr("Attribution")
            onBack: stackview.pop()
        }
    }
}
