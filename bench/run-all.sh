#!/usr/bin/env bash
# Every benchmark of the project, one table: startup time and peak memory of both programs beside a
# bare Qt window (bench/startup.sh), the latency of the real input window and the drawing of the
# graph's picture (Qt Test benchmarks), and the input window's operations without windows
# (euler_bench). Figures only, nothing passes or fails.
#
#   bench/run-all.sh [STARTUP_RUNS]      (default 10; uses the build in build/, built beforehand)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
build=build
export LC_ALL=C.UTF-8

rows=()
# printf pads by bytes; the padding here counts characters, so that Russian captions line up.
pad() { printf '%s%*s' "$1" $(($2 - ${#1})) ''; }
row() { rows+=("$(pad "$1" 44) $(printf '%12s %-4s %s' "$2" "$3" "$4")"); }

# Startup and memory: the table of startup.sh, one row per program and figure.
while read -r name map map_ratio paint paint_ratio cpu cpu_ratio rss rss_ratio; do
  row "startup to window mapped, $name" "$map" ms "ratio $map_ratio (target <= 1.10)"
  row "startup to first paint, $name" "$paint" ms "ratio $paint_ratio (target <= 1.10)"
  row "processor time to window mapped, $name" "$cpu" ms "ratio $cpu_ratio"
  row "peak resident memory, $name" "$rss" MiB "ratio $rss_ratio (target <= 1.10)"
done < <(bench/startup.sh "$runs" | awk '$1 ~ /^(floor|eulerpath|timestable)$/')

# One row per benchmark of the Qt Test executable $1, its median of 11 runs: captioned by the array
# named $2, with the target the array named $3 gives it, or else $4.
qt_rows() {
  local -n captions=$2 targets=$3
  local name ms target
  while read -r name ms; do
    target=$4
    [[ -v "targets[$name]" ]] && target=${targets[$name]}
    row "${captions[$name]:-$name}" "$ms" ms "median of 11$target"
  done < <(QT_QPA_PLATFORM=offscreen "$1" -median 11 2>&1 |
    awk '/^RESULT/ { split($3, f, "::"); name = f[2]; sub(/\(\):?/, "", name) }
         /msecs per iteration/ { print name, $1 }')
}

# Latency of the real input window at 10 vertices.
declare -A latencyCaption=(
  [cellClickWithRepaint]="input window: cell click with repaint"
  [check]="input window: \"Проверка\""
  [solve]="input window: \"Решить задачу\", 40 lines")
declare -A latencyTarget=()
qt_rows "$build/bench/latency/input_window_latency" latencyCaption latencyTarget " (target < 1 ms)"

# The picture of the graph at full-screen size, 10 vertices, 40 edges and a 40-step walk.
declare -A pictureCaption=(
  [repaint]="picture 1920x1080: repaint"
  [redrawAfterAChange]="picture 1920x1080: redraw after a change"
  [layOutAndRedrawAfterANewWalk]="picture 1920x1080: solved again, laid out"
  [playbackStep]="picture 1920x1080: one step played back"
  [tracedStep]="picture 1920x1080: a traced step checked")
declare -A pictureTarget=([layOutAndRedrawAfterANewWalk]="" [playbackStep]=" (target <= 4 ms)"
  [tracedStep]=" (target <= 4 ms)")
qt_rows "$build/bench/latency/picture_repaint" pictureCaption pictureTarget " (target <= 2 ms)"

# A worksheet of 12 tasks on 3 to 10 vertices made and written as PDFs (the sheet and the key),
# then a class set of 25 such variants.
sheet() {
  QT_QPA_PLATFORM=offscreen "$build/bench/latency/worksheet_writing" -median 5 "$1" 2>&1 |
    awk '/msecs per iteration/ { print $1 }'
}
row "worksheet: 12 tasks written as PDF" "$(sheet twelveTasks)" ms "median of 5 (target < 1000 ms)"
row "worksheet: 25 variants of 12 tasks" "$(sheet classOf25)" ms "median of 5 (target < 2000 ms)"

# The operations alone, in memory: medians of 5 repetitions.
while read -r name time unit; do
  row "operations: ${name%_median}" "$time" "$unit" "median of 5"
done < <("$build/bench/euler_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  2>/dev/null | awk '$1 ~ /_median$/ { print $1, $2, $3 }')

echo "$(pad benchmark 44) $(printf '%12s %-4s %s' figure unit note)"
printf '%s\n' "${rows[@]}"
echo "startup: medians of $runs interleaved runs under a private Xvfb; ratio = program / bare window"
