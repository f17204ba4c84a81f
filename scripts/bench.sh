#!/usr/bin/env bash
# Builds the release configuration, runs every benchmark and prints the
# pairs table (bench/pairs.py): each figure beside the one it is measured
# against, from this run. The JSON of each benchmark stays in
# build/release/bench-results/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" release
results="$here/build/release/bench-results"
mkdir -p "$results"
rm -f "$results"/*.json
for b in "$here"/build/release/bench/bench_*; do
  [ -x "$b" ] || continue
  "$b" --benchmark_out="$results/$(basename "$b").json" --benchmark_out_format=json "$@"
done
python3 "$here/bench/pairs.py" "$results"
