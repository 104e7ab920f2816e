#!/usr/bin/env bash
# Starts the real timestable on a private X display and keeps a screenshot of it in OUTPUT. Passes
# when its window shows up and the table was built at start: the header cell "A" and the product
# cell in column 2, row 2 ("4") carry text, which an empty grid would not.
#
#   end_to_end.sh EXECUTABLE OUTPUT
set -euo pipefail
executable=$1
output=$2
here=$(dirname "$0")

"$here/../support/screenshot_under_xvfb.sh" "$executable" "Таблица умножения" "$output"

# The window is the only thing on the black screen; trimming finds where it sits.
read -r left top < <(convert "$output" -trim -format '%X %Y\n' info: | tr -d '+')

# Darkest grey (0 black .. 1 white) inside a cell of 25 by 24 pixels at column c, row r.
darkest() {
  local x=$((left + 26 * $1 + 2)) y=$((top + 25 * $2 + 2))
  convert "$output" -crop "21x20+$x+$y" -colorspace gray -format '%[fx:minima]' info:
}

status=0
for cell in "1 0" "2 2"; do
  grey=$(darkest $cell)
  if ! awk -v g="$grey" 'BEGIN { exit !(g < 0.5) }'; then
    echo "cell ($cell) shows no text (darkest grey $grey): the table was not built at start" >&2
    status=1
  fi
done
exit $status
