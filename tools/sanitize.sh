#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs the whole test suite there: a memory error, a leak
# of our own code or undefined behaviour fails the test it happens in.
# Lean on purpose: light optimisation, line tables only, no tools.
#   sh tools/sanitize.sh [ctest options...]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$here" -B "$here/build-asan" -G Ninja -DHERB_SANITIZE=ON \
      -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" > /dev/null
# Everything the suite runs there (the game, its tests, and the ranking's).
cmake --build "$here/build-asan" -j "$(nproc)"
cd "$here/build-asan"
ctest --output-on-failure -j "$(nproc)" "$@"
