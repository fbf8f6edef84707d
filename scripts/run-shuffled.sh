#!/usr/bin/env bash
# Runs every GoogleTest program of a build in one process (a large or slow
# program in shards, each a process), with its tests in shuffled order.  CTest runs each test in a process of its own, which hides
# a test that leaves state behind for the next one; this run does not.
#
# Usage: scripts/run-shuffled.sh [build dir] [seed...]
#   build dir  default build/dev (the dev preset's binaries); a first
#              argument that is no folder but seeds is taken as seeds
#   seed       a list of shuffle seeds (1..99999), each its own argument or
#              several in one split by commas or blanks ("11,12 13"); every
#              program runs once under each seed, a repeated seed once.
#              Default: the list in SHUFFLE_SEEDS, else one seed picked at
#              random and printed, so that a failing order can be repeated.
# Examples:    scripts/run-shuffled.sh build/dev 11 12 13
#              scripts/run-shuffled.sh 11,12,13
#              SHUFFLE_SEEDS="11 12" scripts/run-shuffled.sh build/dev
# Environment: SHUFFLE_SEEDS (seeds when none is given, as above),
#              SHUFFLE_JOBS (programs run at once, default CTEST_PARALLEL_LEVEL,
#              else half the cores),
#              SHUFFLE_TIMEOUT (seconds per program or shard, default 900).
# Non-zero when a program fails, crashes or times out under any seed; 2 for
# a seed that is not a whole number from 1 to 99999.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/dev"
if (($# > 0)) && [[ -z "$1" ]]; then
  shift
elif (($# > 0)) && { [[ -d "$1" ]] || [[ ! "$1" =~ ^[0-9][0-9,[:blank:]]*$ ]]; }; then
  build="$1"
  shift
fi
seed_words=("$@")
if ((${#seed_words[@]} == 0)) && [[ -n "${SHUFFLE_SEEDS:-}" ]]; then
  seed_words=("$SHUFFLE_SEEDS")
fi
seeds=()
for word in "${seed_words[@]}"; do
  IFS=$', \t' read -ra parts <<<"$word"
  for seed in "${parts[@]}"; do
    [[ -n "$seed" ]] || continue
    if [[ ! "$seed" =~ ^[0-9]{1,5}$ ]] || ((10#$seed < 1)); then
      echo "shuffled: a seed is a whole number from 1 to 99999, not \"$seed\""
      exit 2
    fi
    seed=$((10#$seed))
    # The logs are named by seed: a seed given twice runs once.
    [[ " ${seeds[*]} " == *" $seed "* ]] || seeds+=("$seed")
  done
done
if ((${#seeds[@]} == 0)); then
  seeds=($((RANDOM % 99999 + 1)))
fi
parallel="${SHUFFLE_JOBS:-${CTEST_PARALLEL_LEVEL:-$(($(nproc) / 2 > 0 ? $(nproc) / 2 : 1))}}"
limit="${SHUFFLE_TIMEOUT:-900}"
[[ -d "$build" ]] || { echo "shuffled: no build at $build"; exit 1; }
# The tests' temporary folders in one parent, removed at the end.
source "$root/scripts/test-scratch.sh"

# The sanitizers' options of the dev test preset.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# Every program CTest knows, with the folder CTest runs it in: the commands
# that carry a --gtest_filter are the discovered GoogleTest cases.
# The seconds each test took when CTest last ran it (CTest keeps them in
# Testing/Temporary/CTestCostData.txt: name, runs, seconds) size the shards.
mapfile -t programs < <(ctest --test-dir "$build" --show-only=json-v1 |
  COST_FILE="$build/Testing/Temporary/CTestCostData.txt" python3 -c '
import json, os, sys
costs = {}
try:
    with open(os.environ["COST_FILE"], encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("---"):
                break
            name, _, rest = line.rstrip("\n").rpartition(" ")
            name = name.rpartition(" ")[0]
            try:
                costs[name] = float(rest)
            except ValueError:
                pass
except OSError:
    pass
seen = {}
counts = {}
seconds = {}
for test in json.load(sys.stdin)["tests"]:
    command = test.get("command") or []
    if not any(arg.startswith("--gtest_filter=") for arg in command[1:]):
        continue
    props = {p["name"]: p["value"] for p in test.get("properties", [])}
    seen.setdefault(command[0], props.get("WORKING_DIRECTORY", "."))
    counts[command[0]] = counts.get(command[0], 0) + 1
    seconds.setdefault(command[0], []).append(costs.get(test.get("name", ""), 0.0))
# What a test costs beyond starting its program: CTest starts the program for
# each test, and the quickest test of a program is about that start alone.
seconds = {program: sum(c - min(cs) for c in cs) for program, cs in seconds.items()}
# A program runs as shards of at most about 300 tests and, where CTest has
# timed its tests, about 60 seconds (each shard shuffled within itself),
# slowest first, so that one long program does not hold the stage.
shard_size = 300
shard_seconds = 60.0
def weight(program):
    return (seconds[program], counts[program])
for program in sorted(seen, key=weight, reverse=True):
    shards = max(1, -(-counts[program] // shard_size), int(-(-seconds[program] // shard_seconds)))
    shards = min(shards, counts[program])
    for index in range(shards):
        print(program + "\t" + seen[program] + "\t" + str(index) + "\t" + str(shards))
')
if ((${#programs[@]} == 0)); then
  echo "shuffled: no test programs in $build"
  exit 1
fi

logs="$build/shuffled"
rm -rf "$logs" && mkdir -p "$logs"
echo "shuffled: ${#programs[@]} runs (programs, large ones in shards), seeds ${seeds[*]}, $parallel at a time"

run_one() {
  local program="$1" folder="$2" seed="$3" log="$4" index="$5" shards="$6"
  (cd "$folder" && GTEST_SHARD_INDEX="$index" GTEST_TOTAL_SHARDS="$shards" \
    timeout --kill-after=10 "$limit" "$program" --gtest_shuffle --gtest_random_seed="$seed" \
    --gtest_brief=1) >"$log" 2>&1
  echo $? >"$log.rc"
}

start=$(date +%s)
for seed in "${seeds[@]}"; do
  for entry in "${programs[@]}"; do
    IFS=$'\t' read -r program folder index shards <<<"$entry"
    while (($(jobs -rp | wc -l) >= parallel)); do
      wait -n
    done
    run_one "$program" "$folder" "$seed" "$logs/$(basename "$program").$index.$seed.log" "$index" "$shards" &
  done
done
wait

status=0
for seed in "${seeds[@]}"; do
  for entry in "${programs[@]}"; do
    IFS=$'\t' read -r program folder index shards <<<"$entry"
    log="$logs/$(basename "$program").$index.$seed.log"
    rc="$(cat "$log.rc" 2>/dev/null || echo missing)"
    if [[ "$rc" != 0 ]]; then
      status=1
      echo "shuffled: $(basename "$program") (shard $((index + 1)) of $shards) failed with seed $seed (status $rc); repeat with"
      echo "  (cd $folder && GTEST_SHARD_INDEX=$index GTEST_TOTAL_SHARDS=$shards $program --gtest_shuffle --gtest_random_seed=$seed)"
      grep -E "^\[  FAILED  \]|Failure|ERROR: |runtime error|Timeout|timed out" "$log" | head -20
    fi
  done
done
echo "shuffled: finished in $(($(date +%s) - start)) s, status $status"
exit $status
