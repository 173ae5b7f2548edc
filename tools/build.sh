#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds into build/: everything (the game, its tools, the ranking and the
# tests), or only the targets named (tools/play.sh names the game alone).
#   sh tools/build.sh [target...]
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
if [ $# -gt 0 ]; then
    cmake --build build -j"$(nproc)" --target "$@"
else
    cmake --build build -j"$(nproc)"
fi
