#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz preset, clang) and runs each for a
# bounded time on its seed corpus.  Usage: scripts/fuzz.sh [seconds per target]
# Non-zero when a target finds a crash, a leak or a time-out.
# Environment: CMAKE_BUILD_PARALLEL_LEVEL (compile jobs) and CTEST_PARALLEL_LEVEL
# (targets run at once), each every core by default.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-${FUZZ_SECONDS:-60}}"
cd "$root"
shopt -s nullglob
targets=(fuzz/*/*Fuzz.cpp)
if ((${#targets[@]} == 0)); then
  echo "fuzz: no targets"
  exit 0
fi
export CCACHE_BASEDIR="$root"
"$root/scripts/setup.sh" fuzz --no-build || exit 1
cmake --preset fuzz >/dev/null || exit 1
cmake --build --preset fuzz --target fuzz_all --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" || exit 1
parallel="${CTEST_PARALLEL_LEVEL:-$(nproc)}"

status=0
pids=()
names=()
for source in "${targets[@]}"; do
  name="$(basename "$source" .cpp)"
  work="build/fuzz/runs/$name"
  rm -rf "$work" && mkdir -p "$work/corpus"
  while (($(jobs -rp | wc -l) >= parallel)); do
    wait -n
  done
  seeds=()
  [[ -d "fuzz/corpus/$name" ]] && seeds+=("fuzz/corpus/$name")
  # A target may name extra seed folders, one path per line, relative to the root.
  if [[ -f "fuzz/corpus/$name.seeds" ]]; then
    while read -r extra; do
      [[ -n "$extra" && -d "$extra" ]] && seeds+=("$extra")
    done < "fuzz/corpus/$name.seeds"
  fi
  ( cd "$work" && "$root/build/fuzz/fuzz/$name" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 corpus "${seeds[@]/#/$root/}" \
      > log.txt 2>&1 ) &
  pids+=($!)
  names+=("$name")
done
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz: ${names[$i]} ok ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/runs/${names[$i]}/log.txt" | grep -o '[0-9]*$') runs)"
  else
    echo "fuzz: ${names[$i]} FAILED; its log:"
    tail -60 "build/fuzz/runs/${names[$i]}/log.txt"
    status=1
  fi
done
exit $status
