#!/usr/bin/env bash
# Starts EXECUTABLE with --help and with --version where no display can be opened (DISPLAY and
# QT_QPA_PLATFORM unset, no Wayland compositor), as a packager or a user in a terminal does.
# Passes when each run ends with status 0 and prints to the standard output only: the usage for
# --help, "NAME VERSION" for --version.
#
#   help_without_display_test.sh EXECUTABLE NAME VERSION
set -uo pipefail
executable=$1 name=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
check() {
  local option=$1 expected=$2
  env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u WAYLAND_SOCKET XDG_RUNTIME_DIR="$work" \
    timeout 30 "$executable" "$option" </dev/null >"$work/out" 2>"$work/err"
  local status=$?
  local problems=()
  ((status == 0)) || problems+=("exit status $status, not 0")
  [[ -s $work/err ]] && problems+=("printed to the standard error")
  grep -qF -- "$expected" "$work/out" || problems+=("no \"$expected\" on the standard output")
  if ((${#problems[@]})); then
    (IFS=';' && echo "FAIL $option: ${problems[*]}; it printed:" >&2)
    cat "$work/out" "$work/err" >&2
    failures=$((failures + 1))
  else
    echo "ok $option: $(head -1 "$work/out")"
  fi
}

check --help "Использование: $name"
check -h "Использование: $name"
check --version "$name $version"
exit $((failures > 0))
