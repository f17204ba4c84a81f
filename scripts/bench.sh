#!/usr/bin/env bash
# Builds the benchmarks of the release configuration, runs every one and
# prints the pairs table (bench/pairs.py): each figure beside the one it is
# measured against, from this run. The JSON of each benchmark stays in
# build/release/bench-results/. A benchmark that fails (an exit status other
# than 0, a crash, its time cap, or a benchmark of it reporting an error) does
# not stop the others: the table is printed with its figures marked missing,
# the failures are listed after it and the run ends with status 1. Without
# DISPLAY the run starts its own X server (Xvfb, no window manager: no
# benchmark needs one).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Each executable's cap, far above the longest one's run.
cap="${MIRELK_BENCH_TIMEOUT:-3600}"

benches=()
for source in "$here"/bench/*.cpp; do
  benches+=("bench_$(basename "$source" .cpp)")
done

"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" release "${benches[@]}"
results="$here/build/release/bench-results"
mkdir -p "$results"
rm -f "$results"/*.json

xvfb_dir=""
running=""
stop_xvfb() {
  if [ -n "$xvfb_dir" ]; then
    sh "$here/tests/support/xvfb.sh" stop "$xvfb_dir"
    rm -rf "$xvfb_dir"
  fi
}
# The benchmark runs in a process group of its own (so that its cap ends its
# children too), out of reach of the terminal's interrupt: pass it on.
stop_run() {
  if [ -n "$running" ]; then
    kill -TERM "$running" 2>/dev/null || true
    wait "$running" 2>/dev/null || true
  fi
  exit 130
}
trap stop_xvfb EXIT
trap stop_run INT TERM
if [ -z "${DISPLAY:-}" ]; then
  xvfb_dir="$(mktemp -d "${TMPDIR:-/tmp}/mirelk-bench-xvfb.XXXXXX")"
  if sh "$here/tests/support/xvfb.sh" start "$xvfb_dir"; then
    export DISPLAY=":$(cat "$xvfb_dir/display")"
  else
    echo "no X server: the benchmarks that draw on one will fail" >&2
  fi
fi

failed=()
for name in "${benches[@]}"; do
  status=0
  started=$SECONDS
  timeout --kill-after=30 "$cap" "$here/build/release/bench/$name" \
    --benchmark_out="$results/$name.json" --benchmark_out_format=json "$@" &
  running=$!
  wait "$running" || status=$?
  running=""
  if [ "$status" -eq 124 ] || { [ "$status" -eq 137 ] && [ $((SECONDS - started)) -ge "$cap" ]; }; then
    failed+=("$name: still running after $cap s, stopped")
  elif [ "$status" -gt 128 ]; then
    failed+=("$name: ended by signal $(kill -l "$((status - 128))" 2>/dev/null || echo "$((status - 128))")")
  elif [ "$status" -ne 0 ]; then
    failed+=("$name: exit status $status")
  elif grep -q '"error_occurred": true' "$results/$name.json" 2>/dev/null; then
    failed+=("$name: a benchmark reported an error (listed above)")
  fi
done

python3 "$here/bench/pairs.py" "$results"
if [ "${#failed[@]}" -gt 0 ]; then
  echo
  echo "failed benchmarks:"
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
