#!/bin/sh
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
phase "setup" sh "$here/tools/setup.sh"
phase "build" sh "$here/tools/build.sh"
phase "test suite" suite
phase "sanitizer build and suite" sh "$here/tools/sanitize.sh"
phase "fuzz targets" sh "$here/tools/fuzz.sh" 60
phase "install check" sh "$here/tools/installcheck.sh" "$here/build"
echo "test.sh: all passed$times"
