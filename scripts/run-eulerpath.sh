#!/usr/bin/env bash
# Installs what is missing, builds eulerpath in build/ and starts it. Running it again rebuilds only
# what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh eulerpath
exec build/eulerpath/eulerpath "$@"
