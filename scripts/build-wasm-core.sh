#!/usr/bin/env bash
# make wasm-core: the model core (the CORE rows of the layer table) and its
# adapter (wasm/) built with Debian's emscripten into
# BUILD_DIR/wasm/vexlo-core.{mjs,wasm} and vexlo-core-api.mjs.
# Usage: scripts/build-wasm-core.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: build-wasm-core.sh BUILD_DIR}
cd "$(dirname "$0")/.."

command -v emcmake >/dev/null || scripts/install-deps.sh --wasm
# emscripten's JavaScript passes need acorn, which Debian keeps in its shared
# Node module folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# Configured every time (a second run costs a second): a target added since
# the last run is known before the build asks for it.
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVEXLO_CORE_ONLY=ON "${launcher[@]}" \
  >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target vexlo-core
