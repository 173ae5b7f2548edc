#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the player's game folder, ${XDG_DATA_HOME:-~/.local/share}/herbhustle,
# ready and prints where it is. The game keeps its settings, its table of the
# best scores and the player's saved files there. A new folder is readable by
# its owner only and gets an empty high-score table (ten placeholder lines) and
# the clip from <source folder>/assets/ghv.avi. Nothing already there is
# touched, not even a pipe or a device standing where a file would go.
# Used by tools/play.sh and, installed, by the start command of the menu entry.
# usage: gamefolder.sh [source folder]
set -eu
here=${1:-$(cd "$(dirname "$0")/.." && pwd)}
# A relative XDG_DATA_HOME is not valid and is ignored, as the XDG rules say.
case ${XDG_DATA_HOME:-} in
    /*) data=$XDG_DATA_HOME ;;
    *)
        if [ -z "${HOME:-}" ]; then
            echo "herbhustle: no home folder (HOME is not set), so there is no place for the game's files" >&2
            exit 1
        fi
        data=$HOME/.local/share ;;
esac
folder=$data/herbhustle
# A new folder, and any parent it needs, is for its owner only.
(umask 077 && mkdir -p "$folder")
absent() { [ ! -e "$1" ] && [ ! -L "$1" ]; }
# Each file appears whole or not at all: written beside, then renamed. The
# temporary name is the one the game gives its own (and clears away at start
# when a save was cut short).
if absent "$folder/dontdel.res"; then
    new=$(mktemp "$folder/.herbhustle-save-XXXXXXXX")
    for i in 1 2 3 4 5 6 7 8 9 10; do printf 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\r\n'; done > "$new" \
        && mv "$new" "$folder/dontdel.res" || { rm -f "$new"; exit 1; }
fi
if [ -f "$here/assets/ghv.avi" ] && absent "$folder/ghv.avi"; then
    new=$(mktemp "$folder/.herbhustle-save-XXXXXXXX")
    cp "$here/assets/ghv.avi" "$new" && mv "$new" "$folder/ghv.avi" || { rm -f "$new"; exit 1; }
fi
printf '%s\n' "$folder"
