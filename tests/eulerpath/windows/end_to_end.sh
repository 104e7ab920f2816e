#!/usr/bin/env bash
# The real eulerpath on a private X display of 1280 by 1024 with openbox managing it, started with
# Qt options among its arguments, which it must ignore. Driven with xdotool like a user: the menu
# "Задача", "Решить задачу", then "Проверка". Passes when
#   - the main window's frame (title bar and borders included) stands at 333, 269 and its menu bar
#     reads from the left (no -reverse), on the display the environment names (no -display);
#   - the input window's frame and the verdict box's frame are centred on the screen.
# Screenshots of the three steps are kept in OUTPUT_FOLDER.
#
#   end_to_end.sh EXECUTABLE OUTPUT_FOLDER
set -euo pipefail
executable=$1
output=$2
export LC_ALL=C.UTF-8
readonly width=1280 height=1024
readonly main_caption="Программа нахождения эйлерова пути в графе"
readonly input_caption="Нахождение эйлерова пути в графе"

source "$(dirname "$0")/../../support/xvfb.sh"
start_display "${width}x$height" openbox
mkdir -p "$output"

"$executable" -reverse -display :0.9 -style fusion >"$work/program.log" 2>&1 &
program_pid=$!
display_pids+=("$program_pid")

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
give_up() {
  echo "FAIL: $*" >&2
  cat "$work/program.log" >&2
  exit 1
}

# The id of the window captioned exactly $1 once it is on screen and framed by openbox.
framed() { framed_window "$1" "$program_pid" || give_up "no framed window captioned \"$1\""; }

# "left top width height" of the frame of window $1: its client area with openbox's frame extents
# (left, right, top, bottom) around it.
frame_of() {
  local info extents
  info=$(xwininfo -id "$1")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r fl fr ft fb <<<"$extents"
  local x y w h
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  w=$(awk '/Width:/ {print $2}' <<<"$info")
  h=$(awk '/Height:/ {print $2}' <<<"$info")
  echo "$((x - fl)) $((y - ft)) $((w + fl + fr)) $((h + ft + fb))"
}

# Waits until the frame of window $2 stands at "$3 $4" (the program places it once its frame is
# known); else reports where it stands.
expect_frame_at() {
  local what=$1 id=$2 want="$3 $4" left top rest
  for _ in $(seq 50); do
    read -r left top rest <<<"$(frame_of "$id")"
    [[ "$left $top" == "$want" ]] && return
    sleep 0.1
  done
  fail "$what: frame at $left, $top, expected $want"
}

# The frame of window $2, of the size it has, centred on the screen.
expect_frame_centred() {
  local left top w h
  read -r left top w h <<<"$(frame_of "$2")"
  expect_frame_at "$1" "$2" $(((width - w) / 2)) $(((height - h) / 2))
}

# Main window.
main=$(framed "$main_caption")
expect_frame_at "main window" "$main" 333 269
sleep 0.5  # the first paint
import -window root "$output/main_window.png"
# The menu bar's captions start at its left edge; mirrored they would start near its right one.
read -r left top _ <<<"$(frame_of "$main")"
client_left=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print $4}')
client_top=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ {print $4}')
text_left=$(convert "$output/main_window.png" -crop "585x18+$client_left+$client_top" +repage \
  -trim -format '%X' info: | tr -d '+')
((text_left < 40)) || fail "menu bar captions start $text_left pixels from its left edge: mirrored"

# "Задача", then "Решить задачу", from the keyboard: Alt walks into the menu bar.
xdotool windowactivate --sync "$main"
for key in alt Right Down Return; do
  xdotool key "$key"
  sleep 0.4  # the menu opens before the next key, also on a busy machine
done
input=$(framed "$input_caption")
expect_frame_centred "input window" "$input"
sleep 0.5
import -window root "$output/input_window.png"

# "Проверка" at 112, 416, 129 by 33 of the client area: the verdict box.
read -r x y <<<"$(xwininfo -id "$input" | awk '/Absolute upper-left/ {printf "%s ", $4}')"
xdotool mousemove $((x + 112 + 64)) $((y + 416 + 16)) click 1
verdict=$(framed "eulerpath")
expect_frame_centred "verdict box" "$verdict"
sleep 0.5
import -window root "$output/verdict_box.png"

if ((failures)); then
  cat "$work/program.log" >&2
  exit 1
fi
echo "frames placed as designed; screenshots in $output"
