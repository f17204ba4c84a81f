import QtQuick
import QtTest
import QtMultimedia
import "qrc:/UI/Video/tutorial_player.js" as Player
import "controls.js" as Controls

// The video tutorial player: its rules by table (names of a video, seeks,
// clicks, the end, bounds on cue lists), then the player itself playing the
// VPN video from the resources: what shows before and during playback, the
// clicks on the video, the overlay and the progress bar, the end pausing
// with the overlay, and hiding taking the content with its media away.
TestCase {
    id: testCase
    name: "TutorialPlayer"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    property var player: null

    function init() {
        root.isMobile = false
    }

    function cleanup() {
        root.isMobile = false
        player = null
    }

    // --- The rules ---------------------------------------------------------

    function test_videoKeyAndPreview_data() {
        return [
            { tag: "vpn", source: "qrc:/video/UI/Video/vpn.mp4", key: "vpn",
              preview: "qrc:/video/UI/Video/vpn_preview.webp" },
            { tag: "storage", source: "qrc:/video/UI/Video/storage.mp4", key: "storage",
              preview: "qrc:/video/UI/Video/storage_preview.webp" },
            { tag: "digits and underscore", source: "file:///v/clip_2.mp4", key: "clip_2",
              preview: "file:///v/clip_2_preview.webp" },
            { tag: "empty", source: "", key: "", preview: "" },
            { tag: "no word characters", source: "qrc:/video/UI/Video/.mp4", key: "",
              preview: "qrc:/video/UI/Video/_preview.webp" },
            { tag: "a dash", source: "qrc:/v/my-clip.mp4", key: "", preview: "qrc:/v/my-clip_preview.webp" },
            { tag: "no slash", source: "vpn.mp4", key: "", preview: "vpn_preview.webp" },
            { tag: "another ending", source: "qrc:/v/vpn.mp4x", key: "", preview: "qrc:/v/vpn_preview.webpx" },
            { tag: "upper-case ending", source: "qrc:/v/vpn.MP4", key: "", preview: "qrc:/v/vpn.MP4" },
            { tag: "only the first .mp4", source: "qrc:/a.mp4/vpn.mp4", key: "vpn",
              preview: "qrc:/a_preview.webp/vpn.mp4" }
        ]
    }

    function test_videoKeyAndPreview(data) {
        compare(Player.videoKey(data.source), data.key)
        compare(Player.previewSource(data.source), data.preview)
    }

    // Desktop: the track is w wide, its pointer area w + 16 from 8 px left of
    // it. Mobile: w + 32 from 16 px left.
    function test_seekPosition_data() {
        return [
            { tag: "far left of the area", x: 0, width: 354, duration: 43100, at: 0 },
            { tag: "far right of the area", x: 354, width: 354, duration: 43100, at: 43100 },
            { tag: "left end of the track", x: 8, width: 322 + 16, duration: 43100,
              at: Math.floor(8 / 338 * 43100) },
            { tag: "left end of the mobile track", x: 16, width: 326 + 32, duration: 26500,
              at: Math.floor(16 / 358 * 26500) },
            { tag: "middle", x: 169, width: 338, duration: 47400, at: 23700 },
            { tag: "truncated", x: 1, width: 3, duration: 1000, at: 333 },
            { tag: "dragged off to the left", x: -40, width: 338, duration: 43100, at: 0 },
            { tag: "dragged off to the right", x: 900, width: 338, duration: 43100, at: 43100 },
            { tag: "no duration", x: 100, width: 338, duration: 0, at: -1 },
            { tag: "no width", x: 0, width: 0, duration: 43100, at: -1 },
            { tag: "not a number", x: NaN, width: 338, duration: 43100, at: -1 }
        ]
    }

    function test_seekPosition(data) {
        compare(Player.seekPosition(data.x, data.width, data.duration), data.at)
    }

    function test_clicks_data() {
        return [
            { tag: "video playing", on: "video", playing: true, atEnd: false, action: "pause" },
            { tag: "video paused", on: "video", playing: false, atEnd: false, action: "play" },
            { tag: "video at the end", on: "video", playing: false, atEnd: true, action: "restart" },
            { tag: "overlay paused", on: "overlay", playing: false, atEnd: false, action: "play" },
            { tag: "overlay at the end", on: "overlay", playing: false, atEnd: true, action: "restart" }
        ]
    }

    function test_clicks(data) {
        const action = data.on === "video" ? Player.clickOnVideo(data.playing, data.atEnd)
                                           : Player.clickOnOverlay(data.atEnd)
        compare(action, data.action)
    }

    function test_theEnd_data() {
        return [
            { tag: "into the last 150 ms", position: 42951, duration: 43100, end: true },
            { tag: "150 ms before", position: 42950, duration: 43100, end: true },
            { tag: "just outside", position: 42949, duration: 43100, end: false },
            { tag: "at the duration", position: 43100, duration: 43100, end: true },
            { tag: "no duration", position: 0, duration: 0, end: false }
        ]
    }

    function test_theEnd(data) {
        compare(Player.atTheEnd(data.position, data.duration), data.end)
    }

    function test_wrapBackToTheStart_data() {
        return [
            { tag: "from near the end to the start", previous: 42800, position: 40, wrapped: true },
            { tag: "an ordinary step", previous: 20000, position: 20100, wrapped: false },
            { tag: "a seek back from the middle", previous: 20000, position: 40, wrapped: false },
            { tag: "near the end, going on", previous: 42800, position: 42900, wrapped: false }
        ]
    }

    function test_wrapBackToTheStart(data) {
        compare(Player.wrappedRound(data.previous, data.position, 43100), data.wrapped)
    }

    // Cue lists come from translations: malformed cues are dropped, long
    // texts cut and long lists cut off.
    function test_checkedCues() {
        const longText = "x".repeat(Player.maxTextLength + 100)
        const checked = Player.checkedCues([
            { start: 0, end: 1000, text: "a" },
            { start: 1000, end: 1000, text: "empty span" },
            { start: 2000, end: 1500, text: "backwards" },
            { start: -5, end: 10, text: "negative" },
            { start: "0", end: 10, text: "text start" },
            { start: 0.5, end: 10, text: "fraction" },
            { start: 0, end: Infinity, text: "endless" },
            { start: 3000, end: 4000, text: 42 },
            null,
            "cue",
            { start: 5000, end: 6000, text: longText }
        ])
        compare(checked.length, 2)
        compare(checked[0].text, "a")
        compare(checked[1].text.length, Player.maxTextLength)
        compare(Player.checkedCues(undefined).length, 0)
        compare(Player.checkedCues({ length: 3 }).length, 0)
        const many = []
        for (let i = 0; i < Player.maxCues + 50; ++i)
            many.push({ start: i * 10, end: i * 10 + 10, text: "c" + i })
        compare(Player.checkedCues(many).length, Player.maxCues)
    }

    // --- The player ---------------------------------------------------------

    Component {
        id: playerComponent
        Loader {
            anchors.fill: parent
            source: "qrc:/UI/TarvelVideoTutorial.qml"
        }
    }

    function makePlayer() {
        const loader = createTemporaryObject(playerComponent, testCase)
        verify(loader !== null)
        tryCompare(loader, "status", Loader.Ready)
        return loader.item
    }

    function show(source) {
        player.videoSource = source
        player.visible = true
        verify(player.content !== null)
    }

    function part(name) {
        return Controls.find(player, name)
    }

    function video() {
        return player.content.video
    }

    // Playing, and drawn at its full size (clicks land where the items are
    // once the showing animation is over).
    function playing() {
        tryCompare(player, "scale", 1)
        tryVerify(() => video().playing, 20000, "the video plays by itself")
        tryVerify(() => video().position > 0, 10000, "and its position moves")
    }

    function test_hiddenHoldsNothing() {
        player = makePlayer()
        compare(player.objectName, "videoTutorialBox")
        compare(player.visible, false)
        compare(player.content, null)
        compare(part("tutorialVideo"), null)
        player.videoSource = "qrc:/video/UI/Video/wallet.mp4"
        compare(player.videoKey, "wallet")
        compare(player.previewSource, "qrc:/video/UI/Video/wallet_preview.webp")
        compare(player.content, null, "setting the source loads nothing")
    }

    function test_cardAndPartsOnBothLayouts_data() {
        return [
            { tag: "desktop", mobile: false, card: [354, 628], overlay: 56, glyph: 22, text: 14, subtitleBottom: 28,
              subtitleInset: 16, barInset: 8, barBottom: 12 },
            { tag: "mobile", mobile: true, card: [1280 - 32, 800 - 32], overlay: 72, glyph: 28, text: 16,
              subtitleBottom: 48, subtitleInset: 32, barInset: 16, barBottom: 24 }
        ]
    }

    function test_cardAndPartsOnBothLayouts(data) {
        root.isMobile = data.mobile
        player = makePlayer()
        show("qrc:/video/UI/Video/vpn.mp4")
        const card = part("tutorialCard")
        compare(card.width, data.card[0])
        compare(card.height, data.card[1])
        compare(card.x, (testCase.width - card.width) / 2)
        const content = player.content
        const overlay = part("tutorialPlayOverlay")
        compare(overlay.width, data.overlay)
        compare(Controls.find(overlay, "", c => c.text === "\uEA1C").font.pixelSize, data.glyph)
        const subtitle = part("tutorialSubtitle")
        compare(content.height - subtitle.y - subtitle.height, data.subtitleBottom)
        compare(subtitle.width, content.width - data.subtitleInset)
        compare(part("tutorialSubtitleText").font.pixelSize, data.text)
        const bar = part("tutorialProgress")
        compare(bar.x, data.barInset)
        compare(content.height - bar.y - bar.height, data.barBottom)
        compare(bar.height, 4)
        const area = part("tutorialProgressArea")
        compare(area.width, bar.width + 2 * data.barInset)
        const close = part("tutorialCloseButton")
        compare(close.width, 36)
        compare(card.width - close.x - close.width, 12)
        compare(close.y, 12)
    }

    function test_showsTheFirstCueOverThePreviewThenPlays() {
        player = makePlayer()
        show("qrc:/video/UI/Video/vpn.mp4")
        // Before playback: position 0, the first cue, the preview and overlay.
        compare(video().position, 0)
        compare(part("tutorialSubtitleText").text, "Hey there! Find out why Mirelk is better than a regular VPN.")
        compare(part("tutorialSubtitle").visible, true)
        compare(part("tutorialPreview").visible, true)
        compare(part("tutorialPreview").source.toString(), "qrc:/video/UI/Video/vpn_preview.webp")
        compare(part("tutorialPlayOverlay").visible, true)
        // The showing animation runs to full opacity and size.
        tryCompare(player, "opacity", 1)
        tryCompare(player, "scale", 1)
        playing()
        verify(Math.abs(video().duration - 43100) <= 100, "duration " + video().duration)
        compare(part("tutorialPreview").visible, false)
        compare(part("tutorialPlayOverlay").visible, false)
        compare(video().atEnd, false)
    }

    function test_clicksOnTheVideoAndTheOverlay() {
        player = makePlayer()
        show("qrc:/video/UI/Video/vpn.mp4")
        playing()
        const shown = part("tutorialVideo")
        mouseClick(shown, shown.width / 2, shown.height / 4)
        tryVerify(() => !video().playing, 5000, "a click on the playing video pauses it")
        compare(part("tutorialPlayOverlay").visible, true)
        compare(player.visible, true)
        mouseClick(part("tutorialPlayOverlay"))
        tryVerify(() => video().playing, 5000, "a click on the overlay plays on")
        mouseClick(shown, shown.width / 2, shown.height / 4)
        tryVerify(() => !video().playing, 5000)
        mouseClick(shown, shown.width / 2, shown.height / 4)
        tryVerify(() => video().playing, 5000, "and so does the next click on the video")
        verify(video().position > 0, "from where it was")
    }

    function test_progressBarSeeksAndTheEndPauses() {
        player = makePlayer()
        show("qrc:/video/UI/Video/vpn.mp4")
        playing()
        const area = part("tutorialProgressArea")
        const duration = video().duration
        mouseClick(area, 0, area.height / 2)
        tryVerify(() => video().position < 1000, 5000, "the far left seeks to the start")
        compare(video().atEnd, false)
        // The area's last pixel: into the last 150 ms, paused at once with the
        // overlay.
        mouseClick(area, area.width - 1, area.height / 2)
        compare(video().atEnd, true)
        tryVerify(() => !video().playing, 5000)
        compare(part("tutorialPlayOverlay").visible, true)
        tryVerify(() => part("tutorialProgressFill").width > part("tutorialProgress").width * 0.99, 5000,
                  "the filled part reaches the end")
        // A seek after the end moves the bar, the end stays set...
        mouseClick(area, area.width / 2, area.height / 2)
        compare(video().atEnd, true)
        tryVerify(() => Math.abs(video().position - duration / 2) < 1000, 5000)
        verify(part("tutorialProgressFill").width < part("tutorialProgress").width * 0.6)
        // ... and the next play starts from the beginning.
        mouseClick(part("tutorialPlayOverlay"))
        compare(video().atEnd, false)
        tryVerify(() => video().playing, 5000, "the restart plays after its short wait")
        verify(video().position < 3000, "from the start: " + video().position)
    }

    function test_playingIntoTheEndPausesWithTheOverlay() {
        player = makePlayer()
        show("qrc:/video/UI/Video/wallet.mp4")
        playing()
        const duration = video().duration
        video().seek(duration - 1500)
        compare(video().atEnd, false)
        tryVerify(() => video().atEnd, 10000, "the end is caught")
        tryVerify(() => !video().playing, 5000, "and pauses")
        compare(part("tutorialPlayOverlay").visible, true)
        compare(player.visible, true, "the end does not hide the player")
        // It does not loop: it stays where it stopped.
        wait(1000)
        compare(video().playing, false)
        verify(video().position >= duration - 1500, "position " + video().position)
        // A click on the video restarts from 0.
        const shown = part("tutorialVideo")
        mouseClick(shown, shown.width / 2, shown.height / 4)
        compare(video().atEnd, false)
        tryVerify(() => video().playing, 5000)
        verify(video().position < 3000)
    }

    // A window too busy to see a position in the last 150 ms: the media's
    // end still stops it, and it does not start over.
    function test_aBusyWindowStillStopsAtTheEnd() {
        player = makePlayer()
        show("qrc:/video/UI/Video/mining.mp4")
        playing()
        const duration = video().duration
        video().seek(duration - 1000)
        tryVerify(() => video().position >= duration - 950, 5000)
        const until = Date.now() + 2500
        while (Date.now() < until) {}
        tryVerify(() => video().atEnd, 5000, "the end is caught after the busy spell")
        tryVerify(() => !video().playing, 5000)
        wait(1500)
        compare(video().playing, false, "no loop")
        verify(video().position > duration - 1500, "still at the end: " + video().position)
        compare(part("tutorialPlayOverlay").visible, true)
    }

    function test_hidingTakesTheContentAway_data() {
        return [
            { tag: "close button", how: "close" },
            { tag: "backdrop", how: "backdrop" },
            { tag: "from outside", how: "visible" }
        ]
    }

    function test_hidingTakesTheContentAway(data) {
        player = makePlayer()
        show("qrc:/video/UI/Video/storage.mp4")
        playing()
        // A click on the card off its controls' areas is the backdrop's; one
        // on the video is not.
        const shown = part("tutorialVideo")
        mouseClick(shown, shown.width / 2, shown.height / 4)
        compare(player.visible, true)
        if (data.how === "close")
            mouseClick(part("tutorialCloseButton"))
        else if (data.how === "backdrop")
            mouseClick(testCase, 20, 20)
        else
            player.visible = false
        compare(player.visible, false)
        compare(player.content, null)
        wait(0)
        compare(part("tutorialVideo"), null, "no media is left")
        // Showing again starts the video from its beginning with the end clear.
        show("qrc:/video/UI/Video/storage.mp4")
        compare(video().position, 0)
        compare(video().atEnd, false)
        compare(player.opacity < 1 || player.scale < 1, true, "the animation runs again")
        compare(part("tutorialSubtitleText").text, "Hey! Here you can safely store your personal files.")
        playing()
    }

    function test_showingAgainWhileShownKeepsTheAnimation() {
        player = makePlayer()
        show("qrc:/video/UI/Video/mining.mp4")
        tryCompare(player, "opacity", 1)
        const content = player.content
        player.visible = true
        compare(player.opacity, 1)
        compare(player.content, content, "the same content")
    }

    function test_aSourceWithoutAKeyShowsNoCaption() {
        player = makePlayer()
        show("qrc:/video/UI/Video/x-y.mp4")
        compare(player.videoKey, "")
        compare(player.content.cues.length, 0)
        compare(part("tutorialSubtitle").visible, false)
    }
}
