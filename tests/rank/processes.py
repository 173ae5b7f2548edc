# SPDX-License-Identifier: GPL-3.0-or-later
"""herbrank as a process: it never runs as root, an import reaches a running
server's page within 5 seconds and says what became of each file, and a
server killed with SIGKILL a hundred times while scores come in loses no
acknowledged score, keeps an intact database and starts again.

    python3 tests/rank/processes.py HERBRANK SCOREFILES
"""
import http.client
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import threading
import time

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rankprocess import (AS_ROOT, USER, Folder, Server, check, free_port, make_file, make_files, request, top,
                         wait_until)

program, scorefiles = sys.argv[1], sys.argv[2]


def run(*args):
    return subprocess.run([program, *args], capture_output=True, text=True, timeout=60)


def never_as_root(folder):
    if AS_ROOT:
        plain = run("serve", "--listen", "127.0.0.1:0", "--database", "sqlite:" + folder.file("root.sqlite"))
        check(plain.returncode != 0 and "--user" in plain.stderr, f"started as root: {plain.stderr!r}")
        check(not os.path.exists(folder.file("root.sqlite")), "root opened the database")
        named = run("import", "--user", "root", "--database", "sqlite:" + folder.file("root.sqlite"), "x")
        check(named.returncode != 0 and "other than root" in named.stderr, f"--user root taken: {named.stderr!r}")
        # With --user it serves as that user, and the database is that user's alone.
        server = Server(program, "sqlite:" + folder.file("nobody.sqlite"))
        with open(f"/proc/{server.process.pid}/status") as status:
            uids = next(line for line in status if line.startswith("Uid:")).split()[1:]
        server.stop()
        nobody = int(subprocess.run(["id", "-u", "nobody"], capture_output=True, text=True).stdout)
        check(all(int(u) == nobody for u in uids), f"the server runs with the user ids {uids}")
        st = os.stat(folder.file("nobody.sqlite"))
        check(st.st_uid == nobody and st.st_mode & 0o777 == 0o600, f"database owner {st.st_uid}, mode {st.st_mode:o}")
    else:
        other = run("import", "--user", "root", "x")
        check(other.returncode != 0, "a user other than oneself was taken without root")
    print("never as root: ok")


def import_reaches_the_page(folder):
    database = "sqlite:" + folder.file("import.sqlite")
    server = Server(program, database)
    try:
        files = make_files(scorefiles, folder.file("mail"), 3, 11)
        paths = [path for path, _ in files]
        missing = folder.file("mail/missing.txt")
        done = run("import", "--database", database, *USER, paths[0], paths[1], paths[0], missing)
        lines = done.stdout.splitlines()
        check(done.returncode == 1, f"import with refusals exited {done.returncode}")
        check(len(lines) == 4, f"import said {lines}")
        check(lines[0].startswith(paths[0] + ": entered at rank "), lines[0])
        check(lines[1].startswith(paths[1] + ": entered at rank "), lines[1])
        check(lines[2] == paths[0] + ": refused: already in the ranking", lines[2])
        check(lines[3] == missing + ": refused: there is no such file", lines[3])
        start = time.monotonic()
        check(wait_until(lambda: len(top(server)) == 2, 5), "the imports did not reach the running server in 5 s")
        took = time.monotonic() - start
        status, page, _ = request(server.url + "/")
        check(status == 200 and b"Player 1" in page and b"Player 2" in page, "the page lacks the imports")
        alone = run("import", "--database", database, *USER, paths[2])
        check(alone.returncode == 0 and "entered at rank" in alone.stdout, f"import of one file: {alone.stdout!r}")
        print(f"import reaches the page: ok ({took:.1f} s)")
    finally:
        server.stop()


def kills_lose_nothing(folder):
    database_file = folder.file("kills.sqlite")
    database = "sqlite:" + database_file
    files = make_files(scorefiles, folder.file("many"), 4000, 23)
    bodies = [(open(path, "rb").read(), f"Player {i + 1}") for i, (path, _) in enumerate(files)]
    port = free_port()
    # Every submitter comes from an address of its own behind the "proxy" (the
    # test itself), so the limit per address does not hold them up.
    extra = ["--proxy", "127.0.0.1"]
    acknowledged = []
    lock = threading.Lock()
    next_file = [0]
    stop = threading.Event()

    def submit():
        while not stop.is_set():
            with lock:
                if next_file[0] >= len(bodies):
                    return
                body, name = bodies[next_file[0]]
                address = f"2001:db8::{next_file[0] + 1:x}"
                next_file[0] += 1
            try:
                status, answer, _ = request(f"http://127.0.0.1:{port}/api/scores", body,
                                            {"X-Forwarded-For": address}, timeout=5)
            except (OSError, http.client.HTTPException):
                # The server went down before it answered in full: this file's fate is unknown.
                time.sleep(0.01)
                continue
            if status == 201:
                check(json.loads(answer)["name"] == name, f"entered {answer!r} for {name}")
                with lock:
                    acknowledged.append(name)

    server = Server(program, database, port, extra)
    submitters = [threading.Thread(target=submit) for _ in range(4)]
    for t in submitters:
        t.start()
    kills = 0
    try:
        for kills in range(1, 101):
            before = len(acknowledged)
            # Let some scores in, then kill it in the middle of others.
            check(wait_until(lambda: len(acknowledged) > before, 10, 0.005), "no score was entered after a restart")
            time.sleep(random.uniform(0, 0.05))
            server.process.send_signal(signal.SIGKILL)
            server.process.wait()
            server.stop()
            server = Server(program, database, port, extra)
            if next_file[0] >= len(bodies):
                break
    finally:
        stop.set()
        for t in submitters:
            t.join()
    try:
        check(kills == 100, f"only {kills} kills before the files ran out")
        check(len(acknowledged) > 200, f"only {len(acknowledged)} scores acknowledged")
        listed = top(server, 100)
        check(len(listed) == 100, "the restarted server does not answer with the list")
    finally:
        server.stop()

    db = sqlite3.connect(database_file)
    check(db.execute("PRAGMA integrity_check").fetchone()[0] == "ok", "the database failed its integrity check")
    kept = {name for (name,) in db.execute("SELECT name FROM scores")}
    lost = [name for name in acknowledged if name not in kept]
    check(not lost, f"{len(lost)} acknowledged scores are not in the database: {lost[:5]}")
    count = db.execute("SELECT COUNT(*) FROM scores").fetchone()[0]
    db.close()
    print(f"kills lose nothing: ok ({kills} kills, {len(acknowledged)} acknowledged, {count} kept)")


folder = Folder()
try:
    never_as_root(folder)
    import_reaches_the_page(folder)
    kills_lose_nothing(folder)
finally:
    folder.remove()
print("processes: all passed")
