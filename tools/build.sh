#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game, its tools and its tests into build/.
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j"$(nproc)"
