#!/usr/bin/env bash
# Installs what is missing, configures and builds in build/, and runs every test. Running it again
# rebuilds only what changed. With CI set, compiler warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

werror=OFF
[[ -n ${CI:-} ]] && werror=ON
cmake -S . -B build -DBUILD_TESTING=ON -DWERROR=$werror >/dev/null
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600
