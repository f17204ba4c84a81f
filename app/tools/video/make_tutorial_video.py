#!/usr/bin/env python3
"""Builds one tutorial video and its preview still from the English cue list
of the subtitle store (UI/Video/Subtitles.qml).

Each cue gets a title card (an SVG template with the cue's text set in
Manrope, drawn by the project's SVG rasteriser) shown from the cue's start,
and its text spoken by espeak-ng from that same moment. Gaps between cues and
the time after the last one show a card without text and are silent. The
video is padded to its given length. ffmpeg writes H.264 and AAC at 44.1 kHz
in one thread with bit-exact flags, so a rebuild gives the same bytes; the
preview is the video's first frame as WebP.

Usage: make_tutorial_video.py --subtitles Subtitles.qml --key vpn --length-ms 43100
           --card card.svg --topic VPN --accent '#70C8FF' --raster mirelk_svg_raster
           --ffmpeg ffmpeg --espeak espeak-ng --work DIR --video vpn.mp4 --preview vpn_preview.webp
"""

import argparse
import html
import os
import re
import shutil
import subprocess
import sys
import textwrap
import wave

WIDTH, HEIGHT = 360, 640
FPS = 20
RATE = 44100
# Bounds on what is read: the store is a file of the repository, but a build
# step takes nothing unchecked.
MAX_STORE_BYTES = 256 * 1024
MAX_CUES = 200
MAX_TEXT = 400
MAX_LENGTH_MS = 10 * 60 * 1000
# Speech faster than this is no longer understood; a cue that needs more is
# cut at its slot's end.
BASE_WPM = 170
MAX_WPM = 320

CUE_LINE = re.compile(r'^\s*\{ start: (\d{1,7}), end: (\d{1,7}), text: qsTr\("((?:[^"\\]|\\["\\])*)"\) \},?\s*$')


def fail(message):
    sys.stderr.write("make_tutorial_video: %s\n" % message)
    sys.exit(1)


def read_cues(path, key, length_ms):
    """The cues of `key`'s list, in order: (start, end, text)."""
    if os.path.getsize(path) > MAX_STORE_BYTES:
        fail("%s is larger than %d bytes" % (path, MAX_STORE_BYTES))
    with open(path, encoding="utf-8") as store:
        lines = store.read().split("\n")
    opening = "    function %sSubtitles() {" % key
    if lines.count(opening) != 1:
        fail("%s has no single list for %r" % (path, key))
    at = lines.index(opening) + 1
    if at >= len(lines) or lines[at].strip() != "return [":
        fail("the list for %r does not start with 'return ['" % key)
    cues = []
    for line in lines[at + 1:]:
        if line.strip() == "]":
            break
        match = CUE_LINE.match(line)
        if not match:
            fail("unreadable cue line: %r" % line[:120])
        start, end = int(match.group(1)), int(match.group(2))
        text = re.sub(r'\\(["\\])', r"\1", match.group(3))
        if len(text) == 0 or len(text) > MAX_TEXT or any(ord(c) < 0x20 for c in text):
            fail("cue at %d: empty, too long or with control characters" % start)
        if start >= end or end > length_ms or (cues and start < cues[-1][1]):
            fail("cue at %d: out of order, overlapping or past the video's end" % start)
        cues.append((start, end, text))
        if len(cues) > MAX_CUES:
            fail("more than %d cues for %r" % (MAX_CUES, key))
    else:
        fail("the list for %r does not end" % key)
    if not cues:
        fail("no cue for %r" % key)
    return cues


def card_svg(template, topic, accent, text, place, count):
    lines = textwrap.wrap(text, width=24) if text else []
    top = 360 + max(0, (6 - len(lines))) * 14
    spans = "\n".join('    <text x="180" y="%d">%s</text>' % (top + i * 30, html.escape(line, quote=True))
                      for i, line in enumerate(lines))
    width = 280 * place // count if count else 0
    return (template.replace("{{ACCENT}}", accent).replace("{{TOPIC}}", html.escape(topic, quote=True))
            .replace("{{STEPWIDTH}}", str(width)).replace("{{LINES}}", spans))


def run(arguments):
    result = subprocess.run(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if result.returncode != 0:
        fail("%s failed: %s" % (os.path.basename(arguments[0]), result.stderr.decode(errors="replace")[-2000:]))


def wav_ms(path):
    with wave.open(path, "rb") as sound:
        return sound.getnframes() * 1000 // sound.getframerate()


def speak(espeak, text, slot_ms, work, name):
    """A WAV of the text spoken within slot_ms if it can be, faster if need be."""
    text_file = os.path.join(work, name + ".txt")
    with open(text_file, "w", encoding="utf-8") as out:
        out.write(text)
    wav = os.path.join(work, name + ".wav")
    wpm = BASE_WPM
    while True:
        run([espeak, "-v", "en-us", "-s", str(wpm), "-w", wav, "-f", text_file])
        spoken = wav_ms(wav)
        if spoken <= slot_ms - 100 or wpm >= MAX_WPM:
            return wav
        wpm = min(MAX_WPM, wpm * spoken // max(1, slot_ms - 100) + 5)


def main():
    parser = argparse.ArgumentParser()
    for name in ("subtitles", "key", "card", "topic", "accent", "raster", "ffmpeg", "espeak", "work",
                 "video", "preview"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--length-ms", type=int, required=True)
    args = parser.parse_args()
    if not re.fullmatch(r"\w+", args.key) or not re.fullmatch(r"#[0-9A-Fa-f]{6}", args.accent):
        fail("bad key or accent")
    if not 0 < args.length_ms <= MAX_LENGTH_MS or args.length_ms * FPS % 1000:
        fail("the length must be a whole number of frames at %d frames a second" % FPS)

    cues = read_cues(args.subtitles, args.key, args.length_ms)
    with open(args.card, encoding="utf-8") as template_file:
        template = template_file.read()

    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)

    # The timeline: a card per cue from its start to the next cue's start (or
    # its end when a gap follows), a card without text for each gap.
    segments = []  # (start, end, text or None, cue number)
    at = 0
    for number, (start, end, text) in enumerate(cues, 1):
        if start > at:
            segments.append((at, start, None, number - 1))
        following = cues[number][0] if number < len(cues) else args.length_ms
        stop = following if following - end < 1000 else end
        segments.append((start, stop, text, number))
        at = stop
    if at < args.length_ms:
        segments.append((at, args.length_ms, None, len(cues)))

    listing = []
    for index, (_, _, text, number) in enumerate(segments):
        svg = os.path.join(args.work, "card%03d.svg" % index)
        with open(svg, "w", encoding="utf-8") as out:
            out.write(card_svg(template, args.topic, args.accent, text, number, len(cues)))
        listing.append("%s\t%s\n" % (svg, os.path.join(args.work, "card%03d.png" % index)))
    list_file = os.path.join(args.work, "cards.list")
    with open(list_file, "w", encoding="utf-8") as out:
        out.writelines(listing)
    run([args.raster, "--list", list_file, str(WIDTH), str(HEIGHT)])

    inputs = []
    graph = []
    for index, (start, end, text, _) in enumerate(segments):
        inputs += ["-loop", "1", "-framerate", str(FPS), "-t", "%.3f" % ((end - start) / 1000.0),
                   "-i", os.path.join(args.work, "card%03d.png" % index)]
        graph.append("[%d:v]format=yuv420p,setsar=1[v%d]" % (index, index))
    video_count = len(segments)
    audio_labels = []
    for index, (start, end, text, _) in enumerate(segments):
        slot = end - start
        if text is None:
            graph.append("anullsrc=r=%d:cl=mono,atrim=duration=%.3f[a%d]" % (RATE, slot / 1000.0, index))
        else:
            wav = speak(args.espeak, text, slot, args.work, "cue%03d" % index)
            inputs += ["-i", wav]
            graph.append("[%d:a]aresample=%d,aformat=sample_fmts=fltp:channel_layouts=mono,"
                         "apad=whole_dur=%.3f,atrim=duration=%.3f[a%d]"
                         % (video_count + len(audio_labels), RATE, slot / 1000.0, slot / 1000.0, index))
            audio_labels.append(index)
    graph.append("".join("[v%d]" % i for i in range(video_count)) + "concat=n=%d:v=1:a=0[video]" % video_count)
    graph.append("".join("[a%d]" % i for i in range(video_count)) + "concat=n=%d:v=0:a=1[audio]" % video_count)

    seconds = "%.3f" % (args.length_ms / 1000.0)
    run([args.ffmpeg, "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-threads", "1",
         "-filter_threads", "1", "-filter_complex_threads", "1"] + inputs +
        ["-filter_complex", ";".join(graph), "-map", "[video]", "-map", "[audio]", "-t", seconds,
         "-c:v", "libx264", "-preset", "medium", "-tune", "stillimage", "-crf", "30", "-pix_fmt", "yuv420p",
         "-r", str(FPS), "-g", str(FPS * 2), "-threads", "1", "-x264-params", "threads=1:lookahead-threads=1",
         "-c:a", "aac", "-b:a", "48k", "-ar", str(RATE), "-ac", "1",
         "-map_metadata", "-1", "-map_chapters", "-1", "-fflags", "+bitexact", "-flags:v", "+bitexact",
         "-flags:a", "+bitexact", "-movflags", "+faststart", args.video])
    run([args.ffmpeg, "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-threads", "1", "-i", args.video,
         "-frames:v", "1", "-c:v", "libwebp", "-quality", "85", "-map_metadata", "-1", "-fflags", "+bitexact",
         "-flags:v", "+bitexact", args.preview])
    shutil.rmtree(args.work, ignore_errors=True)


if __name__ == "__main__":
    main()
