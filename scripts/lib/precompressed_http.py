#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A folder served as Python's http.server serves it, but where the browser accepts
brotli or gzip and the folder holds FILE.br or FILE.gz, that copy is sent in FILE's
place, with FILE's type and the Content-Encoding, as nginx's brotli_static and
gzip_static do: the browser gets what a pupil gets from a configured server.

    precompressed_http.py PORT FOLDER
"""

import functools
import http.server
import os
import sys

# Best first: brotli where the browser takes it, gzip else.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class PrecompressedHandler(http.server.SimpleHTTPRequestHandler):
    def accepted(self):
        """The encodings of the Accept-Encoding header, less those it refuses (q=0)."""
        accepted = set()
        for part in self.headers.get("Accept-Encoding", "").split(","):
            name, *parameters = [item.strip() for item in part.split(";")]
            if not any(p.replace(" ", "") in ("q=0", "q=0.0", "q=0.00", "q=0.000") for p in parameters):
                accepted.add(name)
        return accepted

    # The encoding of the last answer's body: None where the file went as it is.
    sent_encoding = None

    def send_head(self):
        self.sent_encoding = None
        path = self.translate_path(self.path)
        self.vary = os.path.isfile(path) and any(os.path.isfile(path + s) for _, s in ENCODINGS)
        if not self.vary:
            return super().send_head()
        accepted = self.accepted()
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + suffix):
                copy = open(path + suffix, "rb")  # noqa: SIM115 (closed by the caller, as in http.server)
                self.sent_encoding = encoding
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Content-Length", str(os.fstat(copy.fileno()).st_size))
                self.send_header("Last-Modified", self.date_time_string(int(os.stat(path).st_mtime)))
                self.end_headers()
                return copy
        return super().send_head()

    def end_headers(self):
        # Caches keep the copies apart by the encoding asked for.
        if getattr(self, "vary", False):
            self.send_header("Vary", "Accept-Encoding")
        super().end_headers()


def server(port, folder, host="127.0.0.1"):
    handler = functools.partial(PrecompressedHandler, directory=str(folder))
    return http.server.ThreadingHTTPServer((host, port), handler)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: precompressed_http.py PORT FOLDER")
    with server(int(sys.argv[1]), sys.argv[2]) as httpd:
        try:
            httpd.serve_forever()
        except KeyboardInterrupt:
            pass
