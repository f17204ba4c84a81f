import QtQuick
import Qt5Compat.GraphicalEffects
import Mirelk 1.0
import App 254.0

// The exit's address under the globe, with its country's flag (a shield in
// local mode, the product glyph while values are hidden); in the developer
// mode the proxy's address too. It fades in when the connection controller
// shows an address and out when it hides it.
MouseArea {
    id: ipBlock
    objectName: "ipBlock"
    property string shownIp: ""
    // The window's stealth mode: values are hidden.
    required property bool masked
    // The window's settings: texts follow its language.
    required property QtObject appSettings
    property string devIpCountry: ""
    readonly property string flagCountry: devIpCountry !== "" ? devIpCountry : connectController.currentCountry
    width: ipColumn.width
    height: ipColumn.height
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
            text: { void ipBlock.appSettings.lang; return qsTr("Your IP") }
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
                    // At the flag's own area: the effect draws its source too, and
                    // over a larger box that copy showed beside the flag.
                    visible: !Colors.isDarkTheme && !ipBlock.masked && ipFlag.visible
                    source: ipFlag
                    radius: 4
                    samples: 9
                    horizontalOffset: 0
                    verticalOffset: 0
                    transparentBorder: true
                    color: Colors.vpn_page.flag_shadow
                    opacity: 0.7
                }
                Image {
                    id: ipFlag
                    objectName: "ipFlag"
                    anchors.fill: parent
                    smooth: true
                    // Twice the slot, drawn without mipmaps: at half size the smooth
                    // filter takes in every pixel, and a window's first mipmapped texture
                    // costs a software OpenGL over 100 ms of shader compiling.
                    sourceSize: Qt.size(64 * Screen.devicePixelRatio, 64 * Screen.devicePixelRatio)
                    visible: !ipBlock.masked && !connectController.localModeActive && ipBlock.flagCountry !== ""
                    source: ipBlock.flagCountry !== "" ? Utils.getFlagByNameCountry(ipBlock.flagCountry) : ""
                }
                IconText {
                    objectName: "ipShield"
                    anchors.centerIn: parent
                    visible: !ipBlock.masked && connectController.localModeActive
                    font.pixelSize: 0.6 * parent.height
                    color: Colors.mining_text_color
                    text: IcoMoon.shield
                }
                IconText {
                    objectName: "ipProductGlyph"
                    anchors.centerIn: parent
                    visible: ipBlock.masked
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
                text: Utils.mask(ipBlock.shownIp, ipBlock.masked)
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
