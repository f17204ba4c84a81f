#!/usr/bin/env bash
# Prints, from a ctest run's output, the first lines of each case's first two
# failed assertions or sanitizer reports, and each timeout: a short digest for
# the end of a long log, where the cases' own output, printed as each case
# ended, may lie far above.
set -euo pipefail
log="$1"
limit="${2:-80}"
awk -v limit="$limit" '
  /^\[ RUN      \] / { name = $4 }
  /\*\*\*Timeout/ { sub(/ \.\.\.+/, " "); print; if (++lines >= limit) exit; next }
  /: Failure$/ || /ERROR: (Address|Leak|Undefined)Sanitizer/ || /runtime error:/ {
    if (name != shown) { print "-- " name; shown = name; reports = 0 }
    if (++reports <= 2) left = 8
  }
  left > 0 { print "   " substr($0, 1, 200); left--; if (++lines >= limit) exit }
' "$log"
