#!/usr/bin/env bash
# The CPU a program takes while it waits for a key in an inkey() loop: the
# program runs in tmux for a while with nobody typing. By default the key
# echo test program; else the named program of bin-dir, started in
# `directory`, after the tmux keys given (for example DEMO Enter, to pass
# the analysis program's password screen).
# Target: under 0.5 % of one core; the wake-ups (voluntary context
# switches) are shown beside it.
#   bench/idle_cpu.sh [bin-dir] [seconds] [program [directory [tmux-key...]]]
#                                              (default: build/bin 10 keyecho)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$here/build/bin}" && pwd)
seconds=${2:-10}
program=$bin/${3:-keyecho}
directory=${4:-$PWD}
keys=("${@:5}")
[ -x "$program" ] || { echo "no $program: build the target $(basename "$program") first" >&2; exit 1; }
command -v tmux >/dev/null || { echo "tmux is needed" >&2; exit 1; }

scratch=$(mktemp -d)
socket=$scratch/tmux.socket
trap 'tmux -S "$socket" kill-server 2>/dev/null || true; rm -rf "$scratch"' EXIT
tmux -S "$socket" -f /dev/null new-session -d -x 80 -y 25 -c "$directory" "exec '$program'"
sleep 1  # past the start-up
if [ "${#keys[@]}" -gt 0 ]; then
  tmux -S "$socket" send-keys "${keys[@]}"
  sleep 1
fi
pid=$(tmux -S "$socket" display-message -p '#{pane_pid}')
# Time on the CPU in nanoseconds (schedstat), else in clock ticks (stat).
cpu_ns() {
  if [ -r "/proc/$1/schedstat" ]; then
    awk '{ print $1 }' "/proc/$1/schedstat"
  else
    awk -v hz="$(getconf CLK_TCK)" '{ printf "%d\n", ($14 + $15) * 1e9 / hz }' "/proc/$1/stat"
  fi
}
# The times it went to sleep and woke again.
wakes() { awk '/^voluntary_ctxt_switches:/ { print $2 }' "/proc/$1/status"; }
before=$(cpu_ns "$pid")
wakes_before=$(wakes "$pid")
sleep "$seconds"
after=$(cpu_ns "$pid")
wakes_after=$(wakes "$pid")
awk -v ns=$((after - before)) -v s="$seconds" -v name="$(basename "$program")" \
  -v wakes=$((wakes_after - wakes_before)) 'BEGIN {
  percent = ns / 1e9 / s * 100
  printf "idle CPU of %s: %.2f %% of one core over %d s (target under 0.5 %%), %d wake-ups\n",
    name, percent, s, wakes
  exit percent < 0.5 ? 0 : 1
}'
