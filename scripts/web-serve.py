#!/usr/bin/env python3
"""Serves the browser build on this machine only, compressed, never cached stale.

    web-serve.py SITE_DIR PORT     (PORT 0: any free port)

Prints "Morvaine: http://127.0.0.1:PORT/" once it listens. Files go out
gzip-compressed to a browser that accepts it (the program and its tables shrink
to a fraction), each compressed once per change: all of them before the address
is printed, so that the first visit does not wait for it, and again after a
rebuild. Every answer asks the browser to check again, so a rebuild shows at the
next reload.
"""
import gzip
import http.server
import os
import sys
import threading

COMPRESSIBLE = (".html", ".js", ".wasm", ".data")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream"}
    compressed = {}   # path -> (mtime, bytes)
    lock = threading.Lock()

    def log_message(self, *args):
        pass

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        # Isolated from other sites (the page loads nothing from elsewhere), the
        # page's clock reads in microseconds instead of tenths of a
        # millisecond, fine enough to time a frame of the game.
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()

    @classmethod
    def compressed_body(cls, path):
        mtime = os.path.getmtime(path)
        with cls.lock:
            cached = cls.compressed.get(path)
            if not cached or cached[0] != mtime:
                with open(path, "rb") as f:
                    cached = (mtime, gzip.compress(f.read(), 6))
                cls.compressed[path] = cached
        return cached[1]

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if (not path.endswith(COMPRESSIBLE) or not os.path.isfile(path)
                or "gzip" not in self.headers.get("Accept-Encoding", "")):
            return super().do_GET()
        body = self.compressed_body(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def main():
    site, port = sys.argv[1], int(sys.argv[2])
    for name in sorted(os.listdir(site)):
        if name.endswith(COMPRESSIBLE):
            Handler.compressed_body(os.path.join(site, name))
    handler = lambda *a, **k: Handler(*a, directory=site, **k)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    print(f"Morvaine: http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
