#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The preparation of the player's game folder (tools/gamefolder.sh), shared by
# tools/play.sh and the installed start command, tried case by case.
# usage: gamefolder.sh <source folder>
set -u
src=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL [$case]: $*"; failures=$((failures + 1)); }

mkdir -p "$work/install/assets"
printf 'RIFF clip' > "$work/install/assets/ghv.avi"
placeholders=$(for i in 1 2 3 4 5 6 7 8 9 10; do printf 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\r\n'; done | od -An -c)

# start <home> <xdg data home or "-" for unset> <folder with assets/ghv.avi>:
# runs the preparation in a clean environment, like a start from the desktop
# menu; the folder it prints goes to $work/started, its messages to $work/out.
start() {
    rm -f "$work/started"
    if [ "$2" = - ]; then xdg=""; else xdg="XDG_DATA_HOME=$2"; fi
    timeout 10 env -i PATH=/usr/bin:/bin ${1:+HOME=$1} $xdg sh "$src/tools/gamefolder.sh" "$3" \
        > "$work/started" 2> "$work/out"
}
started_in() { [ "$(cat "$work/started")" = "$1" ]; }

case="a new player"
home=$work/h1
mkdir "$home"
start "$home" - "$work/install" || fail "start failed: $(cat "$work/out")"
folder=$home/.local/share/herbhustle
started_in "$folder" || fail "the folder named is not $folder"
[ "$(stat -c %a "$folder")" = 700 ] || fail "folder mode $(stat -c %a "$folder")"
[ "$(od -An -c < "$folder/dontdel.res")" = "$placeholders" ] || fail "the table is not ten placeholder lines"
cmp -s "$work/install/assets/ghv.avi" "$folder/ghv.avi" || fail "no clip"
[ "$(ls "$folder" | wc -l)" -eq 2 ] || fail "left behind: $(ls "$folder")"

case="a second start keeps the player's files"
printf 'TMKDDUXXXXXXXXXXXXXXXXXXXXXXXXX\r\n' > "$folder/dontdel.res"
printf 'own clip' > "$folder/ghv.avi"
chmod 755 "$folder"
start "$home" - "$work/install" || fail "start failed"
[ "$(cat "$folder/dontdel.res")" = "$(printf 'TMKDDUXXXXXXXXXXXXXXXXXXXXXXXXX\r\n')" ] || fail "the table was replaced"
[ "$(cat "$folder/ghv.avi")" = "own clip" ] || fail "the clip was replaced"
[ "$(stat -c %a "$folder")" = 755 ] || fail "the player's own folder mode was changed"
started_in "$folder" || fail "named another folder"

case="XDG_DATA_HOME names the data folder"
start "$work/h2" "$work/data" "$work/install" || fail "start failed"
started_in "$work/data/herbhustle" || fail "not in XDG_DATA_HOME"
[ ! -e "$work/h2" ] || fail "the home folder was used"

case="a relative XDG_DATA_HOME is ignored"
mkdir "$work/h3"
(cd "$work" && start "$work/h3" "relative" "$work/install") || fail "start failed"
started_in "$work/h3/.local/share/herbhustle" || fail "not in the home folder"
[ ! -e "$work/relative" ] || fail "a folder was made from the relative path"

case="no home folder at all"
start "" - "$work/install" && fail "reported success"
grep -q "HOME is not set" "$work/out" || fail "no clear message: $(cat "$work/out")"
[ ! -s "$work/started" ] || fail "a folder was named anyway"

case="no clip in this installation"
mkdir "$work/h4"
start "$work/h4" - "$work/nothing-installed" || fail "start failed"
started_in "$work/h4/.local/share/herbhustle" || fail "named another folder"
[ ! -e "$work/h4/.local/share/herbhustle/ghv.avi" ] || fail "a clip appeared"

case="a FIFO or a link where the table belongs is left alone"
for kind in fifo link; do
    folder=$work/h-$kind/.local/share/herbhustle
    mkdir -p "$folder"
    if [ $kind = fifo ]; then mkfifo "$folder/dontdel.res"; else ln -s "$work/elsewhere" "$folder/dontdel.res"; fi
    start "$work/h-$kind" - "$work/install" || fail "$kind: start failed or hung"
    started_in "$folder" || fail "$kind: named another folder"
done
[ -p "$work/h-fifo/.local/share/herbhustle/dontdel.res" ] || fail "the FIFO was replaced"
[ ! -e "$work/elsewhere" ] || fail "the link was followed"

case="a game folder that cannot be made"
mkdir "$work/h5"
touch "$work/h5/.local"
start "$work/h5" - "$work/install" && fail "reported success"
[ ! -s "$work/started" ] || fail "a folder was named anyway"

[ $failures -eq 0 ] && echo "game folder: ok"
exit $failures
