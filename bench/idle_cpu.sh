#!/usr/bin/env bash
# The CPU a program takes while it waits for a key in an inkey() loop: the
# key echo test program runs in tmux for a while with nobody typing.
# Target: under 0.5 % of one core.
#   bench/idle_cpu.sh [bin-dir] [seconds]      (default: build/bin 10)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$here/build/bin}
seconds=${2:-10}
program=$bin/keyecho
[ -x "$program" ] || { echo "no $program: build the target keyecho first" >&2; exit 1; }
command -v tmux >/dev/null || { echo "tmux is needed" >&2; exit 1; }

scratch=$(mktemp -d)
socket=$scratch/tmux.socket
trap 'tmux -S "$socket" kill-server 2>/dev/null || true; rm -rf "$scratch"' EXIT
tmux -S "$socket" -f /dev/null new-session -d -x 80 -y 25 "exec '$program'"
sleep 1  # past the start-up
pid=$(tmux -S "$socket" display-message -p '#{pane_pid}')
# Time on the CPU in nanoseconds (schedstat), else in clock ticks (stat).
cpu_ns() {
  if [ -r "/proc/$1/schedstat" ]; then
    awk '{ print $1 }' "/proc/$1/schedstat"
  else
    awk -v hz="$(getconf CLK_TCK)" '{ printf "%d\n", ($14 + $15) * 1e9 / hz }' "/proc/$1/stat"
  fi
}
before=$(cpu_ns "$pid")
sleep "$seconds"
after=$(cpu_ns "$pid")
awk -v ns=$((after - before)) -v s="$seconds" 'BEGIN {
  percent = ns / 1e9 / s * 100
  printf "idle CPU: %.2f %% of one core over %d s (target under 0.5 %%)\n", percent, s
  exit percent < 0.5 ? 0 : 1
}'
