#!/usr/bin/env bash
# The real eulerpath on a laptop-sized screen with openbox, worked as a student would with mouse
# and keys: the bow-tie (two triangles sharing vertex 3) entered on 5 vertices, "Проверка",
# "Решить задачу", then
# F2 for the picture of the graph. Passes when the picture's window is on screen, clear of the
# input and answer windows, with the walk's red arrows drawn, and comes back to that place and size
# from the full screen (F11, then F11 or Escape); the screenshot stays at OUTPUT.
#
#   picture_end_to_end.sh EXECUTABLE OUTPUT [SCREEN]
#
# SCREEN is WIDTHxHEIGHT, 1366x768 (a laptop's) when not given.
set -euo pipefail
executable=$1
output=$2
screen=${3:-1366x768}
screen_width=${screen%x*}
screen_height=${screen#*x}
export LC_ALL=C.UTF-8

source "$(dirname "$0")/../../support/xvfb.sh"
start_display "$screen" openbox
"$executable" >"$work/program.log" 2>&1 &
program_pid=$!
display_pids+=("$program_pid")

click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.2
}
# "left top right bottom" of window $1 with its frame.
frame() {
  local x y w h fl fr ft fb
  # The client's absolute place from xwininfo: xdotool's is off by the title bar under openbox.
  x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
  w=$(xwininfo -id "$1" | sed -n 's/.*Width: *//p')
  h=$(xwininfo -id "$1" | sed -n 's/.*Height: *//p')
  read -r fl fr ft fb <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  echo $((x - fl)) $((y - ft)) $((x + w + fr)) $((y + h + fb))
}

main=$(framed_window "Программа нахождения эйлерова пути в графе" "$program_pid")
click "$main" 91 7    # "Задача"
click "$main" 110 28  # "Решить задачу"
input=$(framed_window "Нахождение эйлерова пути в графе" "$program_pid")
sleep 0.5
click "$input" 100 68  # the count box, then four steps down to 5
for _ in 1 2 3 4; do
  xdotool key Down
  sleep 0.1
done
# Matrix cells: 20 pixels and a grid line each, from the grid's corner at 17, 136.
for pair in 2,1 3,2 3,1 4,3 5,4 5,3; do
  click "$input" $((17 + 21 * ${pair%,*} + 11)) $((136 + 21 * ${pair#*,} + 11))
done
click "$input" 176 432  # "Проверка"
# The verdict box, captioned with the program's name; its OK, then until it has gone.
verdict=$(framed_window "eulerpath" "$program_pid")
xdotool windowactivate --sync "$verdict" key Return
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^eulerpath$' >/dev/null 2>&1 || break
  sleep 0.1
done
click "$input" 176 496  # "Решить задачу"
answer=$(framed_window "Ответ" "$program_pid")
xdotool windowactivate --sync "$input"
xdotool key F2
picture=$(framed_window "Рисунок графа" "$program_pid")
# The walk's arrows and numbers are drawn in the picture's red: until they are there, 5 s at most.
for _ in $(seq 25); do
  sleep 0.2
  red=$(import -window "$picture" -depth 8 txt:- | grep -ci '#C0392B' || true)
  ((red < 200)) || break
done
import -window root "$output"

failures=0
read -r pl pt pr pb <<<"$(frame "$picture")"
for other in "$input" "$answer"; do
  read -r ol ot or ob <<<"$(frame "$other")"
  if ((pl < or && ol < pr && pt < ob && ot < pb)); then
    echo "FAIL: the picture ($pl $pt $pr $pb) covers a window ($ol $ot $or $ob)" >&2
    failures=$((failures + 1))
  fi
done
if ((pl < 0 || pt < 0 || pr > screen_width || pb > screen_height)); then
  echo "FAIL: the picture ($pl $pt $pr $pb) is not wholly on the screen" >&2
  failures=$((failures + 1))
fi
if ((red < 200)); then
  echo "FAIL: no walk drawn in the picture ($red red pixels)" >&2
  failures=$((failures + 1))
fi
# The full screen after the solve, left by F11 and then by Escape: the picture comes back where it
# stood, as large as it was.
for leave in F11 Escape; do
  xdotool windowactivate --sync "$picture" key F11
  for _ in $(seq 25); do
    sleep 0.2
    read -r fl ft fr fb <<<"$(frame "$picture")"
    ((fr - fl < screen_width)) || break
  done
  if ((fr - fl < screen_width)); then
    echo "FAIL: F11 did not fill the screen ($fl $ft $fr $fb)" >&2
    failures=$((failures + 1))
  fi
  xdotool key "$leave"
  for _ in $(seq 25); do
    sleep 0.2
    [[ "$(frame "$picture")" == "$pl $pt $pr $pb" ]] && break
  done
  if [[ "$(frame "$picture")" != "$pl $pt $pr $pb" ]]; then
    echo "FAIL: after F11 and $leave the picture stands at $(frame "$picture"), not at" \
      "$pl $pt $pr $pb" >&2
    failures=$((failures + 1))
  fi
done
echo "picture frame $pl $pt $pr $pb; $red red pixels; screenshot in $output"
exit $((failures > 0))
