#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer configuration, fuzzes every
# decoder briefly and runs every test in parallel.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh"
# The test build takes about 11 GB and the compiler cache up to 2 GB: a run
# that fills the disk stops partway through the build, so say what was free.
echo "Free space for the build: $(df -h --output=avail "$here" | tail -n 1 | tr -d ' ')"
"$here/scripts/build.sh" test

# Each decoder's fuzz target from its committed seed corpus (0 skips this).
if [ "${MIRELK_FUZZ_SECONDS:-10}" != "0" ]; then
  "$here/scripts/fuzz.sh" "${MIRELK_FUZZ_SECONDS:-10}"
fi

cd "$here/build/test"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# Many cases wait on timers, sockets and other processes, so two run per
# core. ctest starts the longest cases first once it knows their times; those
# of the last run are kept beside the compiler cache, outside the clone.
costs="${XDG_CACHE_HOME:-$HOME/.cache}/mirelk-ctest/CTestCostData.txt"
if [ ! -f Testing/Temporary/CTestCostData.txt ] && [ -f "$costs" ]; then
  mkdir -p Testing/Temporary
  cp "$costs" Testing/Temporary/
fi
mkdir -p Testing
status=0
ctest --output-on-failure -j "${MIRELK_JOBS:-$(( 2 * $(nproc) ))}" "$@" 2>&1 | tee Testing/ctest-output.log ||
  status=$?
if [ "$status" != 0 ]; then
  echo "What the failed cases reported first:"
  "$here/scripts/failures.sh" Testing/ctest-output.log
fi
if [ -f Testing/Temporary/CTestCostData.txt ]; then
  mkdir -p "$(dirname "$costs")"
  cp Testing/Temporary/CTestCostData.txt "$costs"
fi
exit "$status"
