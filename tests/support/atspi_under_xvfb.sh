#!/usr/bin/env bash
# Runs EXECUTABLE as a screen reader meets it and lets CHECK (a Python script using atspi_tree.py)
# read and drive it through the accessibility tree: a private Xvfb display with openbox as window
# manager, a private D-Bus session whose accessibility bus starts on demand, and Qt's AT-SPI bridge
# switched on. Exits with CHECK's status; the program, the session and the display are ended
# either way.
#
#   atspi_under_xvfb.sh EXECUTABLE CHECK [SECONDS]
set -euo pipefail
executable=$1
check=$2
seconds=${3:-40}
here=$(cd "$(dirname "$0")" && pwd)
export LC_ALL=C.UTF-8

work=$(mktemp -d)
xvfb_pid=
finish() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR=$work
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset AT_SPI_BUS_ADDRESS  # the session's own accessibility bus, never one from outside
export PYTHONPATH=$here PYTHONDONTWRITEBYTECODE=1

# Inside the session: the window manager, the program, then the check; each ended afterwards.
session() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  local openbox_pid=$!
  # The program's windows are managed from their first showing on, as on a desktop: a window
  # manager that came later would take the focus away when it adopts them.
  local _
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
  "$executable" >"$work/program.log" 2>&1 &
  local program_pid=$!
  local status=0
  # Debian's Python, which python3-pyatspi is for, whatever python3 comes first on the PATH.
  timeout "$seconds" /usr/bin/python3 "$check" || status=$?
  ((status == 124)) && echo "the check did not finish within ${seconds}s" >&2
  if ((status != 0)); then
    echo "--- program output" >&2
    cat "$work/program.log" >&2
  fi
  kill "$program_pid" "$openbox_pid" 2>/dev/null || true
  wait "$program_pid" "$openbox_pid" 2>/dev/null || true
  return "$status"
}
export -f session
export executable check seconds work
# What the buses and the services they start print goes to a log of its own; the check's own
# output to this script's.
status=0
dbus-run-session -- bash -c 'session >&3 2>&4' 3>&1 4>&2 >"$work/bus.log" 2>&1 || status=$?
if ((status != 0)); then
  echo "--- the session's buses" >&2
  cat "$work/bus.log" >&2
fi
exit "$status"
