# SPDX-License-Identifier: GPL-3.0-or-later
"""The ranking's benchmark (run by tools/measure-rank.sh inside a PostgreSQL
cluster of its own): wrk against herbrank and against nginx serving the same
page's bytes, entries a second into SQLite and into PostgreSQL, herbrank's
memory. Prints the table and puts it into README.md between its markers.
Any failed run fails the script.

    python3 tools/measure/rank.py HERBRANK SCOREFILES README SECONDS
"""
import os
import re
import statistics
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(here, "..", "..", "tests", "rank"))
from rankprocess import USER, Folder, Server, check, fail, free_port, make_files, request, top, wait_until

program, scorefiles, readme, seconds = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
postgres = os.environ.get("HERBRANK_TEST_DATABASE", "")
check(postgres.startswith("postgresql://"), "no PostgreSQL cluster: run this through tools/measure-rank.sh")
CONNECTIONS = 64
ROUNDS = 3

POST_LUA = r"""
-- Each request a different score file, from an address of its own behind
-- the proxy; every answer must be 201.
local threads = {}
function setup(thread)
  thread:set("id", #threads)
  table.insert(threads, thread)
end
function init(args)
  local f = assert(io.open(os.getenv("BODIES"), "rb"))
  local all = f:read("*a")
  f:close()
  bodies = {}
  local at = 1
  while at <= #all do
    local nl = all:find("\n", at, true)
    local size = tonumber(all:sub(at, nl - 1))
    table.insert(bodies, all:sub(nl + 1, nl + size))
    at = nl + size + 1
  end
  count, created, other = 0, 0, 0
  nthreads = tonumber(os.getenv("THREADS"))
end
function request()
  local i = count * nthreads + id + 1
  count = count + 1
  if i > #bodies then i = #bodies end
  return wrk.format("POST", "/api/scores",
    {["Content-Type"] = "text/plain", ["X-Forwarded-For"] = string.format("2001:db8::%x", i)}, bodies[i])
end
function response(status, headers, body)
  if status == 201 then created = created + 1 else other = other + 1 end
end
function done(summary, latency, requests)
  local c, o = 0, 0
  for _, t in ipairs(threads) do
    c = c + t:get("created")
    o = o + t:get("other")
  end
  io.write(string.format("entries %d refused %d seconds %.3f\n", c, o, summary.duration / 1e6))
end
"""

NGINX_CONF = """worker_processes 2;
daemon off;
pid {folder}/nginx.pid;
error_log {folder}/nginx-error.log;
events {{ worker_connections 1024; }}
http {{
    access_log off;
    sendfile on;
    client_body_temp_path {folder}/nginx-body;
    server {{
        listen 127.0.0.1:{port};
        root {folder}/www;
        location / {{ index index.html; default_type text/html; }}
    }}
}}
"""


def wrk(url, extra=(), env=None, threads=2, connections=CONNECTIONS):
    run = subprocess.run(["wrk", f"-t{threads}", f"-c{connections}", f"-d{seconds}s", "--latency", *extra, url],
                         capture_output=True, text=True, env=env, timeout=seconds + 60)
    if run.returncode != 0:
        fail(f"wrk failed on {url}: {run.stderr}")
    return run.stdout


def page_run(url):
    out = wrk(url)
    if "Non-2xx" in out or "Socket errors" in out:
        fail(f"a page run had failures:\n{out}")
    rate = float(re.search(r"Requests/sec:\s+([\d.]+)", out).group(1))
    value, unit = re.search(r"99%\s+([\d.]+)(us|ms|s)", out).groups()
    p99 = float(value) * {"us": 0.001, "ms": 1, "s": 1000}[unit]
    return rate, p99


def request_ok(url):
    try:
        return request(url, timeout=2)[0] == 200
    except OSError:
        return False


def memory(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024
    fail(f"no {field} for {pid}")


def bodies_file(folder, name, count, seed):
    files = make_files(scorefiles, folder.file(name), count, seed)
    path = folder.file(name + ".bodies")
    with open(path, "wb") as out:
        for file, _ in files:
            body = open(file, "rb").read()
            out.write(b"%d\n" % len(body) + body)
    return path, len(files)


def submissions(server, bodies, folder):
    lua = folder.file("post.lua")
    with open(lua, "w") as f:
        f.write(POST_LUA)
    env = dict(os.environ, BODIES=bodies, THREADS="2")
    out = wrk(server.url + "/api/scores", ["-s", lua], env, threads=2, connections=8)
    found = re.search(r"entries (\d+) refused (\d+) seconds ([\d.]+)", out)
    if not found or int(found.group(2)) != 0 or "Socket errors" in out:
        fail(f"a submission run had failures:\n{out}")
    return int(found.group(1)) / float(found.group(3))


folder = Folder()
servers = []
nginx = None
try:
    print("measure-rank: making score files", flush=True)
    fill = make_files(scorefiles, folder.file("fill"), 150, 3)
    # Enough different files for 2000 entries a second.
    sqlite_bodies, count = bodies_file(folder, "sqlite", 2000 * seconds, 5)
    pg_bodies, _ = bodies_file(folder, "postgresql", count, 7)

    sqlite = "sqlite:" + folder.file("ranking.sqlite")
    imported = subprocess.run([program, "import", "--database", sqlite, *USER, *[p for p, _ in fill]],
                              capture_output=True, text=True)
    check(imported.returncode == 0, "the page's scores did not import:\n" + imported.stdout + imported.stderr)
    server = Server(program, sqlite, extra=["--proxy", "127.0.0.1"])
    servers.append(server)
    check(len(top(server)) == 100, "the page does not show 100 scores")
    status, page, _ = request(server.url + "/")
    check(status == 200, "no page")
    time.sleep(1)
    at_rest = memory(server.process.pid, "VmRSS")

    os.makedirs(folder.file("www"))
    with open(folder.file("www/index.html"), "wb") as f:
        f.write(page)
    port = free_port()
    with open(folder.file("nginx.conf"), "w") as f:
        f.write(NGINX_CONF.format(folder=folder.path, port=port))
    nginx = subprocess.Popen(["nginx", "-p", folder.path, "-c", folder.file("nginx.conf"), "-e",
                              folder.file("nginx-error.log")], stderr=subprocess.DEVNULL)
    nginx_url = f"http://127.0.0.1:{port}/"
    check(wait_until(lambda: request_ok(nginx_url), 10), "nginx did not start")
    status, served, _ = request(nginx_url)
    check(served == page, "nginx does not serve the same bytes")

    print(f"measure-rank: the page, {ROUNDS} rounds of {seconds} s each, herbrank and nginx in turn", flush=True)
    ours, theirs = [], []
    for _ in range(ROUNDS):
        ours.append(page_run(server.url + "/"))
        theirs.append(page_run(nginx_url))
    rate = statistics.median(r for r, _ in ours)
    p99 = statistics.median(p for _, p in ours)
    nginx_rate = statistics.median(r for r, _ in theirs)
    nginx_p99 = statistics.median(p for _, p in theirs)

    print("measure-rank: submissions into SQLite", flush=True)
    sqlite_rate = submissions(server, sqlite_bodies, folder)
    under_load = memory(server.process.pid, "VmHWM")

    print("measure-rank: submissions into PostgreSQL", flush=True)
    pg = Server(program, postgres, extra=["--proxy", "127.0.0.1"])
    servers.append(pg)
    pg_rate = submissions(pg, pg_bodies, folder)
finally:
    if nginx:
        nginx.terminate()
        nginx.wait(10)
    for s in servers:
        s.stop()
    folder.remove()

table = f"""| figure | herbrank | nginx | ratio | goal |
|---|---|---|---|---|
| the Top 100 page, requests a second, {CONNECTIONS} connections | {rate:.0f} | {nginx_rate:.0f} | {rate / nginx_rate:.2f}× | ≥ 0.5× |
| the Top 100 page, 99th percentile latency | {p99:.2f} ms | {nginx_p99:.2f} ms | | < 20 ms |
| verified entries a second into SQLite (8 connections) | {sqlite_rate:.0f} | | | ≥ 500 |
| verified entries a second into PostgreSQL (8 connections) | {pg_rate:.0f} | | | |
| memory at rest (RSS, 100 scores on the page) | {at_rest:.1f} MB | | | |
| memory under load (peak RSS) | {under_load:.1f} MB | | | |
"""
print(table)
begin, end = "<!-- measure-rank: begin -->", "<!-- measure-rank: end -->"
text = open(readme, encoding="utf-8").read()
check(begin in text and end in text, "README.md has no place for the table")
stamp = time.strftime("%Y-%m-%d")
block = f"{begin}\nMeasured with `sh tools/measure-rank.sh {seconds}` on {stamp}:\n\n{table}{end}"
text = text[:text.index(begin)] + block + text[text.index(end) + len(end):]
with open(readme, "w", encoding="utf-8") as f:
    f.write(text)
print("measure-rank: the table is in README.md")
