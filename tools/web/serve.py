#!/usr/bin/python3
"""Serves the browser build's site (build/web/site) over plain http, sending the packer's .gz copies
to browsers that take gzip, as a web server would. Prints the address to open on the first line.

    serve.py SITE [--host 127.0.0.1] [--port 8080] [--idle-timeout 20] [--access-log FILE]

Port 0 takes any free port. Requests outside the site folder are refused, links out of it included;
a path no file can have (a NUL byte) gets 400; a connection silent for the idle timeout is closed.
Every file is sent with an ETag and Last-Modified and answers a revalidation with 304, its .gz
copy (only beside the file itself) with Vary: Accept-Encoding.
"""
import argparse
import email.utils
import http.server
import os
import socketserver
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".ogg": "audio/ogg",
    ".wav": "audio/wav",
    ".otf": "font/otf",
    ".txt": "text/plain; charset=utf-8",
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    access_log = ""

    def __init__(self, *args, site, **kwargs):
        self.site = site
        super().__init__(*args, directory=site, **kwargs)

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], "application/octet-stream")

    def inside(self, path):
        """A real path in the site: a link that leads out of it is not followed."""
        return os.path.commonpath([self.site, path]) == self.site

    def site_file(self):
        """The real path of the file asked for, or an HTTP status: 400 for a path no file can have
        (a NUL byte), 404 for one that is missing or outside the site."""
        try:
            path = self.translate_path(self.path)
            if os.path.isdir(path):
                path = os.path.join(path, "index.html")
            real = os.path.realpath(path)
        except ValueError:
            return 400
        return real if self.inside(real) and os.path.isfile(real) else 404

    def send_head(self):
        path = self.site_file()
        if isinstance(path, int):
            self.send_error(path)
            return None
        # The packer's .gz copy stands for its file only beside it: a copy left alone is not served.
        gz = os.path.realpath(path + ".gz")
        has_gz = self.inside(gz) and os.path.isfile(gz)
        use_gz = has_gz and "gzip" in self.headers.get("Accept-Encoding", "") and "Range" not in self.headers
        source = os.stat(path)
        sent = os.stat(gz) if use_gz else source
        # A revalidation answers 304 on either copy: the browser (or the service worker) sends
        # the first download's ETag and keeps its bytes.
        etag = f'"{source.st_mtime_ns:x}-{source.st_size:x}{"-gz" if use_gz else ""}"'
        modified = email.utils.formatdate(source.st_mtime, usegmt=True)
        if self.unchanged(etag, source.st_mtime):
            self.send_response(304)
            self.validators(etag, modified, has_gz)
            self.end_headers()
            return None
        f = open(gz if use_gz else path, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if use_gz:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(sent.st_size))
        self.validators(etag, modified, has_gz)
        self.end_headers()
        return f

    def unchanged(self, etag, mtime):
        match = self.headers.get("If-None-Match")
        if match is not None:
            return etag in [m.strip() for m in match.split(",")]
        since = self.headers.get("If-Modified-Since")
        if since is None:
            return False
        try:
            return int(mtime) <= email.utils.parsedate_to_datetime(since).timestamp()
        except (TypeError, ValueError, IndexError, OverflowError):
            return False

    def validators(self, etag, modified, has_gz):
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", modified)
        # A cache must not hand the gzip copy to a client that did not ask for it.
        if has_gz:
            self.send_header("Vary", "Accept-Encoding")

    def end_headers(self):
        # Always asked again: a rebuilt game is seen at the next load (the service worker keeps the
        # offline copy).
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass

    def log_request(self, code="-", size="-"):
        # --access-log: one line a request, "METHOD PATH STATUS" (the browser test counts them).
        if self.access_log:
            with ACCESS_LOCK, open(self.access_log, "a", encoding="utf-8") as fh:
                fh.write(f"{self.command} {self.path} {getattr(code, 'value', code)}\n")


ACCESS_LOCK = threading.Lock()
# A connection silent this long is closed, so idle clients cannot hold a thread each for ever.
IDLE_TIMEOUT = 20


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("site")
    ap.add_argument("--host", default="127.0.0.1")
    ap.add_argument("--port", type=int, default=8080)
    ap.add_argument("--idle-timeout", type=float, default=IDLE_TIMEOUT,
                    help="seconds a connection may stay silent before it is closed")
    ap.add_argument("--access-log", default="", help="a file that gets one line a request: METHOD PATH STATUS")
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.site, "index.html")):
        sys.exit(f"serve: {a.site} has no index.html: build the web preset first")
    site = os.path.realpath(a.site)
    handler = type("Handler", (SiteHandler,), {"timeout": a.idle_timeout, "access_log": a.access_log})
    server = Server((a.host, a.port), lambda *args, **kw: handler(*args, site=site, **kw))
    print(f"http://{a.host}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
