#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the game in the player's own game folder.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
sh "$here/tools/setup.sh" play
# The game alone: the first start need not wait for the tests to build.
sh "$here/tools/build.sh" herbhustle
folder=$(sh "$here/tools/gamefolder.sh" "$here")
cd "$folder"
exec "$here/build/herbhustle"
