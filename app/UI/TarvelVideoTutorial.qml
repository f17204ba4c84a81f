import QtQuick
import QtMultimedia
import Mirelk 1.0
import App 254.0
import "Video/tutorial_player.js" as Player

// The video tutorial player: one tutorial video in a card over the dimmed
// window, with its preview still while it loads, a play overlay, a progress
// bar that seeks on click and timed subtitles. What plays exists only while
// the player shows, so every showing starts from the beginning and hiding
// stops picture and sound at once.
Item {
    id: player
    objectName: "videoTutorialBox"

    property string videoSource: ""
    readonly property string previewSource: Player.previewSource(videoSource)
    readonly property string videoKey: Player.videoKey(videoSource)
    readonly property bool mobileLayout: typeof root !== "undefined" && root !== null && root.isMobile === true
    // The content while the player shows (null while hidden).
    readonly property var content: contentLoader.item

    visible: false
    opacity: 0
    scale: 0.8

    onVisibleChanged: {
        if (visible) {
            contentLoader.active = true
            opacity = 0
            scale = 0.8
            showing.restart()
        } else {
            showing.stop()
            if (contentLoader.item)
                contentLoader.item.stopNow()
            contentLoader.active = false
        }
    }

    ParallelAnimation {
        id: showing
        NumberAnimation {
            target: player
            property: "opacity"
            to: 1
            duration: 300
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: player
            property: "scale"
            to: 1
            duration: 300
            easing.type: Easing.OutBack
        }
    }

    // The backdrop: a click anywhere off the card's controls hides the player.
    Rectangle {
        objectName: "tutorialBackdrop"
        anchors.fill: parent
        color: Colors.shade.tutorial_backdrop
        opacity: 0.8
    }
    MouseArea {
        anchors.fill: parent
        onClicked: player.visible = false
    }

    Rectangle {
        id: card
        objectName: "tutorialCard"
        anchors.centerIn: parent
        width: player.mobileLayout ? player.width - 32 : 354
        height: player.mobileLayout ? player.height - 32 : 628
        radius: 10
        color: Colors.dialog.background
        border.width: 1
        border.color: Colors.dialog.border
        clip: true

        Loader {
            id: contentLoader
            anchors.fill: parent
            anchors.margins: 1
            active: false
            sourceComponent: contentComponent
        }

        Rectangle {
            objectName: "tutorialCloseButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 12
            anchors.rightMargin: 12
            width: 36
            height: 36
            radius: 18
            color: Colors.dialog.background
            border.width: 1
            border.color: Colors.dialog.border

            Image {
                anchors.centerIn: parent
                width: 24
                height: 24
                sourceSize: Qt.size(72, 72)
                smooth: true
                source: "qrc:/new_design/UI/Images/new_design/tutorial_close.png"
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: player.visible = false
            }
        }
    }

    Component {
        id: contentComponent

        Rectangle {
            id: content
            objectName: "tutorialContent"
            color: Colors.dialog.background
            radius: 8
            clip: true

            readonly property bool mobile: player.mobileLayout
            readonly property alias video: video
            // The cue list, taken again whenever the key changes.
            readonly property var cues: Player.checkedCues(subtitles.getSubtitles(player.videoKey))
            readonly property string caption: Player.captionAt(cues, video.position)

            function stopNow() {
                restartTimer.stop()
                mediaPlayer.stop()
            }

            Subtitles {
                id: subtitles
            }

            Image {
                objectName: "tutorialPreview"
                anchors.centerIn: parent
                width: parent.width - 4
                height: parent.height - 4
                fillMode: Image.PreserveAspectCrop
                source: player.previewSource
                visible: !video.playing && !video.loaded
            }

            // The video: a media player with its own output and the default
            // audio output. It plays once; its end is caught near it, at the
            // end of the media or by a wrap back to the start, and pauses.
            Item {
                id: video
                objectName: "tutorialVideo"
                anchors.centerIn: parent
                width: parent.width - 4
                height: parent.height - 4

                property bool atEnd: false
                readonly property alias position: mediaPlayer.position
                readonly property alias duration: mediaPlayer.duration
                readonly property alias playbackState: mediaPlayer.playbackState
                readonly property alias mediaStatus: mediaPlayer.mediaStatus
                readonly property bool playing: mediaPlayer.playbackState === MediaPlayer.PlayingState
                readonly property bool loaded: mediaPlayer.mediaStatus === MediaPlayer.LoadedMedia
                                               || mediaPlayer.mediaStatus === MediaPlayer.BufferingMedia
                                               || mediaPlayer.mediaStatus === MediaPlayer.BufferedMedia
                                               || mediaPlayer.mediaStatus === MediaPlayer.EndOfMedia
                // The last position known, ours after a seek, to tell a wrap.
                property int lastPosition: 0
                property bool startWhenLoaded: true

                function play() {
                    mediaPlayer.play()
                }
                function pause() {
                    mediaPlayer.pause()
                }
                function seek(position) {
                    lastPosition = position
                    mediaPlayer.position = position
                    if (!atEnd && Player.atTheEnd(position, duration))
                        reachEnd()
                }
                function restart() {
                    lastPosition = 0
                    mediaPlayer.position = 0
                    atEnd = false
                    restartTimer.start()
                }
                function reachEnd() {
                    atEnd = true
                    if (playing)
                        mediaPlayer.pause()
                }
                function act(action) {
                    if (action === "pause")
                        pause()
                    else if (action === "restart")
                        restart()
                    else
                        play()
                }

                MediaPlayer {
                    id: mediaPlayer
                    // The resource's private copy: the backend plays files
                    // reliably, resources not.
                    source: TutorialVideos.playable(player.videoSource)
                    loops: 1
                    videoOutput: output
                    audioOutput: AudioOutput {}

                    // Its pipeline's messages ahead of the showing
                    // animation's frames: it starts as soon as it has loaded.
                    Component.onCompleted: MediaBusWatches.putAhead()
                    onSourceChanged: {
                        video.atEnd = false
                        video.lastPosition = 0
                        video.startWhenLoaded = true
                    }
                    onMediaStatusChanged: {
                        if (mediaPlayer.mediaStatus === MediaPlayer.LoadedMedia && video.startWhenLoaded) {
                            video.startWhenLoaded = false
                            mediaPlayer.play()
                        } else if (mediaPlayer.mediaStatus === MediaPlayer.EndOfMedia && !video.atEnd) {
                            video.reachEnd()
                        }
                    }
                    onPositionChanged: {
                        const at = mediaPlayer.position
                        if (!video.atEnd && (Player.atTheEnd(at, mediaPlayer.duration)
                                             || Player.wrappedRound(video.lastPosition, at, mediaPlayer.duration)))
                            video.reachEnd()
                        video.lastPosition = at
                    }
                }

                VideoOutput {
                    id: output
                    anchors.fill: parent
                    fillMode: VideoOutput.PreserveAspectCrop
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: video.act(Player.clickOnVideo(video.playing, video.atEnd))
                }

                Timer {
                    id: restartTimer
                    interval: 50
                    repeat: false
                    onTriggered: mediaPlayer.play()
                }
            }

            Rectangle {
                objectName: "tutorialPlayOverlay"
                anchors.centerIn: parent
                width: content.mobile ? 72 : 56
                height: width
                radius: width / 2
                color: Colors.shade.scrim
                visible: !video.playing

                IconText {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: 2
                    text: IcoMoon.play
                    color: Colors.video.caption_text
                    font.pixelSize: content.mobile ? 28 : 22
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: video.act(Player.clickOnOverlay(video.atEnd))
                }
            }

            Item {
                objectName: "tutorialSubtitle"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: content.mobile ? 48 : 28
                width: parent.width - (content.mobile ? 32 : 16)
                height: captionText.implicitHeight
                visible: content.caption !== ""

                ManropeText {
                    id: captionText
                    objectName: "tutorialSubtitleText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    // Translated texts: never read as markup.
                    textFormat: Text.PlainText
                    font.pixelSize: content.mobile ? 16 : 14
                    font.weight: Font.DemiBold
                    color: Colors.video.caption_text
                    style: Text.Outline
                    styleColor: Colors.video.caption_outline
                    text: content.caption
                }
            }

            Item {
                id: bar
                objectName: "tutorialProgress"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: content.mobile ? 16 : 8
                anchors.rightMargin: content.mobile ? 16 : 8
                anchors.bottomMargin: content.mobile ? 24 : 12
                height: 4

                readonly property int reach: content.mobile ? 16 : 8

                Rectangle {
                    anchors.fill: parent
                    radius: 2
                    color: Colors.video.track
                }
                Rectangle {
                    objectName: "tutorialProgressFill"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    radius: 2
                    color: Colors.video.progress
                    width: video.duration > 0 ? bar.width * Math.min(video.position / video.duration, 1) : 0
                }
                MouseArea {
                    objectName: "tutorialProgressArea"
                    anchors.fill: parent
                    anchors.margins: -bar.reach
                    onClicked: mouse => {
                        const target = Player.seekPosition(mouse.x, width, video.duration)
                        if (target >= 0)
                            video.seek(target)
                    }
                }
            }
        }
    }
}
