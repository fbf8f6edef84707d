#!/usr/bin/env bash
# Installs what the build needs (only what is missing), then configures and
# builds the given preset.  Usage: scripts/setup.sh [preset] [--no-build]
# Environment: CMAKE_BUILD_PARALLEL_LEVEL (compile jobs, default every core;
# links run as many at once as memory holds, see CMakeLists.txt).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-dev}"
build=1
[[ "${2:-}" == "--no-build" ]] && build=0

mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$root/scripts/packages.txt")
missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [[ "$(id -u)" -ne 0 ]] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ((build)); then
  export CCACHE_BASEDIR="$root"
  cd "$root"
  cmake --preset "$preset"
  cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
fi
