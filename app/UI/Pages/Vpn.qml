import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// The VPN page: the connection status around the power button, and every
// road from a click to the connection controller (connect, random connect,
// switch of country, stop of an attempt, disconnect). The controller moves
// the status on its own; the page writes it only to show a connecting state
// at once or to hand back a wait of its own. Calls the user starts go
// through short single-shot timers, so a click finishes and the pop-up
// closes first and repeated requests make one call.
TarvelPage {
    id: vpnPage
    objectName: "vpnPage"
    visible: sellected_window === Mirelk.MenuSelector.Vpn

    // The window's settings, as the page hands them to its pieces (a piece's
    // own `appSettings` would hide the window's in its binding).
    readonly property QtObject windowSettings: appSettings

    // The connection status as a number (0 not connected, 1 connecting,
    // 2 connected); the globe reads it through the page's id.
    property int state: connectController.connectStatus
    // The user's pick; never written here (writing the exit back would
    // undo a click).
    readonly property string selectedCountry: connectController.selectedCountry
    property string countNodes: ""
    readonly property bool _selected_country_for_connection: popupCountrySelect.listView.currentIndex >= 0
    // With no pick over a live tunnel (a restart while it stayed up) the
    // exit is shown.
    readonly property string displayedCountry: selectedCountry !== "" ? selectedCountry
                                               : state === ConnectStatus.Connected ? connectController.currentCountry : ""
    // A connect owed once the status reaches NotConnected (a country switch).
    property bool needNewConnection: false
    // A random connect that found no country yet and waits for the first.
    property string pendingRandomSource: ""
    // The page itself shows InProcess for such a wait; nothing connects.
    property bool awaitingCountries: false

    // Bounds of the waits and of a double click, as properties so that
    // tests can read them.
    readonly property int randomWaitLimit: 30000
    readonly property int clickGuardInterval: Qt.styleHints.mouseDoubleClickInterval

    readonly property bool _onboardingConnect: onboarding_current_page === Onboarding.Vpn_Tab_To_Connect
                                               && !appSettings.onboard_vpn_finished

    readonly property var _model: connectController.countryModel

    // The card's states: a pick of the user's, local filtering in place of
    // a country.
    readonly property bool _countryPicked: selectedCountry !== ""
    readonly property bool localMode: connectController.localModeActive && connectController.localModeLabel !== ""
    readonly property string nodesText: {
        void appSettings.lang
        return Utils.mask(countNodes, securityState) + " " + (Number(countNodes) > 1 ? qsTr("nodes") : qsTr("node"))
    }

    // The VPN tour runs until it is closed or walked to its end; `tourStep`
    // is its step on this page, -1 for none.
    readonly property bool tourRunning: appSettings.onboard_vpn_finished !== true
    readonly property var _tourSteps: [Onboarding.Vpn_Tab_To_Connect, Onboarding.Vpn_Connection_Status,
        Onboarding.Vpn_Location_Select, Onboarding.Wallet_Access, Onboarding.Notifications_And_Settings]
    readonly property int tourStep: tourRunning && _tourSteps.indexOf(onboarding_current_page) >= 0
                                    ? onboarding_current_page : -1
    // The two desktop steps that point through the page at the menu.
    readonly property bool _tourAtMenu: !isMobile && (tourStep === Onboarding.Wallet_Access
                                                      || tourStep === Onboarding.Notifications_And_Settings)

    function closeTour() {
        vpnTour.closeTour("vpn")
    }

    onVisibleChanged: _restartTour()
    Component.onCompleted: _restartTour()

    // Each showing of the page during the tour starts it from its first step.
    function _restartTour() {
        if (visible && tourRunning)
            onboarding_current_page = Onboarding.Vpn_Tab_To_Connect
    }

    function _status() { return connectController.connectStatus }

    function _setStatus(status) { connectController.connectStatus = status }

    function setCountriesListIndex(index) { popupCountrySelect.setCurrentIndex(index) }

    function setCountriesListCountry(name) { popupCountrySelect.setCurrentCountry(name) }

    function _highlightInLocations(name) {
        if (typeof locationsPage !== "undefined" && locationsPage && locationsPage.changeCountryListView)
            locationsPage.changeCountryListView(name)
    }

    function _openPopup() {
        if (!selectLocationPopup.opened)
            selectLocationPopup.open()
    }

    function hasReachableCountry() {
        return !!_model && _model.rowCount() > 0
    }

    function logVpnSwitchIfConnected(source, newCountry) {
        if (_status() !== ConnectStatus.Connected)
            return
        const exit = connectController.currentCountry
        if (newCountry && newCountry === exit)
            return
        const params = { source: source }
        if (exit)
            params.from_country = exit
        if (newCountry)
            params.to_country = newCountry
        tarvelController.logEvent2("vpn_switch_click", "VPN Switch Click", params)
    }

    // A switch while connecting or connected: disconnect first, the connect
    // to the new pick follows the controller's NotConnected.
    function _switchAway() {
        needNewConnection = true
        _setStatus(ConnectStatus.InProcess)
        timerDisconnectFromVpn.restart()
    }

    function connectRandom(source) {
        tarvelController.logEvent2("vpn_random_click", "VPN Random Click", { source: source })
        const pool = []
        const rows = _model ? _model.rowCount() : 0
        for (let i = 0; i < rows; ++i)
            pool.push(connectController.getCountryByIndex(i))
        if (pool.length === 0) {
            pendingRandomSource = source
            if (_status() === ConnectStatus.NotConnected) {
                awaitingCountries = true
                _setStatus(ConnectStatus.InProcess)
            }
            randomWaitTimer.restart()
            return
        }
        pendingRandomSource = ""
        randomWaitTimer.stop()
        const picked = pool[Math.floor(Math.random() * pool.length)]
        console.debug("Random connect from " + source + ": " + picked)
        logVpnSwitchIfConnected(source + "_random", picked)
        const mustWait = _status() !== ConnectStatus.NotConnected
        connectController.selectConnectCountry(picked)
        const row = pool.indexOf(picked)
        countNodes = String(connectController.getCountByIndex(row))
        setCountriesListCountry(picked)
        _highlightInLocations(picked)
        if (mustWait)
            _switchAway()
        else
            timerConnectToVpn.restart()
        sellected_window = Mirelk.MenuSelector.Vpn
    }

    function selectCountryByName(name) {
        const rows = _model ? _model.rowCount() : 0
        for (let i = 0; i < rows; ++i) {
            const row = _model.get(i)
            if (row.nameCountry !== name)
                continue
            logVpnSwitchIfConnected("native_menu", name)
            if (_status() !== ConnectStatus.NotConnected)
                _switchAway()
            setCountriesListCountry(name)
            connectController.selectConnectCountry(name)
            countNodes = String(row.count)
            if (_status() === ConnectStatus.NotConnected)
                timerConnectToVpn.restart()
            return
        }
    }

    function connectToVpn() {
        sellected_window = Mirelk.MenuSelector.Vpn
        if (_status() === ConnectStatus.NotConnected && !_selected_country_for_connection
                && connectController.currentCountry === "") {
            _openPopup()
            return
        }
        if (_status() === ConnectStatus.NotConnected)
            timerConnectToVpn.restart()
    }

    // A disconnect gives up a switch still owed.
    function disconectFromVpn() {
        needNewConnection = false
        timerDisconnectFromVpn.restart()
    }

    function handleBack() {
        if (selectLocationPopup.visible) {
            selectLocationPopup.close()
            return true
        }
        return false
    }

    function runPressInAnimation() {
        etUtils.vibrate()
        powerArtwork.playPress()
    }

    // The click on the power button. A click within a double click's
    // interval of an accepted one is ignored: a double click would connect
    // and then cancel at once.
    function connectClicked() {
        if (clickGuard.running)
            return
        clickGuard.restart()
        const status = _status()
        console.debug("Clicked connect button " + status)
        const action = status === ConnectStatus.InProcess ? "cancel"
                     : status === ConnectStatus.Connected ? "disconnect"
                     : !_selected_country_for_connection ? "select_location" : "connect"
        tarvelController.logEvent2("vpn_button_click", "VPN Button Click", { action: action })
        if (status === ConnectStatus.InProcess) {
            // A cancel also gives up a switch still owed.
            needNewConnection = false
            if (awaitingCountries) {
                console.debug("Cancelling the wait for countries")
                awaitingCountries = false
                pendingRandomSource = ""
                randomWaitTimer.stop()
                _setStatus(ConnectStatus.NotConnected)
                return
            }
            console.debug("Trying to stop VPN Connection")
            timerStopVpnConnection.restart()
            return
        }
        if (status === ConnectStatus.NotConnected && !_selected_country_for_connection) {
            _openPopup()
            return
        }
        if (status === ConnectStatus.Connected) {
            console.debug("Click and disconnect")
            needNewConnection = false
            etUtils.vibrate()
            timerDisconnectFromVpn.restart()
            return
        }
        timerConnectToVpn.restart()
    }

    function countryClicked(nameCountry, index, nodes) {
        tarvelController.logEvent2("vpn_country_select", "VPN Country Select", { country: nameCountry, source: "popup" })
        runPressInAnimation()
        logVpnSwitchIfConnected("popup", nameCountry)
        if (_status() !== ConnectStatus.NotConnected) {
            console.debug("change location when status connect has connecting or connected.")
            _switchAway()
        }
        selectLocationPopup.close()
        setCountriesListCountry(nameCountry)
        _highlightInLocations(nameCountry)
        connectController.selectConnectCountry(nameCountry)
        console.debug("selected " + connectController.selectedCountry)
        countNodes = String(nodes)
        if (_status() === ConnectStatus.NotConnected)
            timerConnectToVpn.restart()
    }

    Connections {
        target: connectController
        function onConnectStatusChanged() {
            const status = connectController.connectStatus
            if (vpnPage.awaitingCountries && status !== ConnectStatus.InProcess) {
                vpnPage.awaitingCountries = false
                vpnPage.pendingRandomSource = ""
                randomWaitTimer.stop()
            }
            if (vpnPage.needNewConnection && status === ConnectStatus.NotConnected) {
                vpnPage.needNewConnection = false
                timerConnectToVpn.restart()
            }
        }
    }

    // The celebration, once per connect that comes up.
    Connections {
        target: connectController
        function onConnectStatusChanged() {
            if (connectController.connectStatus === ConnectStatus.Connected) {
                connectGlow.multiHop = appSettings.useProxy
                connectGlow.showRoute = !connectController.localModeActive
                connectGlow.play()
            } else {
                connectGlow.stopNow()
            }
        }
    }

    Connections {
        target: vpnPage._model
        function onRowsInserted() {
            if (vpnPage.pendingRandomSource === "" || !vpnPage.hasReachableCountry())
                return
            const source = vpnPage.pendingRandomSource
            vpnPage.pendingRandomSource = ""
            randomWaitTimer.stop()
            if (vpnPage.awaitingCountries) {
                vpnPage.awaitingCountries = false
                vpnPage._setStatus(ConnectStatus.NotConnected)
            }
            vpnPage.connectRandom(source)
        }
    }

    // Asks the peers for their offers until enough countries are known.
    OfferPoll {
        id: timer
        model: vpnPage._model
    }

    Timer {
        id: timerConnectToVpn
        interval: 120
        onTriggered: {
            vpnPage.needNewConnection = false
            connectController.setUseProxy(appSettings.useProxy)
            // With no pick the exit the controller already knows (a tunnel
            // from an earlier run) is the choice; an empty pick would clear
            // it and the handshake would ask for no country.
            const pick = vpnPage.selectedCountry !== "" ? vpnPage.selectedCountry : connectController.currentCountry
            connectController.selectConnectCountry(pick)
            connectController.connectToVpnServer()
        }
    }

    Timer {
        id: timerStopVpnConnection
        interval: 1
        onTriggered: {
            if (!connectController.stopVpnConnection())
                notificationToolTip.showMessage(qsTr("The connection is in its final stage. It cannot be stopped at this point."))
        }
    }

    Timer {
        id: timerDisconnectFromVpn
        interval: 120
        onTriggered: connectController.disconnectVpnServer()
    }

    // A random connect waits this long for a first country.
    Timer {
        id: randomWaitTimer
        objectName: "randomWaitTimer"
        interval: vpnPage.randomWaitLimit
        onTriggered: {
            if (vpnPage.pendingRandomSource === "")
                return
            vpnPage.pendingRandomSource = ""
            if (vpnPage.awaitingCountries) {
                vpnPage.awaitingCountries = false
                vpnPage._setStatus(ConnectStatus.NotConnected)
            }
            notificationToolTip.showMessage(qsTr("No location is offered yet. Try again in a moment."))
        }
    }

    Timer {
        id: clickGuard
        interval: vpnPage.clickGuardInterval
    }

    // A click anywhere else closes the pop-up; a press moves the window.
    WindowMoveArea {
        id: pageMouse
        objectName: "pageMouse"
        anchors.fill: parent
        moveEnabled: isDesktop
        onClicked: {
            if (selectLocationPopup.visible)
                selectLocationPopup.close()
            vpnPage.forceActiveFocus()
        }
    }

    // The location card at the bottom of the page's column: centred under
    // the connect button and no wider than a row reads well at, however wide
    // the window; on phones clear of the bottom navigation.
    readonly property real locationCardMaxWidth: 600
    readonly property real locationCardBottomGap: isMobile ? 12 : 0

    ColumnLayout {
        id: pageColumn
        objectName: "pageColumn"
        anchors.fill: parent
        anchors.leftMargin: isMobile ? 10 : 18
        anchors.rightMargin: isMobile ? 10 : 18
        anchors.topMargin: 1
        anchors.bottomMargin: vpnPage.locationCardBottomGap
        spacing: 0

        Item {
            Layout.fillHeight: true
        }

        LocationPickCard {
            id: bottomLocationCard
            objectName: "bottomLocationCard"
            appSettings: vpnPage.windowSettings
            Layout.fillWidth: true
            Layout.maximumWidth: vpnPage.locationCardMaxWidth
            Layout.preferredHeight: 60
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            visible: vpnPage.tourStep !== Onboarding.Vpn_Location_Select
            edgeTint: vpnPage.state === ConnectStatus.Connected ? Colors.green : Colors.mining_text_color
            animateTint: true
            country: vpnPage.displayedCountry
            picked: vpnPage._countryPicked
            local: vpnPage.localMode
            masked: securityState
            connected: vpnPage.state === ConnectStatus.Connected
            localLabel: connectController.localModeLabel
            nodesText: vpnPage.nodesText

            MouseArea {
                objectName: "locationCardMouse"
                anchors.fill: parent
                enabled: appSettings.onboard_vpn_finished === true
                onClicked: {
                    tarvelController.logEvent2("vpn_select_click", "VPN Select Click")
                    vpnPage._openPopup()
                }
            }
        }
    }

    ImageButton {
        id: tutorialButton
        objectName: "tutorialButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 26
        anchors.bottomMargin: 60
        visible: !isMobile && !visibleTutorial
        onClicked: visibleTutorial = !visibleTutorial
    }

    TarvelTutorialToolTip {
        id: tutorialToolTip
        objectName: "tutorialToolTip"
        visible: visibleTutorial
        pageName: "vpn_page"
        tooltipText: { void appSettings.lang; return qsTr("Learn about Mirelk's enhanced security in 40 seconds!") }
        onClose: visibleTutorial = false
        onTapped: (name) => {
            console.log("begin show tutorial " + name)
            visibleTutorial = false
            showVideoTutorialFor("vpn_page")
        }
    }

    // Where the mobile wallet step points from: the bottom menu's wallet.
    Item {
        id: walletAnchor
        objectName: "walletAnchor"
        y: vpnPage.height - 230
        width: vpnPage.width
        height: 1
        visible: isMobile
    }

    // The card as the tour shows it in its location step: the user's pick.
    LocationPickCard {
        id: onboardingLocationCard
        objectName: "onboardingLocationCard"
        appSettings: vpnPage.windowSettings
        anchors.bottom: parent.bottom
        anchors.bottomMargin: vpnPage.locationCardBottomGap
        anchors.horizontalCenter: parent.horizontalCenter
        // As wide as the column, not the card's bound: the tour's line to it
        // comes down near the page's right edge.
        width: pageColumn.width
        height: 60
        z: 10000
        visible: vpnPage.tourStep === Onboarding.Vpn_Location_Select
        edgeTint: Colors.mining_text_color
        country: vpnPage.selectedCountry
        picked: vpnPage._countryPicked
        masked: securityState
        nodesText: vpnPage.nodesText
    }

    ConnectionStatus {
        id: vpnTextItem
        appSettings: vpnPage.windowSettings
        anchors.horizontalCenter: parent.horizontalCenter
        y: vpnPage.height / 4
        z: onboarding_current_page === Onboarding.Vpn_Connection_Status && !appSettings.onboard_vpn_finished ? 10 : 0
        status: vpnPage.state
    }

    ConnectGlow {
        id: connectGlow
        objectName: "connectGlow"
        width: 560
        height: 560
        compact: isMobile
        x: (vpnPage.width - width) / 2
        y: (vpnPage.height - height) / 2 + 0.09 * width
    }

    PowerButton {
        id: powerArtwork
        anchors.centerIn: parent
        z: vpnPage._onboardingConnect ? 10000 : 0
        status: vpnPage.state
        highlighted: vpnPage._onboardingConnect
    }

    VpnSphere {
        id: sphere
        objectName: "vpnSphere"
        z: 11000
    }

    MouseArea {
        id: connectMouse
        objectName: "connectMouse"
        width: 250
        height: 250
        anchors.centerIn: parent
        z: 11001
        enabled: appSettings.onboard_vpn_finished === true
        onPressed: vpnPage.runPressInAnimation()
        onClicked: vpnPage.connectClicked()
    }

    ExitAddress {
        id: ipBlock
        masked: securityState
        appSettings: vpnPage.windowSettings
        anchors.top: sphere.bottom
        anchors.horizontalCenter: sphere.horizontalCenter
        z: 11002
    }

    SessionStats {
        id: sessionStats
        appSettings: vpnPage.windowSettings
        anchors.top: ipBlock.visible ? ipBlock.bottom : sphere.bottom
        anchors.topMargin: ipBlock.visible ? 8 : 12
        anchors.horizontalCenter: sphere.horizontalCenter
        z: 11002
        connected: vpnPage.state === ConnectStatus.Connected
    }

    // A chain ended without the user: its device still holds the traffic
    // back until a new connect or this disconnect.
    HeldTraffic {
        appSettings: vpnPage.windowSettings
        anchors.top: ipBlock.visible ? ipBlock.bottom : sphere.bottom
        anchors.topMargin: ipBlock.visible ? 8 : 12
        anchors.horizontalCenter: sphere.horizontalCenter
        z: 11002
        visible: connectController.trafficHeld && vpnPage.state === ConnectStatus.NotConnected
        onDisconnectClicked: connectController.disconnectVpnServer()
    }

    // The node serves the VPN instead of using it: the page is dimmed, and
    // still works beneath.
    BlackRectangle {
        objectName: "serverModeDim"
        z: 11003
        opacity: 0.7
        visible: !vpn_client_mode
    }

    // The location pop-up: the country picker under its heading.
    LocationPopup {
        id: selectLocationPopup
        appSettings: vpnPage.windowSettings
        parent: vpnPage
        z: vpnPage.z + 1
        x: isMobile ? 2 : vpnPage.width - 423
        y: isMobile ? 130 : vpnPage.height - 572
        width: isMobile ? vpnPage.width - 4 : 423
        height: isMobile ? vpnPage.height - 130 : 572
        busy: busyPulse.running
        processAddCountry: busyPulse.processAddCountry
        pageVisible: vpnPage.visible
        countrySelect: popupCountrySelect
    }

    // The pop-up's country picker. The search stays usable while a search
    // finds nothing (hiding the field would empty it).
    CountrySelectList {
        id: popupCountrySelect
        objectName: "popupCountrySelect"
        parent: selectLocationPopup.listSlot
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        rowColor: Colors.background
        analyticsSource: "popup"
        readonly property bool searching: searchField.text !== ""
        // The text read as it is now: the search's edit resets the rows
        // before the bindings on the text have all run.
        visible: count > 0 || searchField.text !== ""
        onCountryClicked: (nameCountry, index, nodes) => vpnPage.countryClicked(nameCountry, index, nodes)
        onRandomClicked: {
            vpnPage.runPressInAnimation()
            vpnPage.connectRandom("popup")
            selectLocationPopup.close()
        }
        onNodeCountChanged: (nameCountry, nodes) => {
            if (nameCountry === vpnPage.selectedCountry)
                vpnPage.countNodes = String(nodes)
        }
    }

    // The pop-up's busy pulse after each change of the country set.
    BusyPulse {
        id: busyPulse
        model: vpnPage._model
    }

    // --- The VPN tour -------------------------------------------------------------

    // The window's menu, whose entries two steps point at (none where the
    // page is shown on its own).
    readonly property Item _tourMenu: typeof generalPages !== "undefined" && generalPages ? generalPages.shownMenu : null

    BlackRectangle {
        objectName: "tourShadow"
        visible: vpnPage.tourRunning
    }

    VpnTour {
        id: vpnTour
        mobile: isMobile
        anchors.fill: parent
        z: 10000
        tourStep: vpnPage.tourStep
        tourAtMenu: vpnPage._tourAtMenu
        statusItem: vpnTextItem
        locationCard: onboardingLocationCard
        powerItem: powerArtwork
        walletItem: walletAnchor
        windowWidth: root.width
        walletEntry: vpnPage._tourMenu ? vpnPage._tourMenu.tourWalletEntry : null
        alertEntries: isMobile ? (typeof tarvelHeader !== "undefined" && tarvelHeader ? tarvelHeader.tourAlertButtons : [])
                               : (vpnPage._tourMenu ? vpnPage._tourMenu.tourAlertEntries : [])
        pageCard: bottomLocationCard
        tutorialItem: tutorialButton
        onCloseRequested: vpnPage.closeTour()
    }
}
