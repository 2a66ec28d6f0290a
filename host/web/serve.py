#!/usr/bin/env python3
"""Serves the browser edition's site: the files as they are, or their .gz beside them to a
browser that takes gzip, with the right types and caching (the page and the asset index are
always checked again; the asset packages are named by their content and kept for good; the
program may be kept an hour)."""
import argparse
import functools
import http.server
import os


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".pack": "application/octet-stream",
        ".json": "application/json",
    }

    def send_head(self):
        path = self.translate_path(self.path)
        gz = path + ".gz"
        # A .gz older than its file is left over from an earlier build: never served.
        self._gzip = (os.path.isfile(path) and os.path.isfile(gz)
                      and os.path.getmtime(gz) >= os.path.getmtime(path)
                      and "gzip" in self.headers.get("Accept-Encoding", ""))
        if not self._gzip:
            return super().send_head()
        ctype = self.guess_type(path)
        f = open(gz, "rb")
        size = os.fstat(f.fileno()).st_size
        self.send_response(200)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(size))
        self.end_headers()
        return f

    def end_headers(self):
        name = self.path.split("?")[0]
        if name.endswith("/") or name.endswith(".html") or name.endswith("packages.json"):
            self.send_header("Cache-Control", "no-cache")
        elif name.endswith(".pack"):
            # Named by their content: a new build makes new names.
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            self.send_header("Cache-Control", "public, max-age=3600")
        super().end_headers()

    def log_message(self, format, *args):
        if os.environ.get("GLAMORETTE_SERVE_LOG"):
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--directory", required=True)
    a = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=a.directory)
    server = http.server.ThreadingHTTPServer((a.bind, a.port), handler)
    print(f"serving {a.directory} on http://{a.bind}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
