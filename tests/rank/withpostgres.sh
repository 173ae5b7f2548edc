#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a PostgreSQL cluster of its own: made with initdb in a
# temporary folder, listening only on a Unix socket there, and gone again
# afterwards. The command finds it in HERBRANK_TEST_DATABASE. initdb refuses
# to run as root, so as root the cluster runs as the user nobody. Nothing of
# it outlives the command, so it skips writing to the disk, unless
# PGFSYNC=on asks for a cluster that commits as a real one does.
#
#   [PGFSYNC=on] sh tests/rank/withpostgres.sh COMMAND [ARGUMENTS...]
set -eu
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
    echo "withpostgres: PostgreSQL is missing (Debian: postgresql); sh tools/setup.sh installs it" >&2
    exit 1
fi
work=$(mktemp -d)
chmod 755 "$work"
mkdir "$work/data" "$work/socket" "$work/log"
if [ "$(id -u)" -eq 0 ]; then
    chown nobody:nogroup "$work/data" "$work/socket" "$work/log"
    as="setpriv --reuid=nobody --regid=nogroup --clear-groups --"
else
    as=""
fi
stop() {
    $as "$bin/pg_ctl" -D "$work/data" -m immediate stop > /dev/null 2>&1 || true
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 1' INT TERM
$as "$bin/initdb" -D "$work/data" -U herbrank --auth=trust -E UTF8 --no-locale > "$work/initdb.log" 2>&1 \
    || { cat "$work/initdb.log" >&2; exit 1; }
$as "$bin/pg_ctl" -D "$work/data" -l "$work/log/server.log" -w -t 60 \
    -o "-c listen_addresses= -k $work/socket -c fsync=${PGFSYNC:-off} -c max_connections=200" start > /dev/null \
    || { cat "$work/log/server.log" >&2; exit 1; }
export HERBRANK_TEST_DATABASE="postgresql://herbrank@/postgres?host=$work/socket"
"$@"
