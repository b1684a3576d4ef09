#!/usr/bin/python3
"""The site server's answers as a table: a path with a NUL byte, a .gz copy without its file, a link
out of the site, a climb out of it, the gzip copy and its headers, revalidation, and an idle
connection. Runs serve.py on a small site of its own.

    serve_test.py
"""
import gzip
import http.client
import os
import socket
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
IDLE = 1.0  # the server's idle timeout in this test, seconds


def make_site(root):
    site = os.path.join(root, "site")
    os.makedirs(os.path.join(site, "sub"))
    with open(os.path.join(site, "index.html"), "w") as fh:
        fh.write("<!doctype html><title>t</title>")
    script = b"console.log('starshop');\n" * 200
    with open(os.path.join(site, "game.js"), "wb") as fh:
        fh.write(script)
    with open(os.path.join(site, "game.js.gz"), "wb") as fh:
        fh.write(gzip.compress(script, mtime=0))
    # The .gz of a file since removed.
    with open(os.path.join(site, "gone.js.gz"), "wb") as fh:
        fh.write(gzip.compress(b"old", mtime=0))
    with open(os.path.join(root, "secret.txt"), "w") as fh:
        fh.write("outside the site")
    os.symlink(os.path.join(root, "secret.txt"), os.path.join(site, "sub", "link.txt"))
    return site


def request(port, path, headers=None):
    """(status, headers, body) of one GET on its own connection; status 0 when no answer came."""
    conn = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
    try:
        conn.putrequest("GET", path, skip_accept_encoding=True)
        for k, v in (headers or {}).items():
            conn.putheader(k, v)
        conn.endheaders()
        r = conn.getresponse()
        return r.status, {k.lower(): v for k, v in r.getheaders()}, r.read()
    except (http.client.HTTPException, OSError):
        return 0, {}, b""
    finally:
        conn.close()


def idle_connection_closed(port):
    """A connection that sends nothing is closed by the server after its idle timeout."""
    s = socket.create_connection(("127.0.0.1", port), timeout=IDLE * 5)
    start = time.monotonic()
    try:
        closed = s.recv(1) == b""
    except socket.timeout:
        closed = False
    s.close()
    return closed and time.monotonic() - start < IDLE * 4


def main():
    with tempfile.TemporaryDirectory() as root:
        site = make_site(root)
        server = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "serve.py"), site, "--port", "0",
                                   "--idle-timeout", str(IDLE)], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  text=True)
        try:
            port = int(server.stdout.readline().strip().rsplit(":", 1)[1].strip("/"))
            failed = run(port)
            if server.poll() is not None:
                failed.append(f"the server stopped: {server.stderr.read()}")
        finally:
            server.kill()
            server.wait()
    for f in failed:
        print(f"FAILED: {f}")
    print(f"serve_test: {'ok' if not failed else f'{len(failed)} failed'}")
    return 1 if failed else 0


def run(port):
    gz = {"Accept-Encoding": "gzip"}
    _, first, _ = request(port, "/game.js", gz)
    etag = first.get("etag", "")
    # (what, path, request headers, status, headers that must be there with that value (None:
    # any), headers that must be missing, body test)
    cases = [
        ("a NUL byte in the path", "/%00", {}, 400, {}, [], None),
        ("a NUL byte inside a folder's path", "/sub/%00.js", {}, 400, {}, [], None),
        ("the page", "/", {}, 200, {"content-type": "text/html; charset=utf-8"}, [], None),
        ("a .gz copy whose file is gone", "/gone.js", gz, 404, {}, ["content-encoding"], None),
        ("a link out of the site", "/sub/link.txt", {}, 404, {}, [], lambda b: b"outside" not in b),
        ("a climb out of the site", "/../secret.txt", {}, 404, {}, [], lambda b: b"outside" not in b),
        ("an encoded climb out of the site", "/sub/..%2f..%2fsecret.txt", {}, 404, {}, [],
         lambda b: b"outside" not in b),
        ("the gzip copy to a browser that takes it", "/game.js", gz, 200,
         {"content-encoding": "gzip", "vary": "Accept-Encoding", "etag": None, "last-modified": None}, [],
         lambda b: gzip.decompress(b).startswith(b"console.log")),
        ("the file itself to one that does not", "/game.js", {}, 200,
         {"vary": "Accept-Encoding", "etag": None, "last-modified": None}, ["content-encoding"],
         lambda b: b.startswith(b"console.log")),
        ("a revalidation of the gzip copy", "/game.js", {**gz, "If-None-Match": etag}, 304,
         {"etag": etag, "vary": "Accept-Encoding"}, [], lambda b: b == b""),
        ("a revalidation by date", "/game.js", {"If-Modified-Since": first.get("last-modified", "")}, 304, {}, [],
         lambda b: b == b""),
        ("a revalidation with another build's tag", "/game.js", {**gz, "If-None-Match": '"other"'}, 200, {}, [], None),
        ("a garbled date", "/game.js", {"If-Modified-Since": "yesterday"}, 200, {}, [], None),
    ]
    failed = []
    for what, path, headers, status, want, missing, body_ok in cases:
        got_status, got, body = request(port, path, headers)
        problems = []
        if got_status != status:
            problems.append(f"status {got_status}, not {status}")
        for k, v in want.items():
            if k not in got or (v is not None and got[k] != v):
                problems.append(f"{k}: {got.get(k)!r}, not {v!r}")
        problems += [f"{k} sent ({got[k]!r})" for k in missing if k in got]
        if body_ok and not body_ok(body):
            problems.append(f"body {body[:40]!r}")
        print(f"{'ok' if not problems else 'FAILED'}: {what} ({path})")
        if problems:
            failed.append(f"{what}: {'; '.join(problems)}")
    if not idle_connection_closed(port):
        failed.append("an idle connection is not closed after the idle timeout")
    else:
        print("ok: an idle connection is closed after the idle timeout")
    # Still answering after all of it.
    if request(port, "/")[0] != 200:
        failed.append("the server no longer answers")
    return failed


if __name__ == "__main__":
    sys.exit(main())
