#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehavior-
# Sanitizer) in build/fuzz and runs each one for a bounded time, starting
# from its committed seed corpus. Fails on any crash, leak, timeout or
# sanitizer report; the input that caused it is left in build/fuzz/artifacts.
#
#     scripts/fuzz.sh [seconds per target, default 20]   builds, then runs
#     scripts/fuzz.sh build                               only builds
#     scripts/fuzz.sh run [seconds per target]            only runs the built targets
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
steps="build run"
case "${1:-}" in
  build) steps="build"; shift ;;
  run) steps="run"; shift ;;
esac
seconds="${1:-20}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "usage: fuzz.sh [build | run] [seconds per target]" >&2
  exit 2
fi

dir="$here/build/fuzz"
names=()
for source in "$here"/tests/fuzz/*.cpp; do names+=("$(basename "$source" .cpp)"); done

build_targets() {
  "$here/scripts/install-deps.sh"
  export CC=clang CXX=clang++
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/mirelk-ccache}"
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
  cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMIRELK_FUZZ=ON -DMIRELK_SANITIZE=OFF -DMIRELK_BUILD_TESTS=OFF -DMIRELK_BUILD_BENCH=OFF \
    -DMIRELK_THIRD_PARTY_DIR="${MIRELK_THIRD_PARTY_DIR:-$here/build/third_party}" >/dev/null
  # Only the fuzz targets and what they link: the program, its QML and the
  # tools are not needed here and cost as much again to build.
  local targets=()
  for name in "${names[@]}"; do targets+=("fuzz_$name"); done
  cmake --build "$dir" -j "$(nproc)" --target "${targets[@]}"
}
[[ " $steps " == *" build "* ]] && build_targets
[[ " $steps " == *" run "* ]] || exit 0

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:allocator_may_return_null=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# One target per core at a time: each gets its whole budget of wall time.
fuzz_one() {
  local name="$1" binary="$dir/fuzz/fuzz_$1" seeds="$here/tests/fuzz/corpus/$1"
  local work="$dir/corpus/$1" artifacts="$dir/artifacts/$1"
  mkdir -p "$work" "$artifacts"
  local corpora=("$work")
  [ -d "$seeds" ] && corpora+=("$seeds")
  # New inputs go to the working corpus; the committed seeds stay as they are.
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "${corpora[@]}" >"$dir/fuzz_$name.log" 2>&1
}

rm -f "$dir"/fuzz_*.failed
for name in "${names[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
  ( fuzz_one "$name" || touch "$dir/fuzz_$name.failed" ) &
done
wait

failed=()
for name in "${names[@]}"; do
  echo "== fuzz_$name (${seconds}s)"
  if [ -e "$dir/fuzz_$name.failed" ]; then
    tail -n 60 "$dir/fuzz_$name.log" >&2
    failed+=("$name")
  else
    grep -E '^stat::number_of_executed_units|^Done' "$dir/fuzz_$name.log" || true
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing failed: ${failed[*]} (inputs in $dir/artifacts)" >&2
  exit 1
fi
echo "Fuzzing passed."
