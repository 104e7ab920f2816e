# Sourced by end-to-end tests: a private X display with a window manager, as users have one, and
# waiting for a program's window. Everything started here ends with the test (trap in x_session).
#
#   source x_session.sh; x_session [WIDTHxHEIGHT]; ...; window=$(wait_for_window CAPTION SECONDS)

x_work=$(mktemp -d)
x_pids=()

x_finish() {
  for pid in "${x_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$x_work"
}

# Starts Xvfb on a free display and openbox on it, and exports DISPLAY.
x_session() {
  trap x_finish EXIT
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$x_work/display" \
    2>"$x_work/xvfb.log" &
  x_pids+=($!)
  for _ in $(seq 100); do
    [[ -s $x_work/display ]] && break
    sleep 0.1
  done
  [[ -s $x_work/display ]] || { echo "Xvfb did not start" >&2; cat "$x_work/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$x_work/display")"
  export XDG_RUNTIME_DIR=$x_work
  openbox --sm-disable >"$x_work/openbox.log" 2>&1 &
  x_pids+=($!)
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "openbox did not start" >&2
  exit 1
}

# Starts a program in the background, its output kept for the report.
x_start() {
  "$@" >"$x_work/program.log" 2>&1 &
  x_pids+=($!)
}

# Prints the id of the viewable window captioned exactly CAPTION, waiting up to SECONDS for it.
wait_for_window() {
  local caption=$1 deadline=$((SECONDS + ${2:-20})) id
  while ((SECONDS < deadline)); do
    for id in $(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null); do
      echo "$id"
      return 0
    done
    sleep 0.1
  done
  echo "no window captioned \"$caption\" within ${2:-20}s" >&2
  cat "$x_work/program.log" >&2
  return 1
}
