#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game and checks it as a player's desktop would see it: the
# desktop entry and the AppStream data validate, the icons have their sizes,
# and the entry's Exec line, with no terminal and an empty home folder, starts
# the game in its new game folder until the launcher shows (under Xvfb). The
# Debian packages are built and checked by lintian: an error fails the check.
#
#   sh tools/installcheck.sh [build folder]      into a temporary prefix (CI)
#   sh tools/installcheck.sh --deb [build folder]
#       builds the Debian package, installs it with apt-get, checks it, removes
#       it, and checks that nothing of it is left (needs root; changes /usr)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
deb=false
if [ "${1:-}" = --deb ]; then deb=true; shift; fi
build=$(cd "${1:-$here/build}" && pwd)
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT

if $deb; then
    (cd "$build" && cpack -G DEB > "$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
    package=$(ls "$build"/herbhustle_*.deb)
    dpkg-deb -c "$package" | awk '{print $6}' | sed 's|^\./|/|; s|/$||' | grep -v '^$' > "$work/files"
    env DEBIAN_FRONTEND=noninteractive apt-get install -y "$package" > "$work/apt.log" 2>&1 \
        || { cat "$work/apt.log"; exit 1; }
    prefix=/usr
else
    prefix=$work/prefix
    cmake --install "$build" --prefix "$prefix" > "$work/install.log"
    # The packages as Debian's own checker sees them.
    (cd "$build" && cpack -G DEB -B "$work/packages" > "$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
    if ! lintian --no-cfg --fail-on error "$work"/packages/*.deb > "$work/lintian.log" 2>&1; then
        grep -v "running with root privileges" "$work/lintian.log"
        echo "install: lintian found errors in the packages"
        exit 1
    fi
    grep -v "running with root privileges" "$work/lintian.log" || true
fi

desktop=$(ls "$prefix"/share/applications/*herbhustle*.desktop)
desktop-file-validate "$desktop"
appstreamcli validate --no-net --pedantic "$prefix"/share/metainfo/*herbhustle*.metainfo.xml
$deb || appstreamcli validate-tree --no-net "$prefix"
for px in 48 64 128 256; do
    icon=$(ls "$prefix"/share/icons/hicolor/${px}x${px}/apps/*herbhustle*.png)
    [ "$(identify -format %wx%h "$icon")" = "${px}x${px}" ] || { echo "install: $icon is not ${px}x${px}"; exit 1; }
done
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
mkdir -m 700 "$work/home" "$work/runtime"

cat > "$work/start.sh" <<SCRIPT
#!/bin/sh
set -eu
# A desktop session's environment, and nothing of this shell's.
env -i HOME="$work/home" PATH="$prefix/bin:$prefix/games:/usr/bin:/bin" DISPLAY="\$DISPLAY" XAUTHORITY="\$XAUTHORITY" \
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
if [ -f "$prefix/share/herbhustle/assets/ghv.avi" ]; then
    cmp -s "$prefix/share/herbhustle/assets/ghv.avi" "\$folder/ghv.avi" || fail "the clip is not in the game folder"
fi
kill \$pid
wait \$pid 2>/dev/null || true
SCRIPT
xvfb-run -a -s "-screen 0 1280x800x24 -noreset" sh "$work/start.sh"

if $deb; then
    env DEBIAN_FRONTEND=noninteractive apt-get remove -y herbhustle > "$work/apt.log" 2>&1 \
        || { cat "$work/apt.log"; exit 1; }
    if dpkg-query -W -f='${db:Status-Status}' herbhustle 2>/dev/null | grep -qv '^not-installed$'; then
        echo "install: dpkg still knows herbhustle: $(dpkg-query -W -f='${db:Status-Status}' herbhustle)"
        exit 1
    fi
    # Every file and folder of the package is gone, except the folders that
    # other packages share (/usr/share/icons/hicolor/48x48/apps and the like).
    while read -r path; do
        if [ -f "$path" ] || [ -L "$path" ]; then echo "install: left behind: $path"; exit 1; fi
        if [ -d "$path" ] && ! dpkg -S "$path" > /dev/null 2>&1 && [ -z "$(ls -A "$path")" ]; then
            echo "install: empty folder left behind: $path"; exit 1
        fi
    done < "$work/files"
fi
echo "install: ok"
