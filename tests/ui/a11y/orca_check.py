#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca, the screen reader of the Linux desktop, speaks of Globina.

Starts Orca with a debug file and preferences of its own, then the program, and
plays a blind pupil's keyboard-only round with keys sent through the AT-SPI
registry: Tab to an answer button, answers with Space, Tab and Shift+Tab to the
other button, more answers, Ctrl+Tab to the information page, "slov" typed into
the state list, Down, Tab and Shift+Tab back to the list, and Orca's flat review of
that page. After each key it reads the "SPEECH OUTPUT" lines Orca wrote to its
debug file and checks them against what the window shows, read over AT-SPI:

- each answer button is spoken with the question, the state list with its state;
- after each answer: the verdict, the heading, both result lines, the new question
  and both new states;
- after each choice of a state: its five profile lines;
- flat review reaches every visible text of the page;
- no bar value is spoken without the name of its figure.

Run it inside tests/ui/a11y/with-atspi-bus:

    tests/ui/a11y/with-atspi-bus /usr/bin/python3 tests/ui/a11y/orca_check.py build/app/globina

Orca runs in a PID namespace of its own: at start it refuses to run beside any other
Orca of the same user, and on a shared machine there may be one. It has no speech
server, so nothing waits on a sound card; Orca logs what it speaks all the same.
Exits 0 when everything holds, 1 with the failures marked FAIL, 77 (CTest's skip)
where Orca, xdotool or a PID namespace is missing or Orca does not start.
"""

import ctypes
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_check import (APPLICATION, QUESTIONS, VERDICTS, HEADINGS,  # noqa: E402
                         check, children, failures, find_all, pump, showing, start_program,
                         wait_for)

import pyatspi  # noqa: E402
from gi.repository import Atspi  # noqa: E402

# Settling after a key: at least MIN_WAIT s, then until the debug file has been
# quiet for QUIET s, at most MAX_WAIT s.
MIN_WAIT, QUIET, MAX_WAIT = 1.0, 0.8, 8.0
# A spoken line: "12:00:01.5 - SPEECH OUTPUT: 'TEXT'" and Orca's voice settings after it.
SPEECH = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)'"
                    r"(?: voice=\w+)?\s*(?:\{.*\}|\[.*\]|None)?\s*$")
# A bar's value as Orca speaks it: "16 %", "16 percent", "4 percentá".
BAR_VALUE = re.compile(r"(\d+)\s*(?:%|percent)")


def skip(reason):
    print(f"SKIP: {reason}", file=sys.stderr)
    sys.exit(77)


class Speech:
    """What Orca wrote to its debug file as spoken, read from where it was left."""

    def __init__(self, path):
        self.path, self.offset = path, 0

    def size(self):
        try:
            return os.path.getsize(self.path)
        except OSError:
            return 0

    def settle(self):
        start = last_change = time.monotonic()
        last = self.size()
        while True:
            pump(0.1)
            now, size = time.monotonic(), self.size()
            if size != last:
                last, last_change = size, now
            if now - start >= MIN_WAIT and now - last_change >= QUIET or now - start >= MAX_WAIT:
                return

    def read(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except OSError:
            return []
        self.offset += len(data)
        spoken = []
        for line in data.decode("utf-8", "replace").splitlines():
            match = SPEECH.match(line)
            if match:
                spoken.append(match.group(1).strip())
        return spoken


class Keyboard:
    """Keys pressed through the AT-SPI registry, by their X key codes, so that Orca's
    own modifier (Insert) can be held like any other key."""

    def __init__(self):
        x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XStringToKeysym.restype = ctypes.c_ulong
        x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11, self.display = x11, x11.XOpenDisplay(None)

    def code(self, name):
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
        if not code:
            raise SystemExit(f"no key code for {name}")
        return code

    def press(self, chord):
        """A chord of X key names joined by '+': 'Tab', 'Control_L+Tab', 'Insert+KP_Home'."""
        codes = [self.code(name) for name in chord.split("+")]
        for code in codes:
            Atspi.generate_keyboard_event(code, None, Atspi.KeySynthType.PRESS)
            time.sleep(0.03)
        for code in reversed(codes):
            Atspi.generate_keyboard_event(code, None, Atspi.KeySynthType.RELEASE)
            time.sleep(0.03)

    def type(self, text):
        # In one burst, as a typist's letters come: the list's type-ahead takes keys
        # less than half a second apart as one prefix.
        Atspi.generate_keyboard_event(0, text, Atspi.KeySynthType.STRING)


class Window:
    """The program's window as AT-SPI gives it: what the pupil should hear."""

    def __init__(self, frame):
        self.frame = frame

    def page(self, name):
        pages = find_all(self.frame, pyatspi.ROLE_FILLER, name)
        return pages[0] if pages else None

    def shown(self, role, page):
        return [node for node in find_all(self.page(page), role) if showing(node)]

    def labels(self, page):
        return [label.name for label in self.shown(pyatspi.ROLE_LABEL, page)]

    def buttons(self):
        return [button.name for button in self.shown(pyatspi.ROLE_PUSH_BUTTON, "Porovnaj štáty")]

    def round(self):
        """The verdict, heading, result lines, question and states on the quiz page."""
        labels = self.labels("Porovnaj štáty")
        verdict = [label for label in labels if label in VERDICTS.values()]
        heading = [label for label in labels if label in HEADINGS]
        question = [label for label in labels if label in QUESTIONS]
        lines = [label for label in labels if label.endswith(")") and label not in verdict]
        return verdict + heading + lines + question + self.buttons()

    def profile(self):
        """The five profile lines of the information page, the area's caption with it."""
        labels = self.labels("Informácie o štátoch")
        wanted = ("Anglický názov:", "Rozloha v km²:", "Počet ob.:", "Hlavné mesto:",
                  "Oblasť:")
        lines = [label for label in labels if label.startswith(wanted)]
        if "Rozloha v km²:" in lines:  # the area stands in a label of its own beside it
            at = labels.index("Rozloha v km²:")
            lines[lines.index("Rozloha v km²:")] = "Rozloha v km²: " + labels[at + 1]
        return lines

    def bar_names(self):
        return {bar.name for bar in find_all(self.frame, pyatspi.ROLE_PROGRESS_BAR)}


def spoken_in_order(spoken, parts):
    """Whether every part is spoken, in this order, in the utterances since a key."""
    said = " ".join(spoken)
    at = 0
    for part in parts:
        found = said.find(part, at)
        if found < 0:
            return False
        at = found + len(part)
    return True


def start_orca(work):
    """Orca in a PID namespace of its own; None where no namespace can be made."""
    for unshare in (["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"],
                    ["unshare", "--user", "--map-root-user", "--pid", "--fork", "--mount-proc",
                     "--kill-child"]):
        if subprocess.run(unshare + ["true"], capture_output=True).returncode == 0:
            break
    else:
        return None
    home = os.path.join(work, "home")
    prefs = os.path.join(work, "orca-prefs")
    for folder in (home, prefs):
        os.makedirs(folder)
    # The debug file written line by line, so that it can be followed as Orca speaks.
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as custom:
        custom.write("from orca import debug\n"
                     "if debug.debugFile:\n"
                     "    debug.debugFile.reconfigure(line_buffering=True)\n")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), GSETTINGS_BACKEND="memory",
               # No speech server: the spawn command fails, and Orca speaks to its log only.
               SPEECHD_CMD="/bin/false",
               SPEECHD_ADDRESS="unix_socket:" + os.path.join(work, "no-speechd"))
    debug = os.path.join(work, "orca-debug.out")
    log = open(os.path.join(work, "orca.log"), "w")
    orca = subprocess.Popen(unshare + ["orca", "--debug-file", debug, "-u", prefs], env=env,
                            stdout=log, stderr=subprocess.STDOUT)
    return orca, debug


def window_id(pid):
    """The program's X window, found by its process."""
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                            capture_output=True, text=True)
    ids = result.stdout.split()
    return ids[0] if ids else None


def application(program):
    end = time.monotonic() + 30
    while time.monotonic() < end and program.poll() is None:
        for app in children(pyatspi.Registry.getDesktop(0)):
            if app.name == APPLICATION and app.childCount > 0 \
                    and app.get_process_id() == program.pid:
                return app
        time.sleep(0.2)
    return None


def no_bare_bar_value(spoken, names, where):
    """Every spoken bar value follows the name of its figure: "Rozloha SR, 16 %"."""
    for utterance in spoken:
        for match in BAR_VALUE.finditer(utterance):
            before = utterance[:match.start()]
            check(any(before.endswith(name + ", ") for name in names),
                  f"{where}: the bar value in {utterance!r} is spoken with its figure's name")


def play(program, speech):
    app = application(program)
    if not check(app is not None, "the program shows up on the accessibility bus"):
        return
    window = Window(app.getChildAtIndex(0))
    keys = Keyboard()
    wid = wait_for(lambda: window_id(program.pid), 10)
    if not check(bool(wid), "the program shows its window"):
        return
    # What a window manager does for a newly started program: give it the focus.
    subprocess.run(["xdotool", "windowfocus", window_id(program.pid)], check=False)
    speech.settle()
    spoken = speech.read()
    check(any("Globina 1.0" in said for said in spoken), f"Orca names the window: {spoken}")
    names = window.bar_names()

    def step(chord, why):
        keys.type(chord[5:]) if chord.startswith("type:") else keys.press(chord)
        speech.settle()
        said = speech.read()
        print(f"[{chord}] {why}")
        for utterance in said:
            print(f"    {utterance}")
        names.update(window.bar_names())
        no_bare_bar_value(said, names, chord)
        return said

    said = step("Tab", "to the first answer button")
    question = [label for label in window.labels("Porovnaj štáty") if label in QUESTIONS]
    check(len(question) == 1 and spoken_in_order(said, [window.buttons()[0], question[0]]),
          f"the first answer button is spoken with the question {question}")

    for answer, chord in enumerate(["space", "Tab", "space", "space", "Shift_L+Tab", "space"]):
        said = step(chord, "answer" if chord == "space" else "to the other answer button")
        if chord != "space":
            question = [label for label in window.labels("Porovnaj štáty") if label in QUESTIONS]
            check(bool(question) and spoken_in_order(said, question),
                  f"the other button is spoken with the question {question}")
            continue
        parts = window.round()
        check(len(parts) == 7 and spoken_in_order(said, parts),
              f"after answer {answer}: {parts} are spoken in this order")

    step("Control_L+Tab", "to the settings page")
    step("Control_L+Tab", "to the information page")
    said = step("type:slov", "choose a state by typing")
    profile = window.profile()
    check(len(profile) == 5 and profile[0] == "Anglický názov: Slovakia"
          and spoken_in_order(said, ["Slovensko"] + profile),
          f"typing 'slov' speaks Slovensko and its profile {profile}")
    said = step("Down", "the next state")
    profile = window.profile()
    check(len(profile) == 5 and profile[0] != "Anglický názov: Slovakia"
          and spoken_in_order(said, profile),
          f"Down speaks the next state's profile {profile}")

    chosen = profile and find_all(window.frame, pyatspi.ROLE_COMBO_BOX)[0].name
    step("Tab", "to the tabs")
    said = step("Shift_L+Tab", "back to the state list")
    check(spoken_in_order(said, [chosen]), f"the state list is spoken with {chosen!r}")

    # Flat review from the top of the window, line by line, until Orca says nothing.
    reviewed = step("Insert+KP_Home", "flat review: the top of the window")
    for _ in range(16):
        said = step("KP_Page_Up", "flat review: the next line")
        if not said:
            break
        reviewed += said
    reviewed = " ".join(reviewed)
    texts = window.labels("Informácie o štátoch")
    check(all(text in reviewed for text in texts),
          f"flat review reaches every text of the page: {[t for t in texts if t not in reviewed]}")
    check(program.poll() is None, "the program is still running")


def main():
    if len(sys.argv) != 2:
        print("usage: orca_check.py PATH/TO/globina", file=sys.stderr)
        return 2
    for tool, package in (("orca", "orca"), ("xdotool", "xdotool"), ("unshare", "util-linux")):
        if not shutil.which(tool):
            skip(f"{tool} is missing (Debian package {package})")
    work = tempfile.mkdtemp(prefix="globina-orca.")
    started = start_orca(work)
    if started is None:
        skip("no PID namespace can be made for Orca, which refuses to run beside another")
    orca, debug = started
    program = None
    try:
        speech = Speech(debug)
        end = time.monotonic() + 30
        while time.monotonic() < end and orca.poll() is None and not speech.read():
            time.sleep(0.2)
        if speech.offset == 0 or orca.poll() is not None:
            with open(os.path.join(work, "orca.log")) as log:
                print(log.read()[-2000:], file=sys.stderr)
            skip("Orca did not start speaking within 30 s")
        speech.settle()
        speech.read()
        program = start_program(sys.argv[1])
        play(program, speech)
    finally:
        for process in (program, orca):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
        if failures:
            print(f"Orca's log is kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)
    print("\n" + ("every check held" if not failures else f"failed: {len(failures)}"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
