import QtQuick
import QtQuick.Layouts
import QtMultimedia
import QZXing 3.3
import Mirelk 1.0
import App 254.0

// The QR scanner: the camera's picture with an aiming mark, its frames
// decoded by the kit's filter from the preview's video sink. Whatever feeds
// that sink (the camera through the capture session, or a test's frames) is
// read. The first payment link or address read is handed outwards once; the
// camera runs only while the page is shown.
WalletSubPage {
    id: scanRoot
    objectName: "scanQrPage"

    property string failure: ""
    property bool consumed: false
    // The decoding filter, for whatever feeds the preview's frames.
    readonly property alias filter: zxingFilter

    signal scanned(string address, string amount)
    signal back()
    // The window's phone layout.
    required property bool mobile

    function start() {
        failure = ""
        if (!walletUriParser || !walletUriParser.requestCameraPermission()) {
            failure = qsTr("Waiting for camera access…")
            return
        }
        if (mediaDevices.videoInputs.length === 0) {
            failure = qsTr("No camera found on this device.")
            return
        }
        cameraLoader.active = true
        cameraLoader.item.camera.start()
    }

    function stop() {
        if (cameraLoader.item && cameraLoader.item.camera.active)
            cameraLoader.item.camera.stop()
    }

    function handleTag(tag) {
        if (consumed)
            return
        const link = walletUriParser ? walletUriParser.parse(tag) : null
        if (!link || !link.valid)
            return
        consumed = true
        stop()
        scanned(link.address, link.amount)
    }

    function _shown() {
        consumed = false
        start()
    }

    onVisibleChanged: visible ? _shown() : stop()
    Component.onCompleted: {
        if (visible)
            _shown()
    }
    Component.onDestruction: stop()

    Connections {
        target: walletUriParser
        ignoreUnknownSignals: true
        function onCameraPermissionChanged(granted) {
            if (!scanRoot.visible)
                return
            if (granted)
                scanRoot.start()
            else
                scanRoot.failure = qsTr("Camera access is denied. Allow it in system settings to scan a code.")
        }
    }

    MediaDevices {
        id: mediaDevices
    }

    // The camera and its capture session exist only once a camera is there
    // to start: a system without one builds no capture pipeline at all.
    Loader {
        id: cameraLoader
        active: false
        sourceComponent: CaptureSession {
            camera: Camera {
                id: camera
                cameraDevice: mediaDevices.defaultVideoInput
                onErrorOccurred: (error, errorString) => {
                    if (error !== Camera.NoError)
                        scanRoot.failure = errorString
                }
            }
            videoOutput: videoOutput
        }
    }

    QZXingFilter {
        id: zxingFilter
        objectName: "zxingFilter"
        videoSink: videoOutput.videoSink
        Component.onCompleted: {
            decoder.enabledDecoders = QZXing.DecoderFormat_QR_CODE
            decoder.imageSourceFilter = QZXing.SourceFilter_ImageNormal | QZXing.SourceFilter_ImageInverted
            decoder.tryHarder = true
        }
    }

    Connections {
        target: zxingFilter.decoder
        function onTagFound(tag) { scanRoot.handleTag(tag) }
    }

    // Clicks on the empty part stay here, off the page beneath.
    MouseArea {
        objectName: "scanQrClickCatcher"
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 30
        anchors.leftMargin: scanRoot.mobile ? 16 : 50
        anchors.rightMargin: scanRoot.mobile ? 16 : 50
        anchors.bottomMargin: 34
        spacing: 16

        BackButton {
            objectName: "scanQrBack"
            Layout.preferredWidth: 174
            Layout.preferredHeight: 46
            text: qsTr("Back to My wallet")
            onClickedBack: scanRoot.back()
        }

        ManropeText {
            Layout.fillWidth: true
            text: qsTr("Point the camera at a payment QR code")
            font.pixelSize: 16
            font.bold: true
            color: Colors.def_color_text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        Item {
            id: previewArea
            objectName: "scanPreviewArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            VideoOutput {
                id: videoOutput
                objectName: "scanVideoOutput"
                anchors.fill: parent
                fillMode: VideoOutput.PreserveAspectCrop
                visible: scanRoot.failure === ""
            }

            Item {
                id: reticle
                objectName: "scanReticle"
                readonly property real side: 0.7 * Math.min(previewArea.width, previewArea.height)
                anchors.centerIn: parent
                width: side
                height: side
                visible: scanRoot.failure === ""

                Repeater {
                    model: 4
                    delegate: Canvas {
                        required property int index
                        width: 28
                        height: 28
                        x: index === 1 || index === 2 ? reticle.width - width : 0
                        y: index >= 2 ? reticle.height - height : 0
                        rotation: index * 90
                        onPaint: {
                            const ctx = getContext("2d")
                            ctx.reset()
                            ctx.strokeStyle = Colors.wallet_flows.scan_mark
                            ctx.lineWidth = 3
                            ctx.beginPath()
                            ctx.moveTo(1.5, 28 - 1.5)
                            ctx.lineTo(1.5, 1.5)
                            ctx.lineTo(28 - 1.5, 1.5)
                            ctx.stroke()
                        }
                    }
                }
            }

            ManropeText {
                objectName: "scanFailure"
                anchors.centerIn: parent
                width: parent.width - 40
                visible: scanRoot.failure !== ""
                text: scanRoot.failure
                font.pixelSize: 15
                color: Colors.def_color_text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
    }
}
