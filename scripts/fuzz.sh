#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer in build-fuzz/ (installing clang
# where it is missing), then runs each over its committed seed corpus (tests/fuzz/corpus/NAME)
# and on new inputs until SECONDS have passed (default 5). What a run finds is kept in
# build-fuzz/corpus/NAME, never among the committed seeds; an input that breaks a target is left
# in build-fuzz/ as crash-*, and the script ends with status 1. A long run: scripts/fuzz.sh 3600
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}

command -v clang++ >/dev/null || scripts/install-deps.sh
export QT_RCC_SOURCE_DATE_OVERRIDE=1 CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}  # as scripts/build.sh
cmake -S . -B build-fuzz -DFUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER=clang++ >/dev/null
names=(graph_text graphml answer_check variant_code)
targets=()
for name in "${names[@]}"; do targets+=(--target "fuzz_$name"); done
cmake --build build-fuzz --parallel "$(nproc)" "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
failures=0
for name in "${names[@]}"; do
  found=build-fuzz/corpus/$name
  mkdir -p "$found"
  echo "fuzz_$name: the seeds, then new inputs for ${seconds} s"
  # Both folders are read first; new inputs go into the first. The largest input is that of a
  # graph file's size limit's order, far past what any reader needs to reach its every branch.
  if ! "build-fuzz/tests/fuzz/fuzz_$name" "$found" "tests/fuzz/corpus/$name" \
    -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix=build-fuzz/ -print_final_stats=1 2>"build-fuzz/fuzz_$name.log"; then
    tail -40 "build-fuzz/fuzz_$name.log" >&2
    failures=$((failures + 1))
    continue
  fi
  grep -E '^stat::number_of_executed_units|^Done' "build-fuzz/fuzz_$name.log" || true
done
exit $((failures > 0))
