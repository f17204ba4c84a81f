import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Qt5Compat.GraphicalEffects
import Mirelk 1.0
import App 254.0

// The message banner: a rounded panel at the top centre of the window with
// one short message and the icon of its kind, for three seconds. A new
// message replaces the one on screen and gets its own three seconds. Every
// text is shown as plain text: messages carry user and file names of peers.
Rectangle {
    id: toolTip
    objectName: "notificationToolTip"

    property string message: ""
    property int currentType: Tooltip.Message
    property string description: ""
    // How long a message stays.
    property int showInterval: 3000

    // The host window's flags; a window without them counts as a desktop one.
    readonly property bool mobileLayout: typeof isMobile !== "undefined" && isMobile === true
    readonly property bool mobilePlatform: (typeof ios_platform !== "undefined" && ios_platform === true)
                                           || (typeof android_platform !== "undefined" && android_platform === true)
    readonly property int captionHeight: typeof windowsCaptionHeight !== "undefined" ? windowsCaptionHeight : 0
    readonly property real topSafeMargin: typeof safeAreaMarginTop !== "undefined" ? safeAreaMarginTop : 0
    // The stealth mode of the main window, announced on each change.
    readonly property bool stealthMode: typeof root !== "undefined" && !!root && root.securityState === true
    readonly property real hostWidth: parent ? parent.width : 0
    readonly property real hostHeight: parent ? parent.height : 0

    readonly property string iconBase: "qrc:/new_design/UI/Images/new_design/"
    readonly property var iconFiles: ["deposited.svg", "withdraw.svg", "settings.svg", "upload.svg", "mining.svg",
                                      "check.svg", "check.svg", "error_tooltip_icon.svg"]
    // The kind's icon; any value that names no kind shows the check mark.
    readonly property string iconSource: iconBase + (Number.isInteger(currentType) && currentType >= 0
                                                     && currentType < iconFiles.length
                                                     ? iconFiles[currentType] : "check.svg")
    readonly property string secondLine: description !== "" ? description.toUpperCase()
                                         : currentType === Tooltip.Mining ? "MINING REWARD!" : ""
    readonly property bool errorLook: currentType === Tooltip.ErrorMessage

    // The backdrop's blur is a shader effect, which the software renderer
    // cannot draw; there the panel keeps its plain fill.
    readonly property bool effectsDrawn: GraphicsInfo.api !== GraphicsInfo.Software

    // Shows a message of a kind with a second line. Without a message the
    // kept one is shown again with its kind and second line (nothing when
    // none is kept).
    function showMessage(message, type, description) {
        if (message === undefined || message === null) {
            if (toolTip.message === "")
                return
        } else {
            toolTip.message = String(message)
            toolTip.currentType = type === undefined || type === null ? Tooltip.Message : type
            toolTip.description = description === undefined || description === null ? "" : String(description)
        }
        toolTip.state = "visible"
        toolTip.visible = true
        // Each message gets its whole period.
        timerShowMessage.restart()
    }

    function hide() {
        timerShowMessage.stop()
        toolTip.state = "unvisible"
        toolTip.visible = false
    }

    visible: false
    state: "visible"
    states: [
        State { name: "visible"; PropertyChanges { target: toolTip; opacity: 1.0 } },
        State { name: "unvisible"; PropertyChanges { target: toolTip; opacity: 0.0 } }
    ]

    width: mobileLayout ? hostWidth - 32 : Math.min(content.implicitWidth + 28, hostWidth - 20)
    height: content.implicitHeight + 20
    x: Math.round((hostWidth - width) / 2)
    y: !mobilePlatform ? captionHeight
                       : Qt.inputMethod.visible ? topSafeMargin : hostHeight - height - 240
    radius: 16
    clip: true
    color: Colors.banner.background
    border.width: 1
    border.color: Colors.notificationPopup.border

    Timer {
        id: timerShowMessage
        objectName: "timerShowMessage"
        interval: toolTip.showInterval
        onTriggered: toolTip.hide()
    }

    Rectangle {
        id: backdrop
        objectName: "backdrop"
        anchors.fill: parent
        radius: 16
        clip: true
        color: Colors.plain.clear
        border.width: 1
        border.color: toolTip.errorLook ? Colors.banner.error_border : Colors.notificationPopup.border

        Image {
            id: backdropPicture
            objectName: "backdropPicture"
            anchors.fill: parent
            anchors.margins: 1
            source: "qrc:/images/UI/Images/new_design/blur.png"
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: Math.max(1, width * Screen.devicePixelRatio)
            smooth: true
            visible: false
        }

        Rectangle {
            id: blurMask
            anchors.fill: backdropPicture
            radius: 15
            visible: false
        }

        // The blur is made once per size: the picture changes only with the
        // panel's size. It is drawn through the rounded mask.
        Loader {
            objectName: "backdropEffects"
            anchors.fill: backdropPicture
            active: toolTip.effectsDrawn
            sourceComponent: Item {
                FastBlur {
                    id: blur
                    objectName: "backdropBlur"
                    anchors.fill: parent
                    source: backdropPicture
                    radius: 24
                    cached: true
                    visible: false
                }
                OpacityMask {
                    anchors.fill: parent
                    source: blur
                    maskSource: blurMask
                }
            }
        }
    }

    RowLayout {
        id: content
        objectName: "content"
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 5

        Rectangle {
            objectName: "iconDisc"
            Layout.preferredWidth: 38
            Layout.preferredHeight: 38
            Layout.alignment: Qt.AlignVCenter
            radius: 19
            color: Colors.banner.icon_background

            Image {
                objectName: "icon"
                anchors.centerIn: parent
                width: 38
                height: 38
                sourceSize.width: 38 * Screen.devicePixelRatio
                sourceSize.height: 38 * Screen.devicePixelRatio
                source: toolTip.iconSource
                smooth: true
            }
        }

        ColumnLayout {
            objectName: "texts"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            ManropeText {
                id: messageLine
                objectName: "messageLine"
                Layout.fillWidth: true
                Layout.preferredHeight: paintedHeight
                visible: text !== ""
                text: toolTip.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Colors.banner.accent
                font.weight: 700
                font.pixelSize: 14
            }

            ManropeText {
                objectName: "descriptionLine"
                Layout.fillWidth: true
                Layout.preferredHeight: paintedHeight
                visible: text !== ""
                text: toolTip.secondLine
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Colors.notificationPopup.description
                font.weight: 500
                font.pixelSize: 14
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: 1
        }

        SquareButton {
            objectName: "closeButton"
            Layout.preferredWidth: 38
            Layout.preferredHeight: 38
            Layout.alignment: Qt.AlignVCenter
            size: 38
            icon: IcoMoon.close
        }
    }

    // Over the whole panel, the close button included: a click hides the
    // panel at once, so that nothing invisible is left taking presses.
    MouseArea {
        objectName: "clickArea"
        anchors.fill: parent
        onClicked: toolTip.hide()
    }

    Connections {
        target: typeof tarvelController !== "undefined" ? tarvelController : null
        ignoreUnknownSignals: true
        function onExportImportKeystore(message) { toolTip.showMessage(message, Tooltip.Message) }
        function onErrorNameTokenExist(name) {
            console.debug("[Tooltip] A token named " + name + " exists")
            toolTip.showMessage("Token by name " + name + " exists.", Tooltip.Message)
        }
        function onErrorSymbolTokenExist(ticker) {
            console.debug("[Tooltip] A token with the symbol " + ticker + " exists")
            toolTip.showMessage("Token by symbol " + ticker + " exists.", Tooltip.Message)
        }
    }

    Connections {
        target: typeof uiController !== "undefined" ? uiController : null
        ignoreUnknownSignals: true
        // Failures begin "Error" (the store refused the file) or
        // "Exception: " (the upload job failed); both take the error look.
        function onResultAddFile(result, fileName) {
            const text = String(result)
            if (text.substring(0, 5) === "Error" || text.startsWith("Exception: ")) {
                console.debug("mainWindow.tooltipMsg(result, 1500)")
                toolTip.showMessage(text, Tooltip.ErrorMessage)
            } else {
                console.debug("mainWindow.tooltipMsg(file, 1500)")
                toolTip.showMessage(text, Tooltip.UploadFile)
            }
        }
    }

    Connections {
        target: typeof connectController !== "undefined" ? connectController : null
        ignoreUnknownSignals: true
        function onErrorConnectToVpn() { toolTip.showMessage(qsTr("VPN connection failed"), Tooltip.Message) }
        function onVpnError(message) { toolTip.showMessage(message, Tooltip.ErrorMessage) }
    }

    Connections {
        target: typeof walletUIController !== "undefined" ? walletUIController : null
        ignoreUnknownSignals: true
        function onMessage(message) { toolTip.showMessage(message, Tooltip.Message) }
        function onMiningMessage(message) { toolTip.showMessage(message, Tooltip.Mining) }
    }

    Connections {
        target: typeof dfsFileFilterModel !== "undefined" ? dfsFileFilterModel : null
        ignoreUnknownSignals: true
        function onMessage(message) { toolTip.showMessage(message, Tooltip.Message) }
        function onExportFailed(message) { toolTip.showMessage(message, Tooltip.ErrorMessage) }
    }

    onStealthModeChanged: toolTip.showMessage(qsTr("Stealth mode has been ")
                                              + (stealthMode ? qsTr("enabled") : qsTr("disabled")), Tooltip.Message)
}
