#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the Internet Top 100 (herbrank) on this machine, over loopback,
# with wrk, and puts the table into README.md:
# - the Top 100 page (100 scores on it): requests a second and the 99th
#   percentile latency at 64 connections, side by side with nginx serving the
#   same page's bytes as a static file, in turns, the median of 3 rounds;
# - submissions: verified entries a second, each acknowledged after its
#   commit, into SQLite and into PostgreSQL (a cluster of its own that writes
#   to the disk as a real one does);
# - herbrank's memory at rest and its peak under that load.
# wrk and nginx are installed here, for this benchmark only. Any failed run
# fails the script.
#
#   sh tools/measure-rank.sh [seconds per run, default 10]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-10}
sh "$here/tools/setup.sh"
missing=""
for p in wrk nginx-light; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
    $sudo apt-get update
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$here/build" --target herbrank scorefiles -j"$(nproc)"
PGFSYNC=on sh "$here/tests/rank/withpostgres.sh" /usr/bin/python3 "$here/tools/measure/rank.py" \
    "$here/build/rank/herbrank" "$here/build/tests/rank/scorefiles" "$here/README.md" "$seconds"
