#!/usr/bin/env bash
# Builds and runs the client on the bundled sample data.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [[ ! -f "$root/app/CMakeLists.txt" ]]; then
  echo "The client executable is not built yet; run scripts/test.sh to build and test what exists." >&2
  exit 1
fi
"$root/scripts/setup.sh" release
exec "$root/build/release/app/client" --data "$root/data/sample" "$@"
