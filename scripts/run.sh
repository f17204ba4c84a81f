#!/usr/bin/env bash
# Installs what is missing, builds the program and starts the console node
# on a data root of its own (build/run-data), logged in as "newcomer": the
# first start creates that profile and prints its seed phrase; later starts
# log in. Extra arguments go to the program (mirelk --help lists them).
# Ctrl+C ends the node.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" release
export TARVEL_DATA_ROOT="${TARVEL_DATA_ROOT:-$here/build/run-data}"
exec "$here/build/release/app/mirelk" --login newcomer --password newcomer-password "$@"
