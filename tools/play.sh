#!/bin/sh
# Installs what is missing, builds, and starts the game in the player's own game folder.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
sh "$here/tools/setup.sh"
sh "$here/tools/build.sh"
folder="${XDG_DATA_HOME:-$HOME/.local/share}/herbhustle"
mkdir -p "$folder"
# A new folder gets an empty high-score table: ten placeholder lines.
if [ ! -f "$folder/dontdel.res" ]; then
    for i in 1 2 3 4 5 6 7 8 9 10; do printf 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\r\n'; done > "$folder/dontdel.res"
fi
if [ -f "$here/assets/ghv.avi" ] && [ ! -f "$folder/ghv.avi" ]; then
    cp "$here/assets/ghv.avi" "$folder/ghv.avi"
fi
cd "$folder"
exec "$here/build/herbhustle"
