#!/usr/bin/python3
"""Serves the browser build's site (build/web/site) over plain http, sending the packer's .gz copies
to browsers that take gzip, as a web server would. Prints the address to open on the first line.

    serve.py SITE [--host 127.0.0.1] [--port 8080]

Port 0 takes any free port. Requests outside the site folder are refused.
"""
import argparse
import http.server
import os
import socketserver
import sys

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
    def __init__(self, *args, site, **kwargs):
        super().__init__(*args, directory=site, **kwargs)

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], "application/octet-stream")

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        gz = path + ".gz"
        wants_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (wants_gzip and os.path.isfile(gz)) or "Range" in self.headers:
            return super().send_head()
        f = open(gz, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.end_headers()
        return f

    def end_headers(self):
        # Always asked again: a rebuilt game is seen at the next load (the service worker keeps the
        # offline copy).
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("site")
    ap.add_argument("--host", default="127.0.0.1")
    ap.add_argument("--port", type=int, default=8080)
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.site, "index.html")):
        sys.exit(f"serve: {a.site} has no index.html: build the web preset first")
    server = Server((a.host, a.port), lambda *args, **kw: SiteHandler(*args, site=os.path.abspath(a.site), **kw))
    print(f"http://{a.host}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
