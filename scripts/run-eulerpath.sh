#!/usr/bin/env bash
# Installs what is missing, configures and builds in build/ (as scripts/test.sh does, without
# running the tests), then starts eulerpath. Running it again rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

werror=OFF
[[ -n ${CI:-} ]] && werror=ON
cmake -S . -B build -DBUILD_TESTING=ON -DWERROR=$werror >/dev/null
cmake --build build --parallel "$(nproc)" --target eulerpath
exec build/eulerpath/eulerpath "$@"
