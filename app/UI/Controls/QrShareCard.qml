import QtQuick
import Mirelk 1.0
import App 254.0

// The picture of a receiving address: logo, code, the amount the link
// carries, caption and the whole address, on the pages' mesh and glow. The
// deposit page grabs it into the shared PNG and the full-screen code shows
// it, so the two cannot drift apart. It never carries the wallet's name:
// the picture leaves the device.
Item {
    id: card
    objectName: "qrShareCard"

    property string address: ""
    // The requested amount as the caller holds it ("12." as typed).
    property string amount: ""
    property alias qrSource: qrImage.source
    readonly property real designWidth: 702
    readonly property real scale_: width / designWidth
    readonly property bool readyToGrab: mesh.painted && qrImage.status === Image.Ready
    // What the code carries: the builder's normal form ("12." is 12), and
    // nothing for zero, which a payer could never send.
    readonly property string shownAmount: {
        if (amount === "" || typeof walletUriParser === "undefined" || !walletUriParser)
            return ""
        return walletUriParser.parse(walletUriParser.build(address, amount)).amount || ""
    }
    readonly property real margin: 56 * scale_

    width: designWidth
    height: content.implicitHeight + 2 * margin

    Rectangle {
        anchors.fill: parent
        color: Colors.background
    }

    Canvas {
        id: mesh
        objectName: "qrShareMesh"
        property bool painted: false
        readonly property int cell: 27
        anchors.fill: parent
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.clearRect(0, 0, width, height)
            ctx.strokeStyle = Qt.rgba(0.41, 0.51, 0.60, 0.16)
            ctx.lineWidth = 1
            ctx.beginPath()
            for (let x = 0; x <= width; x += cell) {
                ctx.moveTo(x + 0.5, 0)
                ctx.lineTo(x + 0.5, height)
            }
            for (let y = 0; y <= height; y += cell) {
                ctx.moveTo(0, y + 0.5)
                ctx.lineTo(width, y + 0.5)
            }
            ctx.stroke()
            painted = true
        }
    }

    // The fades end transparent: the pages' opaque bands would swallow a
    // card this small.
    Rectangle {
        objectName: "qrShareTopFade"
        anchors.top: parent.top
        width: parent.width
        height: parent.height * 0.22
        gradient: Gradient {
            GradientStop { position: 0; color: Colors.background }
            GradientStop { position: 1; color: Colors.plain.clear }
        }
    }
    Rectangle {
        objectName: "qrShareBottomFade"
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height * 0.22
        gradient: Gradient {
            GradientStop { position: 0; color: Colors.plain.clear }
            GradientStop { position: 1; color: Colors.background }
        }
    }

    Image {
        id: glow
        objectName: "qrShareGlow"
        source: "qrc:/new_design/UI/Images/new_design/dark_blue_shadow.svg"
        anchors.horizontalCenter: parent.horizontalCenter
        y: card.height - height * 0.7
        opacity: 0.75
    }

    Column {
        id: content
        objectName: "qrShareContent"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: card.margin
        spacing: 28 * card.scale_

        Image {
            objectName: "qrShareLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220 * card.scale_
            height: 48 * card.scale_
            source: "qrc:/new_design/UI/Images/new_design/tarvel_logo_and_text.png"
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
        }
        Image {
            id: qrImage
            objectName: "qrImage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 540 * card.scale_
            height: width
            sourceSize.width: Math.max(1, Math.round(width))
            sourceSize.height: Math.max(1, Math.round(width))
            cache: false
            smooth: true
        }
        ManropeText {
            objectName: "qrAmount"
            width: parent.width
            visible: card.shownAmount !== ""
            text: card.shownAmount + " KELT"
            textFormat: Text.PlainText
            font.pixelSize: Math.max(1, 40 * card.scale_)
            font.bold: true
            color: Colors.def_color_text
            horizontalAlignment: Text.AlignHCenter
        }
        ManropeText {
            objectName: "qrCaption"
            width: parent.width
            text: qsTr("Deposit KELT to Ostrel Wallet")
            font.pixelSize: Math.max(1, 22 * card.scale_)
            color: Colors.grape_gray_color
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        ManropeText {
            objectName: "qrAddress"
            width: parent.width
            text: card.address
            textFormat: Text.PlainText
            font.pixelSize: Math.max(1, 22 * card.scale_)
            color: Colors.def_color_text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
        }
    }
}
