#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer configuration, fuzzes every
# decoder briefly and runs every test in parallel. Each stage's wall time is
# printed at the end, with the slowest cases, so that every log shows where
# the time went.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

stages=()
stage=""
stage_start=0
tests_ran=0
begin() { stage="$1"; stage_start=$SECONDS; echo "== $1"; }
finish() {
  stages+=("$(printf '%-22s %5d s' "$stage" $((SECONDS - stage_start)))")
  stage=""
}
report() {
  # Only tells: a failure here (head closing the sort's pipe, say) must not
  # become the run's status.
  set +e +o pipefail
  [ -z "$stage" ] || stages+=("$(printf '%-22s %5d s (stopped here)' "$stage" $((SECONDS - stage_start)))")
  echo "Stage times (wall):"
  printf '  %s\n' "${stages[@]}"
  printf '  %-22s %5d s\n' "whole run" "$SECONDS"
  local log="$here/build/test/Testing/ctest-output.log"
  if [ "$tests_ran" = 1 ] && [ -f "$log" ]; then
    echo "Slowest cases:"
    # ctest prints "N/M Test #K: name ....   Passed   12.34 sec" per case.
    sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+).* +([0-9.]+) sec$/\2 \1/p' "$log" |
      sort -rn | head -n 10 | awk '{ printf "  %8.1f s  %s\n", $1, $2 }'
  fi
}
trap report EXIT

begin "install check"
"$here/scripts/install-deps.sh"
finish
# The test build takes about 11 GB and the compiler cache up to 5 GB: a run
# that fills the disk stops partway through the build, so say what was free.
echo "Free space for the build: $(df -h --output=avail "$here" | tail -n 1 | tr -d ' ')"
begin "test build"
"$here/scripts/build.sh" test
finish

# Each decoder's fuzz target from its committed seed corpus (0 skips this).
if [ "${MIRELK_FUZZ_SECONDS:-10}" != "0" ]; then
  begin "fuzz build"
  "$here/scripts/fuzz.sh" build
  finish
  begin "fuzz runs"
  "$here/scripts/fuzz.sh" run "${MIRELK_FUZZ_SECONDS:-10}"
  finish
fi

cd "$here/build/test"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# Many cases wait on timers, sockets and other processes, so two run per
# core, and at least eight on a small machine (a window case counts as two).
# ctest starts the longest cases first once it knows their times; those
# of the last run are kept beside the compiler cache, outside the clone.
costs="${XDG_CACHE_HOME:-$HOME/.cache}/mirelk-ctest/CTestCostData.txt"
if [ ! -f Testing/Temporary/CTestCostData.txt ] && [ -f "$costs" ]; then
  mkdir -p Testing/Temporary
  cp "$costs" Testing/Temporary/
fi
mkdir -p Testing
begin "tests"
tests_ran=1
status=0
jobs=$(( 2 * $(nproc) ))
[ "$jobs" -ge 8 ] || jobs=8
ctest --output-on-failure -j "${MIRELK_JOBS:-$jobs}" "$@" 2>&1 | tee Testing/ctest-output.log ||
  status=$?
finish
if [ "$status" != 0 ]; then
  echo "What the failed cases reported first:"
  "$here/scripts/failures.sh" Testing/ctest-output.log
fi
if [ -f Testing/Temporary/CTestCostData.txt ]; then
  mkdir -p "$(dirname "$costs")"
  cp Testing/Temporary/CTestCostData.txt "$costs"
fi
exit "$status"
