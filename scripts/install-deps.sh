#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running need, when any is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
    libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev
    qt6-base-dev qt6-multimedia-dev
    libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev
    xvfb xauth xdotool x11-utils openbox imagemagick ffmpeg espeak-ng libtomlplusplus-dev zlib1g-dev
    dbus at-spi2-core python3-pyatspi
    dpkg-dev file lintian desktop-file-utils appstream
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 wine32:i386 nsis wixl msitools
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# The 32-bit Windows tests run on Wine's i386 part.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
