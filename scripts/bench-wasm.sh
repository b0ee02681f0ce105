#!/usr/bin/env bash
# make bench-wasm: the WebAssembly core's speed in Node beside the native
# build's, in one run (bench/wasm-core.mjs), into OUT.json.
# Usage: scripts/bench-wasm.sh BUILD_DIR WASM_BUILD_DIR OUT.json
set -euo pipefail
build=${1:?usage: bench-wasm.sh BUILD_DIR WASM_BUILD_DIR OUT.json}
wasm=${2:?usage: bench-wasm.sh BUILD_DIR WASM_BUILD_DIR OUT.json}
out=${3:?usage: bench-wasm.sh BUILD_DIR WASM_BUILD_DIR OUT.json}
cd "$(dirname "$0")/.."

export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
cmake --build "$wasm" --target vexlo-core-bench
cmake --build "$build" --target bench_extended vexlo-cli data-tree
bundle=$wasm/sample-data.vxb
"$build/tools/vexlo-cli" export-bundle --data "$build/app/Data" --out "$bundle" >/dev/null
node --no-experimental-fetch bench/wasm-core.mjs "$build" "$wasm/wasm" "$bundle" "$out"
