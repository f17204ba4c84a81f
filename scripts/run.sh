#!/usr/bin/env bash
# Installs what is missing, builds the program and runs it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" release
program="$here/build/release/app/mirelk"
if [ -x "$program" ]; then
  exec "$program" "$@"
fi
echo "Built the node library and its tools in build/release; the program itself is not part of the tree yet."
