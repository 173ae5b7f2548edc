#!/bin/sh
# The real program in a real (virtual) X display: it starts in an empty folder,
# stays up, writes its settings file, keeps the play button back for seven
# seconds, then plays. Screenshots go to the build folder for people to look at.
# usage: smoke.sh <herbhustle binary> <build folder>
set -eu
bin=$(readlink -f "$1")
out=$(readlink -f "$2")/screenshots
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
cat > "$work/run.sh" <<SCRIPT
#!/bin/sh
set -eu
cd "$work/game"
export XDG_RUNTIME_DIR="$work/runtime"
"$bin" > "$work/game.log" 2>&1 &
pid=\$!
fail() { echo "smoke: \$*"; kill \$pid 2>/dev/null || true; cat "$work/game.log"; exit 1; }
visible() { xdotool search --onlyvisible --name "\$1" >/dev/null 2>&1; }
alive() { kill -0 \$pid 2>/dev/null || fail "the program ended by itself"; }

sleep 3
alive
[ -f ghv2.ini ] || fail "no ghv2.ini after start"
[ "\$(wc -l < ghv2.ini)" -eq 47 ] || fail "ghv2.ini does not have 47 lines"
[ "\$(grep -c "\$(printf '\r')\\\$" ghv2.ini)" -eq 47 ] || fail "ghv2.ini lines do not end in CR LF"
visible '^  [0-9].*(Night|morning|Morning|Noon|Afternoon|Evening|evening)\$' || fail "the launcher shows no time caption"
import -window root "$out/launcher-early.png"
xdotool key Return
sleep 1
visible '^GHV 2\$' && fail "play started before the 8th tick"

sleep 7
alive
import -window root "$out/launcher.png"
xdotool key Return
sleep 2
visible '^Playin for the first time\?\$' || fail "play did not bring the first-time question"
import -window root "$out/first-time.png"
xdotool key Tab space
sleep 2
visible '^Playin for the first time\?\$' && fail "the first-time question did not close"
visible '^GHV 2\$' || fail "the main window is not shown"
import -window root "$out/mainwindow.png"
sleep 2
alive
kill \$pid
echo "smoke: ok"
SCRIPT
chmod +x "$work/run.sh"
mkdir "$work/game"
xvfb-run -a -s "-screen 0 1280x800x24" "$work/run.sh"
