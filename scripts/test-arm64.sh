#!/usr/bin/env bash
# make test-arm64: the calculation core and its exactness program built for
# arm64 with Debian's cross compiler, run under qemu-user, and its output
# compared line by line with the native x86-64 build's: every operation
# digest and every one of the random builds' figures must be equal.
# Usage: scripts/test-arm64.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: test-arm64.sh BUILD_DIR}
cd "$(dirname "$0")/.."

scripts/install-deps.sh --arm64
cmake --build "$build" --target vexlo-exactness-native

out="$build/arm64"
mkdir -p "$out"
mapfile -t sources < tests/exactness/core-sources.txt
aarch64-linux-gnu-g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -I. \
  -ffunction-sections -fdata-sections -Wl,--gc-sections \
  tests/exactness/Exactness.cpp "${sources[@]}" -o "$out/vexlo-exactness"

start=$(date +%s)
for run in "operations 1000000 1" "figures 10000 7" "texts 2000 3"; do
  # shellcheck disable=SC2086 # the run is its words
  "$build/tests/exactness/vexlo-exactness-native" $run > "$out/x86-64.txt"
  # shellcheck disable=SC2086
  qemu-aarch64 -L /usr/aarch64-linux-gnu "$out/vexlo-exactness" $run > "$out/arm64.txt"
  if ! diff -u "$out/x86-64.txt" "$out/arm64.txt" | head -20; then :; fi
  cmp -s "$out/x86-64.txt" "$out/arm64.txt" || { echo "arm64 differs from x86-64: $run"; exit 1; }
  echo "arm64 equals x86-64: $run ($(wc -l < "$out/arm64.txt") lines)"
done
echo "arm64 runs took $(($(date +%s) - start)) s under qemu"
