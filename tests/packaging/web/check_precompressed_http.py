#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/serve-web's server (scripts/lib/precompressed_http.py) on a folder with a
file, its brotli and gzip copies, and a file without copies: for each Accept-Encoding
a browser may send, the copy sent, its Content-Encoding, the original's type, the
bytes, and Vary where there was a choice.

    check_precompressed_http.py
"""

import gzip
import pathlib
import subprocess
import sys
import tempfile
import threading
import urllib.request

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "scripts" / "lib"))
import precompressed_http  # noqa: E402

WASM = b"\0asm\1\0\0\0" + bytes(range(256)) * 64

# Accept-Encoding, the file asked for, the encoding expected (None: as it is).
CASES = [
    ("gzip, deflate, br, zstd", "program.wasm", "br"),
    ("br;q=1.0, gzip;q=0.8", "program.wasm", "br"),
    ("gzip, deflate", "program.wasm", "gzip"),
    ("br;q=0, gzip", "program.wasm", "gzip"),
    ("identity", "program.wasm", None),
    ("", "program.wasm", None),
    ("gzip, br", "page.css", None),
]


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def main():
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        (root / "program.wasm").write_bytes(WASM)
        (root / "program.wasm.gz").write_bytes(gzip.compress(WASM, 9))
        subprocess.run(["brotli", "--best", f"--output={root / 'program.wasm.br'}",
                        str(root / "program.wasm")], check=True)
        (root / "page.css").write_text("body { margin: 0 }\n")
        httpd = precompressed_http.server(0, root)
        threading.Thread(target=httpd.serve_forever, daemon=True).start()
        url = f"http://127.0.0.1:{httpd.server_address[1]}/"
        try:
            for accept, name, expected in CASES:
                request = urllib.request.Request(url + name, headers={"Accept-Encoding": accept})
                with urllib.request.urlopen(request) as response:
                    body = response.read()
                    headers = response.headers
                encoding = headers.get("Content-Encoding")
                case = f"{name} with Accept-Encoding '{accept}'"
                if encoding != expected:
                    fail(f"{case}: Content-Encoding {encoding}, not {expected}")
                sent = name + {"br": ".br", "gzip": ".gz", None: ""}[expected]
                if body != (root / sent).read_bytes():
                    fail(f"{case}: the body is not {sent}")
                wanted_type = "application/wasm" if name.endswith(".wasm") else "text/css"
                if headers.get("Content-Type") != wanted_type:
                    fail(f"{case}: Content-Type {headers.get('Content-Type')}, not {wanted_type}")
                if int(headers.get("Content-Length")) != len(body):
                    fail(f"{case}: Content-Length {headers.get('Content-Length')} for {len(body)} bytes")
                has_copies = name == "program.wasm"
                if (headers.get("Vary") == "Accept-Encoding") != has_copies:
                    fail(f"{case}: Vary {headers.get('Vary')}")
                print(f"{case}: {sent}")
        finally:
            httpd.shutdown()
            httpd.server_close()


if __name__ == "__main__":
    main()
