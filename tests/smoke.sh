#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real (virtual) X display: it starts in an empty folder,
# stays up, writes its settings file, keeps the play button back until the
# eighth second, then plays. Every wait polls for what it waits for, up to a
# deadline; a failure tells what was on the screen (a screenshot and the
# windows up). Screenshots go to the build folder for people to look at.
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
# A real X window, whatever platform the caller's environment names.
export QT_QPA_PLATFORM=xcb
"$bin" > "$work/game.log" 2>&1 &
pid=\$!
started=\$(date +%s)

windows() {
    for id in \$(xdotool search --onlyvisible --name '' 2>/dev/null); do
        echo "  \"\$(xdotool getwindowname \$id 2>/dev/null)\" \$(xdotool getwindowgeometry \$id 2>/dev/null | tr '\n' ' ')"
    done
}
fail() {
    echo "smoke: \$*"
    if import -window root "$out/smoke-failed.png" 2>/dev/null; then
        echo "smoke: the screen is in $out/smoke-failed.png"
    fi
    echo "smoke: the windows up:"
    windows
    kill \$pid 2>/dev/null || true
    echo "smoke: the program said:"
    cat "$work/game.log"
    exit 1
}
visible() { xdotool search --onlyvisible --name "\$1" >/dev/null 2>&1; }
alive() { kill -0 \$pid 2>/dev/null || fail "the program ended by itself"; }
# waitfor <seconds> <what> <condition...>: polls the condition every tenth of a second.
waitfor() {
    deadline=\$((\$(date +%s) + \$1)); what=\$2; shift 2
    until "\$@"; do
        alive
        [ \$(date +%s) -lt \$deadline ] || fail "waited for \$what"
        sleep 0.1
    done
}
settings() { [ -f ghv2.ini ] && [ "\$(wc -l < ghv2.ini)" -eq 47 ]; }
caption() { visible '^  [0-9].*(Night|morning|Morning|Noon|Afternoon|Evening|evening)\$'; }
question() { visible '^Playin for the first time\?\$'; }
noquestion() { ! question; }
mainwindow() { visible '^GHV 2\$'; }

waitfor 60 "the settings file" settings
[ "\$(grep -c "\$(printf '\r')\\\$" ghv2.ini)" -eq 47 ] || fail "ghv2.ini lines do not end in CR LF"
waitfor 60 "the launcher's time caption" caption
import -window root "$out/launcher-early.png"

# The play button is held back until the eighth tick of the launcher's clock.
# A Return pressed well before that starts nothing (on a machine so slow that
# the launcher came up late, there is no "before" left to try).
if [ \$((\$(date +%s) - started)) -le 4 ]; then
    xdotool key Return
    for i in 1 2 3 4 5 6 7 8 9 10; do
        mainwindow && fail "play started before the 8th tick"
        question && fail "play started before the 8th tick"
        sleep 0.1
    done
else
    echo "smoke: the launcher came up late; the early Return is not tried"
fi

# Return until play begins: the question comes up once the button is free.
deadline=\$((\$(date +%s) + 60))
until question; do
    alive
    [ \$(date +%s) -lt \$deadline ] || fail "waited for play to bring the first-time question"
    import -window root "$out/launcher.png"
    xdotool key Return
    for i in 1 2 3 4 5; do question && break; sleep 0.1; done
done
import -window root "$out/first-time.png"
xdotool key Tab space
waitfor 30 "the first-time question to close" noquestion
waitfor 30 "the main window" mainwindow
import -window root "$out/mainwindow.png"
# It stays up with its main window for two seconds.
for i in \$(seq 20); do alive; mainwindow || fail "the main window went away"; sleep 0.1; done
kill \$pid
echo "smoke: ok"
SCRIPT
chmod +x "$work/run.sh"
mkdir "$work/game"
xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$work/run.sh"
