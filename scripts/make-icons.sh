#!/usr/bin/env bash
# Redraws the 48-pixel PNG icons from the programs' SVG icons (ImageMagick). Run after changing an
# SVG and commit the PNGs; the build installs both sizes.
set -euo pipefail
cd "$(dirname "$0")/.."
for svg in eulerpath/resources/eulerpath.svg timestable/resources/timestable.svg; do
  png=${svg%.svg}-48.png
  convert -background none -density 384 "$svg" -resize 48x48 -strip png32:"$png"
  echo "$png"
done
