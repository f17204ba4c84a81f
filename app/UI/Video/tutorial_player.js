.pragma library

// The tutorial player's rules, apart from its items so they can be checked
// by table: which names a video has, which caption shows, where a press on
// the progress bar seeks and what a click does.

// Playback pauses this close to the end rather than running into it.
var endWindowMs = 150
// Bounds on a cue list: the texts come from translation files.
var maxCues = 500
var maxTextLength = 500

// The word characters before ".mp4" at the end of the source, after its
// last "/"; empty for any other source.
function videoKey(source) {
    const match = /\/(\w+)\.mp4$/.exec(String(source))
    return match ? match[1] : ""
}

// The still shown while the video loads: the first ".mp4" of the source
// replaced.
function previewSource(source) {
    return String(source).replace(".mp4", "_preview.webp")
}

// A copy of the cue list holding only well-formed cues (whole, finite,
// non-negative times with start before end; a text), at most maxCues of
// them, texts cut to maxTextLength characters.
function checkedCues(cues) {
    const checked = []
    if (!Array.isArray(cues))
        return checked
    const count = Math.min(cues.length, maxCues)
    for (let i = 0; i < count; ++i) {
        const cue = cues[i]
        if (cue === null || typeof cue !== "object")
            continue
        const start = cue.start
        const end = cue.end
        if (!Number.isInteger(start) || !Number.isInteger(end) || start < 0 || end <= start)
            continue
        if (typeof cue.text !== "string")
            continue
        checked.push({ start: start, end: end, text: cue.text.substring(0, maxTextLength) })
    }
    return checked
}

// The text of the first cue, in list order, covering the position; empty
// when none does.
function captionAt(cues, position) {
    for (let i = 0; i < cues.length; ++i) {
        if (cues[i].start <= position && cues[i].end > position)
            return cues[i].text
    }
    return ""
}

// Whether a position this far into the video counts as its end.
function atTheEnd(position, duration) {
    return duration > 0 && position >= duration - endWindowMs
}

// Whether the position went back near the start without a seek of ours:
// the player ran past the end and started again.
function wrappedRound(previous, position, duration) {
    return duration > 0 && previous >= duration - 1000 && position < Math.min(1000, duration / 2)
}

// The position a press at x in a bar w wide seeks to, in whole
// milliseconds within [0, duration]; -1 while there is no duration. A press
// that went on outside the bar (a drag off it) counts at the nearer end.
function seekPosition(x, width, duration) {
    if (!(duration > 0) || !(width > 0) || !Number.isFinite(x))
        return -1
    const along = Math.min(Math.max(x, 0), width)
    return Math.min(Math.max(Math.floor(along / width * duration), 0), duration)
}

// What a click on the video does: "pause", "restart" or "play".
function clickOnVideo(playing, atEnd) {
    if (playing)
        return "pause"
    return atEnd ? "restart" : "play"
}

// What a click on the play overlay does: "restart" or "play".
function clickOnOverlay(atEnd) {
    return atEnd ? "restart" : "play"
}
