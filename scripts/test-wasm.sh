#!/usr/bin/env bash
# make test-wasm: the Node tests of the WebAssembly core (tests/wasm) against
# the sample data's bundle and vexlo-cli of the plain build.
# Usage: scripts/test-wasm.sh BUILD_DIR WASM_BUILD_DIR
set -euo pipefail
build=${1:?usage: test-wasm.sh BUILD_DIR WASM_BUILD_DIR}
wasm=${2:?usage: test-wasm.sh BUILD_DIR WASM_BUILD_DIR}
cd "$(dirname "$0")/.."

export VEXLO_CLI=$PWD/$build/tools/vexlo-cli
export VEXLO_DATA=$PWD/$build/app/Data
export VEXLO_CORE_DIR=$PWD/$wasm/wasm
export VEXLO_BUNDLE=$PWD/$wasm/sample-data.vxb
"$VEXLO_CLI" export-bundle --data "$VEXLO_DATA" --out "$VEXLO_BUNDLE" >/dev/null
# Node 20's experimental fetch cannot read the module's file: the wrapper
# reads it itself, and no test needs fetch.
node --no-experimental-fetch --test tests/wasm/*.test.mjs
