#!/bin/sh
# Installs what is missing, builds, and runs every test.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
sh "$here/tools/setup.sh"
sh "$here/tools/build.sh"
cd "$here/build"
ctest --output-on-failure -j2
