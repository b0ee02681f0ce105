#!/usr/bin/env bash
# The README's pictures of the main window with the analysis window beside
# it, as a player sees them: the real program on a virtual screen of each
# common size, under a window manager that frames and places windows as a
# desktop does, F2 pressed as a player presses it.
#   scripts/side-by-side-screenshots.sh [BUILD_DIR] [OUT_DIR]
# Needs the program and its Data tree built (targets vexlo-sim, data-tree)
# and xvfb, openbox, xdotool and scrot (scripts/install-deps.sh).
set -euo pipefail

build=$(realpath "${1:-build}")
out=$(realpath "${2:-docs}")
program="$build/app/vexlo-sim"
[ -x "$program" ] || { echo "no program at $program: build the targets vexlo-sim and data-tree" >&2; exit 2; }

shoot() {
    local size=$1 picture=$2
    # A fresh configuration folder: no place remembered from an earlier run.
    local home
    home=$(mktemp -d)
    XDG_CONFIG_HOME="$home" XDG_DATA_HOME="$home" xvfb-run -a -s "-screen 0 ${size}x24" \
        bash -c '
            openbox > /dev/null 2>&1 & sleep 2
            "$0" > /dev/null 2>&1 & sleep 6
            window=$(xdotool search --sync --name "VEXLO" | head -1)
            xdotool windowfocus --sync "$window"
            sleep 1
            xdotool key F2
            sleep 4
            scrot -o "$1"
            kill %2 %1' "$program" "$picture"
    rm -rf "$home"
    echo "$picture"
}

shoot 1366x768 "$out/side-by-side-1366x768.png"
shoot 1920x1080 "$out/side-by-side-1920x1080.png"
