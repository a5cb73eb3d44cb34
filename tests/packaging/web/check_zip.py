#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a teacher unpacks onto a web server from globina-VERSION-web.zip: one top
folder; every file that the page, its script and style, the manifest and the service
worker name is in it; the service worker keeps exactly the folder's files under a
version named after their contents; the page's files name no other host; the page
says the bytes it loads; the teacher's README and the licences that apply are there.

    check_zip.py ZIP
"""

import hashlib
import json
import pathlib
import re
import struct
import sys
import zipfile


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def main():
    if len(sys.argv) != 2:
        fail("usage: check_zip.py ZIP")
    path = pathlib.Path(sys.argv[1])
    if not path.is_file():
        fail(f"no zip {path}")
    package = path.name.removesuffix(".zip")
    version = re.fullmatch(r"globina-(\d+\.\d+(?:\.\d+)?)-web", package)
    if not version:
        fail(f"{path.name} is not named globina-VERSION-web.zip")
    version = version.group(1)

    with zipfile.ZipFile(path) as archive:
        names = [info.filename for info in archive.infolist() if not info.is_dir()]
        outside = [name for name in names if not name.startswith(f"{package}/")]
        if outside:
            fail(f"files outside the one top folder {package}/: {outside[:3]}")
        files = {name[len(package) + 1:]: archive.read(name) for name in names}

    def text(name):
        if name not in files:
            fail(f"the zip lacks {name}")
        return files[name].decode("utf-8-sig")

    required = [
        "index.html", "globina-page.js", "globina-mirror.js", "globina-page.css", "service-worker.js",
        "manifest.webmanifest", "globina.js", "globina.wasm", "qtloader.js", "globina.svg",
        "README.txt", "LICENSE.txt", "Qt-licences/LGPL-3.0-only.txt", "Qt-licences/SOURCE.txt",
        "Qt-licences/THIRD-PARTY.txt", "Font-licences/Liberation-fonts.txt",
        "Font-licences/DejaVu-fonts.txt", f"globina-{version}-source.tar.xz",
    ]
    for name in required:
        if not files.get(name):
            fail(f"the zip lacks {name} or it is empty")
    if files["globina.wasm"][:4] != b"\0asm":
        fail("globina.wasm is no WebAssembly module")

    page = text("index.html")
    script = text("globina-page.js")
    style = text("globina-page.css")
    manifest_text = text("manifest.webmanifest")
    worker = text("service-worker.js")

    # What each names: the page's src and href, the style's url(), the script's worker
    # and the program (Qt's loader fetches NAME.js and NAME.wasm), the manifest's icons.
    named = {"page": re.findall(r'(?:src|href)="([^"#?]+)', page),
             "style": re.findall(r'url\(["\']?([^"\')]+)', style),
             "script": re.findall(r'register\("([^"]+)"\)', script)}
    program = re.findall(r'loadEmscriptenModule\("([^"]+)"\)', script)
    if program != ["globina"]:
        fail(f"the page's script loads {program}, not globina")
    named["script"] += ["globina.js", "globina.wasm"]
    try:
        manifest = json.loads(manifest_text)
    except ValueError as error:
        fail(f"manifest.webmanifest is no JSON: {error}")
    named["manifest"] = [icon["src"] for icon in manifest.get("icons", [])] + [manifest.get("start_url")]
    worker_files = json.loads("[" + re.search(r"var FILES = \[(.*?)\];", worker, re.S).group(1) + "]")
    named["service worker"] = worker_files
    for where, references in named.items():
        for reference in references:
            if reference in ("./", "") or reference in files:
                continue
            fail(f"the {where} names {reference}, which the zip lacks")

    # The worker keeps every file of the folder but itself, and the folder's address.
    kept = sorted(name for name in files if name != "service-worker.js")
    if sorted(worker_files) != sorted(["./", *kept]):
        fail(f"the service worker keeps {sorted(worker_files)}, not the folder's {kept}")
    contents = "".join(f"{hashlib.sha256(files[name]).hexdigest()}  {name}\n" for name in kept)
    expected = f"{version}-{hashlib.sha256(contents.encode()).hexdigest()[:16]}"
    found = re.search(r'var VERSION = "([^"]+)"', worker)
    if not found or found.group(1) != expected:
        fail(f"the service worker's version is {found and found.group(1)}, not {expected}, "
             "the hash of the files it keeps")

    # Nothing from another host: no address with a scheme or starting with //.
    for name in ("index.html", "globina-page.js", "globina-mirror.js", "globina-page.css", "manifest.webmanifest",
                 "service-worker.js"):
        foreign = re.findall(r"""(?:[a-z]+:)?//[\w.-]+\.[a-z]{2,}[^\s"')]*""", text(name))
        if foreign:
            fail(f"{name} names another host: {foreign}")

    # The page as the browser gets it.
    checks = {
        'lang="sk"': '<html lang="sk">' in page,
        "title": f"<title>Globina {version}</title>" in page,
        "manifest link": 'rel="manifest" href="manifest.webmanifest"' in page,
        "SVG favicon": 'rel="icon" href="globina.svg"' in page,
        "canvas marked as an application": re.search(
            r'<canvas id="globina-canvas" role="application" aria-label="Globina" tabindex="0"', page),
        "live region": re.search(r'id="globina-live"[^>]*role="status"[^>]*aria-live="polite"', page),
        "source link": f'href="globina-{version}-source.tar.xz"' in page,
    }
    missing = [what for what, present in checks.items() if not present]
    if missing:
        fail(f"index.html lacks: {', '.join(missing)}")
    loaded = re.search(r'data-bytes="(\d+)"', page)
    program_bytes = len(files["globina.js"]) + len(files["globina.wasm"])
    if not loaded or int(loaded.group(1)) != program_bytes:
        fail(f"the page loads {loaded and loaded.group(1)} bytes, not the {program_bytes} "
             "of globina.js and globina.wasm")
    for name in ("say", "wantText"):
        if not re.search(rf"\b{name}: {name}\b", script):
            fail(f"the page's script gives the program no globinaPage.{name}")

    wanted = {"name": "Globina", "lang": "sk", "display": "standalone", "start_url": "./"}
    wrong = {key: manifest.get(key) for key, value in wanted.items() if manifest.get(key) != value}
    if wrong or not manifest.get("theme_color") or not manifest.get("background_color"):
        fail(f"the manifest has {wrong or 'no colours'}")
    for icon in manifest["icons"]:
        if icon["type"] != "image/png":
            continue
        data = files[icon["src"]]
        width, height = struct.unpack(">II", data[16:24])
        if data[:8] != b"\x89PNG\r\n\x1a\n" or icon["sizes"] != f"{width}x{height}":
            fail(f"{icon['src']} is not a PNG of {icon['sizes']} pixels")
    sizes = {icon["sizes"] for icon in manifest["icons"]}
    if not {"192x192", "512x512"} <= sizes:
        fail(f"the manifest's icons are {sizes}, without 192 and 512 pixels")

    readme = text("README.txt")
    if not files["README.txt"].startswith(b"\xef\xbb\xbf"):
        fail("README.txt does not start with UTF-8's byte order mark")
    if not 0 <= readme.find("SLOVENSKY") < readme.find("ENGLISH"):
        fail("README.txt is not Slovak first, then English")
    for words in ("application/wasm", "HTTPS", "Ctrl+Shift", f"globina-{version}-source.tar.xz",
                  "GPL-3.0-or-later", "Qt-licences/", "Font-licences/"):
        if readme.count(words) < 2:
            fail(f"README.txt does not say '{words}' in both languages")
    licences = {
        "LICENSE.txt": "GNU GENERAL PUBLIC LICENSE",
        "Qt-licences/LGPL-3.0-only.txt": "GNU LESSER GENERAL PUBLIC LICENSE",
        "Qt-licences/SOURCE.txt": "GPL-3.0-only",
        "Qt-licences/THIRD-PARTY.txt": "Files: src/3rdparty/freetype/",
        "Font-licences/Liberation-fonts.txt": "SIL Open Font License",
        "Font-licences/DejaVu-fonts.txt": "Bitstream Vera",
    }
    for name, words in licences.items():
        if words not in text(name):
            fail(f"{name} does not say '{words}'")
    # Qt's own fonts of its WebAssembly platform are patched out: the program has its own.
    if "src/3rdparty/wasm/" in text("Qt-licences/THIRD-PARTY.txt"):
        fail("THIRD-PARTY.txt names Qt's WebAssembly fonts, which the program does not hold")
    source = text("Qt-licences/SOURCE.txt")
    for words in (r"qt6-base [0-9][^ ]*\+dfsg-[0-9]+", "packaging/web/qt/options.cmake",
                  "packaging/web/qt/patches/", f"globina-{version}-source.tar.xz", "docs/web.md"):
        if not re.search(words, source):
            fail(f"Qt-licences/SOURCE.txt does not say '{words}'")

    print(f"{path.name}: {len(files)} files under {package}/, all the page and the worker name; "
          f"worker version {expected} of the {len(kept)} files it keeps; no other host; "
          f"{program_bytes} bytes to load; README and licences")


if __name__ == "__main__":
    main()
