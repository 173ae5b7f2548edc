#!/bin/sh
# Installs what is missing, builds, and starts the game in the player's own game folder.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
sh "$here/tools/setup.sh" play
sh "$here/tools/build.sh"
# The same preparation of the game folder as the installed start command.
. "$here/dist/gamefolder.sh"
start_in_game_folder "$here/build/herbhustle" "$here/assets/ghv.avi"
