#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The game under a screen reader's eyes: a private D-Bus session with its own
# accessibility bus (at-spi-bus-launcher) on a virtual X display, the game with
# Qt's accessibility switched on, and tests/screenreader.py reading and playing
# it over AT-SPI from outside, as Orca would, on a desktop with a window
# manager (openbox). Fails, and says why, when a package it needs is missing
# (tools/setup.sh installs them).
# usage: screenreader.sh <herbhustle binary> <build folder> [<openbox>]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin=$(readlink -f "$1")
out=$(readlink -f "$2")/screenshots
wm=${3:-openbox}
missing=""
for tool in xvfb-run dbus-run-session dbus-send xdotool xprop import "$wm" /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" > /dev/null 2>&1 || [ -x "$tool" ] || missing="$missing $tool"
done
/usr/bin/python3 -c 'import pyatspi; from gi.repository import GLib' 2> /dev/null || missing="$missing pyatspi"
if [ -n "$missing" ]; then
    echo "screenreader: missing:$missing (sh tools/setup.sh installs at-spi2-core, python3-pyatspi, dbus, xvfb, xdotool, openbox)"
    exit 1
fi
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime" "$work/game"
cp "$here/../assets/ghv.avi" "$work/game/"
cat > "$work/session.sh" <<SCRIPT
#!/bin/sh
set -eu
export XDG_RUNTIME_DIR="$work/runtime"
# The accessibility bus of this session, and its registry, up before the game.
/usr/libexec/at-spi-bus-launcher --launch-immediately > "$work/bus.log" 2>&1 &
bus=\$!
trap 'kill \$bus 2> /dev/null || true' EXIT
deadline=\$((\$(date +%s) + 20))
until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress > /dev/null 2>&1; do
    [ \$(date +%s) -lt \$deadline ] || { echo "screenreader: the accessibility bus did not come up"; cat "$work/bus.log"; exit 1; }
    sleep 0.1
done
sh "$here/withwm.sh" "$wm" /usr/bin/python3 "$here/screenreader.py" "$bin" "$work/game" "$out"
SCRIPT
chmod +x "$work/session.sh"
status=0
xvfb-run -a -s "-screen 0 1280x800x24 -noreset" dbus-run-session -- "$work/session.sh" > "$work/run.log" 2>&1 || status=$?
# What the buses say about starting themselves is no news.
grep -v 'Failed to set fd limit\|Activating service name\|Successfully activated service\|SpiRegistry daemon is running' \
    "$work/run.log" || true
exit $status
