#!/bin/sh
# Installs the game into a temporary prefix, checks its desktop entry and its
# AppStream data, and starts it as the desktop menu would: the entry's Exec
# line, no terminal, an empty home folder, under Xvfb, until the launcher shows.
# usage: sh tools/installcheck.sh [build folder]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log"
desktop=$(ls "$prefix"/share/applications/*.desktop)
desktop-file-validate "$desktop"
appstreamcli validate --no-net --pedantic "$prefix"/share/metainfo/*.metainfo.xml
appstreamcli validate-tree --no-net "$prefix"
for px in 48 64 128 256; do
    icon=$(ls "$prefix"/share/icons/hicolor/${px}x${px}/apps/*.png)
    [ "$(identify -format %wx%h "$icon")" = "${px}x${px}" ] || { echo "install: $icon is not ${px}x${px}"; exit 1; }
done
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
mkdir -m 700 "$work/home" "$work/runtime"

cat > "$work/start.sh" <<SCRIPT
#!/bin/sh
set -eu
# A desktop session's environment, and nothing of this shell's.
env -i HOME="$work/home" PATH="$prefix/bin:/usr/bin:/bin" DISPLAY="\$DISPLAY" XAUTHORITY="\$XAUTHORITY" \
    XDG_RUNTIME_DIR="$work/runtime" $exec_line > "$work/game.log" 2>&1 &
pid=\$!
folder="$work/home/.local/share/herbhustle"
fail() {
    echo "install: \$*"
    import -window root "$build/installcheck-failed.png" 2>/dev/null && echo "screen: $build/installcheck-failed.png"
    echo "windows:"; xdotool search --name . getwindowname %@ 2>/dev/null || true
    kill \$pid 2>/dev/null || true
    cat "$work/game.log"
    exit 1
}
# The launcher is the game's first window; wait for it with a deadline.
deadline=\$((\$(date +%s) + 60))
until xdotool search --onlyvisible --pid \$pid >/dev/null 2>&1; do
    kill -0 \$pid 2>/dev/null || fail "the installed game ended by itself"
    [ \$(date +%s) -lt \$deadline ] || fail "no launcher within 60 s"
    sleep 0.2
done
[ "\$(readlink "/proc/\$pid/cwd")" = "\$folder" ] || fail "the game does not run in its game folder"
[ "\$(stat -c %a "\$folder")" = 700 ] || fail "the game folder is not the owner's alone"
[ "\$(grep -c '^XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.\$' "\$folder/dontdel.res")" -eq 10 ] || fail "no table of ten placeholders"
if [ -f "$prefix/share/herbhustle/ghv.avi" ]; then
    cmp -s "$prefix/share/herbhustle/ghv.avi" "\$folder/ghv.avi" || fail "the clip is not in the game folder"
fi
kill \$pid
wait \$pid 2>/dev/null || true
echo "install: ok"
SCRIPT
xvfb-run -a -s "-screen 0 1280x800x24" sh "$work/start.sh"
