#!/usr/bin/env bash
# window_timer times a program while another client holds an input-only top-level window, which can
# carry no damage object, and prints its three figures.
#
#   window_timer_test.sh WINDOW_TIMER WITH_INPUT_ONLY_WINDOW BARE_WINDOW
set -euo pipefail
timer=$1 with_input_only=$2 bare=$3
source "$(dirname "$0")/../../tests/support/xvfb.sh"
start_display 1280x1024

figures='^map_ms=[0-9.]+ paint_ms=[0-9.]+ cpu_ms=[0-9.]+ peak_rss_kb=[0-9]+$'
for run in plain "beside an input-only window"; do
  program=("$bare")
  [[ $run == plain ]] || program=("$with_input_only" "$bare")
  output=$("$timer" "Пустое окно" 0 "${program[@]}")
  echo "$run: $output"
  [[ $output =~ $figures ]] || { echo "FAIL: $run: no figures" >&2; exit 1; }
done
echo "PASS"
