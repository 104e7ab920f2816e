#!/usr/bin/env bash
# Starts EXECUTABLE on a private Xvfb display, waits until a window captioned exactly CAPTION is
# mapped, and writes a screenshot of the whole screen to OUTPUT (PNG). Exits 0 when the window was
# found and the screenshot written; the program and the display are ended either way.
#
#   screenshot_under_xvfb.sh EXECUTABLE CAPTION OUTPUT [SECONDS]
set -euo pipefail
executable=$1
caption=$2
output=$3
seconds=${4:-20}
export LC_ALL=C.UTF-8

source "$(dirname "$0")/xvfb.sh"
start_display 1280x1024

"$executable" >"$work/program.log" 2>&1 &
program_pid=$!
display_pids+=("$program_pid")

deadline=$((SECONDS + seconds))
window=
while ((SECONDS < deadline)); do
  id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$caption\":" | awk '{print $1}' | head -n1 || true)
  if [[ -n $id ]] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
    window=$id
    break
  fi
  kill -0 "$program_pid" 2>/dev/null || { echo "$executable ended early" >&2; cat "$work/program.log" >&2; exit 1; }
  sleep 0.1
done
[[ -n $window ]] || { echo "no window captioned \"$caption\" within ${seconds}s" >&2; cat "$work/program.log" >&2; exit 1; }

sleep 1  # let the first paint finish
import -window root "$output"
[[ -s $output ]] || { echo "screenshot is empty" >&2; exit 1; }
echo "window $window \"$caption\"; screenshot in $output"
