# SPDX-License-Identifier: GPL-3.0-or-later
"""Two herbrank servers on one PostgreSQL database, as behind a reverse proxy:
the same file sent to both at the same moment enters once, and each server's
page shows what came in through the other. Two imports of the same file at
the same time also enter it once.

    HERBRANK_TEST_DATABASE=postgresql://... python3 tests/rank/twoservers.py HERBRANK SCOREFILES
"""
import os
import subprocess
import sys
import threading

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rankprocess import USER, Folder, Server, check, make_files, request, top, wait_until

program, scorefiles = sys.argv[1], sys.argv[2]
database = os.environ.get("HERBRANK_TEST_DATABASE", "")
check(database.startswith("postgresql://"), "HERBRANK_TEST_DATABASE names no PostgreSQL database")

folder = Folder()
servers = []
try:
    servers = [Server(program, database, extra=["--proxy", "127.0.0.1"]) for _ in range(2)]
    files = make_files(scorefiles, folder.file("files"), 30, 5)
    before = len(top(servers[0]))

    # Each file to both servers at once.
    for n, (path, _) in enumerate(files[:20]):
        body = open(path, "rb").read()
        answers = [None, None]
        start = threading.Barrier(2)

        def send(i):
            start.wait()
            answers[i] = request(servers[i].url + "/api/scores", body, {"X-Forwarded-For": f"2001:db8::{n + 1:x}"})[0]

        threads = [threading.Thread(target=send, args=(i,)) for i in range(2)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        check(sorted(answers) == [201, 409], f"{path}: the two servers answered {answers}")

    # Each server's page shows the entries that came in through the other.
    for server in servers:
        check(wait_until(lambda: len(top(server)) == before + 20, 5), "a server's list lacks the other's entries")
        status, page, _ = request(server.url + "/")
        check(status == 200 and b"Player 20" in page, "a server's page lacks the other's entries")

    # Two imports of the same files at the same time.
    paths = [path for path, _ in files[20:]]
    imports = [subprocess.Popen([program, "import", "--database", database, *USER, *paths],
                                stdout=subprocess.PIPE, text=True) for _ in range(2)]
    said = [p.communicate(timeout=60)[0].splitlines() for p in imports]
    for path, one, other in zip(paths, said[0], said[1]):
        outcomes = sorted(["entered" if ": entered at rank" in line else line.split(": ", 1)[1] for line in (one, other)])
        check(outcomes == ["entered", "refused: already in the ranking"], f"{path}: the imports said {outcomes}")
    check(wait_until(lambda: len(top(servers[0])) == before + 30, 5), "the imports did not enter each file once")
finally:
    for server in servers:
        server.stop()
    folder.remove()
print("two servers on one database: ok")
