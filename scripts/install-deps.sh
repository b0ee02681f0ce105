#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running need,
# and only those that are missing, so a second run costs nothing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins qt6-image-formats-plugins
  qt6-translations-l10n  # Qt's own dialog and menu texts in Chinese
  libsqlcipher-dev sqlcipher
  libgif-dev
  rapidjson-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk fonts-wqy-microhei
  xvfb xauth
  openbox xdotool scrot  # the README's side-by-side pictures (side-by-side-screenshots.sh)
  clang libclang-rt-14-dev
  python3 hyperfine  # the benchmark report
  dpkg-dev file desktop-file-utils appstream  # the Debian package and its checks
)
# --arm64: what make test-arm64 needs besides, the cross compiler and qemu.
# --web: what the web page's build and browser tests need besides: Debian's
# chromium (the tests never download a browser) and Node.js with npm, unless
# a Node.js with npm is there already.
# --wasm: what make wasm-core needs besides, Debian's emscripten (which
# brings the Node.js that runs the module's tests).
for flag in "$@"; do
  case "$flag" in
    --arm64) packages+=(g++-aarch64-linux-gnu qemu-user) ;;
    --web)
      packages+=(chromium)
      if ! command -v npm >/dev/null; then packages+=(nodejs npm); fi
      ;;
    --wasm) packages+=(emscripten) ;;
    *) echo "install-deps.sh: unknown option $flag" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
