#!/usr/bin/env bash
# Prints, from a ctest run's output, a short digest of each failed case for
# the end of a long log, where the cases' own output, printed as each case
# ended, may lie far above: the first lines of its first two failed
# assertions or sanitizer reports; for a case that failed without either (it
# died, or its program ended badly after the cases), the last lines it
# printed; and each timeout.
set -euo pipefail
log="$1"
limit="${2:-80}"
awk -v limit="$limit" '
  function emit(text) { if (lines < limit) print text; lines++ }
  # A case that failed with nothing recognisable: the end of its output.
  function flush(   i, from) {
    if (failed != "" && !reported) {
      emit("-- " failed " (its last lines)")
      from = kept > 8 ? kept - 7 : 1
      for (i = from; i <= kept; i++) emit("   " substr(tail[i % 8], 1, 200))
    }
    failed = ""; kept = 0; reported = 0; left = 0
  }
  # ctest status line: "N/M Test #K: name ....***Failed  1.23 sec".
  /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
    flush()
    if ($0 ~ /\*\*\*Timeout/) { line = $0; sub(/ \.\.\.+/, " ", line); emit(line); next }
    if ($0 ~ /\*\*\*(Failed|Exception|Not Run)|Subprocess aborted/) { failed = $4 }
    next
  }
  /^The following tests FAILED:/ { flush(); exit }
  /^ +Start +[0-9]+: / { next }
  failed != "" { tail[++kept % 8] = $0 }
  /^\[ RUN      \] / { name = $4 }
  # Google Test, the sanitizers, and Qt Test (which the QML cases use).
  /: Failure$/ || /ERROR: (Address|Leak|Undefined)Sanitizer/ || /runtime error:/ || /^FAIL!  : / {
    reported = 1
    # The ctest case whose output this is; Qt Test prints no gtest name.
    who = failed != "" ? failed : name
    if (who != shown) { emit("-- " who); shown = who; reports = 0 }
    if (++reports <= 2) left = 8
  }
  left > 0 { emit("   " substr($0, 1, 200)); left-- }
  END { flush() }
' "$log"
