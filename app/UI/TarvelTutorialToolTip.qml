import QtQuick
import Mirelk 1.0
import App 254.0

// The speech-bubble card at the bottom of a page that offers the page's
// video tutorial (and on the wallet page a second one). It only shows the
// offers and reports what the user did: the page decides when it shows,
// closes it and starts the video.
Item {
    id: tooltip
    objectName: "tutorialToolTip"

    required property string tooltipText
    required property string pageName
    property string secondTooltipText: ""
    property string seconPageName: ""
    // Room the page keeps free under the card (its add button, say).
    property real bottomClearance: 0

    // The user pressed the close button, or the window switched pages while
    // the card was shown.
    signal close()
    // The user followed an offer: its video key.
    signal tapped(var pageName)

    readonly property bool mobileLayout: typeof root !== "undefined" && root !== null && root.isMobile === true
    readonly property bool hasSecondOffer: seconPageName !== ""
    readonly property string linkText: {
        void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
        return mobileLayout ? qsTr("Tap here") : qsTr("Click here")
    }
    readonly property var illustrations: ({
        vpn_page: "qrc:/new_design/UI/Images/new_design/tutorial_tarvel_1.webp",
        wallet_page: "qrc:/new_design/UI/Images/new_design/tutorial_tarvel_2.webp",
        dfs_page: "qrc:/new_design/UI/Images/new_design/tutorial_tarvel_3.webp"
    })

    // An offer as rich text: its own text escaped (a translation may hold
    // "&" or "<"), then the link.
    function offerText(text) {
        return Colors.richTextEscaped(text) + " <a href=\"#tap\" style=\"color:#70C8FF; text-decoration:underline; white-space:nowrap;\">"
                + Colors.richTextEscaped(linkText) + "</a>"
    }

    // Placed by position, not by anchors: anchors swapped between layouts
    // would take over the width for a moment and break its binding.
    readonly property real _pageWidth: parent ? parent.width : 0
    readonly property real _pageHeight: parent ? parent.height : 0
    width: mobileLayout ? _pageWidth - 32 : 330
    height: content.implicitHeight + 28 + 18
    x: mobileLayout ? (_pageWidth - width) / 2 : _pageWidth - 30 - width
    y: _pageHeight - height - (mobileLayout ? 5 : 14) - bottomClearance
    z: 9000

    opacity: 0
    scale: 0.8

    onVisibleChanged: {
        if (visible)
            _replayShow()
        else
            showing.stop()
    }
    Component.onCompleted: {
        if (visible)
            _replayShow()
    }
    function _replayShow() {
        opacity = 0
        scale = 0.8
        showing.restart()
    }

    ParallelAnimation {
        id: showing
        NumberAnimation {
            target: tooltip
            property: "opacity"
            to: 1
            duration: 300
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: tooltip
            property: "scale"
            to: 1
            duration: 300
            easing.type: Easing.OutBack
        }
    }

    // A page switch closes the card.
    Connections {
        target: typeof root !== "undefined" ? root : null
        ignoreUnknownSignals: true
        function onSellected_windowChanged() {
            if (tooltip.visible)
                tooltip.close()
        }
    }

    Rectangle {
        id: bubble
        objectName: "tutorialBubble"
        anchors.fill: parent
        anchors.topMargin: 18
        anchors.rightMargin: 8
        radius: 10
        color: Colors.dialog.background
        border.width: 1
        border.color: Colors.dialog.border
    }

    Column {
        id: content
        objectName: "tutorialContent"
        x: bubble.x + 14
        y: bubble.y + 14
        width: bubble.width - (14 + 104 + 8)
        spacing: 10

        TutorialOffer {
            objectName: "firstOffer"
            width: parent.width
            text: tooltip.offerText(tooltip.tooltipText)
            mobile: tooltip.mobileLayout
            handOverWholeText: false
            onFollowed: tooltip.tapped(tooltip.pageName)
        }

        Rectangle {
            objectName: "offerRule"
            width: parent.width
            height: 1
            visible: tooltip.hasSecondOffer
            color: Colors.dialog.divider
        }

        TutorialOffer {
            objectName: "secondOffer"
            width: parent.width
            visible: tooltip.hasSecondOffer
            text: tooltip.offerText(tooltip.secondTooltipText)
            mobile: tooltip.mobileLayout
            handOverWholeText: true
            onFollowed: tooltip.tapped(tooltip.seconPageName)
        }
    }

    Image {
        objectName: "tutorialIllustration"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: tooltip.pageName === "wallet_page" ? 0 : 1
        width: 104
        height: 132
        visible: source != ""
        source: tooltip.illustrations.hasOwnProperty(tooltip.pageName) ? tooltip.illustrations[tooltip.pageName] : ""
        fillMode: Image.PreserveAspectCrop
        clip: true
        // Its picture is made at twice the box, and is drawn smooth without
        // mipmaps: a window's first mipmapped texture costs a software
        // OpenGL over 100 ms of shader compiling.
        smooth: true
    }

    Rectangle {
        objectName: "tutorialCloseButton"
        anchors.top: parent.top
        anchors.right: parent.right
        width: 38
        height: 38
        radius: 19
        color: Colors.dialog.background
        border.width: 1
        border.color: Colors.dialog.border
        opacity: closeArea.pressed ? 0.7 : 1.0

        Image {
            anchors.centerIn: parent
            width: 18
            height: 18
            sourceSize: Qt.size(72, 72)
            smooth: true
            source: "qrc:/new_design/UI/Images/new_design/tutorial_close.png"
        }
        MouseArea {
            id: closeArea
            objectName: "tutorialCloseArea"
            anchors.fill: parent
            onClicked: {
                console.log("Close tutorial")
                tooltip.close()
            }
        }
    }

    // One offer: its text with the link. On mobile a tap anywhere on the
    // text follows it; on desktop only the link does, with the pointing hand
    // over the link (the first offer) or over the whole text (the second).
    component TutorialOffer: Item {
        id: offer

        property alias text: offerLabel.text
        property bool mobile: false
        property bool handOverWholeText: false
        readonly property alias label: offerLabel
        // The text's lines at 14 px, from a hidden twin drawn at 14 px
        // always, so that the size it picks cannot feed back into the count
        // (rich text reports no line count: heights over one line's height).
        readonly property int linesAt14: Math.round(measure.implicitHeight / Math.max(1, oneLine.implicitHeight))

        signal followed()

        implicitHeight: offerLabel.implicitHeight

        ManropeText {
            id: measure
            objectName: "offerMeasure"
            visible: false
            width: offer.width
            text: offerLabel.text
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            font.bold: true
        }
        ManropeText {
            id: oneLine
            visible: false
            text: "X"
            textFormat: Text.RichText
            font: measure.font
        }

        ManropeText {
            id: offerLabel
            objectName: "offerText"
            width: offer.width
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            font.pixelSize: offer.linesAt14 > 4 ? 12 : 14
            font.bold: true
            color: Colors.dialog.text
            onLinkActivated: link => {
                if (!offer.mobile)
                    offer.followed()
            }
        }

        MouseArea {
            id: offerArea
            objectName: "offerArea"
            anchors.fill: offerLabel
            // Desktop: clicks go on to the link beneath; mobile: the whole
            // text takes them.
            acceptedButtons: offer.mobile ? Qt.LeftButton : Qt.NoButton
            hoverEnabled: !offer.mobile
            readonly property bool overLink: containsMouse && offerLabel.linkAt(mouseX, mouseY) !== ""
            cursorShape: !offer.mobile && (offer.handOverWholeText || overLink) ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: offer.followed()
        }
    }
}
