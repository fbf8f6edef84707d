#!/usr/bin/env bash
# Runs the commands the README gives a reader, as the reader would, from the
# release tree CI has just built: every indented command line and every
# command in backticks that starts with scripts/, build/, tools/ or cmake
# (a path alone, a folder or a file that is not a program, is not a command).  A command
# that serves a port (a test peer) runs in the background until the end.
# The offline battle's output is held to the lines the README shows after it
# ("..." stands for any text).  scripts/test.sh is CI's own first stage and is
# not run twice.  A README command this script cannot run fails it, so a new
# command cannot slip past.  Non-zero when any command fails.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
readme="$root/README.md"
work="$(mktemp -d)"
peers=()
cleanup() {
  for pid in "${peers[@]}"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

mapfile -t commands < <(python3 - "$readme" <<'EOF'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
starts = ("scripts/", "build/", "tools/", "cmake ")
seen = []
def add(command):
    command = " ".join(command.split())
    if command.startswith(starts) and command not in seen:
        seen.append(command)
in_code = False
for line in text.splitlines():
    if line.startswith("    ") and not line.startswith("     "):
        add(line.strip())
# Backticked commands, also those wrapped over two lines of a paragraph.
for match in re.finditer(r"`([^`]+)`", text.replace("\n", " ")):
    add(match.group(1))
# A program named alone (a table's label) where the README also gives it
# with its flags is a name, not a command: run bare, a client runs until
# Ctrl-C.
seen = [c for c in seen if " " in c or not any(o.startswith(c + " ") for o in seen)]
print("\n".join(seen))
EOF
)

status=0
ran=0
fail() { echo "readme: FAILED: $1"; status=1; }

wait_port() {
  for _ in $(seq 1 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# The lines the README shows after "The run ends with", as patterns.
expected_battle() {
  python3 - "$readme" <<'EOF'
import re, sys
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
start = next(i for i, l in enumerate(lines) if "The run ends with" in l)
for line in lines[start + 2:]:
    if not line.startswith("    "):
        break
    print("^" + ".*".join(re.escape(part) for part in line.strip().split("...")) + "$")
EOF
}

for command in "${commands[@]}"; do
  first="${command%% *}"
  if [[ "$first" != cmake && ( -d "$first" || ( -e "$first" && ! -x "$first" ) ) ]]; then
    continue
  fi
  # A word alone that names no program (a folder a later stage makes, say) is a path.
  if [[ "$command" != *" "* && ! ( -f "$command" && -x "$command" ) ]]; then
    continue
  fi
  case "$command" in
    scripts/test.sh)
      echo "readme: skipped (CI's first stage): $command"
      continue ;;
    "cmake --build --preset release --target "*|scripts/*|build/release/*|tools/*) ;;
    *)
      fail "no way to run: $command"
      continue ;;
  esac
  ran=$((ran + 1))
  read -ra words <<<"$command"
  # Each command runs as on a fresh machine: its own user folder (preferences,
  # logs), so what one command leaves stored (the input mode a window or the
  # F8 key chose, say) cannot change what the next one plays.
  export XDG_DATA_HOME="$work/user-$ran"
  if [[ "$command" =~ --port\ ([0-9]+) && "$command" != *--help* ]]; then
    port="${BASH_REMATCH[1]}"
    "${words[@]}" > "$work/peer-$port.log" 2>&1 &
    peers+=($!)
    if wait_port "$port"; then
      echo "readme: serving on $port: $command"
    else
      fail "$command (did not listen on $port; its log follows)"
      cat "$work/peer-$port.log"
    fi
    continue
  fi
  out="$work/out.txt"
  timeout 600 "${words[@]}" > "$out" 2>&1
  code=$?
  if ((code != 0)); then
    fail "$command (exit $code); its last lines:"
    tail -20 "$out"
    continue
  fi
  if [[ "$command" == *"--stage 3001 --fixed-dt 16 --seed 1 --quiet"* ]]; then
    while read -r pattern; do
      grep -Eq "$pattern" "$out" || { fail "$command printed no line like: $pattern"; cat "$out"; }
    done < <(expected_battle)
  fi
  echo "readme: ok: $command"
done
((ran > 0)) || fail "no command found in $readme"
echo "readme: $ran commands run, status $status"
exit $status
