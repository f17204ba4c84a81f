import QtQuick
import QtQuick.Controls.Material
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

    // The location pop-up in its plain form: the country picker.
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
        background: Rectangle {
            radius: 8
            color: Colors.location_background
        }

        CountrySelectList {
            id: popupCountrySelect
            objectName: "popupCountrySelect"
            anchors.fill: parent
            rowColor: Colors.background
            analyticsSource: "popup"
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
    }
}
