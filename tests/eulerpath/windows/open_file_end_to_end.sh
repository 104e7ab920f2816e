#!/usr/bin/env bash
# The real eulerpath started with a graph file (`eulerpath FILE`, as the desktop entry starts it),
# on a private X display with openbox, with a Qt option before the file. Passes when
#   - the input window comes on screen with the graph of a file whose name starts with "-", given
#     after "--": saved again from it with Ctrl+S through the save dialog, the file written holds
#     the same matrix;
#   - a file that is not there, and a name taken for an option ("-leading.txt" without "--"), each
#     give the error box, and the main window stays.
# Screenshots are kept in OUTPUT_FOLDER.
#
#   open_file_end_to_end.sh EXECUTABLE OUTPUT_FOLDER
set -euo pipefail
executable=$1
output=$2
export LC_ALL=C.UTF-8
readonly main_caption="Программа нахождения эйлерова пути в графе"
readonly input_caption="Нахождение эйлерова пути в графе"

source "$(dirname "$0")/../../support/xvfb.sh"
start_display 1280x1024 openbox
mkdir -p "$output"
export HOME=$work  # the save dialog opens in the home folder

give_up() {
  echo "FAIL: $*" >&2
  cat "$work"/program*.log >&2 || true
  exit 1
}

# The house: a square with a roof, its vertices named as a graph editor names them.
cat >"$work/-house.graphml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="label" for="node" attr.name="label" attr.type="string"/>
  <graph id="house" edgedefault="undirected">
    <node id="n0"><data key="label">крыша</data></node>
    <node id="n1"/><node id="n2"/><node id="n3"/><node id="n4"/>
    <edge source="n0" target="n1"/><edge source="n0" target="n4"/>
    <edge source="n1" target="n2"/><edge source="n2" target="n3"/>
    <edge source="n3" target="n4"/><edge source="n1" target="n4"/>
  </graph>
</graphml>
XML
expected=$'0\t1\t0\t0\t1\n1\t0\t1\t0\t1\n0\t1\t0\t1\t0\n0\t0\t1\t0\t1\n1\t1\t0\t1\t0'

(cd "$work" && exec "$executable" -style fusion -- -house.graphml) >"$work/program.log" 2>&1 &
program_pid=$!
display_pids+=("$program_pid")

input=$(framed_window "$input_caption" "$program_pid") || give_up "no input window"
sleep 0.7
import -window root "$output/opened_at_start.png"
# The main window hid as «Решить задачу» hides it.
for _ in $(seq 30); do
  main=$(xdotool search --onlyvisible --name "^$main_caption\$" 2>/dev/null || true)
  [[ -z $main ]] && break
  sleep 0.1
done
[[ -z $main ]] || give_up "the main window is still on screen beside the input window"

# Ctrl+S in the grid: the save dialog, a path typed over the name it offers, Return.
xdotool windowactivate --sync "$input"
sleep 0.3
xdotool key ctrl+s
dialog=$(framed_window "Сохранить граф" "$program_pid") || give_up "no save dialog"
xdotool windowactivate --sync "$dialog"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "$work/shown.txt"
xdotool key Return
for _ in $(seq 50); do
  [[ -s $work/shown.txt ]] && break
  sleep 0.1
done
[[ -s $work/shown.txt ]] || give_up "nothing saved"
[[ $(<"$work/shown.txt") == "$expected" ]] ||
  give_up "the input window shows $(<"$work/shown.txt"), not the house"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true

# A file that is not there: the error box, over the main window.
"$executable" "$work/нет такого.graphml" >"$work/program2.log" 2>&1 &
program_pid=$!
display_pids+=("$program_pid")
framed_window "$main_caption" "$program_pid" >/dev/null || give_up "no main window"
framed_window "eulerpath" "$program_pid" >/dev/null || give_up "no error box"
sleep 0.5
import -window root "$output/missing_file.png"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true

# A name the shell passed as it stands, taken for an option: named in the error box.
(cd "$work" && exec "$executable" -house.graphml) >"$work/program3.log" 2>&1 &
program_pid=$!
display_pids+=("$program_pid")
framed_window "$main_caption" "$program_pid" >/dev/null || give_up "no main window"
framed_window "eulerpath" "$program_pid" >/dev/null || give_up "no error box for -house.graphml"
sleep 0.5
import -window root "$output/unknown_option.png"
echo "the file's graph shown at start; screenshots in $output"
