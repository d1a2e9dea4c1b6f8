#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build, each for a fixed time, starting from
# its seed corpus (fuzz/corpus/<target>) and keeping what it finds in a
# working corpus of the build directory. Prints one line per target: its
# executions and time. Exits non-zero when a target found a crash, a leak,
# undefined behaviour, a broken property or a hang (its input is left in
# BUILD/fuzz/artifacts).
#
#   fuzz/run.sh BUILD [SECONDS] [TARGET...]     (SECONDS default 25)
#
# The build: CC=clang CXX=clang++ cmake -S . -B build-fuzz -DNUMOLOG_FUZZ=ON
# NUMOLOG_FUZZ_SEED fixes libFuzzer's random seed (CI sets it, so that a run
# explores the same inputs every time, as far as its time allows).
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: fuzz/run.sh BUILD [SECONDS] [TARGET...]}
build=$(cd "$build" && pwd)
seconds=${2:-25}
shift $(($# > 2 ? 2 : $#))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < "$build/fuzz/targets.txt"
fi

# The targets write their installations into a scratch directory for each
# input: a memory file system keeps that quick.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

artifacts="$build/fuzz/artifacts"
mkdir -p "$artifacts"
# A run of a target may not take longer than this for one input.
per_input_timeout=10
failed=0
for target in "${targets[@]}"; do
  [ -n "$target" ] || continue
  work="$build/fuzz/corpus/$target"
  mkdir -p "$work"
  log="$build/fuzz/$target.log"
  start=$(date +%s.%N)
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout="$per_input_timeout" \
    -rss_limit_mb=2048 -print_final_stats=1 ${NUMOLOG_FUZZ_SEED:+-seed="$NUMOLOG_FUZZ_SEED"} \
    -artifact_prefix="$artifacts/$target-" \
    "$work" "$here/fuzz/corpus/$target" >"$log" 2>&1
  status=$?
  end=$(date +%s.%N)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  elapsed=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }')
  if [ $status -eq 0 ]; then
    echo "$target: ${runs:-?} executions in ${elapsed} s, no failure"
  else
    echo "$target: FAILED (status $status) after ${runs:-?} executions in ${elapsed} s; see $log"
    grep -E "ERROR|SUMMARY|property failed|Test unit written" "$log" | head -8
    failed=1
  fi
done
exit $failed
