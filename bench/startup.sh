#!/usr/bin/env bash
# Startup time and peak resident memory of eulerpath and timestable beside a bare Qt window built in
# the same tree with the same flags, measured from outside the processes on a private Xvfb display.
# Runs are interleaved so that a slow moment of the machine hits every program alike. No session
# bus is offered: each program's attempt to reach one fails at once, instead of the first one
# starting a bus of its own where dbus-launch is installed.
#
#   bench/startup.sh [RUNS [BUILD]]   (default 10 runs, of build/; BUILD absolute or from the top)
#
# Prints one row for each program built: the medians of the time to its window being mapped and
# first drawn, of the processor time it had used when the map was seen (what a loaded machine
# stretches least), and of its peak resident memory, each with its ratio to the floor's.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
build=${2:-build}
timer=$build/bench/startup/window_timer
export LC_ALL=C.UTF-8

names=(floor)
executables=("$build/bench/startup/bare_window")
captions=("Пустое окно")
if [[ -x $build/eulerpath/eulerpath ]]; then
  names+=(eulerpath)
  executables+=("$build/eulerpath/eulerpath")
  captions+=("Программа нахождения эйлерова пути в графе")
fi
if [[ -x $build/timestable/timestable ]]; then
  names+=(timestable)
  executables+=("$build/timestable/timestable")
  captions+=("Таблица умножения")
fi

work=$(mktemp -d)
chmod 700 "$work"
# -noreset: by default the server resets when its last client leaves, and refuses connections while
# it does, so the next run's window_timer could not open the display between two runs.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")" XDG_RUNTIME_DIR=$work
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"

for ((run = 0; run < runs; ++run)); do
  for i in "${!names[@]}"; do
    "$timer" "${captions[$i]}" 300 "${executables[$i]}" >>"$work/${names[$i]}.txt"
  done
done

median() {  # the median of the values of field $1 in file $2
  sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2" | sort -g | awk '{v[NR] = $1} END {
    if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

floor_map=$(median map_ms "$work/floor.txt")
floor_paint=$(median paint_ms "$work/floor.txt")
floor_cpu=$(median cpu_ms "$work/floor.txt")
floor_rss=$(median peak_rss_kb "$work/floor.txt")
printf '%-12s %10s %6s %12s %6s %12s %6s %14s %6s\n' program "map ms" ratio "painted ms" ratio \
  "CPU ms" ratio "peak RSS MiB" ratio
for name in "${names[@]}"; do
  map=$(median map_ms "$work/$name.txt")
  paint=$(median paint_ms "$work/$name.txt")
  cpu=$(median cpu_ms "$work/$name.txt")
  rss=$(median peak_rss_kb "$work/$name.txt")
  awk -v n="$name" -v m="$map" -v fm="$floor_map" -v p="$paint" -v fp="$floor_paint" -v c="$cpu" \
    -v fc="$floor_cpu" -v r="$rss" -v fr="$floor_rss" 'BEGIN {
      printf "%-12s %10.1f %6.2f %12.1f %6.2f %12.1f %6.2f %14.1f %6.2f\n",
        n, m, m / fm, p, p / fp, c, c / fc, r / 1024, r / fr }'
done
echo "medians of $runs runs each; ratio = program / floor; CPU ms: processor time to the map"
