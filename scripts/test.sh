#!/usr/bin/env bash
# Installs what is missing, builds everything in build/ and runs every test; then builds the random
# event runs of both programs with the sanitizers in build-sanitize/ and runs them. Running it again
# rebuilds only what changed. With CI set, compiler warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh
# Two tests a core: most of them wait on windows, the window manager and Xvfb rather than compute
# (on 2 cores, 85 s in place of 165 s). CTest pads each line with dots to the longest test name,
# 120 columns and more: without them, a line fits a terminal.
ctest --test-dir build --output-on-failure --parallel "$(($(nproc) * 2))" --timeout 600 |
  sed -u -E 's/ \.{3,} */ /'

# The random event runs under the address, undefined behaviour and leak sanitizers: only what they
# need is built. The README's longer run has a folder of its own, so neither resets the other's
# event count.
werror=OFF
[[ -n ${CI:-} ]] && werror=ON
export QT_RCC_SOURCE_DATE_OVERRIDE=1 CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}  # as scripts/build.sh
cmake -S . -B build-sanitize -DBUILD_TESTING=ON -DSANITIZE=ON -DROBUSTNESS_EVENTS=10000 -DWERROR=$werror \
  >/dev/null
cmake --build build-sanitize --parallel "$(nproc)" \
  --target eulerpath_random_events timestable_random_events
ctest --test-dir build-sanitize -L robustness --output-on-failure --parallel "$(nproc)" --timeout 1200 |
  sed -u -E 's/ \.{3,} */ /'
