#!/usr/bin/env python3
"""Prints the benchmark pairs side by side: each of our figures next to the
figure it is measured against, from the same run, with the ratio and the
least ratio the node must reach.

Usage: pairs.py FOLDER, where FOLDER holds the JSON outputs of the benchmark
executables (bench.sh writes them as FOLDER/bench_NAME.json)."""

import json
import os
import re
import sys


def load(folder):
    runs = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        try:
            with open(os.path.join(folder, name)) as f:
                data = json.load(f)
        except (OSError, ValueError):
            continue
        for run in data.get("benchmarks", []):
            if run.get("error_occurred"):
                continue
            runs[run["name"]] = run
    return runs


def find(runs, pattern, field):
    """The field of the first run whose name matches the pattern."""
    for name, run in runs.items():
        if re.fullmatch(pattern, name) and field in run:
            return float(run[field])
    return None


def seconds_per_item(runs, pattern):
    for name, run in runs.items():
        if re.fullmatch(pattern, name):
            unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[run.get("time_unit", "ns")]
            return float(run["real_time"]) * unit
    return None


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    runs = load(sys.argv[1])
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
        ("VPN chain client -> proxy -> exit, 8 MiB echoed",
         find(runs, r"BM_ThroughputThroughTheChain/.*", "bytes_per_second"), "B/s",
         find(runs, r"BM_DirectTcpCopy/.*", "bytes_per_second"), "TCP copy relays, same links", None),
    ]

    def figure(value, unit):
        if value is None:
            return "-"
        for limit, suffix in ((1e9, " G"), (1e6, " M"), (1e3, " k")):
            if value >= limit:
                return f"{value / limit:.3g}{suffix}{unit}"
        return f"{value:.3g} {unit}"

    header = ("what", "ours", "beside it", "ratio", "least", "")
    table = [header]
    for what, ours, unit, other, other_what, least in rows:
        ratio = ours / other if ours is not None and other else None
        verdict = "" if ratio is None or least is None else ("ok" if ratio >= least else "BELOW")
        table.append((what, figure(ours, unit), f"{figure(other, unit)} ({other_what})",
                      "-" if ratio is None else f"{ratio:.3f}", "-" if least is None else f"{least:g}", verdict))
    # Offered at half one core's signature checks: the rate the relay must reach.
    p50 = find(runs, r"BM_BroadcastThroughOneRelay/2000/100/16/1.*", "latency_p50_ms")
    table.append(("relay, p50 latency of 2000 at that rate", "-" if p50 is None else f"{p50:.1f} ms", "below 50 ms", "-", "-",
                  "" if p50 is None else ("ok" if p50 < 50 else "ABOVE")))
    # The same 2000 signed in one turn before any leaves: a backlog, not a target.
    burst = find(runs, r"BM_BroadcastThroughOneRelay/2000/100/0/0.*", "latency_p50_ms")
    table.append(("relay, p50 latency of a burst of 2000", "-" if burst is None else f"{burst:.1f} ms", "-", "-",
                  "-", ""))

    report = seconds_per_item(runs, r"BM_StatusReportWhileTheScanWaits.*")
    table.append(("VPN status report while the scan probes", "-" if report is None else f"{report * 1e3:.3f} ms",
                  "below 1 ms", "-", "-", "" if report is None else ("ok" if report < 1e-3 else "ABOVE")))

    widths = [max(len(row[i]) for row in table) for i in range(len(header))]
    for index, row in enumerate(table):
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
        if index == 0:
            print("  ".join("-" * width for width in widths))
    return 0


if __name__ == "__main__":
    sys.exit(main())
