#!/usr/bin/env bash
# Configures and builds one configuration: release (the program) or test
# (Debug with AddressSanitizer and UndefinedBehaviorSanitizer, for the suite).
# Targets after the configuration limit the build to them (and what they need).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
config="${1:-release}"
shift || true
jobs="${MIRELK_JOBS:-$(nproc)}"

case "$config" in
  release) dir="$here/build/release"; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRELK_SANITIZE=OFF) ;;
  test)    dir="$here/build/test";    flags=(-DCMAKE_BUILD_TYPE=Debug -DMIRELK_SANITIZE=ON) ;;
  *) echo "usage: build.sh [release|test]" >&2; exit 2 ;;
esac

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/mirelk-ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
cmake -S "$here" -B "$dir" -G Ninja "${flags[@]}" \
  -DMIRELK_THIRD_PARTY_DIR="$here/build/third_party" >/dev/null
if [ "$#" -gt 0 ]; then
  cmake --build "$dir" -j "$jobs" --target "$@"
else
  cmake --build "$dir" -j "$jobs"
fi
