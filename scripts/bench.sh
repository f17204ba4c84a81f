#!/usr/bin/env bash
# Builds the release configuration and runs every benchmark.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" release
for b in "$here"/build/release/bench/bench_*; do
  [ -x "$b" ] && "$b" "$@"
done
