#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Globina's page in headless Chromium, served from the shipped folder as a web server
serves it: the progress while the program loads, the window at its size in the middle
of the page, the marks a screen reader goes by, the page's side of the program's calls
(say and wantText) and those calls as a pupil's keys make them, a new build's files
replacing the kept ones, the page again with the server gone, and the Slovak messages
where WebAssembly or WebGL is missing or the program cannot be loaded. With
--screenshot FILE it saves the loaded page, 800 x 600, in the light theme.

    check_page.py FOLDER [--screenshot FILE]
"""

import argparse
import functools
import http.server
import pathlib
import re
import shutil
import sys
import tempfile
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from webdriver import Chromium, WebDriverError  # noqa: E402

WIDTH, HEIGHT = 392, 266


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


class FolderServer:
    """The folder over HTTP on a free port, as Python's http.server serves it; it notes
    each request and answers 404 for the files named in refused."""

    def __init__(self, folder, refused=()):
        self.requests = []
        owner = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def do_GET(self):
                name = self.path.split("?")[0].lstrip("/")
                if name in refused:
                    self.send_error(404)
                    return
                super().do_GET()

            def log_request(self, code="-", size="-"):
                owner.requests.append((self.path, int(code) if str(code).isdigit() else code))

            def log_message(self, *_):
                pass

        handler = functools.partial(Handler, directory=str(folder))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        if self.thread.is_alive():
            self.server.shutdown()
            self.server.server_close()


SHOWN = """
    var loader = document.getElementById('globina-loader');
    var message = document.getElementById('globina-message');
    if (message && !message.hidden) return 'message: ' + message.innerText;
    return loader && loader.hidden ? 'canvas' : '';
"""


def wait_for_program(browser, what):
    shown = browser.wait(SHOWN, what, 120)
    if shown != "canvas":
        fail(f"{what}: the page shows {shown!r}, not the program")


def download_bytes(folder):
    page = (folder / "index.html").read_text(encoding="utf-8")
    found = re.search(r'data-bytes="(\d+)"', page)
    if not found:
        fail("index.html says no number of bytes to load")
    return int(found.group(1))


def check_progress(browser, url, total):
    """Loads the page over a slow line and samples the progress bar as it fills."""
    browser.devtools("Network.enable")
    # About three seconds for the whole download.
    browser.devtools(
        "Network.emulateNetworkConditions",
        offline=False,
        latency=20,
        downloadThroughput=max(total // 3, 100_000),
        uploadThroughput=-1,
    )
    browser.open(url)
    samples = []
    deadline = time.monotonic() + 120
    while time.monotonic() < deadline:
        sample = browser.run(
            """var p = document.getElementById('globina-progress');
               return [p.hasAttribute('value') ? p.value : null, p.max,
                       document.getElementById('globina-amount').textContent,
                       document.getElementById('globina-loader').hidden];"""
        )
        samples.append(sample)
        if sample[3]:
            break
        time.sleep(0.05)
    browser.devtools("Network.emulateNetworkConditions", offline=False, latency=0,
                     downloadThroughput=-1, uploadThroughput=-1)
    if not samples[-1][3]:
        fail(f"the loader still shows after 120 s: {samples[-1]}")
    partial = [s for s in samples if s[0] is not None and 0 < s[0] < s[1]]
    if len(partial) < 3:
        fail(f"the progress bar showed no part of the download: {samples[:5]} … {samples[-5:]}")
    if any(s[1] != total for s in partial):
        fail(f"the progress bar's maximum is not the {total} bytes to load: {partial[0]}")
    values = [s[0] for s in partial]
    if values != sorted(values):
        fail(f"the progress went back: {values}")
    if not re.fullmatch(r"\d+,\d MB z \d+,\d MB", partial[0][2]):
        fail(f"the amount under the bar reads {partial[0][2]!r}")
    wait_for_program(browser, "the program after its download")
    print(f"progress: {len(partial)} samples between 0 and {total} bytes, "
          f"from {values[0]} to {values[-1]}, then the program")


def check_layout(browser):
    box = browser.run(
        """var r = document.getElementById('globina-canvas').getBoundingClientRect();
           var s = getComputedStyle(document.getElementById('globina-canvas'));
           return [r.left, r.top, r.width, r.height, innerWidth, innerHeight, s.visibility,
                   document.documentElement.lang, document.title];"""
    )
    left, top, width, height, view_width, view_height, visibility, lang, title = box
    if (width, height) != (WIDTH, HEIGHT):
        fail(f"the canvas is {width} x {height} CSS pixels, not {WIDTH} x {HEIGHT}")
    if abs(left + width / 2 - view_width / 2) > 1 or abs(top + height / 2 - view_height / 2) > 1:
        fail(f"the canvas at {left},{top} is not in the middle of {view_width} x {view_height}")
    if visibility != "visible":
        fail(f"the canvas is {visibility}")
    if lang != "sk" or not re.fullmatch(r"Globina \d+\.\d+", title):
        fail(f"the page is lang={lang!r} with the title {title!r}")
    print(f"layout: canvas {width} x {height} at {left},{top} in {view_width} x {view_height}, "
          f"lang {lang}, title {title!r}")


def element(browser, selector):
    found = browser.session_call("POST", "/element", {"using": "css selector", "value": selector})
    return next(iter(found.values()))


def check_screen_reader_marks(browser):
    canvas = element(browser, "#globina-canvas")
    role = browser.session_call("GET", f"/element/{canvas}/computedrole")
    label = browser.session_call("GET", f"/element/{canvas}/computedlabel")
    tabindex = browser.run("return document.getElementById('globina-canvas').tabIndex;")
    if (role, label, tabindex) != ("application", "Globina", 0):
        fail(f"the canvas is role {role!r}, label {label!r}, tabindex {tabindex}")
    focused = browser.run("return document.activeElement.id;")
    if focused != "globina-canvas":
        fail(f"the focus is on {focused!r}, not on the program's canvas")
    region = browser.run(
        """var r = document.getElementById('globina-live');
           var s = getComputedStyle(r);
           return [r.getAttribute('aria-live'), r.getAttribute('role'), s.display,
                   s.visibility, r.getBoundingClientRect().width];"""
    )
    if region[:2] != ["polite", "status"] or region[2] == "none" or region[3] != "visible":
        fail(f"the live region is {region}")
    if region[4] > 1:
        fail(f"the live region is shown, {region[4]} pixels wide")
    print("screen reader: canvas role application, label Globina, focused; "
          "polite status region, hidden from sight")


def live_texts(browser):
    """The texts in the live region, as Chromium's accessibility tree has them."""
    nodes = browser.devtools("Accessibility.getFullAXTree")["nodes"]
    by_id = {node["nodeId"]: node for node in nodes}
    regions = [n for n in nodes if n.get("role", {}).get("value") == "status" and not n.get("ignored")]
    if len(regions) != 1:
        fail(f"the accessibility tree has {len(regions)} status regions")
    texts, todo = [], list(regions[0].get("childIds", []))
    while todo:
        node = by_id.get(todo.pop(0))
        if node is None:
            continue
        # The lines themselves are ignored, plain containers; their paragraphs are not.
        if node.get("role", {}).get("value") == "StaticText" and not node.get("ignored"):
            texts.append(node.get("name", {}).get("value", ""))
        else:
            todo = node.get("childIds", []) + todo
    return texts


SAY = """
    if (!window.liveChanges) {
        window.liveChanges = 0;
        new MutationObserver(function (m) { window.liveChanges += m.length; })
            .observe(document.getElementById('globina-live'),
                     {childList: true, subtree: true, characterData: true});
    }
    for (var i = 0; i < arguments.length; ++i) globinaPage.say(arguments[i]);
    return window.liveChanges;
"""


def check_say(browser):
    # Each call a turn of its own, the same text twice; then two texts in one turn.
    rounds = [["Správne. Rozloha."], ["Správne. Rozloha."], ["Nastavenia.", "Druh otázky, skupina."]]
    for texts in rounds:
        # The observer's count before the call's changes reach it, and after.
        before = browser.run(SAY, *texts)
        time.sleep(0.3)
        after = browser.run("return window.liveChanges;")
        if after <= before:
            fail(f"saying {texts} changed nothing in the live region")
        heard = live_texts(browser)
        if heard != texts:
            fail(f"after saying {texts} the accessibility tree's live region holds {heard}")
    print("say: every call changes the live region, the same text twice too; "
          "texts of one turn stay together; the tree holds the latest")


INSERTED = """
    var module = window.module;
    if (!module || typeof module.globinaInsertText !== 'function')
        return 'the program registered no globinaInsertText';
    if (!window.inserted) {
        window.inserted = [];
        var program = module.globinaInsertText;
        module.globinaInsertText = function (text) {
            window.inserted.push(text);
            return program.call(module, text);
        };
    }
    return window.inserted;
"""


def check_want_text(browser):
    inserted = browser.run(INSERTED)
    if isinstance(inserted, str):
        fail(inserted)
    focus = browser.run(
        """globinaPage.wantText(true);
           var a = document.activeElement;
           return [a.id, a.parentElement.id, a.tagName];"""
    )
    if focus != ["globina-text", "globina-screen", "INPUT"]:
        fail(f"wantText(true) put the focus on {focus}, not the text field beside the canvas")
    # Text an input method or dictation commits, with no key: the program gets it.
    browser.devtools("Input.insertText", text="Slo")
    # Real keys: Qt has them through the canvas, the program must not get them twice.
    browser.run("""window.canvasKeys = [];
        document.getElementById('globina-canvas').addEventListener('keydown', function (e) {
            window.canvasKeys.push(e.key);
        }, true);""")
    browser.keys("x", "y")
    canvas_keys = browser.run("return window.canvasKeys;")
    if canvas_keys != ["x", "y"]:
        fail(f"the canvas, where Qt listens, had the keys {canvas_keys}, not x and y")
    # A composition, as on-screen keyboards of phones make: each letter as it comes.
    browser.devtools("Input.imeSetComposition", text="v", selectionStart=1, selectionEnd=1)
    browser.devtools("Input.imeSetComposition", text="ve", selectionStart=2, selectionEnd=2)
    browser.devtools("Input.insertText", text="ve")
    time.sleep(0.2)
    inserted = browser.run(INSERTED)
    left = browser.run("return document.getElementById('globina-text').value;")
    if "".join(inserted) != "Slove" or inserted[0] != "Slo":
        fail(f"the program got {inserted}, not 'Slo' and then 'v', 'e'")
    if left != "":
        fail(f"the text field keeps {left!r}")
    back = browser.run("globinaPage.wantText(false); return document.activeElement.id;")
    if back != "globina-canvas":
        fail(f"wantText(false) left the focus on {back!r}")
    print(f"wantText: the field beside the canvas takes the focus, its real keys reach the canvas; "
          f"the program got {inserted} from insertText and a composition, nothing of the real keys; "
          "the canvas has the focus back")


# WebDriver's codes of the keys.
CTRL, SHIFT, RIGHT, TAB = "\ue009", "\ue008", "\ue014", "\ue004"


def check_program_asks_for_text(browser):
    """The program's own calls: on the information page (two page turns on) Tab reaches
    the state list, where the program wants text and the field takes the focus; a
    name typed without keys chooses the state, which the program then says."""
    for _ in range(2):
        browser.chord(CTRL, SHIFT, RIGHT)
    for _ in range(4):
        browser.chord(TAB)
        if browser.run("return document.activeElement.id;") == "globina-text":
            break
    else:
        fail("Tab on the information page never gave the state list, or the page's field, the focus")
    browser.devtools("Input.insertText", text="Slovensko")
    heard = browser.wait(
        """var said = document.getElementById('globina-live').innerText.trim().split('\\n');
           return said[said.length - 1].indexOf('Slovensko.') === 0 && said;""",
        "the program to say the state typed into the list", 10)
    # Tab goes round to the tabs, whose mirrored element takes the browser's focus.
    browser.chord(TAB)
    focused = browser.wait(
        """var element = document.activeElement;
           return element.closest('#globina-mirror') && element.getAttribute('role') === 'tab'
               && element.textContent;""",
        "the browser's focus on the mirrored tab after Tab from the state list", 10)
    if focused != "Informácie o štátoch":
        fail(f"Tab from the state list took the browser's focus to the tab {focused!r}")
    print(f"program: the state list wants text, 'Slovensko' typed without keys chooses it "
          f"and is said ({heard[-1][:30]!r}…); Tab away gives the mirrored tab the focus")


KEPT = """
    var done = arguments[arguments.length - 1];
    navigator.serviceWorker.ready.then(function (registration) {
        var worker = registration.active;
        function report() {
            caches.keys().then(function (names) {
                return Promise.all(names.map(function (name) {
                    return caches.open(name).then(function (cache) { return cache.keys(); })
                        .then(function (requests) {
                            return [name, requests.map(function (r) { return r.url; })];
                        });
                }));
            }).then(function (lists) { done([registration.scope, lists]); });
        }
        if (worker.state === 'activated') report();
        else worker.addEventListener('statechange', function () {
            if (worker.state === 'activated') report();
        });
    });
"""


def kept_files(folder):
    return sorted(str(path.relative_to(folder)) for path in folder.rglob("*")
                  if path.is_file() and path.name != "service-worker.js")


def worker_version(folder):
    worker = (folder / "service-worker.js").read_text(encoding="utf-8")
    return re.search(r'var VERSION = "([^"]+)"', worker).group(1)


def check_kept(browser, server, folder):
    """After the first load: the worker keeps every file of the folder, under its
    version; the page asked the server for its own files only, and nothing elsewhere."""
    files, version = kept_files(folder), worker_version(folder)
    scope, caches = browser.run_async(KEPT)
    names = [name for name, _ in caches]
    if names != [f"globina {scope} {version}"]:
        fail(f"the browser keeps the caches {names}, not the one of version {version}")
    urls = sorted(url[len(scope):] for url in caches[0][1])
    if urls != sorted(["", *files]):
        fail(f"the cache holds {urls}, not the folder's files {files}")
    outside = [path for path, _ in server.requests
               if path.split("?")[0].lstrip("/") not in ["", *files, "service-worker.js"]]
    failed = [request for request in server.requests if request[1] not in (200, 304)]
    if outside or failed:
        fail(f"the page asked for {outside}, which are not its files, or failed with {failed}")
    resources = browser.run(
        "return performance.getEntriesByType('resource').map(function (e) { return e.name; });")
    foreign = [url for url in resources if not url.startswith(server.url)]
    if foreign:
        fail(f"the page fetched from elsewhere: {foreign}")
    print(f"kept: cache '{names[0]}' holds the {len(files)} files and the folder's address; "
          "the page fetched nothing but them")


CACHES_AFTER_UPDATE = """
    var version = arguments[0], done = arguments[arguments.length - 1];
    navigator.serviceWorker.getRegistration().then(function (registration) {
        return registration.update();
    }).then(function () {
        function look() {
            caches.keys().then(function (names) {
                if (names.length !== 1 || names[0].indexOf(version) < 0) {
                    setTimeout(look, 100);
                    return;
                }
                caches.open(names[0]).then(function (cache) { return cache.match('globina-page.css'); })
                    .then(function (answer) { return answer.text(); })
                    .then(function (style) { done([names, style]); });
            });
        }
        look();
    });
"""


def check_update(browser, folder):
    """A new build on the server: its worker fills a cache of its own and removes the
    old one."""
    old = worker_version(folder)
    new = old + "-newer"
    style = folder / "globina-page.css"
    style.write_text(style.read_text(encoding="utf-8") + "/* newer */\n", encoding="utf-8")
    worker = folder / "service-worker.js"
    worker.write_text(worker.read_text(encoding="utf-8").replace(old, new), encoding="utf-8")
    names, kept_style = browser.run_async(CACHES_AFTER_UPDATE, new)
    if not names[0].endswith(" " + new) or "/* newer */" not in kept_style:
        fail(f"after the update the browser keeps {names}, whose style is not the new one")
    print(f"update: the new worker's cache replaced the old one ({old} → {new})")


def check_without_server(browser, server):
    server.stop()
    browser.reload()
    wait_for_program(browser, "the program with the server gone")
    controlled = browser.run("return !!navigator.serviceWorker.controller;")
    if not controlled:
        fail("the page without a server was not served by the service worker")
    heard = browser.wait("return document.getElementById('globina-live').innerText.trim();",
                         "the program's first notice after the reload", 60)
    print(f"offline: with the server gone the page reloads from the cache and the program "
          f"says {heard[:40]!r}…")


def check_message(folder, what, expected, refused=(), args=(), before_page=None):
    server = FolderServer(folder, refused)
    try:
        with Chromium(args) as browser:
            if before_page:
                browser.devtools("Page.addScriptToEvaluateOnNewDocument", source=before_page)
            browser.open(server.url)
            shown = browser.wait(SHOWN, f"the page {what}", 120)
    finally:
        server.stop()
    if not shown.startswith("message: ") or not all(words in shown for words in expected):
        fail(f"{what}, the page shows {shown!r}, not a message with {expected}")
    print(f"message {what}: {shown[len('message: '):]!r}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", type=pathlib.Path)
    parser.add_argument("--screenshot", type=pathlib.Path)
    options = parser.parse_args()
    folder = options.folder.resolve()
    if not (folder / "index.html").is_file():
        fail(f"{folder} holds no index.html")

    # The update changes the served files: a copy of the folder is served.
    served = pathlib.Path(tempfile.mkdtemp(prefix="globina-web-")) / folder.name
    shutil.copytree(folder, served)
    server = FolderServer(served)
    try:
        with Chromium() as browser:
            # The page as a browser window of 800 x 600 shows it, whatever headless
            # Chromium's own window leaves of it.
            browser.devtools("Emulation.setDeviceMetricsOverride", width=800, height=600,
                             deviceScaleFactor=1, mobile=False)
            browser.devtools("Emulation.setEmulatedMedia",
                             features=[{"name": "prefers-color-scheme", "value": "light"}])
            if options.screenshot:
                browser.open(server.url)
                wait_for_program(browser, "the program for the screenshot")
                time.sleep(1)
                options.screenshot.write_bytes(browser.screenshot())
                print(f"screenshot: {options.screenshot}")
                return
            check_progress(browser, server.url, download_bytes(folder))
            check_layout(browser)
            check_screen_reader_marks(browser)
            check_say(browser)
            check_want_text(browser)
            check_program_asks_for_text(browser)
            check_kept(browser, server, served)
            check_update(browser, served)
            check_without_server(browser, server)
    except WebDriverError as error:
        fail(str(error))
    finally:
        server.stop()
        shutil.rmtree(served.parent, ignore_errors=True)

    try:
        # Chromium keeps WebAssembly whatever V8's flags say: the page meets a browser
        # without it when the object is gone before the page's scripts run.
        check_message(folder, "without WebAssembly", ["WebAssembly", "prehliadač"],
                      before_page="delete window.WebAssembly;")
        check_message(folder, "without WebGL", ["WebGL", "prehliadač"], args=["--disable-webgl"])
        check_message(folder, "without globina.wasm", ["nepodarilo načítať", "404"],
                      refused=["globina.wasm"])
    except WebDriverError as error:
        fail(str(error))


if __name__ == "__main__":
    main()
