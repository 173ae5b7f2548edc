#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what HerbHustle needs on Debian 12: to build, test and play; with
# "play" only what building and playing need; with "rank" what building and
# serving the internet ranking need.
set -eu
packages="g++ cmake ninja-build qt6-base-dev libx11-dev libjpeg62-turbo-dev libgtest-dev fonts-dejavu-core"
# the internet ranking, herbrank: HTTP and Qt's SQL drivers
ranking="pkg-config libcpp-httplib-dev libqt6sql6-sqlite libqt6sql6-psql"
if [ "${1:-}" = rank ]; then
    packages="$packages $ranking"
elif [ "${1:-}" != play ]; then
    # tests, screenshots and the real-window checks
    packages="$packages xvfb xauth xdotool imagemagick"
    # the real-window checks under a window manager (xprop tells when it is up)
    packages="$packages openbox x11-utils"
    # the screen reader's check: a private D-Bus session, the accessibility bus, pyatspi
    packages="$packages dbus-daemon dbus-bin at-spi2-core python3-pyatspi"
    # fuzz targets (clang's libFuzzer; llvm-symbolizer for readable reports)
    packages="$packages clang libclang-rt-14-dev llvm"
    # install check: the menu entry, the AppStream data, the packages
    packages="$packages desktop-file-utils appstream dpkg-dev lintian"
    # the internet ranking and its tests: a PostgreSQL server for a throwaway
    # cluster, a browser driven by Selenium, an HTML checker, and the German
    # locale's sources
    packages="$packages $ranking postgresql chromium chromium-driver python3-selenium tidy locales"
fi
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
