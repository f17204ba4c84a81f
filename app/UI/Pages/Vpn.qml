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

    // Busy pulse of the pop-up: the list gives way to the spinner for a
    // second after each change of the country set. A run of changes keeps
    // it at most 2 s and then leaves the list alone for 3 s, so that
    // announces arriving faster than once a second never hide the list
    // for more than 2 s in any 5 s.
    property bool processAddCountry: false
    readonly property int busyPulse: 1000
    readonly property int busyPulseLimit: 2000
    readonly property int busyPulseRest: 3000

    function runBusyPulse() {
        if (busyRest.running)
            return
        processAddCountry = true
        busyTimer.restart()
        if (!busyLimit.running)
            busyLimit.restart()
    }

    function _endBusyPulse() {
        busyTimer.stop()
        busyLimit.stop()
        processAddCountry = false
        busyRest.restart()
    }

    function closeTour() {
        tourPanel.closeTour("vpn")
    }

    onVisibleChanged: _restartTour()
    Component.onCompleted: _restartTour()

    // Each showing of the page during the tour starts it from its first step.
    function _restartTour() {
        if (visible && tourRunning)
            onboarding_current_page = Onboarding.Vpn_Tab_To_Connect
    }

    // The location card's look, shared by the card and its tour copy: a
    // thin edge bright at the bottom, the country's flag (a shield in local
    // mode, the product glyph while values are hidden), two lines and the
    // signal bars. Names come from peers: plain text.
    component LocationCard: Item {
        id: card

        property color edgeTint: Colors.mining_text_color
        property bool animateTint: false
        property string country: ""
        property bool picked: false
        property bool local: false
        property bool masked: false
        property string title: ""
        property string subtitle: ""

        Behavior on edgeTint {
            enabled: card.animateTint
            ColorAnimation { duration: 600 }
        }

        Rectangle {
            objectName: "cardEdge"
            anchors.fill: parent
            radius: 12
            gradient: Gradient {
                GradientStop { position: 0.0; color: "transparent" }
                GradientStop { position: 0.55; color: "transparent" }
                GradientStop { position: 0.85; color: Qt.rgba(card.edgeTint.r, card.edgeTint.g, card.edgeTint.b, 0.35) }
                GradientStop { position: 1.0; color: card.edgeTint }
            }
        }
        Rectangle {
            objectName: "cardFill"
            anchors.fill: parent
            anchors.margins: 1
            radius: 12
            color: Colors.vpn_filters.card
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 10

            Item {
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                Layout.alignment: Qt.AlignVCenter

                DropShadow {
                    objectName: "cardFlagShadow"
                    anchors.fill: cardFlag
                    anchors.margins: -2
                    visible: !Colors.isDarkTheme && cardFlag.visible
                    source: cardFlag
                    radius: 4
                    samples: 9
                    horizontalOffset: 0
                    verticalOffset: 0
                    transparentBorder: true
                    color: "black"
                    opacity: 0.7
                }
                Image {
                    id: cardFlag
                    objectName: "cardFlag"
                    anchors.fill: parent
                    antialiasing: true
                    smooth: true
                    mipmap: true
                    sourceSize: Qt.size(72 * Screen.devicePixelRatio, 72 * Screen.devicePixelRatio)
                    visible: !card.masked && !card.local && card.country !== ""
                    source: card.country !== "" ? Utils.getFlagByNameCountry(card.country) : ""
                }
                IconText {
                    objectName: "cardShield"
                    anchors.centerIn: parent
                    visible: card.local && !card.masked
                    font.pixelSize: 24
                    color: Colors.mining_text_color
                    text: IcoMoon.shield
                }
                IconText {
                    objectName: "cardProductGlyph"
                    anchors.centerIn: parent
                    visible: card.masked
                    font.pixelSize: parent.height / 2
                    color: Colors.tarvel_icon
                    text: IcoMoon.tarvel
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 1

                ManropeText {
                    objectName: "cardTitle"
                    Layout.fillWidth: true
                    font.pixelSize: 16
                    font.bold: true
                    color: Colors.def_color_text
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    text: card.title
                }
                ManropeText {
                    objectName: "cardSubtitle"
                    Layout.fillWidth: true
                    visible: text !== ""
                    font.pixelSize: 12
                    color: Colors.location_select_color
                    opacity: 0.48
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    text: card.subtitle
                }
            }

            QualitySignal {
                objectName: "cardSignal"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Layout.alignment: Qt.AlignVCenter
                visible: card.picked && !card.local
            }

            IconText {
                Layout.alignment: Qt.AlignVCenter
                font.pixelSize: 14
                color: Colors.grape_gray_color
                text: IcoMoon.arrow_forward
            }
        }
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
        powerGlyph.playPress()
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

    // The offer poll: asks the peers for their VPN offers until 7 countries
    // are known, then never again.
    Timer {
        id: timer
        objectName: "offerPoll"
        interval: 5000
        repeat: true
        running: true
        onTriggered: {
            if (vpnPage._model && vpnPage._model.rowCount() > 6) {
                stop()
                return
            }
            if (typeof uiController !== "undefined" && uiController)
                uiController.sendVpnsRequest()
        }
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
    MouseArea {
        id: pageMouse
        objectName: "pageMouse"
        anchors.fill: parent
        onPressed: {
            if (isDesktop)
                startSystemMove()
        }
        onClicked: {
            if (selectLocationPopup.visible)
                selectLocationPopup.close()
            vpnPage.forceActiveFocus()
        }
    }

    // The location card at the bottom of the page's column.
    ColumnLayout {
        id: pageColumn
        objectName: "pageColumn"
        anchors.fill: parent
        anchors.leftMargin: isMobile ? 10 : 18
        anchors.rightMargin: isMobile ? 10 : 18
        anchors.topMargin: 1
        spacing: 0

        Item {
            Layout.fillHeight: true
        }

        LocationCard {
            id: bottomLocationCard
            objectName: "bottomLocationCard"
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            Layout.alignment: Qt.AlignVCenter
            visible: vpnPage.tourStep !== Onboarding.Vpn_Location_Select
            edgeTint: vpnPage.state === ConnectStatus.Connected ? Colors.green : Colors.mining_text_color
            animateTint: true
            country: vpnPage.displayedCountry
            picked: vpnPage._countryPicked
            local: vpnPage.localMode
            masked: securityState
            title: {
                void appSettings.lang
                if (vpnPage.localMode)
                    return connectController.localModeLabel
                if (!vpnPage._countryPicked && vpnPage.state !== ConnectStatus.Connected)
                    return qsTr("Select Region for connection")
                return Utils.mask(Utils.getCountryTranslation(vpnPage.displayedCountry), securityState)
            }
            subtitle: {
                void appSettings.lang
                if (vpnPage.localMode)
                    return qsTr("locally, your location")
                return vpnPage._countryPicked ? vpnPage.nodesText : ""
            }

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
    LocationCard {
        id: onboardingLocationCard
        objectName: "onboardingLocationCard"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: pageColumn.width
        height: 60
        z: 10000
        visible: vpnPage.tourStep === Onboarding.Vpn_Location_Select
        edgeTint: Colors.mining_text_color
        country: vpnPage.selectedCountry
        picked: vpnPage._countryPicked
        masked: securityState
        title: {
            void appSettings.lang
            return vpnPage._countryPicked ? Utils.mask(Utils.getCountryTranslation(vpnPage.selectedCountry), securityState)
                                          : qsTr("Select Region for connection")
        }
        subtitle: vpnPage._countryPicked ? vpnPage.nodesText : ""
    }

    Item {
        id: vpnTextItem
        objectName: "vpnTextItem"
        anchors.horizontalCenter: parent.horizontalCenter
        y: vpnPage.height / 4
        width: statusRow.width
        height: statusText.paintedHeight
        z: onboarding_current_page === Onboarding.Vpn_Connection_Status && !appSettings.onboard_vpn_finished ? 10 : 0

        readonly property color statusColor: vpnPage.state === 1 ? Colors.vpn.status_connecting
                                             : vpnPage.state === 2 ? Colors.vpn.status_connected
                                             : Colors.vpn.status_disconnected

        Row {
            id: statusRow
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Rectangle {
                id: statusDot
                objectName: "statusDot"
                width: 8
                height: 8
                radius: 4
                anchors.verticalCenter: parent.verticalCenter
                color: vpnTextItem.statusColor
                layer.enabled: !isSoftwareRendering
                layer.effect: DropShadow {
                    horizontalOffset: 1
                    verticalOffset: 1
                    radius: 6
                    samples: 16
                    color: statusDot.color
                }
            }

            ManropeText {
                id: statusText
                objectName: "statusText"
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 12
                font.bold: true
                color: vpnTextItem.statusColor
                textFormat: Text.PlainText
                text: {
                    void appSettings.lang
                    if (connectController.localModeActive && connectController.localModeLabel !== "")
                        return connectController.localModeLabel.toUpperCase()
                    switch (connectController.connectStatus) {
                    case ConnectStatus.InProcess: return qsTr("CONNECTING")
                    case ConnectStatus.Connected: return qsTr("VPN CONNECTED")
                    }
                    return qsTr("VPN NOT CONNECTED")
                }
            }
        }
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

    Image {
        id: powerArtwork
        objectName: "powerArtwork"
        width: 236
        height: 236
        anchors.centerIn: parent
        antialiasing: true
        sourceSize: Qt.size(236, 236)
        z: vpnPage._onboardingConnect ? 10000 : 0
        source: vpnPage.state === 1 ? "qrc:/new_design/UI/Images/new_design/vpn_connecting_button.svg"
              : vpnPage.state === 2 ? "qrc:/new_design/UI/Images/new_design/vpn_connected_button.svg"
              : "qrc:/new_design/UI/Images/new_design/vpn_not_cennected_button.svg"

        VpnPowerAnimation {
            id: powerGlyph
            objectName: "powerGlyph"
            anchors.centerIn: parent
            width: 96
            height: 96
            mode: vpnPage.state
            opacity: vpnPage._onboardingConnect ? 1.0 : mode === 0 ? 0.2 : 1.0
        }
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

    MouseArea {
        id: ipBlock
        objectName: "ipBlock"
        property string shownIp: ""
        property string devIpCountry: ""
        readonly property string flagCountry: devIpCountry !== "" ? devIpCountry : connectController.currentCountry
        anchors.top: sphere.bottom
        anchors.horizontalCenter: sphere.horizontalCenter
        width: ipColumn.width
        height: ipColumn.height
        z: 11002
        opacity: 0
        visible: opacity > 0
        onPressed: etUtils.vibrate()

        function show(ip) {
            shownIp = ip
            opacity = 1
            if (UiSettings.debugMode)
                connectController.resolveCountryForDev(ip)
        }

        Behavior on opacity {
            NumberAnimation { duration: 400; easing.type: Easing.InOutQuad }
        }

        Connections {
            target: connectController
            function onExitIpShown(ip) { ipBlock.show(ip) }
            function onExitIpHidden() {
                ipBlock.opacity = 0
                ipBlock.devIpCountry = ""
            }
            // Answers for an older address are dropped.
            function onDevCountryResolved(ip, country) {
                if (ip === ipBlock.shownIp)
                    ipBlock.devIpCountry = country
            }
        }

        // Made over a live tunnel: its address signal came before the page.
        Component.onCompleted: {
            if (connectController.connectStatus === ConnectStatus.Connected && !connectController.localModeActive
                    && connectController.currentConnectedIpAddress !== "")
                show(connectController.currentConnectedIpAddress)
        }

        Column {
            id: ipColumn
            spacing: 2

            ManropeText {
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 14
                font.weight: 400
                color: Colors.def_color_text
                text: { void appSettings.lang; return qsTr("Your IP") }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                height: UiSettings.debugMode ? 32 : 20
                spacing: 4

                Item {
                    width: 32
                    height: 32
                    anchors.verticalCenter: parent.verticalCenter

                    DropShadow {
                        objectName: "ipFlagShadow"
                        anchors.fill: ipFlag
                        anchors.margins: -2
                        visible: !Colors.isDarkTheme && !securityState && ipFlag.visible
                        source: ipFlag
                        radius: 4
                        samples: 9
                        horizontalOffset: 0
                        verticalOffset: 0
                        transparentBorder: true
                        color: "black"
                        opacity: 0.7
                    }
                    Image {
                        id: ipFlag
                        objectName: "ipFlag"
                        anchors.fill: parent
                        smooth: true
                        mipmap: true
                        sourceSize: Qt.size(64 * Screen.devicePixelRatio, 64 * Screen.devicePixelRatio)
                        visible: !securityState && !connectController.localModeActive && ipBlock.flagCountry !== ""
                        source: ipBlock.flagCountry !== "" ? Utils.getFlagByNameCountry(ipBlock.flagCountry) : ""
                    }
                    IconText {
                        objectName: "ipShield"
                        anchors.centerIn: parent
                        visible: !securityState && connectController.localModeActive
                        font.pixelSize: 0.6 * parent.height
                        color: Colors.mining_text_color
                        text: IcoMoon.shield
                    }
                    IconText {
                        objectName: "ipProductGlyph"
                        anchors.centerIn: parent
                        visible: securityState
                        font.pixelSize: parent.height / 2
                        color: Colors.tarvel_icon
                        text: IcoMoon.tarvel
                    }
                }

                ManropeText {
                    objectName: "ipAddress"
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 14
                    font.weight: 400
                    color: Colors.green
                    textFormat: Text.PlainText
                    text: Utils.mask(ipBlock.shownIp, securityState)
                }
            }

            ManropeText {
                objectName: "proxyLine"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: UiSettings.debugMode && connectController.currentProxyIpAddress !== ""
                         && connectController.currentProxyIpAddress !== ipBlock.shownIp
                font.pixelSize: 12
                font.weight: 400
                color: Colors.def_color_text
                textFormat: Text.PlainText
                text: "(proxy: " + connectController.currentProxyIpAddress + ")"
            }
        }
    }

    Column {
        id: sessionStats
        objectName: "sessionStats"
        spacing: 2
        anchors.top: ipBlock.visible ? ipBlock.bottom : sphere.bottom
        anchors.topMargin: ipBlock.visible ? 8 : 12
        anchors.horizontalCenter: sphere.horizontalCenter
        z: 11002
        opacity: vpnPage.state === ConnectStatus.Connected && connectController.sessionUptime !== "" ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: 400; easing.type: Easing.InOutQuad }
        }

        // A fixed width, and every digit in a cell of the widest digit's
        // advance (this Qt has no font features to ask for tabular
        // figures): the clock does not move sideways from tick to tick.
        Item {
            width: 64
            height: uptimeRow.height
            anchors.horizontalCenter: parent.horizontalCenter

            TextMetrics {
                id: digitMetrics
                font: uptimeFont.font
                text: "0"
            }
            ManropeText {
                id: uptimeFont
                visible: false
                font.pixelSize: 13
            }
            Row {
                id: uptimeRow
                objectName: "sessionUptime"
                readonly property string text: connectController.sessionUptime
                anchors.horizontalCenter: parent.horizontalCenter
                Repeater {
                    model: uptimeRow.text.length
                    ManropeText {
                        required property int index
                        readonly property string glyph: uptimeRow.text.charAt(index)
                        width: glyph >= "0" && glyph <= "9" ? Math.ceil(digitMetrics.advanceWidth) : implicitWidth
                        horizontalAlignment: Text.AlignHCenter
                        font: uptimeFont.font
                        color: Colors.grape_gray_color
                        textFormat: Text.PlainText
                        text: glyph
                    }
                }
            }
        }
        ManropeText {
            objectName: "sessionDownload"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: UiSettings.debugMode && connectController.sessionDownload !== ""
            font.pixelSize: 12
            color: Colors.grape_gray_color
            textFormat: Text.PlainText
            text: { void appSettings.lang; return qsTr("Received") + ": " + connectController.sessionDownload }
        }
        ManropeText {
            objectName: "sessionUpload"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: UiSettings.debugMode && connectController.sessionUpload !== ""
            font.pixelSize: 12
            color: Colors.grape_gray_color
            textFormat: Text.PlainText
            text: { void appSettings.lang; return qsTr("Sent") + ": " + connectController.sessionUpload }
        }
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
    Popup {
        id: selectLocationPopup
        objectName: "selectLocationPopup"
        parent: vpnPage
        modal: false
        focus: true
        z: vpnPage.z + 1
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        x: isMobile ? 2 : vpnPage.width - 423
        y: isMobile ? 130 : vpnPage.height - 572
        width: isMobile ? vpnPage.width - 4 : 423
        height: isMobile ? vpnPage.height - 130 : 572
        padding: 0
        background: Rectangle {
            radius: 8
            gradient: Gradient {
                GradientStop { position: 0.0; color: Colors.vpn.popup_gradient_begin }
                GradientStop { position: 1.0; color: Colors.vpn.popup_gradient_end }
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 1
                radius: 8
                color: Colors.location_background
            }
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 3
            spacing: 0

            SquareButton {
                objectName: "popupCloseButton"
                Layout.preferredWidth: 50
                Layout.preferredHeight: 50
                Layout.minimumHeight: 50
                Layout.alignment: Qt.AlignRight
                size: 50
                icon: IcoMoon.close
                koef_icon_size: 1.0
                onClicked: selectLocationPopup.close()
            }

            ManropeText {
                objectName: "popupTitle"
                Layout.fillWidth: true
                Layout.preferredHeight: 24
                font.pixelSize: 18
                font.bold: true
                color: Colors.location_select_color
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: { void appSettings.lang; return qsTr("Select Region for connection") }
            }

            ManropeText {
                objectName: "popupSubtitle"
                Layout.fillWidth: true
                Layout.preferredHeight: 24
                font.pixelSize: 12
                color: Colors.location_additional_color
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: { void appSettings.lang; return qsTr("Choose a country and we will connect you to its servers") }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                // The search stays usable while a search finds nothing
                // (hiding the field would empty it); during a busy pulse
                // it is disabled, and only the list gives way.
                CountrySelectList {
                    id: popupCountrySelect
                    objectName: "popupCountrySelect"
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    rowColor: Colors.background
                    analyticsSource: "popup"
                    readonly property bool searching: searchField.text !== ""
                    visible: count > 0 || searching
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
                Binding {
                    target: popupCountrySelect.searchField
                    property: "enabled"
                    value: !busyTimer.running
                }
                Binding {
                    target: popupCountrySelect.listView
                    property: "visible"
                    value: !busyTimer.running && popupCountrySelect.count > 0
                }

                Item {
                    id: busyArea
                    objectName: "popupBusyArea"
                    anchors.fill: parent
                    visible: busyTimer.running || popupCountrySelect.count === 0

                    LoadingSpinner {
                        id: popupSpinner
                        objectName: "popupSpinner"
                        anchors.centerIn: parent
                        visible: popupCountrySelect.count === 0 ? !popupCountrySelect.searching
                                                                : vpnPage.processAddCountry
                        running: visible && selectLocationPopup.visible && vpnPage.visible
                    }
                }
            }
        }
    }

    Connections {
        target: vpnPage._model
        ignoreUnknownSignals: true
        function onRunBusyIndicator() { vpnPage.runBusyPulse() }
    }

    Timer {
        id: busyTimer
        objectName: "busyTimer"
        interval: vpnPage.busyPulse
        onTriggered: vpnPage._endBusyPulse()
    }

    Timer {
        id: busyLimit
        interval: vpnPage.busyPulseLimit
        onTriggered: vpnPage._endBusyPulse()
    }

    Timer {
        id: busyRest
        interval: vpnPage.busyPulseRest
    }

    // --- The VPN tour -------------------------------------------------------------

    BlackRectangle {
        objectName: "tourShadow"
        visible: vpnPage.tourRunning
    }

    // Dots above the panel, the panel's place, dots under it.
    Column {
        id: tourColumn
        objectName: "tourColumn"
        width: 340
        spacing: 4
        z: 10000
        visible: vpnPage.tourStep >= 0

        readonly property int step: vpnPage.tourStep
        readonly property int topDots: step === Onboarding.Vpn_Tab_To_Connect ? 2
                                     : step === Onboarding.Vpn_Connection_Status ? 7
                                     : step === Onboarding.Notifications_And_Settings && isMobile ? 7 : 0
        readonly property real topDotsX: step === Onboarding.Notifications_And_Settings ? root.width - 94 : 170
        readonly property int bottomDots: step === Onboarding.Wallet_Access && isMobile ? 7 : 0
        readonly property real _centredX: (vpnPage.width - width) / 2
        readonly property real _rightX: vpnPage.width - 350

        x: step === Onboarding.Vpn_Location_Select || (step === Onboarding.Wallet_Access && isMobile)
           ? _rightX : _centredX
        y: {
            switch (step) {
            case Onboarding.Vpn_Connection_Status:
                return vpnTextItem.y + vpnTextItem.height
            case Onboarding.Vpn_Location_Select:
                return Math.max(6, onboardingLocationCard.y - height - 60)
            case Onboarding.Wallet_Access:
                return isMobile ? walletAnchor.y : vpnTextItem.y
            case Onboarding.Notifications_And_Settings:
                return isMobile ? 0 : powerArtwork.y + powerArtwork.height
            }
            return powerArtwork.y + powerArtwork.height
        }

        OnboardingConnector {
            objectName: "tourTopDots"
            visible: count > 0
            count: tourColumn.topDots
            dashX: tourColumn.topDotsX
        }
        Item {
            id: columnPanelBox
            objectName: "columnPanelBox"
            width: 340
            height: vpnPage._tourAtMenu ? 0 : tourPanel._implicitHeightInfo + 32
        }
        OnboardingConnector {
            objectName: "tourBottomDots"
            visible: count > 0
            count: tourColumn.bottomDots
            dashX: 310
        }
    }

    // The location step's dots down to the card, as many as the gap holds.
    Item {
        id: tourExtension
        objectName: "tourExtension"
        x: tourColumn.x + 290
        y: tourColumn.y + tourColumn.height
        width: 2
        height: Math.max(0, onboardingLocationCard.y - y)
        z: 10000
        visible: vpnPage.tourStep === Onboarding.Vpn_Location_Select

        readonly property int dots: Math.max(0, Math.floor(height / 8))

        Column {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            spacing: 4
            Repeater {
                model: tourExtension.dots
                Rectangle {
                    objectName: "dash"
                    width: 2
                    height: 4
                    color: Colors.onboarding.background
                }
            }
        }
    }

    // The desktop steps that point at the menu: a dashed line from the
    // menu to the panel.
    readonly property real _tourLineY: tourStep === Onboarding.Wallet_Access ? 250 : height - 120

    OnboardingConnector {
        id: tourLine
        objectName: "tourLine"
        vertical: false
        x: -15
        y: vpnPage._tourLineY
        length: tourColumn.x + 15
        z: 10000
        visible: vpnPage._tourAtMenu
    }

    Item {
        id: desktopPanelBox
        objectName: "desktopPanelBox"
        width: 340
        height: tourPanel._implicitHeightInfo + 32
        x: (vpnPage.width - width) / 2
        y: vpnPage._tourLineY - height / 2
        z: 10000
        visible: vpnPage._tourAtMenu
    }

    OnboardingInformPanel {
        id: tourPanel
        parent: vpnPage._tourAtMenu ? desktopPanelBox : columnPanelBox
        visible: vpnPage.tourStep >= 0
        onCloseBoarding: vpnPage.closeTour()
    }
}
