#!/usr/bin/env bash
# Builds the benchmarks of the release configuration, runs every one and
# prints the pairs table (bench/pairs.py): each figure beside the one it is
# measured against, from this run. The JSON of each benchmark stays in
# build/release/bench-results/ (bench_NAME.N.json for the programs run once
# per benchmark, whose benchmarks each start a node). A benchmark that fails
# (an exit status other than 0, a crash, its time cap, no figures, or a
# benchmark of it reporting an error) does not stop the others: the table is
# printed with its figures marked missing, the failures are listed after it,
# each by its program (and benchmark), and the run ends with status 1.
# Without DISPLAY the run starts its own X server (Xvfb, no window manager: no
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
rm -f "$results"/*.json "$results/pairs.txt"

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

# Programs each of whose benchmarks starts a node: the node is one per
# process, so these run once per benchmark, each run its own process.
per_benchmark=" bench_client_login bench_export_column bench_login_import "

failed=()
# With arguments of its own (a filter) a run may rightly choose no benchmark
# of an executable; without, each one must write its figures.
chosen=$#
# Runs one executable into one JSON output; a failure is listed under `label`.
run_bench() {
  local label="$1" out="$2"
  shift 2
  local status=0 started=$SECONDS
  timeout --kill-after=30 "$cap" "$@" --benchmark_out="$out" --benchmark_out_format=json &
  running=$!
  wait "$running" || status=$?
  running=""
  if [ "$status" -eq 124 ] || { [ "$status" -eq 137 ] && [ $((SECONDS - started)) -ge "$cap" ]; }; then
    failed+=("$label: still running after $cap s, stopped")
  elif [ "$status" -gt 128 ]; then
    failed+=("$label: ended by signal $(kill -l "$((status - 128))" 2>/dev/null || echo "$((status - 128))")")
  elif [ "$status" -ne 0 ]; then
    failed+=("$label: exit status $status")
  elif [ "$chosen" -eq 0 ] && [ ! -s "$out" ]; then
    failed+=("$label: wrote no results")
  elif grep -q '"error_occurred": true' "$out"; then
    failed+=("$label: a benchmark reported an error (listed above)")
  fi
}

for name in "${benches[@]}"; do
  program="$here/build/release/bench/$name"
  if [[ "$per_benchmark" != *" $name "* ]]; then
    run_bench "$name" "$results/$name.json" "$program" "$@"
    continue
  fi
  # The arguments given (a filter among them) choose the benchmarks; the
  # last filter on the line is the one that holds.
  listed=0
  list="$(timeout --kill-after=30 "$cap" "$program" "$@" --benchmark_list_tests)" || listed=$?
  if [ "$listed" -ne 0 ]; then
    failed+=("$name: listing its benchmarks failed with status $listed")
    continue
  fi
  mapfile -t names <<< "$list"
  index=0
  for bench in "${names[@]}"; do
    # Their benchmarks' names begin with BM_; a log line on the output does not.
    [[ "$bench" == BM_* ]] || continue
    index=$((index + 1))
    pattern="^$(printf '%s' "$bench" | sed 's/[][\\.*^$+?(){}|]/\\&/g')\$"
    run_bench "$name ($bench)" "$results/$name.$index.json" "$program" "$@" --benchmark_filter="$pattern"
  done
  [ "$index" -gt 0 ] || [ "$chosen" -gt 0 ] || failed+=("$name: listed no benchmarks")
done

python3 "$here/bench/pairs.py" "$results" | tee "$results/pairs.txt"
# A full run must give every figure of the table.
if [ "$chosen" -eq 0 ] && grep -q 'MISSING$' "$results/pairs.txt"; then
  failed+=("pairs table: $(grep -c 'MISSING$' "$results/pairs.txt") figures missing (marked MISSING above)")
fi
if [ "${#failed[@]}" -gt 0 ]; then
  echo
  echo "failed benchmarks:"
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
