#!/usr/bin/env python3
"""Prints the benchmark pairs side by side: each of our figures next to the
figure it is measured against, from the same run, with the ratio and the
least ratio the node must reach.

Usage: pairs.py FOLDER, where FOLDER holds the JSON outputs of the benchmark
executables (bench.sh writes them as FOLDER/bench_NAME.json). A figure whose
run is absent (its executable failed, or was not run) or reported an error is
marked missing; the runs that reported an error are listed under the table."""

import json
import os
import re
import sys


def complete_runs(text):
    """The runs of a JSON output, or of as much of it as was written: an
    executable that crashed leaves the runs before the crash and no end."""
    try:
        data = json.loads(text)
    except ValueError:
        data = None
    if isinstance(data, dict):
        runs = data.get("benchmarks", [])
        return [run for run in runs if isinstance(run, dict)] if isinstance(runs, list) else []
    start = re.search(r'"benchmarks"\s*:\s*\[', text)
    if not start:
        return []
    decoder = json.JSONDecoder()
    runs = []
    at = start.end()
    while True:
        while at < len(text) and text[at] in " \t\r\n,":
            at += 1
        try:
            run, at = decoder.raw_decode(text, at)
        except ValueError:
            return runs
        if isinstance(run, dict):
            runs.append(run)


def load(folder):
    """The runs that measured, by name, and the runs that reported an error."""
    runs = {}
    errors = []
    try:
        names = sorted(os.listdir(folder))
    except OSError:
        names = []
    for name in names:
        if not name.endswith(".json"):
            continue
        try:
            with open(os.path.join(folder, name), errors="replace") as f:
                text = f.read()
        except OSError:
            continue
        for run in complete_runs(text):
            if not isinstance(run.get("name"), str):
                continue
            if run.get("error_occurred"):
                errors.append((run["name"], str(run.get("error_message", ""))))
                continue
            runs[run["name"]] = run
    return runs, errors


def number(value):
    try:
        return float(value)
    except (TypeError, ValueError):
        return None


def find(runs, pattern, field):
    """The field of the first run whose name matches the pattern."""
    for name, run in runs.items():
        if re.fullmatch(pattern, name) and number(run.get(field)) is not None:
            return number(run[field])
    return None


def seconds_per_item(runs, pattern):
    units = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    for name, run in runs.items():
        if re.fullmatch(pattern, name):
            unit = units.get(run.get("time_unit", "ns"))
            time = number(run.get("real_time"))
            if unit is not None and time is not None:
                return time * unit
    return None


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    runs, errors = load(sys.argv[1])
    verify = seconds_per_item(runs, r"BM_VerifyKeyPublic.*")
    verify_rate = 1.0 / verify if verify else None

    # (what, ours, unit, beside it, what beside it is, least ratio or None)
    rows = [
        ("peer socket, 64 B messages", find(runs, r"BM_PeerSocket/64(/.*)?", "items_per_second"), "msg/s",
         find(runs, r"BM_RawWebSocketText/64(/.*)?", "items_per_second"), "raw QWebSocket", 0.10),
        ("peer socket, 256 KiB messages", find(runs, r"BM_PeerSocket/262144(/.*)?", "bytes_per_second"), "B/s",
         find(runs, r"BM_RawWebSocketText/262144(/.*)?", "bytes_per_second"), "raw QWebSocket", 0.80),
        ("relay, 2000 broadcasts", find(runs, r"BM_BroadcastThroughOneRelay/2000/100/16/0.*", "msgs_per_s"), "msg/s",
         verify_rate, "signature checks of one core", 0.50),
        ("DbConnector select, 1 thread", find(runs, r"connector_select.*threads:1", "items_per_second"), "rows/s",
         find(runs, r"raw_select.*threads:1", "items_per_second"), "raw SQLite, 1 thread", 0.50),
        ("DbConnector select, 4 threads", find(runs, r"connector_select.*threads:4", "items_per_second"), "rows/s",
         find(runs, r"connector_select.*threads:1", "items_per_second"), "DbConnector, 1 thread", 3.0),
        ("DbConnector insert, 1 thread", find(runs, r"connector_insert.*threads:1", "items_per_second"), "rows/s",
         find(runs, r"raw_insert.*threads:1", "items_per_second"), "raw SQLite, 1 thread", None),
        ("DbConnector insert, 4 threads", find(runs, r"connector_insert.*threads:4", "items_per_second"), "rows/s",
         find(runs, r"connector_insert.*threads:1", "items_per_second"), "DbConnector, 1 thread", 3.0),
        ("actors received one by one", find(runs, r"receive_new_actors_one_by_one.*", "items_per_second"),
         "actors/s", find(runs, r"receive_actors_buffered.*", "items_per_second"), "received in batches", 0.25),
        ("actors in messages of 100 after the first sync",
         find(runs, r"receive_actors_after_first_sync.*", "items_per_second"), "actors/s",
         find(runs, r"receive_actors_buffered.*", "items_per_second"), "received in batches", None),
        # Answer times, so the alone figure is "ours": at least half the time
        # beside the attack, i.e. the attack at most doubles it.
        ("REST answer alone, beside it 200 idle connections of another address",
         find(runs, r"BM_RestAnswerBesideTwoHundredIdle.*", "alone_us"), "us",
         find(runs, r"BM_RestAnswerBesideTwoHundredIdle.*", "during_us"), "the same answer during the attack", 0.50),
        ("VPN chain client -> proxy -> exit, 8 MiB echoed",
         find(runs, r"BM_ThroughputThroughTheChain/.*", "bytes_per_second"), "B/s",
         find(runs, r"BM_DirectTcpCopy/.*", "bytes_per_second"), "TCP copy relays, same links", None),
    ]
    # The wallet page's transactions list with 10 000 rows (form 0, rows in
    # view) beside the list that makes every row (form 1): costs, so the
    # ratio is the share of the all-rows cost, lower is better; no least.
    all_rows = "list making every row"
    for what, bench, field, unit, scale in (
            ("made to first frame", "BM_TenThousandRowsToFirstFrame", "real_time", "s", 1e-3),
            ("memory taken", "BM_TenThousandRowsToFirstFrame", "memory_kb", "B", 1024),
            ("rows made", "BM_TenThousandRowsToFirstFrame", "rows_made", "rows", 1),
            ("wheel scroll, mean frame", "BM_TenThousandRowsWheelScroll", "real_time", "s", 1e-3),
            ("wheel scroll, slowest frame", "BM_TenThousandRowsWheelScroll", "slowest_frame_ms", "s", 1e-3),
            ("row inserted at the top, to its frame", "BM_RowInsertedAtTheTop", "real_time", "s", 1e-3)):
        ours, other = (find(runs, bench + form + r"(/.*)?", field) for form in ("/0", "/1"))
        rows.append((f"wallet list of 10 000 rows, {what}", None if ours is None else ours * scale, unit,
                     None if other is None else other * scale, all_rows, None))

    missing = "missing"

    def figure(value, unit):
        if value is None:
            return missing
        for limit, suffix in ((1e9, " G"), (1e6, " M"), (1e3, " k")):
            if value >= limit:
                return f"{value / limit:.3g}{suffix}{unit}"
        return f"{value:.3g} {unit}"

    header = ("what", "ours", "beside it", "ratio", "least", "")
    table = [header]
    for what, ours, unit, other, other_what, least in rows:
        ratio = ours / other if ours is not None and other else None
        if ours is None or other is None:
            verdict = "MISSING"
        else:
            verdict = "" if ratio is None or least is None else ("ok" if ratio >= least else "BELOW")
        table.append((what, figure(ours, unit), f"{figure(other, unit)} ({other_what})",
                      "-" if ratio is None else f"{ratio:.3f}", "-" if least is None else f"{least:g}", verdict))
    # Offered at half one core's signature checks: the rate the relay must reach.
    p50 = find(runs, r"BM_BroadcastThroughOneRelay/2000/100/16/1.*", "latency_p50_ms")
    table.append(("relay, p50 latency of 2000 at that rate", missing if p50 is None else f"{p50:.1f} ms", "below 50 ms",
                  "-", "-", "MISSING" if p50 is None else ("ok" if p50 < 50 else "ABOVE")))
    # The same 2000 signed in one turn before any leaves: a backlog, not a target.
    burst = find(runs, r"BM_BroadcastThroughOneRelay/2000/100/0/0.*", "latency_p50_ms")
    table.append(("relay, p50 latency of a burst of 2000", missing if burst is None else f"{burst:.1f} ms", "-", "-",
                  "-", "MISSING" if burst is None else ""))

    report = seconds_per_item(runs, r"BM_StatusReportWhileTheScanWaits.*")
    table.append(("VPN status report while the scan probes", missing if report is None else f"{report * 1e3:.3f} ms",
                  "below 1 ms", "-", "-", "MISSING" if report is None else ("ok" if report < 1e-3 else "ABOVE")))

    # Frames while the interface moves or is typed into: the 95th percentile
    # within one frame at 60 Hz, none above 50 ms; a settings section settled
    # within 300 ms.
    for what, pattern in (("wallet list wheel scroll", r"BM_TenThousandRowsWheelScroll/0/.*"),
                          ("wallet list row inserted at the top", r"BM_RowInsertedAtTheTop/0/.*"),
                          ("sync progress", r"BM_SyncProgressToFrame.*"),
                          ("VPN page connecting", r"BM_ConnectingFrame.*"),
                          ("connect glow", r"BM_GlowFrame.*"),
                          ("notifications pass", r"BM_PassOverTheList.*"),
                          ("notification at the front", r"BM_FrontInsertionToFrame.*"),
                          ("log search keystroke over 100 000 lines", r"BM_LogSearchKeystrokeToFrame.*"),
                          ("settings section transition", r"BM_SectionPushedToSettled.*")):
        for field, limit, label in (("p95_frame_ms", 16.7, "p95"), ("slowest_frame_ms", 50.0, "slowest")):
            value = find(runs, pattern, field)
            table.append((f"{what}, {label} frame", missing if value is None else f"{value:.1f} ms",
                          f"at most {limit:g} ms", "-", "-",
                          "MISSING" if value is None else ("ok" if value <= limit else "ABOVE")))
    settle = seconds_per_item(runs, r"BM_SectionPushedToSettled.*")
    table.append(("settings section pushed to settled", missing if settle is None else f"{settle * 1e3:.0f} ms",
                  "at most 300 ms", "-", "-", "MISSING" if settle is None else ("ok" if settle <= 0.3 else "ABOVE")))
    # The push's first frame makes the section: a page's first frame.
    first = find(runs, r"BM_SectionPushedToSettled.*", "slowest_first_frame_ms")
    table.append(("settings section pushed, slowest first frame", missing if first is None else f"{first:.1f} ms",
                  "at most 300 ms", "-", "-", "MISSING" if first is None else ("ok" if first <= 300 else "ABOVE")))

    widths = [max(len(row[i]) for row in table) for i in range(len(header))]
    for index, row in enumerate(table):
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
        if index == 0:
            print("  ".join("-" * width for width in widths))
    if errors:
        print()
        print("benchmarks that reported an error:")
        for name, message in errors:
            print(f"  {name}: {message}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
