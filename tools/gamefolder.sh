#!/bin/sh
# Makes the player's game folder ready and prints where it is. A new folder is
# readable by its owner only, like other per-user data folders, and gets an
# empty high-score table (ten placeholder lines) and the clip.
# Nothing that is already there is touched: not even a pipe or a device
# standing where a file would go, which writing to could hang.
# usage: gamefolder.sh [source folder]
set -eu
here=${1:-$(cd "$(dirname "$0")/.." && pwd)}
folder="${XDG_DATA_HOME:-$HOME/.local/share}/herbhustle"
if [ ! -d "$folder" ]; then
    (umask 077 && mkdir -p "$folder")
fi
absent() { [ ! -e "$1" ] && [ ! -L "$1" ]; }
if absent "$folder/dontdel.res"; then
    for i in 1 2 3 4 5 6 7 8 9 10; do printf 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\r\n'; done > "$folder/dontdel.res"
fi
if [ -f "$here/assets/ghv.avi" ] && absent "$folder/ghv.avi"; then
    cp "$here/assets/ghv.avi" "$folder/ghv.avi"
fi
printf '%s\n' "$folder"
