#!/usr/bin/env bash
# Installs what is missing, builds the dev preset (ASan + UBSan) and runs every test.
# Environment: CMAKE_BUILD_PARALLEL_LEVEL (compile jobs) and CTEST_PARALLEL_LEVEL
# (tests at once), each every core by default.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# The tests' temporary folders in one parent, removed at the end.
source "$root/scripts/test-scratch.sh"
"$root/scripts/setup.sh" dev
cd "$root"
ctest --preset dev --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
