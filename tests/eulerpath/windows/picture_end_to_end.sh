#!/usr/bin/env bash
# The real eulerpath under a window manager, worked as a student would with mouse and keys: a
# hexagon with one diagonal entered on 6 vertices, "Проверка", "Решить задачу", then F2 for the
# picture of the graph. Passes when the picture's window is on screen with the walk's red arrows
# drawn; the screenshot stays at OUTPUT.
#
#   picture_end_to_end.sh EXECUTABLE OUTPUT
set -euo pipefail
executable=$1
output=$2
export LC_ALL=C.UTF-8
source "$(dirname "$0")/../../support/x_session.sh"

x_session 1366x768
x_start "$executable"
main=$(wait_for_window "Программа нахождения эйлерова пути в графе")
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.2; }

click "$main" 91 7    # "Задача"
click "$main" 110 28  # "Решить задачу"
input=$(wait_for_window "Нахождение эйлерова пути в графе")
sleep 0.5
click "$input" 100 68  # the count box, then five steps down to 6
for _ in 1 2 3 4 5; do xdotool key Down; sleep 0.1; done
# Matrix cells: 20 pixels and a grid line each, from the grid's corner at 17, 136.
for pair in 2,1 3,2 4,3 5,4 6,5 1,6 4,1; do
  click "$input" $((17 + 21 * ${pair%,*} + 11)) $((136 + 21 * ${pair#*,} + 11))
done
click "$input" 176 432  # "Проверка"
sleep 0.5
xdotool key Return      # the verdict's OK
sleep 0.5
click "$input" 176 496  # "Решить задачу"
wait_for_window "Ответ" >/dev/null
xdotool windowactivate --sync "$input"
xdotool key F2
picture=$(wait_for_window "Рисунок графа")
sleep 1
import -window root "$output"

# The walk's arrows and numbers are drawn in the picture's red.
red=$(import -window "$picture" -depth 8 txt:- | grep -ci '#C0392B' || true)
echo "picture window $picture; $red red pixels; screenshot in $output"
((red > 200)) || { echo "no walk drawn in the picture" >&2; exit 1; }
