#!/usr/bin/env bash
# The whole-process figures of the performance budget (docs/performance.md),
# measured on this machine. The programs run in a pseudo-terminal of the
# probe's own (build/bin/pty_probe), which plays the terminal, types the
# keys and times everything from outside; each kind of wait is measured for
# its CPU time and its wake-ups, beside dialog(1) where it is installed; the
# idle figure of the analysis menu is taken once more in tmux. The report and graph timings come from
# the benchmarks. Each figure is printed with the command that produced it.
#
#   bench/measure.sh [build-dir] [runs]      (default: build 21)
#
# Needs the targets numo nm2-anl nm2-din nm2-data pty_probe heavier_journal
# numolog_bench, and tmux for the cross-check. Exits with 1 when a figure is over its budget.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
runs=${2:-21}
bin=$build/bin
for program in numo nm2-anl nm2-din nm2-data pty_probe heavier_journal numolog_bench; do
  [ -x "$bin/$program" ] || { echo "no $bin/$program: build it first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
demo=$work/demo
"$bin/nm2-data" demo "$demo" >/dev/null

# A plain xterm without 24-bit colour; reports go to a file, never to lp.
export TERM=xterm-256color
unset COLORTERM NUMOLOG_GRAPHICS
for letter in {A..Z}; do unset "NUMOLOG_DRIVE_$letter"; done
export NUMOLOG_PRINTER=$work/LPT1.PRN

over=0
log=$work/probe.out

# ---- helpers ----

# Prints the command and runs the probe; its figures go to $log.
probe() {
  printf '  $ %spty_probe --dir DEMO%s\n' "${NUMOLOG_GRAPHICS:+NUMOLOG_GRAPHICS=$NUMOLOG_GRAPHICS }" \
    "$(shortened "$@" | sed -E "s|$bin/||g; s|$demo|DEMO|g")"
  "$bin/pty_probe" --dir "$demo" "$@" >"$log"
}

# A word as the shell takes it back.
quoted() {
  if [[ $1 =~ ^[A-Za-z0-9_:./=-]+$ ]]; then
    printf '%s' "$1"
  else
    printf "'%s'" "${1//\'/\'\\\'\'}"
  fi
}

# The words of a command, quoted; a run of three or more step pairs that
# differ only in their digits is printed once, with its count.
shortened() {
  local words=("$@") i=0 count
  local n=${#words[@]}
  while ((i < n)); do
    count=1
    while ((i + 2 * count + 1 < n)) && [[ ${words[i + 2 * count]} == "${words[i]}" ]] &&
      [[ ${words[i + 2 * count + 1]//[0-9]/} == "${words[i + 1]//[0-9]/}" ]]; do
      count=$((count + 1))
    done
    if ((count > 2)); then
      printf ' [%s %s ...]x%d' "$(quoted "${words[i]}")" "$(quoted "${words[i + 1]}")" "$count"
      i=$((i + 2 * count))
    else
      printf ' %s' "$(quoted "${words[i]}")"
      i=$((i + 1))
    fi
  done
}

# The values of one figure (name=value) from the lines of one kind (and
# one mark) in $log, one a line.
values() {
  local kind=$1 name=$2 mark=${3:-}
  awk -v kind="$kind" -v name="$name" -v mark="$mark" '$1 == kind {
    found = ""; marked = (mark == "")
    for (i = 2; i <= NF; i++) {
      split($i, kv, "=")
      if (kv[1] == name) found = kv[2]
      if (kv[1] == "mark" && kv[2] == mark) marked = 1
    }
    if (found != "" && marked) print found
  }' "$log"
}

median() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "none"; exit }
    print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
  }'
}
maximum() { sort -g | tail -n 1; }
minimum() { sort -g | head -n 1; }

# figure LABEL VALUE UNIT BUDGET [DETAIL]: one line, with the verdict.
figure() {
  local label=$1 value=$2 unit=$3 budget=$4 detail=${5:-}
  local verdict
  verdict=$(awk -v v="$value" -v b="$budget" 'BEGIN { print (v != "none" && v < b) ? "ok" : "OVER" }')
  [ "$verdict" = ok ] || over=1
  printf '  %-44s %10s %-6s (budget under %s %s) %s%s\n' "$label" "$value" "$unit" "$budget" \
    "$unit" "$verdict" "${detail:+  $detail}"
}

# move_figures WHAT MARK: the two figures of highlight moves marked MARK,
# key to last byte (median) and bytes written (the most).
move_figures() {
  local what=$1 mark=$2
  mapfile -t moves < <(values settle response_ms "$mark")
  mapfile -t sizes < <(values settle bytes "$mark")
  figure "$what highlight move: key to last byte" "$(listed "${moves[@]}" | median)" ms 1 \
    "max $(listed "${moves[@]}" | maximum)"
  figure "$what highlight move: bytes written" "$(listed "${sizes[@]}" | maximum)" bytes 300 \
    "the most of ${#sizes[@]}"
}

# Steps that set the analysis range to the whole current year in the date
# editors of menu item 2: the start date stepped down to 1 JAN, the stop
# date up to 31 DEC, one key at a time (each step waits for its day number
# to show: keys typed faster than the editor redraws may be taken as one).
year_range_steps() {
  local today days day
  today=$((10#$(date +%j)))
  days=$((10#$(date -d "$(date +%Y)-12-31" +%j)))
  steps+=(send:2 'until:Date to start' settle:50 mark:editor-step)
  for ((day = today - 1; day >= 1; day--)); do steps+=('send:\e[B' "until:Which is Julian  $day "); done
  steps+=(mark:- 'send:\r' 'until:Last date' settle:50)
  for ((day = today + 1; day <= days; day++)); do steps+=('send:\e[A' "until:Which is Julian  $day "); done
  steps+=('send:\r' 'until: 1 JAN' settle:50)
}

# Steps of one graph run (menu item 4) over the 24 items: each key at
# "Press any key for next" brings the next page (marked $1); the run ends
# at the menu.
graph_run_steps() {
  local page
  steps+=(send:4 settle:150 "mark:$1")
  for ((page = 2; page <= 24; page++)); do steps+=(send:x settle:100); done
  steps+=(mark:- send:x 'until:Return to Main Menu' settle:50)
}

# Steps of `count` presses of one key, each given time to be answered.
presses() {
  local key=$1 count=$2 i
  for ((i = 0; i < count; i++)); do steps+=("send:$key" settle:50); done
}

listed() { printf '%s\n' "$@"; }

# idle_figures WHAT MARK: the CPU and the wake-ups (voluntary context
# switches) of the 10 s wait marked MARK. A wait wakes only when something
# happens: at most once a second (a timer), none at all for a key.
idle_figures() {
  local what=$1 mark=$2
  figure "idle $what, 10 s" "$(values idle percent "$mark")" "%" 0.5
  figure "wake-ups $what, 10 s" "$(values idle wakes "$mark")" wakes 11
}

peak_mib() { values hwm vmhwm_kib | awk '{ printf "%.1f", $1 / 1024 }'; }

echo "NUMOLOG performance figures on $(uname -n): $(nproc) CPUs," \
  "$(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo), $(uname -sr)"
echo

# ---- 1. From exec to the first complete frame ----
echo "Exec to the first complete frame (median of $runs runs)"
startup() {
  local label=$1 program=$2 text=$3 run
  local times=$work/startup.times
  : >"$times"
  for ((run = 1; run <= runs; run++)); do
    if [ "$run" -eq 1 ]; then
      probe "$bin/$program" "until:$text"
    else
      "$bin/pty_probe" --dir "$demo" "$bin/$program" "until:$text" >"$log"
    fi
    values until at_ms >>"$times"
  done
  figure "$label" "$(median <"$times")" ms 15 "min $(minimum <"$times"), max $(maximum <"$times")"
}
startup "NM2-ANL to its password screen" nm2-anl "Please put in your password"
startup "NUMO to its title" numo "NUMOLOG  VERSION 2.3A"
echo

# ---- 2. The analysis program: menu, date editor, report, picker, graphs ----
echo "NM2-ANL on the demo installation (ALEX), graphs shown as text"
steps=('until:Please put in your password' settle:100 mark:password idle:10 mark:-
  'send:DEMO\r' 'until:Return to Main Menu' settle:100 mark:menu idle:10 mark:menu-move)
presses '\e[B' 20
steps+=(mark:- send:2 'until:Date to start' settle:50 mark:editor idle:10 mark:-
  'send:\r' 'until:Last date' settle:50 'send:\r' 'until:Return to Main Menu' settle:50)
year_range_steps
steps+=(send:6 'until:Hardcopy' settle:50 mark:report send:n settle:200 mark:pause idle:10 mark:-
  'send: ' settle:100 'send: ' 'until:Return to Main Menu' settle:50)
steps+=(send:1 'until:Select new person' settle:50 mark:picker idle:10 mark:picker-move)
presses '\e[B' 10
steps+=(mark:- 'send:\e' 'until:Return to Main Menu' settle:50)
graph_run_steps page-mode-2
steps+=(send:7 'until:Medium resolution' settle:50)
graph_run_steps page-mode-1
steps+=(hwm send:8 'until:CENTRAL MENU' settle:100 send:6 exit)
probe "$bin/nm2-anl" "${steps[@]}"

idle_figures "in the password field" password
idle_figures "at the menu" menu
idle_figures "in the date editor" editor
idle_figures "at the report's pause" pause
idle_figures "in the person picker" picker
move_figures menu menu-move
move_figures picker picker-move
mapfile -t moves < <(values until after_send_ms editor-step)
figure "date editor step: key to its new date" "$(listed "${moves[@]}" | median)" ms 1 \
  "max $(listed "${moves[@]}" | maximum) over ${#moves[@]} steps"
figure "range report over the year: key to screen" "$(values settle response_ms report)" ms 2 \
  "CPU $(values settle cpu_ms report) ms, $(values settle bytes report) bytes, waits left out"
pages_figure() {
  local label=$1 mark=$2
  mapfile -t pages < <(values settle response_ms "$mark")
  mapfile -t sizes < <(values settle bytes "$mark")
  mapfile -t cpu < <(values settle cpu_ms "$mark")
  figure "$label" "$(listed "${pages[@]}" | median)" ms 2 \
    "max $(listed "${pages[@]}" | maximum), CPU $(listed "${cpu[@]}" | median) ms, $(listed "${sizes[@]}" | median) bytes"
}
for mode in 2 1; do pages_figure "graph page as text, mode $mode: key to page" "page-mode-$mode"; done
figure "peak memory (VmHWM)" "$(peak_mib)" MiB 8
echo

# Graph pages by the pixel methods: the key at "Press any key for next" to
# the last byte of the next page.
for method in sixel kitty; do
  echo "NM2-ANL graph pages over the whole year by $method"
  steps=('until:Please put in your password' 'send:DEMO\r' 'until:Return to Main Menu' settle:50)
  year_range_steps
  graph_run_steps page-mode-2
  steps+=(send:7 'until:Medium resolution' settle:50)
  graph_run_steps page-mode-1
  steps+=(hwm)
  NUMOLOG_GRAPHICS=$method probe "$bin/nm2-anl" "${steps[@]}"
  for mode in 2 1; do pages_figure "graph page by $method, mode $mode: key to page" "page-mode-$mode"; done
  figure "peak memory (VmHWM)" "$(peak_mib)" MiB 8
  echo
done

# ---- 3. The central menu, and the hand-off to the analysis ----
echo "NUMO on the demo installation"
steps=('until:NUMOLOG  VERSION 2.3A' 'until:CENTRAL MENU' settle:100 mark:menu idle:10
  mark:menu-move)
presses '\e[B' 20
steps+=(mark:- hwm send:2 mark:handoff 'until:Please put in your password' mark:- settle:50)
probe "$bin/numo" "${steps[@]}"
idle_figures "at the menu" menu
move_figures menu menu-move
figure "peak memory (VmHWM)" "$(peak_mib)" MiB 8
printf '  %-44s %10s %-6s (no budget; key 2 to the password screen)\n' "hand-off to NM2-ANL" \
  "$(values until after_send_ms handoff)" ms
echo

# ---- 3b. The diary on a year of entries ----
# Its menu (the day read for the menu's lines), the day's screen and back,
# and a banana put in today (the journal read under the lock, changed and
# written), each followed by the peak so far; on the demo's journal, then on
# one made heavier to 12,000 records (each day's foods eaten again).
diary_session() {
  local installation=$1
  steps=('until:Please put in your password' 'send:DEMO\r' 'until:Return to Main Menu' settle:100
    mark:menu hwm mark:- send:6 settle:200 'send:\r' 'until:Return to Main Menu' settle:100
    mark:screen hwm mark:- send:3 'until:Food:' settle:50 'send:banana\r' 'until:Bananas, raw'
    settle:50 'send:\r' 'until:servings or in grams' settle:50 'send:\r' settle:100
    mark:change 'send:1\r' 'until:Added 1 serving' settle:100 hwm mark:-)
  printf '  $ pty_probe --dir %s%s\n' "$installation" "$(shortened "$bin/nm2-din" "${steps[@]}" |
    sed -E "s|$bin/||g")"
  "$bin/pty_probe" --dir "$installation" "$bin/nm2-din" "${steps[@]}" >"$log"
  figure "peak memory at the menu (VmHWM)" "$(values hwm vmhwm_kib menu | awk '{ printf "%.1f", $1 / 1024 }')" MiB 8
  figure "peak memory after the day's screen" "$(values hwm vmhwm_kib screen | awk '{ printf "%.1f", $1 / 1024 }')" MiB 8
  figure "peak memory after a change" "$(values hwm vmhwm_kib change | awk '{ printf "%.1f", $1 / 1024 }')" MiB 8
  printf '  %-44s %10s %-6s (no budget; the benchmark times the change)\n' \
    "a banana put in: key to the next screen" "$(values settle response_ms change)" ms
}
diary=$work/diary
echo "NM2-DIN on the demo installation (ALEX's journal, $(($(stat -c %s "$demo/PEOPLE/ALEX.JRN") / 160 - 1)) records)"
cp -r "$demo" "$diary"
diary_session "$diary"
echo
echo "NM2-DIN on the demo installation, ALEX's journal made heavier to 12,000 records"
rm -rf "$diary"
cp -r "$demo" "$diary"
"$bin/heavier_journal" "$diary/PEOPLE/ALEX.JRN" 12000
diary_session "$diary"
rm -rf "$diary"
echo

# ---- 4. Waiting for a printer command that does not end ----
echo "NM2-ANL waiting for the printer command (NUMOLOG_PRINTER='|sleep 1000')"
steps=('until:Please put in your password' 'send:DEMO\r' 'until:Return to Main Menu' settle:50
  send:6 'until:Hardcopy' settle:50 send:y 'until:Waiting for the printer command' mark:printer
  idle:10 mark:- 'send:\x03' 'until: 57' 'send:\r' exit)
NUMOLOG_PRINTER='|sleep 1000' probe "$bin/nm2-anl" "${steps[@]}"
idle_figures "waiting for the printer" printer
echo

# ---- 5. For comparison: dialog(1), which blocks in its key read ----
if command -v dialog >/dev/null; then
  echo "dialog(1) in the same pseudo-terminal (no budget: the comparison)"
  printf '#!/bin/sh\nexec dialog --msgbox "Waiting for a key" 8 40\n' >"$work/dialog.sh"
  chmod +x "$work/dialog.sh"
  probe "$work/dialog.sh" 'until:Waiting for a key' settle:100 mark:dialog idle:10
  printf '  %-44s %10s %-6s\n' "wake-ups of dialog --msgbox, 10 s" "$(values idle wakes dialog)" wakes
  echo
fi

# ---- 6. The same idle wait in tmux ----
if command -v tmux >/dev/null; then
  echo "Cross-check in tmux"
  echo "  \$ bench/idle_cpu.sh BIN 10 nm2-anl DEMO DEMO Enter"
  if ! "$here/bench/idle_cpu.sh" "$bin" 10 nm2-anl "$demo" DEMO Enter | sed 's/^/  /'; then
    over=1
  fi
  echo
fi

# ---- 7. The benchmarks of the work itself ----
echo "Benchmarks (in-process, the terminal's bytes produced but not written; budget 2 ms)"
filter='RangeReportWholeYear|GraphPageToTheTerminal|HighlightMove|DayStep'
echo "  \$ numolog_bench --benchmark_filter='$filter'"
"$bin/numolog_bench" --benchmark_filter="$filter" 2>/dev/null | sed -n '/^BM_/s/^/  /p'

exit "$over"
