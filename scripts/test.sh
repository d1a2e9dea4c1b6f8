#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test (unit,
# headless program and end-to-end tests in tmux). Needs GoogleTest, Google
# Benchmark and tmux besides the compiler and CMake (README: "Two commands").
#   scripts/test.sh [build-dir]      (default: build; scripts/demo.sh keeps
#                                     to build-demo, so neither undoes the other)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$here" -B "$build" -DNUMOLOG_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs"
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 300
