#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer configuration, fuzzes every
# decoder briefly and runs every test in parallel.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" test

# Each decoder's fuzz target from its committed seed corpus (0 skips this).
if [ "${MIRELK_FUZZ_SECONDS:-10}" != "0" ]; then
  "$here/scripts/fuzz.sh" "${MIRELK_FUZZ_SECONDS:-10}"
fi

cd "$here/build/test"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --output-on-failure -j "${MIRELK_JOBS:-$(nproc)}" "$@"
