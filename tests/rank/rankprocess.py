# SPDX-License-Identifier: GPL-3.0-or-later
"""Starting herbrank as a process for the tests: as root it runs as the user
nobody (herbrank refuses to run as root), in a folder that user owns; the
server takes a free loopback port and says which on its first line."""
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request

AS_ROOT = os.geteuid() == 0
USER = ["--user", "nobody"] if AS_ROOT else []


def fail(message):
    raise SystemExit("FAILED: " + message)


def check(condition, message):
    if not condition:
        fail(message)


class Folder:
    """A temporary folder the server's user may write to."""

    def __init__(self):
        self.path = tempfile.mkdtemp(prefix="herbrank-")
        os.chmod(self.path, 0o755)
        if AS_ROOT:
            shutil.chown(self.path, "nobody", "nogroup")

    def file(self, name):
        return os.path.join(self.path, name)

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Server:
    """herbrank serve on 127.0.0.1; stderr (its log) goes to a file."""

    def __init__(self, program, database, port=0, extra=(), log=None):
        self.log = open(log or os.devnull, "ab")
        self.process = subprocess.Popen(
            [program, "serve", "--listen", f"127.0.0.1:{port}", "--database", database, *USER, *extra],
            stdout=subprocess.PIPE, stderr=self.log)
        line = self.process.stdout.readline().decode()
        if "serving http://127.0.0.1:" not in line:
            self.process.wait(10)
            fail(f"herbrank did not start: {line!r}, exit {self.process.returncode}")
        self.port = int(line.split("127.0.0.1:")[1].split("/")[0])
        self.url = f"http://127.0.0.1:{self.port}"

    def kill(self):
        self.process.kill()
        self.process.wait()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.kill()
        self.log.close()


def request(url, data=None, headers=None, timeout=10):
    """(status, body bytes, headers) of one request."""
    req = urllib.request.Request(url, data=data, headers=headers or {})
    try:
        with urllib.request.urlopen(req, timeout=timeout) as res:
            return res.status, res.read(), res.headers
    except urllib.error.HTTPError as e:
        return e.code, e.read(), e.headers


def top(server, limit=100):
    status, body, _ = request(f"{server.url}/api/top?limit={limit}")
    check(status == 200, f"GET /api/top answered {status}")
    return json.loads(body)


def make_files(scorefiles, folder, count, seed):
    """COUNT score files of different players; [(path, score text)]."""
    out = subprocess.run([scorefiles, "many", folder, str(count), str(seed)], check=True,
                         capture_output=True, text=True).stdout
    files = [tuple(line.split("\t")) for line in out.splitlines()]
    for path, _ in files:
        os.chmod(path, 0o644)
    return files


def make_file(scorefiles, path, name, money, grams, seed=1):
    subprocess.run([scorefiles, "one", path, name, str(money), str(grams), str(seed)], check=True)
    os.chmod(path, 0o644)
    return path


def wait_until(condition, seconds, step=0.05):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(step)
    return condition()
