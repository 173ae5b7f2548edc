#!/bin/sh
# Installs what is missing, builds, and runs every test.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
sh "$here/tools/setup.sh"
sh "$here/tools/build.sh"
cd "$here/build"
ctest --output-on-failure -j2
# Once more, every test in one process in a shuffled order: no test may lean on
# what an earlier one left behind. Left out: the real-window tours (they need
# an X display) and the kill test's child loop (it only runs as a child).
./herbtests --gtest_brief=1 --gtest_shuffle --gtest_filter='-RealWindows*:HighScoreKill.RewriteLoop'
