#!/usr/bin/env bash
# Installs what is missing, configures build/ and builds the given targets (everything when none is
# given). Running it again rebuilds only what changed. With CI set, compiler warnings are errors.
#
#   scripts/build.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

# Resources compiled into the programs carry a fixed date instead of their files' times, so that a
# fresh clone compiles them to the same code and ccache hits (cmake/BuildSpeed.cmake).
export QT_RCC_SOURCE_DATE_OVERRIDE=1
# Ninja for a new build folder: it keeps both cores busy across the targets and checks a finished
# build in a moment. A folder made before keeps the generator it was made with.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}

werror=OFF
[[ -n ${CI:-} ]] && werror=ON
cmake -S . -B build -DBUILD_TESTING=ON -DWERROR=$werror >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build --parallel "$(nproc)" "${targets[@]}"
