#!/bin/sh
# The preparation of the player's game folder (dist/gamefolder.sh), shared by
# tools/play.sh and the installed start command, tried case by case with a
# stand-in program that notes where it was started.
# usage: gamefolder.sh <source folder>
set -u
src=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL [$case]: $*"; failures=$((failures + 1)); }

cat > "$work/program" <<'PROGRAM'
#!/bin/sh
pwd > "$STARTED_IN"
PROGRAM
chmod +x "$work/program"
printf 'RIFF clip' > "$work/ghv.avi"
placeholders=$(for i in 1 2 3 4 5 6 7 8 9 10; do printf 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\r\n'; done | od -An -c)

# start <home> <xdg data home or "-" for unset> <clip>: runs the preparation
# in a clean environment, like a start from the desktop menu.
start() {
    rm -f "$work/started"
    if [ "$2" = - ]; then xdg=""; else xdg="XDG_DATA_HOME=$2"; fi
    timeout 10 env -i PATH=/usr/bin:/bin STARTED_IN="$work/started" ${1:+HOME=$1} $xdg \
        sh -c '. "$0/dist/gamefolder.sh"; start_in_game_folder "$1" "$2"' "$src" "$work/program" "$3" \
        > "$work/out" 2>&1
}
started_in() { [ -f "$work/started" ] && [ "$(cat "$work/started")" = "$1" ]; }

case="a new player"
home=$work/h1
mkdir "$home"
start "$home" - "$work/ghv.avi" || fail "start failed: $(cat "$work/out")"
folder=$home/.local/share/herbhustle
started_in "$folder" || fail "the game did not start in $folder"
[ "$(stat -c %a "$folder")" = 700 ] || fail "folder mode $(stat -c %a "$folder")"
[ "$(od -An -c < "$folder/dontdel.res")" = "$placeholders" ] || fail "the table is not ten placeholder lines"
cmp -s "$work/ghv.avi" "$folder/ghv.avi" || fail "no clip"
[ "$(ls "$folder" | wc -l)" -eq 2 ] || fail "left behind: $(ls "$folder")"

case="a second start keeps the player's files"
printf 'TMKDDUXXXXXXXXXXXXXXXXXXXXXXXXX\r\n' > "$folder/dontdel.res"
printf 'own clip' > "$folder/ghv.avi"
chmod 755 "$folder"
start "$home" - "$work/ghv.avi" || fail "start failed"
[ "$(cat "$folder/dontdel.res")" = "$(printf 'TMKDDUXXXXXXXXXXXXXXXXXXXXXXXXX\r\n')" ] || fail "the table was replaced"
[ "$(cat "$folder/ghv.avi")" = "own clip" ] || fail "the clip was replaced"
[ "$(stat -c %a "$folder")" = 755 ] || fail "the player's own folder mode was changed"
started_in "$folder" || fail "did not start"

case="XDG_DATA_HOME names the data folder"
start "$work/h2" "$work/data" "$work/ghv.avi" || fail "start failed"
started_in "$work/data/herbhustle" || fail "not started in XDG_DATA_HOME"
[ ! -e "$work/h2" ] || fail "the home folder was used"

case="a relative XDG_DATA_HOME is ignored"
mkdir "$work/h3"
(cd "$work" && start "$work/h3" "relative" "$work/ghv.avi") || fail "start failed"
started_in "$work/h3/.local/share/herbhustle" || fail "not started in the home folder"
[ ! -e "$work/relative" ] || fail "a folder was made from the relative path"

case="no home folder at all"
start "" - "$work/ghv.avi" && fail "reported success"
grep -q "HOME is not set" "$work/out" || fail "no clear message: $(cat "$work/out")"
[ ! -f "$work/started" ] || fail "the game started anyway"

case="no clip in this installation"
mkdir "$work/h4"
start "$work/h4" - "$work/none.avi" || fail "start failed"
started_in "$work/h4/.local/share/herbhustle" || fail "did not start"
[ ! -e "$work/h4/.local/share/herbhustle/ghv.avi" ] || fail "a clip appeared"

case="a FIFO or a link where the table belongs is left alone"
for kind in fifo link; do
    folder=$work/h-$kind/.local/share/herbhustle
    mkdir -p "$folder"
    if [ $kind = fifo ]; then mkfifo "$folder/dontdel.res"; else ln -s "$work/elsewhere" "$folder/dontdel.res"; fi
    start "$work/h-$kind" - "$work/ghv.avi" || fail "$kind: start failed or hung"
    started_in "$folder" || fail "$kind: did not start"
done
[ -p "$work/h-fifo/.local/share/herbhustle/dontdel.res" ] || fail "the FIFO was replaced"
[ ! -e "$work/elsewhere" ] || fail "the link was followed"

case="a game folder that cannot be made"
mkdir "$work/h5"
touch "$work/h5/.local"
start "$work/h5" - "$work/ghv.avi" && fail "reported success"
[ ! -f "$work/started" ] || fail "the game started anyway"

[ $failures -eq 0 ] && echo "game folder: ok"
exit $failures
