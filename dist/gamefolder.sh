# The player's game folder, ${XDG_DATA_HOME:-~/.local/share}/herbhustle: the
# game keeps its settings, its table of the best scores and the player's saved
# files there. A new folder is readable by its owner only and gets the clip and
# an empty table (ten placeholder lines); then the game starts in it.
# Sourced by tools/play.sh and by the installed start command.
#
# usage: start_in_game_folder <program> <clip>
start_in_game_folder() {
    program=$1
    clip=$2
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
    mkdir -p -m 700 "$folder" || exit 1
    # Nothing is written over whatever already has these names, whatever it is,
    # and each file appears whole or not at all.
    if [ ! -e "$folder/dontdel.res" ] && [ ! -L "$folder/dontdel.res" ]; then
        new=$(mktemp "$folder/dontdel.res.XXXXXX") || exit 1
        for i in 1 2 3 4 5 6 7 8 9 10; do printf 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\r\n'; done > "$new" \
            && mv "$new" "$folder/dontdel.res" || { rm -f "$new"; exit 1; }
    fi
    if [ -f "$clip" ] && [ ! -e "$folder/ghv.avi" ] && [ ! -L "$folder/ghv.avi" ]; then
        new=$(mktemp "$folder/ghv.avi.XXXXXX") || exit 1
        cp "$clip" "$new" && mv "$new" "$folder/ghv.avi" || { rm -f "$new"; exit 1; }
    fi
    cd "$folder" || exit 1
    exec "$program"
}
