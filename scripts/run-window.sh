#!/bin/sh
# Starts the calculator from a build directory: scripts/run-window.sh BUILD_DIR
# Without a display, drives the real window headless instead and saves a
# picture of it.
set -eu

build=${1:-build}
app="$build/app"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): drawing the window off-screen."
    "$build/tools/vexlo-cli" ui --app-dir "$app" --screenshot "$build/screenshot.png"
    echo "Screenshot of the main window: $build/screenshot.png"
    exit 0
fi

exec "$app/vexlo-sim"
