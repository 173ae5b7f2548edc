#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing (Debian 12), builds the internet ranking and serves
# the Internet Top 100 on http://127.0.0.1:8080, kept in an SQLite file in
# ${XDG_DATA_HOME:-~/.local/share}/herbhustle-ranking/. Options are herbrank
# serve's (build/rank/herbrank --help), for example --listen 0.0.0.0:8080.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
sh "$here/tools/setup.sh" rank
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$here/build" --target herbrank -j"$(nproc)"
if [ "$(id -u)" -eq 0 ] && ! printf '%s\n' "$@" | grep -qx -- --user; then
    # herbrank never runs as root: started as root, it serves as the user
    # nobody, with its ranking in build/ranking/.
    data="$here/build/ranking"
    mkdir -p "$data"
    chown nobody "$data"
    chmod 700 "$data"
    set -- --user nobody --database "sqlite:$data/ranking.sqlite" "$@"
fi
exec "$here/build/rank/herbrank" serve "$@"
