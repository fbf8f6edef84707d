#!/usr/bin/env bash
# Builds the client (release preset: the executable and the packaged
# application it reads) and runs it on the bundled sample data.  Extra flags
# go to the client (see: scripts/run-client.sh --help, which builds nothing); without --frames,
# --seconds or --exit-after-launch it runs until Ctrl-C.
#
# The build's own output goes to build/release/run-client-build.log, so that
# what follows is the client's alone: one line on stderr says when something
# is being built, and a failed build shows the end of the log.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Relative folders among the flags (--data, --package, --log...) are the caller's.
caller="$PWD"

# The help needs no build: the client's own text is app/ClientUsage.txt.
for arg in "$@"; do
  if [[ "$arg" == "--help" || "$arg" == "-h" ]]; then
    echo "scripts/run-client.sh [client flags]: builds the client (release preset) when it is out of"
    echo "date, then runs it on the bundled sample data (--data defaults to $root/data/sample)."
    echo
    cat "$root/app/ClientUsage.txt"
    exit 0
  fi
done
build="$root/build/release"
log="$build/run-client-build.log"

fail() {
  echo "run-client: $1; the end of $log:" >&2
  tail -n 30 "$log" >&2
  exit 1
}

"$root/scripts/setup.sh" release --no-build
export CCACHE_BASEDIR="$root"
cd "$root"
note="run-client: building the client (log: $log)"
if [[ ! -f "$build/build.ninja" ]]; then
  echo "run-client: configuring and building the client; the first build takes a few minutes (log: $log)" >&2
  note=""
  mkdir -p "$build"
  cmake --preset release >"$log" 2>&1 || fail "configuring failed"
else
  : >"$log"
fi
# The note is shown at the first step that compiles, links or packs.
set +e
cmake --build --preset release --target client 2>&1 | awk -v logfile="$log" -v note="$note" '
  note != "" && /\] (Building|Linking|Packing|Copying)/ { print note > "/dev/stderr"; fflush("/dev/stderr"); note = "" }
  { print >> logfile }'
built=${PIPESTATUS[0]}
set -e
((built == 0)) || fail "the build failed"
cd "$caller"
exec "$build/app/client" --data "$root/data/sample" "$@"
