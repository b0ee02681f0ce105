#!/bin/sh
# The Debian package as a user's machine gets it, unpacked into a temporary
# root: its dependencies name the linked libraries, the shipped desktop entry and AppStream metadata validate, the
# installed vexlo-cli finds the installed Data tree clean, and the installed
# program starts offscreen and writes a picture of its window.
# Usage: installed-package.sh DIRECTORY_HOLDING_THE_DEB
set -eu

deb=$(ls "$1"/vexlo-sim_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

# The linked libraries are among the dependencies, as dpkg-shlibdeps named them.
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6 (>= '

desktop-file-validate "$root"/usr/share/applications/com.example.vexlosim.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/com.example.vexlosim.metainfo.xml
for size in 16 22 24 32 48 64 128 256; do
    test -s "$root/usr/share/icons/hicolor/${size}x$size/apps/com.example.vexlosim.png"
done

"$root"/usr/bin/vexlo-cli check-data "$root"/usr/lib/vexlo-sim/Data

QT_QPA_PLATFORM=offscreen "$root"/usr/bin/vexlo-sim --screenshot "$root/window.png"
# A PNG file's signature, then a window-sized picture rather than an empty one.
test "$(head -c 8 "$root/window.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a
test "$(stat -c %s "$root/window.png")" -gt 10000
echo "installed package: $(basename "$deb") runs"
