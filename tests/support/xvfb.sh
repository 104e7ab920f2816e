# A private X display for the end-to-end tests, sourced by them:
#
#   source xvfb.sh
#   start_display 1280x1024 [openbox]
#
# starts Xvfb with one screen of that size on a display number no other X server holds and
# exports DISPLAY; with "openbox", also the window manager users have, and waits until it manages
# the screen. Everything started here, and every process id the sourcing script adds to
# display_pids, is ended when the sourcing script exits, last started first; $work is a scratch
# folder removed then.

work=$(mktemp -d)
display_pids=()
finish_display() {
  local i
  for ((i = ${#display_pids[@]} - 1; i >= 0; i--)); do kill "${display_pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish_display EXIT

# True when an X server holds display `number`: its lock file, its socket, or its abstract socket
# (which servers in other file system views share with this one).
display_taken() {
  [[ -e /tmp/.X$1-lock || -e /tmp/.X11-unix/X$1 ]] ||
    grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix 2>/dev/null
}

# Starts Xvfb on display `number`, and openbox on it where `manager` asks; true once a client
# reaches the display and openbox, if asked, manages it. Otherwise ends both and is false: another
# server may have taken the number between the check and the start, in this file system view or in
# another. -noreset: the server does not start over whenever its last client leaves, which would
# turn away the next one meanwhile.
try_display() {
  local size=$1 manager=$2 number=$3 xvfb manager_pid=""
  rm -f "$work/display"
  Xvfb ":$number" -screen 0 "${size}x24" -nolisten tcp -noreset -displayfd 3 \
    3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  if [[ -s $work/display ]] && DISPLAY=":$number" xprop -root >/dev/null 2>&1; then
    if [[ $manager != openbox ]]; then
      display_pids+=("$xvfb")
      return 0
    fi
    DISPLAY=":$number" openbox --sm-disable >"$work/openbox.log" 2>&1 &
    manager_pid=$!
    # A managing window manager names itself on the root window.
    for _ in $(seq 100); do
      if DISPLAY=":$number" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        display_pids+=("$xvfb" "$manager_pid")
        return 0
      fi
      kill -0 "$manager_pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  kill $manager_pid "$xvfb" 2>/dev/null || true
  wait $manager_pid "$xvfb" 2>/dev/null || true
  return 1
}

start_display() {
  local size=$1 manager=${2:-} number attempt started=""
  export XDG_RUNTIME_DIR=$work
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  for attempt in $(seq 20); do
    number=$((100 + RANDOM % 900))
    display_taken "$number" && continue
    if try_display "$size" "$manager" "$number"; then
      started=yes
      break
    fi
  done
  if [[ -z $started ]]; then
    echo "Xvfb${manager:+ with $manager} did not start" >&2
    cat "$work/xvfb.log" "$work/openbox.log" >&2 2>/dev/null || true
    exit 1
  fi
  export DISPLAY=":$number"
}

# Prints the id of the window captioned exactly CAPTION once it is on screen and, where a window
# manager runs, framed by it. Gives up, with the program's output in $work/program.log, when the
# process PID ends or after 20 seconds.
framed_window() {
  local caption=$1 pid=$2 id
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    id=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -n1 || true)
    if [[ -n $id ]] && { ! pgrep -x openbox >/dev/null ||
      xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '; }; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "FAIL: no window captioned \"$caption\"" >&2
  cat "$work/program.log" >&2 2>/dev/null || true
  return 1
}
