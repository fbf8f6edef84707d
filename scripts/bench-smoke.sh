#!/usr/bin/env bash
# Runs every benchmark program of a build once, briefly (--bench_brief: each
# row for a small minimum time, its ratio from one short turn), with the
# rows' own checks: a row that finds nothing to measure reports an error,
# and its program exits non-zero (bench/Support/BenchMain.h).
# The figures of such a run mean nothing; the run shows that every program
# still starts, measures and ends.
#
# Usage: scripts/bench-smoke.sh [build dir]
#   build dir  default build/release, whose target `benchmarks` builds the
#              programs (bench/<Folder>/<Name>Bench)
# Environment: BENCH_SMOKE_MIN_TIME (seconds a row runs at least, default 0.005),
#              BENCH_SMOKE_JOBS (programs run at once, default CTEST_PARALLEL_LEVEL,
#              else half the cores),
#              BENCH_SMOKE_TIMEOUT (seconds per program, default 300).
# Non-zero when a program crashes, exits non-zero (an errored row among its
# causes) or times out, or when the build holds no benchmark program.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
min_time="${BENCH_SMOKE_MIN_TIME:-0.005}"
parallel="${BENCH_SMOKE_JOBS:-${CTEST_PARALLEL_LEVEL:-$(($(nproc) / 2 > 0 ? $(nproc) / 2 : 1))}}"
limit="${BENCH_SMOKE_TIMEOUT:-300}"
[[ -d "$build/bench" ]] || { echo "bench-smoke: no benchmarks in $build (build the target benchmarks)"; exit 1; }
# A temporary folder for whatever the programs write, removed at the end.
source "$root/scripts/test-scratch.sh"

mapfile -t programs < <(find -L "$build/bench" -maxdepth 1 -type f -name '*Bench' -perm -u+x | sort)
if ((${#programs[@]} == 0)); then
  echo "bench-smoke: no benchmark programs in $build/bench"
  exit 1
fi
logs="$build/bench-smoke"
rm -rf "$logs" && mkdir -p "$logs"
echo "bench-smoke: ${#programs[@]} programs, rows of at least $min_time s, $parallel at a time"

run_one() {
  local program="$1" log="$2"
  local began=$(date +%s%N)
  timeout --kill-after=10 "$limit" "$program" --bench_brief --benchmark_min_time="$min_time" >"$log" 2>&1
  echo $? >"$log.rc"
  echo $((($(date +%s%N) - began) / 1000000)) >"$log.ms"
}

start=$(date +%s)
for program in "${programs[@]}"; do
  while (($(jobs -rp | wc -l) >= parallel)); do
    wait -n
  done
  run_one "$program" "$logs/$(basename "$program").log" &
done
wait

status=0
for program in "${programs[@]}"; do
  name="$(basename "$program")"
  log="$logs/$name.log"
  rc="$(cat "$log.rc" 2>/dev/null || echo missing)"
  ms="$(cat "$log.ms" 2>/dev/null || echo 0)"
  if [[ "$rc" == 0 ]]; then
    printf 'bench-smoke: %-34s ok     %6d ms\n' "$name" "$ms"
    continue
  fi
  status=1
  case "$rc" in
    124 | 137) why="timed out after $limit s" ;;
    13[0-9] | 14[0-9]) why="killed by signal $((rc - 128))" ;;
    *) why="status $rc" ;;
  esac
  printf 'bench-smoke: %-34s FAILED %6d ms (%s); repeat with\n' "$name" "$ms" "$why"
  echo "  $program --bench_brief --benchmark_min_time=$min_time"
  # The program's last lines: the rows that reported an error, or where it stopped.
  tail -n 20 "$log"
done
echo "bench-smoke: finished in $(($(date +%s) - start)) s, status $status"
exit $status
