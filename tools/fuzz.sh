#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets of tests/fuzz/ with clang's libFuzzer into build-fuzz/
# and runs each for as long as asked, up to one per core at a time, from its
# committed seed corpus. What a run finds stays in build-fuzz/corpus/<name>/
# (new inputs, used by the next run) and build-fuzz/crashes/ (the inputs that
# failed, to replay with build-fuzz/fuzz_<name> <file>).
#
#   sh tools/fuzz.sh [seconds per target, default 60] [target names...]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[ $# -gt 0 ] && shift
out=$here/build-fuzz
if ! command -v clang++ > /dev/null; then
    # tools/setup.sh installs clang for the test command; elsewhere it is optional.
    echo "fuzz: skipped: clang++ is not installed (the fuzz targets need clang's libFuzzer)" >&2
    exit 0
fi
CXX=clang++ cmake -S "$here/tests/fuzz" -B "$out" -G Ninja > /dev/null
cmake --build "$out"
targets=${*:-$(cd "$here/tests/fuzz/corpus" && ls)}

# Memory: a real picture of the game decodes in a few MB. An input that
# declares a huge picture and allocates more than this is reported as a
# failure, not left to swap the machine.
limits="-rss_limit_mb=2048 -malloc_limit_mb=1024"

# The longest input a target is given. A clip or a picture needs room: the
# game's own clip is about 800 KB and a hostile picture's thousands of
# scans take tens of KB, so those two take up to 1 MiB; the table and the
# score line stay small (libFuzzer's own choice, at least 4 KiB).
maxlen() { # name
    case $1 in
        clip | jpeg) echo "-max_len=1048576" ;;
        *) echo "" ;;
    esac
}

run() { # name
    mkdir -p "$out/corpus/$1" "$out/crashes"
    "$out/fuzz_$1" -max_total_time="$seconds" -timeout=10 $limits $(maxlen "$1") -print_final_stats=1 \
        -artifact_prefix="$out/crashes/$1-" "$out/corpus/$1" "$here/tests/fuzz/corpus/$1" \
        > "$out/$1.log" 2>&1
}
cores=$(nproc)
failed=""
pids=""
running=0
for t in $targets; do
    [ -x "$out/fuzz_$t" ] || { echo "fuzz: no target $t" >&2; exit 1; }
    echo "fuzz: $t for $seconds s"
    run "$t" &
    pids="$pids $!:$t"
    running=$((running + 1))
    if [ $running -ge "$cores" ]; then
        for p in $pids; do wait "${p%%:*}" || failed="$failed ${p#*:}"; done
        pids=""
        running=0
    fi
done
for p in $pids; do wait "${p%%:*}" || failed="$failed ${p#*:}"; done
for t in $targets; do
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$t.log")
    echo "fuzz: $t: ${runs:-?} inputs, corpus $(ls "$out/corpus/$t" | wc -l) files"
done
if [ -n "$failed" ]; then
    for t in $failed; do
        echo "fuzz: $t FAILED; the end of its log ($out/$t.log):"
        tail -40 "$out/$t.log"
    done
    exit 1
fi
echo "fuzz: ok"
