#!/usr/bin/env bash
# Builds the programs and starts NUMO on a demo installation.
#   scripts/demo.sh [directory]      (default: ./demo)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build
dir=${1:-$here/demo}
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$here" -B "$build" >/dev/null
cmake --build "$build" -j "$jobs" --target numo nm2-anl nm2-din nm2-fod nm2-req nm2-cnf nm2-data
mkdir -p "$dir"
if [ ! -e "$dir/NM2-FIG.CNF" ] && [ -x "$build/bin/nm2-data" ]; then
  "$build/bin/nm2-data" demo "$dir"
fi
cd "$dir"
exec "$build/bin/numo"
