#!/usr/bin/env bash
# Starts EXECUTABLE where no display can be opened, with QT_QPA_PLATFORM unset and no Wayland
# compositor: once with DISPLAY unset, once with DISPLAY naming a display nothing listens on.
# Passes when each run ends with status 1, prints nothing to the standard output, and prints to
# the standard error exactly one line, saying that no display could be opened.
#
#   no_display_test.sh EXECUTABLE
set -uo pipefail
executable=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The first display number from 99 on that no X server has taken.
number=99
while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do number=$((number + 1)); done

failures=0
check() {
  local case=$1
  shift
  # An empty runtime folder holds no Wayland socket.
  env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u WAYLAND_SOCKET XDG_RUNTIME_DIR="$work" "$@" \
    timeout 30 "$executable" </dev/null >"$work/out" 2>"$work/err"
  local status=$?
  local problems=()
  ((status == 1)) || problems+=("exit status $status, not 1")
  [[ -s $work/out ]] && problems+=("printed to the standard output")
  (($(wc -l <"$work/err") == 1)) || problems+=("printed $(wc -l <"$work/err") lines, not one")
  grep -q 'не удалось открыть дисплей.*(cannot open display' "$work/err" ||
    problems+=("no line saying that no display could be opened")
  if ((${#problems[@]})); then
    (IFS=';' && echo "FAIL $case: ${problems[*]}; it printed:" >&2)
    cat "$work/out" "$work/err" >&2
    failures=$((failures + 1))
  else
    echo "ok $case: $(cat "$work/err")"
  fi
}

check "DISPLAY unset" env -u DISPLAY
check "DISPLAY=:$number, nothing listening" env DISPLAY=":$number"
exit $((failures > 0))
