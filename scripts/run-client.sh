#!/usr/bin/env bash
# Builds the release preset and runs the client on the bundled sample data.
# Extra flags go to the client (see: scripts/run-client.sh --help); without
# --frames or --seconds it runs until Ctrl-C.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" release
exec "$root/build/release/app/client" --data "$root/data/sample" "$@"
