#!/usr/bin/env bash
# The resource updater against a local resource server, from the bundled
# sample data:
#   1. a copy of the packaged application the build made, and the files a
#      resource server serves, made by packtables --resource-set from
#      data/sample (the copy gets the package's share of the updater);
#   2. tools/resserver/resserver.py serving them on a free loopback port;
#   3. the client published against that server (--resource-server): it
#      checks the versions, downloads and checks the bundles and fetches the
#      server list, then runs its launch (--exit-after-launch).
# The run's exit status is the client's.  Extra flags go to the client.
#
# Usage: scripts/run-resource-server.sh [--build DIR] [--work DIR] [client flags...]
#   --build DIR  use the client and packtables already built in DIR (a build
#                tree, e.g. build/dev); without it the release preset is
#                built as scripts/run-client.sh builds it
#   --work DIR   make the application copy, the server folder, the persistent
#                and log folders under DIR (default: a new temporary folder,
#                removed at the end)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
caller="$PWD"

build=""
work=""
while (($#)); do
  case "$1" in
  --build | --work)
    (($# >= 2)) || { echo "run-resource-server: $1 needs a folder" >&2; exit 64; }
    [[ "$1" == --build ]] && build="$2" || work="$2"
    shift 2
    ;;
  --help | -h)
    sed -n '2,/^set -euo/p' "${BASH_SOURCE[0]}" | sed '$d' | sed 's/^# \{0,1\}//'
    exit 0
    ;;
  *) break ;;
  esac
done
absolute() { [[ "$1" == /* ]] && echo "$1" || echo "$caller/$1"; }

if [[ -z "$build" ]]; then
  build="$root/build/release"
  log="$build/run-client-build.log"
  "$root/scripts/setup.sh" release --no-build
  export CCACHE_BASEDIR="$root"
  mkdir -p "$build"
  echo "run-resource-server: building the client and packtables (log: $log)" >&2
  (cd "$root" && { [[ -f "$build/build.ninja" ]] || cmake --preset release; } >"$log" 2>&1 &&
    cmake --build --preset release --target client packtables >>"$log" 2>&1) ||
    { echo "run-resource-server: the build failed; the end of $log:" >&2; tail -n 30 "$log" >&2; exit 1; }
else
  build="$(absolute "$build")"
fi
for program in "$build/app/client" "$build/tools/packtables/packtables"; do
  [[ -x "$program" ]] || { echo "run-resource-server: no $program (build the client first)" >&2; exit 1; }
done
[[ -d "$build/packaged-app" ]] || { echo "run-resource-server: no $build/packaged-app" >&2; exit 1; }

if [[ -z "$work" ]]; then
  work="$(mktemp -d "${TMPDIR:-/tmp}/resource-server.XXXXXX")"
  remove_work=1
else
  work="$(absolute "$work")"
  remove_work=0
  rm -rf "$work/app" "$work/server" "$work/persistent" "$work/log"
  mkdir -p "$work"
fi
server_pid=""
finish() {
  [[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  ((remove_work)) && rm -rf "$work"
  return 0
}
trap finish EXIT

# 1. The application and the server's files.
cp -R "$build/packaged-app" "$work/app"
"$build/tools/packtables/packtables" --resource-set "$root/data/sample" "$work/server" "$work/app"

# 2. The server, on a free port: its first line names it.
python3 "$root/tools/resserver/resserver.py" "$work/server" >"$work/resserver.out" 2>&1 &
server_pid=$!
port=""
for _ in $(seq 100); do
  port="$(sed -n 's/^port \([0-9]*\)$/\1/p' "$work/resserver.out")"
  [[ -n "$port" ]] && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ -z "$port" ]]; then
  echo "run-resource-server: the resource server did not start:" >&2
  cat "$work/resserver.out" >&2
  exit 1
fi
echo "run-resource-server: serving $work/server at http://127.0.0.1:$port/"

# 3. The published client, up to the end of its launch.
set +e
"$build/app/client" --package "$work/app" --resource-server "http://127.0.0.1:$port/" \
  --persistent "$work/persistent" --log "$work/log" --exit-after-launch "$@"
status=$?
set -e
cache="$work/persistent/ResFile"
echo "run-resource-server: $(find "$cache" -type f 2>/dev/null | wc -l) files in the client's resource cache $cache"
echo "run-resource-server: the client exited with status $status"
((remove_work)) && echo "run-resource-server: $work is removed now (--work DIR keeps the folders)"
exit "$status"
