#!/usr/bin/env bash
# Builds the programs and starts NUMO on a demo installation.
#   scripts/demo.sh [directory]      (default: ./demo)
# It needs a C++ compiler and CMake, nothing else: it builds only the seven
# programs, without the tests and benchmarks, in build-demo/. scripts/test.sh
# builds in build/, so neither undoes what the other built.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build-demo
dir=${1:-$here/demo}
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$here" -B "$build" -DNUMOLOG_TESTS=OFF -DNUMOLOG_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target numo nm2-anl nm2-din nm2-fod nm2-req nm2-cnf nm2-data
mkdir -p "$dir"
if [ ! -e "$dir/NM2-FIG.CNF" ]; then
  "$build/bin/nm2-data" demo "$dir"
fi
cd "$dir"
exec "$build/bin/numo"
