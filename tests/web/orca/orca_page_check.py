#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca, the screen reader of the Linux desktop, speaks of Globina's page in a
desktop browser, Firefox or Chromium, on an X display with Mesa's software GL.

Starts Orca as the desktop check does (tests/ui/a11y/orca_check.py), serves the shipped
folder on a local port, opens it in the browser (open-page), gives the browser's
window the focus as a window manager would, and plays a pupil's round with keys sent
through the AT-SPI registry, checking after each what Orca wrote to its debug file:

- at start, before any key: the first question is spoken once, and Orca does not read
  the page through in browse mode (the footer is never spoken);
- Orca+A to browse mode, then b, Orca's "next button": an answer button is found and
  spoken, one of the states the question names;
- Return, Orca's activation of that button: the verdict is spoken once;
- Orca+A back to focus mode, then Ctrl+Shift+Right: the page turned to is named once,
  and no sentence is said twice.

Run it inside tests/ui/a11y/with-atspi-bus:

    tests/ui/a11y/with-atspi-bus /usr/bin/python3 tests/web/orca/orca_page_check.py \\
        firefox build-web/packaging/web/globina-VERSION-web

Exits 0 when everything holds, 1 with the failures marked FAIL; where Orca, xdotool,
the browser or a PID namespace is missing, or Orca or the browser does not start, 77
(CTest's skip), or 1 in CI (tests/support/environment.py).
"""

import functools
import http.server
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "ui", "a11y"))
from atspi_reader import QUESTIONS, SPOKEN_VERDICTS, check, stop  # noqa: E402
from environment import environment_missing  # noqa: E402
from orca_check import (Keyboard, heard_after, orca_speaking, page_said_once,  # noqa: E402
                         summary_keeping_log)  # noqa: E402

# Each browser's program, as open-page finds it, and its Debian package.
BROWSERS = {"firefox": (os.environ.get("GLOBINA_FIREFOX", "firefox-esr"), "firefox-esr"),
            "chromium": (os.environ.get("GLOBINA_CHROMIUM", "chromium"), "chromium")}
# Loading the program with software WebGL takes a while, Firefox's first start longer,
# and on a busy machine (two cores, a load of 30) over a minute.
START_SECONDS = 120
# The page's footer, read only when Orca reads the whole page through.
FOOTER = ("O programe a licencie", "Zdrojový kód")
# What Orca says when its "next button" finds none.
NO_BUTTON = ("Žiadne ďalšie tlačidlá", "No more buttons")
PAGE_TURNED_TO = "Nastavenia"
# What Orca says on entering each of its modes, in Slovak and in English.
MODES = {"browse": ("režim prehliadania", "browse mode"),
         "focus": ("režim zameriavania", "focus mode")}
# The page's title, which the browser's window carries.
TITLE = "^Globina "


def serve(folder):
    """The folder on a free local port, .wasm as application/wasm; the server."""
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
    handler.func.extensions_map = {**handler.func.extensions_map, ".wasm": "application/wasm"}
    handler.func.log_message = lambda *args: None
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def page_window():
    """The browser's window, by the page's title: Firefox restarts itself on a new
    profile, so its window is not the started process's."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", TITLE],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def question_of(spoken):
    """The first question as Orca spoke it, and the utterances that carry it."""
    for question in QUESTIONS:
        told = [said for said in spoken if question in said]
        if told:
            return question, told
    return None, []


def heard_once(spoken, text):
    return " ".join(spoken).count(text) == 1


class Pupil:
    """The keys, and what Orca says after each."""

    def __init__(self, speech):
        self.speech, self.keys = speech, Keyboard()

    def step(self, chord, why):
        return heard_after(self.keys, self.speech, chord, why)

    def mode(self, mode):
        """Orca+A, which toggles browse and focus mode, until Orca says it is in `mode`,
        one of MODES: Orca may have changed mode by itself on the way."""
        for _ in range(2):
            said = " ".join(self.step("Insert+a", f"Orca's {mode} mode")).lower()
            if any(words in said for words in MODES[mode]):
                return True
        return check(False, f"Orca+A reaches its {mode} mode")


def wait_for_question(speech):
    """Everything Orca says from the browser's start until the first question has been
    spoken and Orca has settled, at most START_SECONDS."""
    spoken = []
    end = time.monotonic() + START_SECONDS
    while time.monotonic() < end:
        speech.settle()
        spoken += speech.read()
        if question_of(spoken)[0]:
            speech.settle()
            spoken += speech.read()
            break
    print("[start] before any key")
    for utterance in spoken:
        print(f"    {utterance}")
    return spoken


def play(speech):
    spoken = wait_for_question(speech)
    question, told = question_of(spoken)
    check(question is not None and heard_once(spoken, question),
          f"at start the first question is spoken once: {told}")
    check(not [said for said in spoken if any(text in said for text in FOOTER)],
          "at start Orca does not read the page through in browse mode")
    notice = told[0] if told else ""
    pupil = Pupil(speech)

    pupil.mode("browse")
    said = pupil.step("b", "Orca's next button")
    named = notice[notice.index(question) + len(question):] if question else ""
    states = [state.strip() for state in named.split(".") if state.strip()]
    check(not [s for s in said if s.startswith(NO_BUTTON)]
          and any(state in s for s in said for state in states),
          f"Orca's next button finds an answer button, one of the states {states}: {said}")

    said = pupil.step("Return", "Orca's activation of the button")
    verdicts = [s for s in said if s.startswith(tuple(SPOKEN_VERDICTS.values()))]
    check(len(verdicts) == 1 and heard_once(said, verdicts[0].split(" ", 1)[0]),
          f"the activation answers, and the verdict is spoken once: {said}")

    pupil.mode("focus")
    said = pupil.step("Control_L+Shift_L+Right", "the next page")
    page_said_once(said, PAGE_TURNED_TO, "turning to the next page")
    check(page_window() is not None, "the browser still shows the page")


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in BROWSERS:
        print(f"usage: orca_page_check.py {'|'.join(BROWSERS)} WEB_FOLDER", file=sys.stderr)
        return 2
    name, folder = sys.argv[1], sys.argv[2]
    program, package = BROWSERS[name]
    for tool, needed in (("orca", "orca"), ("xdotool", "xdotool"), ("unshare", "util-linux"),
                         (program, package)):
        if not shutil.which(tool):
            environment_missing(f"{tool} is missing (Debian package {needed})")
    if not os.path.isfile(os.path.join(folder, "index.html")):
        print(f"no page in {folder}", file=sys.stderr)
        return 2
    work = tempfile.mkdtemp(prefix=f"globina-orca-{name}.")
    orca, speech = orca_speaking(work)
    server = browser = None
    try:
        server = serve(os.path.abspath(folder))
        url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
        # A session of its own, so that the browser's helper processes end with it.
        browser = subprocess.Popen([os.path.join(HERE, "open-page"), name, url],
                                   env=dict(os.environ, TMPDIR=work), start_new_session=True,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wid = None
        end = time.monotonic() + START_SECONDS
        while wid is None and time.monotonic() < end:
            time.sleep(0.2)
            wid = page_window()
        if wid is None:
            environment_missing(f"{program} showed no window within {START_SECONDS} s")
        subprocess.run(["xdotool", "windowfocus", wid], check=False)
        play(speech)
    finally:
        if browser is not None:
            try:
                os.killpg(browser.pid, signal.SIGTERM)
                browser.wait(10)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                os.killpg(browser.pid, signal.SIGKILL)
        if server is not None:
            server.shutdown()
        stop(orca)
    return summary_keeping_log(work)


if __name__ == "__main__":
    sys.exit(main())
