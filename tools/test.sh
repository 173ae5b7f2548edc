#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the test suite, the
# same suite built with the sanitizers, each fuzz target for a minute, and the
# install check. Says how long each phase took.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
times=""
phase() { # name command...
    name=$1
    shift
    start=$(date +%s)
    "$@"
    took=$(($(date +%s) - start))
    times="$times
  $name: $((took / 60)) min $((took % 60)) s"
}
suite() ( cd "$here/build" && ctest --output-on-failure -j2 )
# Once more, every test in one process in a shuffled order: no test may lean on
# what an earlier one left behind. Left out: the real-window tours (they need
# an X display) and the kill test's child loop (it only runs as a child).
shuffled() ( cd "$here/build" && ./herbtests --gtest_brief=1 --gtest_shuffle --gtest_filter='-RealWindows*:HighScoreKill.RewriteLoop' )
phase "setup" sh "$here/tools/setup.sh"
phase "build" sh "$here/tools/build.sh"
phase "test suite" suite
phase "shuffled in one process" shuffled
phase "sanitizer build and suite" sh "$here/tools/sanitize.sh"
phase "fuzz targets" sh "$here/tools/fuzz.sh" 60
phase "install check" sh "$here/tools/installcheck.sh" "$here/build"
echo "test.sh: all passed$times"
