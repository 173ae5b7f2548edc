#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program on the X display under a window manager (openbox), the way a
# desktop shows the game's windows: with frames, placing and activation.
# usage (inside xvfb-run): withwm.sh <openbox> <program> [arguments...]
set -eu
wm=$1
shift
if ! command -v "$wm" > /dev/null 2>&1; then
    echo "withwm: no window manager $wm (tools/setup.sh installs openbox)" >&2
    exit 1
fi
"$wm" --sm-disable > /dev/null 2>&1 &
wmpid=$!
trap 'kill $wmpid 2>/dev/null || true' EXIT
# The manager is up once it has named itself on the root window.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    if [ $tries -gt 300 ]; then
        echo "withwm: the window manager did not come up" >&2
        exit 1
    fi
    sleep 0.1
done
QT_QPA_PLATFORM=xcb "$@"
