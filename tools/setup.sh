#!/bin/sh
# Installs what HerbHustle needs to build, test and play on Debian 12.
set -eu
# build and play
packages="g++ cmake ninja-build qt6-base-dev libjpeg62-turbo-dev fonts-dejavu-core"
# tests, screenshots and the real-window checks
packages="$packages libgtest-dev xvfb xauth xdotool imagemagick"
# fuzz targets (clang's libFuzzer; llvm-symbolizer for readable reports)
packages="$packages clang libclang-rt-14-dev llvm"
# install check
packages="$packages desktop-file-utils appstream"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
    echo "Installing:$missing"
    $sudo apt-get update
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi
