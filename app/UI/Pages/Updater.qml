import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Window
import Mirelk 1.0
import App 254.0

// The update page: shown when a newer version must be installed. It checks
// for one by itself (at once, every 2 s until the client controller exists,
// then hourly, each check answered by the controller's updateChecked), downloads the installer through the client controller with
// its progress, and starts it. Outside debug mode there is no way back.
TarvelPage {
    id: updater
    objectName: "updater"

    // The product's download page, from the setting "update/downloadPageUrl"
    // (https only); empty when none is configured: the link is hidden then.
    readonly property string downloadPageUrl: {
        const value = String(SettingsKeys.value("update/downloadPageUrl", "")).trim()
        return /^https:\/\/[^\/?#\s]+/.test(value) ? value : ""
    }
    readonly property string downloadPageDomain: {
        const match = /^https:\/\/(?:[^@\/?#]*@)?(\[[^\]]*\]|[^:\/?#]+)/.exec(downloadPageUrl)
        return match ? match[1] : ""
    }
    // What the update button and a failed download open: the store build
    // has no store page configured in this build, so both are the download page.
    property string url: downloadPageUrl
    // The newer version's text, once a check has found one.
    property string version: ""
    // A check is waiting for the service's answer.
    property bool checking: false

    // The check's intervals: while the controller is missing, and once the
    // service has answered that no newer version exists.
    property int retryIntervalMs: 2000
    property int recheckIntervalMs: 3600000

    readonly property bool storeBuild: typeof isPlayMarket !== "undefined" && isPlayMarket === true
    readonly property string platformName: typeof platformOs !== "undefined" ? platformOs : Qt.platform.os
    readonly property bool iosPlatform: platformName === "ios"
    readonly property bool downloadsHere: ["windows", "linux", "android"].indexOf(platformName) >= 0
    readonly property bool mobileLayout: typeof isMobile !== "undefined" && isMobile === true
    readonly property bool releaseBuild: typeof etUtils !== "undefined" && !!etUtils && etUtils.isRelease === true

    function clientController() {
        return typeof uiController !== "undefined" ? uiController : null
    }

    function check() {
        if (storeBuild || iosPlatform) {
            updateCheck.stop()
            return
        }
        const controller = clientController()
        if (!controller) {
            updateCheck.repeat = true
            return
        }
        // The answer comes by the controller's updateChecked; the timer is
        // stopped meanwhile, so no second check starts before it.
        updateCheck.stop()
        updater.checking = true
        controller.checkUpdate()
    }

    function checkAnswered(version) {
        if (!updater.checking)
            return
        updater.checking = false
        const result = String(version || "")
        console.debug("[Version] Can update: " + (result !== "" ? "true" : "false"))
        if (result !== "") {
            updater.version = result
            updater.visible = true
            return
        }
        // Only the first start fires at once: the next check comes after
        // the interval.
        updateCheck.triggeredOnStart = false
        updateCheck.interval = updater.recheckIntervalMs
        updateCheck.repeat = true
        updateCheck.start()
    }

    function startUpdate() {
        updateButton.enabled = false
        if (storeBuild) {
            updateButton.enabled = true
            if (updater.url !== "")
                Qt.openUrlExternally(updater.url)
            return
        }
        if (downloadsHere) {
            updateButton.text = "Downloading..."
            progressBar.visible = true
        }
        const controller = clientController()
        if (!controller || !controller.downloadUpdate()) {
            updateButton.text = updater.releaseBuild ? qsTr("Error") : "debug build"
            // The text stays; the button may be tried again.
            updateButton.enabled = true
        }
    }

    function downloadProgress(bytesReceived, bytesTotal) {
        // The range first, so that the value is not clamped to the old one;
        // an unknown total shows a running bar.
        if (bytesTotal > 0) {
            progressBar.indeterminate = false
            progressBar.to = bytesTotal
        } else {
            progressBar.indeterminate = true
        }
        progressBar.value = bytesReceived
    }

    function downloadFinished(success) {
        updateButton.text = "Update app"
        if (!success) {
            updateButton.enabled = true
            if (updater.url === "") {
                // Nowhere to send the user: stay, so that the update can be
                // tried again.
                progressBar.visible = false
                if (typeof notificationToolTip !== "undefined" && notificationToolTip)
                    notificationToolTip.showMessage(qsTr("Download failed"), Tooltip.ErrorMessage)
                return
            }
            Qt.openUrlExternally(updater.url)
            if (typeof tarvelController !== "undefined" && tarvelController)
                tarvelController.closeApp()
            return
        }
        const controller = clientController()
        if (controller)
            controller.installUpdate()
    }

    visible: false
    color: Colors.background

    onVisibleChanged: updater.forceActiveFocus()

    Timer {
        id: updateCheck
        objectName: "updateCheck"
        interval: updater.retryIntervalMs
        repeat: false
        triggeredOnStart: true
        running: !updater.storeBuild
        onTriggered: updater.check()
    }

    Connections {
        target: updater.clientController()
        ignoreUnknownSignals: true
        function onUpdaterDownloadProgress(bytesReceived, bytesTotal) { updater.downloadProgress(bytesReceived, bytesTotal) }
        function onUpdaterDownloadFinished(success) { updater.downloadFinished(success) }
        function onUpdateChecked(version) { updater.checkAnswered(version) }
    }

    // Nothing under the page reacts to presses, the window drag included.
    MouseArea {
        objectName: "clickCatcher"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Image {
        objectName: "updaterLogo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        height: 58
        width: height * 1.5
        sourceSize.height: height * Screen.devicePixelRatio
        source: Colors.modern_logo
        fillMode: Image.PreserveAspectFit
        antialiasing: true
        smooth: true
    }

    MonserratText {
        objectName: "updaterTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: updateButton.top
        anchors.bottomMargin: 20
        width: paintedWidth
        height: paintedHeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.RichText
        font.pixelSize: 16
        color: Colors.def_color_text
        // The version comes from the update service: escaped.
        text: qsTr("Update required")
              + (updater.version !== "" ? qsTr("<br>to version <b>%1</b>").arg(Colors.richTextEscaped(updater.version)) : "")
    }

    MonserratText {
        id: siteLink
        objectName: "siteLink"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 18
        visible: !updater.iosPlatform && updater.downloadPageUrl !== ""
        textFormat: Text.RichText
        font.pixelSize: 13
        color: Colors.updater.text
        text: qsTr("or download from") + ' <font color="' + Colors.updater.link + '">' + Colors.richTextEscaped(updater.downloadPageDomain)
              + "</font>"

        MouseArea {
            objectName: "siteLinkArea"
            anchors.fill: parent
            anchors.margins: -16
            cursorShape: Qt.PointingHandCursor
            onClicked: Qt.openUrlExternally(updater.downloadPageUrl)
        }
    }

    BlueButton {
        id: updateButton
        objectName: "updateNewVersionBtn"
        anchors.centerIn: parent
        width: 170
        height: 60
        filled: true
        text: qsTr("Update App")
        onClicked: updater.startUpdate()
    }

    ProgressBar {
        id: progressBar
        objectName: "progressBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: updateButton.bottom
        anchors.topMargin: 60
        width: parent.width * (updater.mobileLayout ? 0.8 : 0.4)
        visible: false
        from: 0
        to: 1
        value: 0
    }

    DeepIndigoButton {
        objectName: "closeUpdaterButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: updateButton.bottom
        anchors.topMargin: 100
        width: updateButton.width
        height: updateButton.height
        visible: UiSettings.debugMode
        text: qsTr("Close")
        onClicked: {
            updater.visible = false
            updateButton.enabled = true
        }
    }
}
