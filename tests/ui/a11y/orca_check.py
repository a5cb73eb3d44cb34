#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca, the screen reader of the Linux desktop, speaks of Globina, what
espeak-ng makes of it, and what Orca puts on a braille display.

Starts Orca with a debug file and preferences of its own, then the program, and
plays a blind pupil's keyboard-only round with keys sent through the AT-SPI
registry: Tab to an answer button, Orca's flat review of the quiz page, answers
with Space, Tab and Shift+Tab to the other button, two answers with Space on one
button and the flat review again, Ctrl+Tab to the settings and the information
page, "slov" typed into the state list, flat review, Down, flat review, Tab and
Shift+Tab back to the list, then the states of the table of figures typed in turn.
After each key it reads the "SPEECH OUTPUT" and "BRAILLE LINE" entries Orca wrote to
its debug file and checks them against what the window shows, read over AT-SPI:

- at start the question and both states are spoken without a key; each answer
  button is spoken with the question, the state list with its state, a page turned
  to with its name;
- after each answer, one notice: the verdict first ("Správne." or "Nesprávne."),
  the kind, both states with their figures, the new question and both new states;
- after each choice of a state, one notice: the state first, its figures, capital,
  region and English name, and what the bars show in words;
- the ear: every notice goes through espeak-ng with the Slovak voice (ear.py); no
  figure may be read as more than one number, no sign named, no word spelled;
- braille: after each answer and choice no braille line is empty, the last carries
  the notice, and a button's line names a button the screen shows;
- flat review, with no Tab or Shift+Tab before it, reaches every visible text of the
  page, after two answers on one button and after Down in the list;
- no bar value is spoken without the name of its figure;
- the timing: for each answer, the words and the seconds of audio before the
  verdict, from espeak-ng's synthesis at Orca's rate; reported, not asserted.

Run it inside tests/ui/a11y/with-atspi-bus:

    tests/ui/a11y/with-atspi-bus /usr/bin/python3 tests/ui/a11y/orca_check.py build/app/globina

Orca runs in a PID namespace of its own: at start it refuses to run beside any other
Orca of the same user, and on a shared machine there may be one. It has no speech
server, so nothing waits on a sound card; Orca logs what it speaks all the same.
Exits 0 when everything holds, 1 with the failures marked FAIL; where Orca, xdotool,
espeak-ng or a PID namespace is missing or Orca does not start, 77 (CTest's skip), or
1 in CI (tests/support/environment.py).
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
import ear  # noqa: E402
from atspi_reader import (QUESTIONS, VERDICTS, HEADINGS,  # noqa: E402
                          SPOKEN_VERDICTS, application, check, failures, find_all, notice_text,
                          pump, pyatspi, said_with_name, showing, start_program, stop, summary,
                          wait_for)
from environment import environment_missing  # noqa: E402

from gi.repository import Atspi  # noqa: E402

# Settling after a key: at least MIN_WAIT s, then until the debug file has been
# quiet for QUIET s, at most MAX_WAIT s.
MIN_WAIT, QUIET, MAX_WAIT = 1.0, 0.8, 8.0
# Flat review reads an answer button's state as the table writes it, which the screen
# shows: "Kórejská ĽDR" is spelled there, where every notice says "ľudovodemokratická
# republika" (logic/SpokenText.cpp).
WRITTEN_ON_SCREEN = re.compile(r"(?<=Kórejská )ĽDR\b")
# A spoken line: "12:00:01.5 - SPEECH OUTPUT: 'TEXT'" and Orca's voice settings after it.
SPEECH = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)'"
                    r"(?: voice=\w+)?\s*(?:\{.*\}|\[.*\]|None)?\s*$")
# A line on the braille display: "12:00:01.5 - BRAILLE LINE:  'TEXT'", and the part of
# it under the pupil's fingers: "12:00:01.5 -      VISIBLE:  'TEXT', cursor=1".
BRAILLE = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - BRAILLE LINE:\s+'(.*)'\s*$")
VISIBLE = re.compile(r"^\d\d:\d\d:\d\d\.\d+ -\s+VISIBLE:\s+'(.*)', cursor=-?\d+\s*$")
# The cells of the braille display Orca writes to without one: its default size.
DISPLAY_CELLS = 32
# Orca's faults, as its debug file records them; those about the missing speech server
# and the window manager's active window are the set-up's, not the program's.
ORCA_FAULT = re.compile(r" - (?:ERROR: |SPEECH: (?=bad content))(.*)$")
SET_UP_FAULTS = ("Speech Dispatcher service failed", "Unable to find active window")
# The speech-dispatcher rate Orca sets: "SD rate 2, pitch 10, ...", logged where a
# speech server answers; without one Orca's default, 2 x its rate 50 - 98.
SD_RATE = re.compile(r"\bSD rate (-?\d+)")
ORCA_DEFAULT_SD_RATE = 2
SLOVAK = "sk_SK.UTF-8"
# A result line as a reader reads it: the state, a comma, the figure with its unit.
RESULT_LINE = re.compile(r"^(.+?), (.+ (?:obyvateľov|obyvatelia|obyvateľ|obyvateľa|"
                         r"štvorcových|štvorcové|štvorcový|štvorcového))$")
# A bar's value as Orca speaks it: "16 %", "16 percent", "4 percentá".
BAR_VALUE = re.compile(r"(\d+)\s*(?:%|percent)")
# A bar's value in a notice's words, its figure named after it: "je 41 percent rozlohy
# Slovenska", "Slovensko má 12 percent jeho počtu obyvateľov".
BAR_IN_WORDS = re.compile(r"\s*(?:%|percent\w*) (?:jeho |ich )?(?:rozlohy|počtu obyvateľov)")
# Orca's words, in Slovak and in English, as its locale has them: the roles it would say
# around a notice (notification, label, status bar), none of which may be spoken alone;
# the roles it shows after a button and after the state list in braille.
BARE_ROLES = {"oznámenie.", "notification.", "označenie.", "label.", "stavový riadok.",
              "status bar."}
BUTTON_ROLES = (" tlačidlo", " push button")
LIST_ROLES = (" kombinované pole", " combo box")
# The states chosen on the information page for their figures, with the keys that
# choose them: the smallest area and population (1 and 1 000), an area of two digits,
# the largest area (eight digits), the largest population (ten digits), reached from
# the state after it, since the keys sent cannot type "Č". Slovakia and the state
# after it, chosen before, give figures of five to seven digits.
FIGURE_TABLE = [("type:vati", "Vatikán"), ("type:nau", "Nauru"), ("type:rus", "Rusko"),
                ("type:dán", "Dánsko"), ("Up", "Čína")]


class Speech:
    """What Orca wrote to its debug file as spoken, read from where it was left: the
    utterances, and after read() the same with the seconds of the day Orca logged them
    (timed), the braille lines (braille) and the speech-dispatcher rate (rate)."""

    def __init__(self, path):
        self.path, self.offset = path, 0
        self.timed, self.braille, self.visible, self.rate = [], [], [], ORCA_DEFAULT_SD_RATE
        self.faults = []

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
        self.timed, self.braille, self.visible = [], [], []
        for line in data.decode("utf-8", "replace").splitlines():
            match = SPEECH.match(line)
            if match:
                hours, minutes, seconds, text = match.groups()
                at = int(hours) * 3600 + int(minutes) * 60 + float(seconds)
                self.timed.append((at, text.strip()))
            braille = BRAILLE.match(line)
            if braille:
                self.braille.append(braille.group(1).strip())
            visible = VISIBLE.match(line)
            if visible:
                self.visible.append(visible.group(1))
            fault = ORCA_FAULT.search(line)
            if fault and not fault.group(1).startswith(SET_UP_FAULTS):
                self.faults.append(fault.group(1))
            rate = SD_RATE.search(line)
            if rate:
                self.rate = int(rate.group(1))
        return [text for _, text in self.timed]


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

    def bar_names(self):
        return {bar.name for bar in find_all(self.frame, pyatspi.ROLE_PROGRESS_BAR)}

    def notice_line(self):
        """The text of the notice's line, what the program last told a reader."""
        for notification in find_all(self.frame, pyatspi.ROLE_NOTIFICATION):
            return notice_text(notification)
        return None

    def bar_values(self, page):
        return [bar.queryValue().currentValue for bar in self.shown(pyatspi.ROLE_PROGRESS_BAR, page)]

    def texts(self, page):
        """Every text the page shows: its labels and its buttons' names."""
        shown = [label.name for label in self.shown(pyatspi.ROLE_LABEL, page)]
        return shown + [button.name for button in self.shown(pyatspi.ROLE_PUSH_BUTTON, page)]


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


def notices(spoken, line):
    """The notices Orca spoke: the notice's line, which Orca speaks when it takes the
    reader's focus, with no word of its own around it."""
    return [said for said in spoken if line and said.startswith(line)]


def no_bare_role(spoken, where):
    """No role word of Orca's spoken alone, before or after a text of ours."""
    check(not [said for said in spoken if said in BARE_ROLES],
          f"{where}: no bare role word is spoken: {[s for s in spoken if s in BARE_ROLES]}")


def page_said_once(said, page, where):
    """A page turn says the page's name once, and no sentence twice: Orca the focused
    control and its group or the tab, the notice the rest."""
    sentences = [part for utterance in said for part in re.split(r"(?<=[.?!]) ", utterance)]
    repeated = {part for part in sentences if sentences.count(part) > 1}
    check(" ".join(said).count(page) == 1 and not repeated,
          f"{where}: each thing is said once: {said}")


def groups_said_once(said, window, page, where):
    """Each named group of the page is said once at a page turn: Orca names a group it
    enters, and again with an item the group labels."""
    names = [group.name for group in find_all(window.page(page), pyatspi.ROLE_PANEL)
             if group.name and showing(group)]
    check(all(" ".join(said).count(name) == 1 for name in names),
          f"{where}: the groups {names} are named once: {said}")


def visible_from(visible, start, where):
    """The braille display's cells, after the key, begin with `start`."""
    shown = visible[-1] if visible else ""
    check(bool(start) and shown.startswith(start[:DISPLAY_CELLS].rstrip()),
          f"{where}: the braille display's {DISPLAY_CELLS} cells start with {start[:20]!r}: "
          f"{shown!r}")


def percent(value):
    """A bar's value in words, the numeral in the gender of "percento"."""
    value = int(value)
    return {1: "jedno percento", 2: "dve percentá", 3: "3 percentá", 4: "4 percentá"}.get(
        value, f"{value} percent")


def result_line(label):
    """A result line as a reader reads it, "Rusko, 145 celých dve desatiny milióna
    obyvateľov": (state, figure with its unit), or None for another label."""
    match = RESULT_LINE.match(label)
    return match.groups() if match else None


def hear(text, where, coverage):
    """The ear's checks of a notice, through espeak-ng; coverage gathers the shapes of
    the figures heard: their digits, and whether they have tenths."""
    figures = ear.figures(text)
    check(all(is_whole for _, _, is_whole in figures),
          f"{where}: espeak-ng reads every figure as one number: "
          f"{[written for written, _, is_whole in figures if not is_whole]} are not")
    check(not ear.spoken_signs(text), f"{where}: espeak-ng names no sign "
          f"{ear.spoken_signs(text)} in {text!r}")
    check(not ear.spelled(text), f"{where}: espeak-ng spells no word {ear.spelled(text)}")
    for _, value, _ in figures:
        coverage.add((len(value.split(",")[0]), "," in value))
    return [value for _, value, _ in figures]


def braille_follows(lines, notice, before, after, where):
    """After an answer or a choice: no empty braille line, the last one with the notice;
    a button's line names a button of before the key or after it."""
    check(bool(lines) and all(lines), f"{where}: no braille line is empty: {lines}")
    # Orca ends the line of a text it can put a cursor in with "$l".
    last = re.sub(r"\s*\$l$", "", lines[-1]) if lines else ""
    check(bool(notice) and last.endswith(notice),
          f"{where}: the braille line carries the notice {notice!r} last: {lines}")

    def names(line, buttons):
        return any(line.endswith(name + role) for name in buttons for role in BUTTON_ROLES)

    shown = [line for line in lines if line.endswith(BUTTON_ROLES)]
    check(all(names(line, before + after) for line in shown),
          f"{where}: the braille lines name the buttons on screen {before + after}: {shown}")


def verdict_timing(timed, speed):
    """What comes before the verdict after a key, as the ear gets it: (words, seconds),
    or None without a verdict. Orca 43 speaks all it is told in turn, each utterance
    once the one before has ended, and only the next key stops it."""
    if not timed:
        return None
    start = clock = timed[0][0]
    words = 0
    for at, text in timed:
        clock = max(clock, at)
        tokens = text.split()
        marks = [position for position, word in enumerate(tokens)
                 if re.sub(r"\W", "", word).lower() in ("správne", "nesprávne")]
        if marks:
            before = " ".join(tokens[:marks[0]])
            return words + marks[0], clock - start + ear.seconds(before, speed)
        words += len(tokens)
        clock += ear.seconds(text, speed)
    return None


def heard_at(timed, launched, words, speed):
    """Seconds from the program's launch (seconds of the day) to where the ear hears
    `words`, each utterance after the one before as Orca 43 speaks them; None when
    they are not spoken."""
    clock = None
    for at, text in timed:
        clock = at if clock is None else max(clock, at)
        if words in text:
            return clock - launched + ear.seconds(text[:text.index(words)], speed)
        clock += ear.seconds(text, speed)
    return None


def seconds_of_day(epoch):
    moment = time.localtime(epoch)
    return moment.tm_hour * 3600 + moment.tm_min * 60 + moment.tm_sec + epoch % 1


def has_locale(env):
    """Whether the C library can set the locale that these variables name."""
    return subprocess.run([sys.executable, "-c", "import locale; locale.setlocale(locale.LC_ALL, '')"],
                          env=env, capture_output=True).returncode == 0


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
    # Orca in Slovak, as on a pupil's Slovak desktop: its own words and its voice's
    # language follow the locale, built here where the machine has not generated it.
    slovak = dict(env, LANG=SLOVAK, LANGUAGE="", LC_ALL="")
    if not has_locale(slovak):
        slovak["LOCPATH"] = os.path.join(work, "locale")
        os.makedirs(slovak["LOCPATH"])
        subprocess.run(["localedef", "-i", SLOVAK.split(".")[0], "-f", "UTF-8",
                        os.path.join(slovak["LOCPATH"], SLOVAK)], capture_output=True)
    if has_locale(slovak):
        env = slovak
    debug = os.path.join(work, "orca-debug.out")
    log = open(os.path.join(work, "orca.log"), "w")
    orca = subprocess.Popen(unshare + ["orca", "--debug-file", debug, "-u", prefs], env=env,
                            stdout=log, stderr=subprocess.STDOUT)
    return orca, debug


def orca_speaking(work):
    """Orca started in `work` (start_orca), once it has spoken and settled, with what it
    said so far read: (process, Speech). Ends the check where Orca cannot start."""
    started = start_orca(work)
    if started is None:
        environment_missing(
            "no PID namespace can be made for Orca, which refuses to run beside another")
    orca, debug = started
    speech = Speech(debug)
    end = time.monotonic() + 30
    while time.monotonic() < end and orca.poll() is None and not speech.read():
        time.sleep(0.2)
    if speech.offset == 0 or orca.poll() is not None:
        stop(orca)
        with open(os.path.join(work, "orca.log")) as log:
            print(log.read()[-2000:], file=sys.stderr)
        environment_missing("Orca did not start speaking within 30 s")
    speech.settle()
    speech.read()
    speech.faults.clear()
    return orca, speech


def summary_keeping_log(work):
    """summary(), with Orca's folder kept where a check failed and removed otherwise."""
    if failures:
        print(f"Orca's log is kept in {work}")
    else:
        shutil.rmtree(work, ignore_errors=True)
    return summary()


def window_id(pid):
    """The program's X window, found by its process."""
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                            capture_output=True, text=True)
    ids = result.stdout.split()
    return ids[0] if ids else None


def no_bare_bar_value(spoken, names, where):
    """Every spoken bar value follows the name of its figure, "Rozloha SR, 16 %", or a
    notice names its figure after it, "je 41 percent rozlohy Slovenska"."""
    for utterance in spoken:
        for match in BAR_VALUE.finditer(utterance):
            before = utterance[:match.start()]
            check(any(before.endswith(name + ", ") for name in names)
                  or BAR_IN_WORDS.match(utterance, match.start(1) + len(match.group(1))),
                  f"{where}: the bar value in {utterance!r} is spoken with its figure's name")


def heard_after(keys, speech, chord, why):
    """Presses a chord, or types the text of "type:TEXT", and returns what Orca speaks
    until it settles, printed under the key."""
    if chord.startswith("type:"):
        keys.type(chord[5:])
    else:
        keys.press(chord)
    speech.settle()
    said = speech.read()
    print(f"[{chord}] {why}")
    for utterance in said:
        print(f"    {utterance}")
    return said


class Round:
    """The pupil's keys and what the checks gather on the way: the timing of each
    answer and the shapes of the figures heard."""

    def __init__(self, window, speech):
        self.window, self.speech, self.keys = window, speech, Keyboard()
        self.names = window.bar_names()
        self.timings, self.coverage = [], set()
        self.start_seconds = None

    def step(self, chord, why):
        said = heard_after(self.keys, self.speech, chord, why)
        for line in self.speech.braille:
            print(f"    braille: {line}")
        self.names.update(self.window.bar_names())
        no_bare_bar_value(said, self.names, chord)
        no_bare_role(said, chord)
        return said

    def review(self, page, why):
        """Orca's flat review from the top of the window, line by line until Orca says
        nothing; every text of the page must be in it."""
        reviewed = self.step("Insert+KP_Home", f"flat review {why}: the top of the window")
        for _ in range(16):
            said = self.step("KP_Page_Up", "flat review: the next line")
            if not said:
                break
            reviewed += said
        reviewed = " ".join(reviewed)
        # Read through espeak-ng as Orca has it speak the review: whole figures, and no
        # abbreviation spelled out ("MIL.", "km²", "SR", "ob.").
        split = [written for written, _, is_whole in ear.figures(reviewed) if not is_whole]
        check(not split, f"flat review {why}: espeak-ng reads every figure as one number: "
              f"{split} are not")
        spelled = ear.spelled(WRITTEN_ON_SCREEN.sub(" ", reviewed))
        check(not spelled, f"flat review {why}: espeak-ng spells no word {spelled}")
        texts = self.window.texts(page)
        check(bool(texts) and all(text in reviewed for text in texts),
              f"flat review {why} reaches every text of the page: "
              f"{[text for text in texts if text not in reviewed]}")

    def answer(self, chord, where):
        before = self.window.buttons()
        said = self.step(chord, "answer")
        timing = verdict_timing(self.speech.timed, ear.words_a_minute(self.speech.rate))
        if timing:
            self.timings.append(timing)
        line = self.window.notice_line()
        told = notices(said, line)
        if not check(len(told) == 1, f"{where}: one notice is spoken ({len(told)})"):
            return
        notice = told[0]
        verdict = [label for label in self.window.labels("Porovnaj štáty")
                   if label in VERDICTS.values()]
        right = verdict == [VERDICTS[True]]
        check(notice.startswith(SPOKEN_VERDICTS[right] + " "),
              f"{where}: the verdict {SPOKEN_VERDICTS[right]!r} comes first: {notice!r}")
        labels = self.window.labels("Porovnaj štáty")
        heading = [label for label in labels if label in HEADINGS]
        lines = [result_line(label) for label in labels if result_line(label)]
        question = [label for label in labels if label in QUESTIONS]
        buttons = self.window.buttons()
        figures = hear(notice, where, self.coverage)
        check(not [figure for figure in figures if "," in figure],
              f"{where}: a decimal is said in wholes and tenths, never with a comma: {figures}")
        check(len(heading) == 1 and notice.split(". ")[1] == heading[0].capitalize(),
              f"{where}: the kind {heading} is said second")
        said_lines = [f"{name} {verb} {figure}" for name, figure in lines for verb in ("má", "majú")
                      if f"{name} {verb} {figure}" in notice]
        check(len(lines) == 2 and len(said_lines) == 2 and spoken_in_order([notice], said_lines),
              f"{where}: both states are said with their figures as the result lines read "
              f"{lines}: {said_lines}")
        check(len(question) == 1 and len(buttons) == 2 and question[0] in notice
              and notice.index(question[0]) > notice.index(said_lines[-1] if said_lines else "")
              and all(said_with_name(notice[notice.index(question[0]):], name)
                      for name in buttons),
              f"{where}: then the new question {question} and its states {buttons}")
        braille_follows(self.speech.braille, line, before, buttons, where)
        visible_from(self.speech.visible, notice, where)

    def choose(self, chord, state, where):
        said = self.step(chord, f"choose {state}")
        # Typed letters may choose a state on the way, each with its notice: the last
        # tells the state chosen.
        line = self.window.notice_line()
        told = notices(said, line)
        if not check(bool(told), f"{where}: a notice is spoken"):
            return
        notice = told[-1]
        shown = [line for line in self.speech.braille
                 if re.sub(r"\s*\$l$", "", line).endswith(notice)]
        check(told.count(notice) == 1 and len(shown) == 1,
              f"{where}: the notice is spoken once ({told.count(notice)}) and shown in braille "
              f"once ({len(shown)})")
        labels = self.window.labels("Informácie o štátoch")
        chosen = find_all(self.window.frame, pyatspi.ROLE_COMBO_BOX)[0].name

        def starting(caption):
            return [label for label in labels if label.startswith(caption)]

        # The lines as a reader's review reads them: the area after its caption.
        area = ["Rozloha " + labels[labels.index("Rozloha") + 1]] if "Rozloha" in labels else []
        parts = ([chosen + ". "] + area + starting("Počet obyvateľov ")
                 + starting("Hlavné mesto ") + starting("Oblasť ") + starting("Anglický názov "))
        check(len(parts) == 6 and not [part for part in parts if re.search(r"\d \d", part)],
              f"{where}: the review reads the profile's lines as said, figures whole: {parts}")
        check(chosen == state and notice.startswith(chosen + ". ")
              and spoken_in_order([notice], parts),
              f"{where}: {state} first, then its figures, capital, region and English name "
              f"{parts} in {notice!r}")
        hear(notice, where, self.coverage)
        bars = self.window.bar_values("Informácie o štátoch")
        words = []
        for own, reference, of in ((0, 1, "rozlohy"), (2, 3, "počtu obyvateľov")):
            if len(bars) == 4 and bars[reference] == 100:
                words.append(f"je {percent(bars[own])}")
            elif len(bars) == 4:
                words.append(f"Slovensko má {percent(bars[reference])}")
            words.append(of)
        check(spoken_in_order([notice], words), f"{where}: the bars {bars} in words {words}")
        braille_follows(self.speech.braille, line, [], [], where)
        visible_from(self.speech.visible, notice, where)


def play(program, speech, launched):
    app = application(program)
    if not check(app is not None, "the program shows up on the accessibility bus"):
        return None
    window = Window(app.getChildAtIndex(0))
    wid = wait_for(lambda: window_id(program.pid), 10)
    if not check(bool(wid), "the program shows its window"):
        return None
    # What a window manager does for a newly started program: give it the focus.
    subprocess.run(["xdotool", "windowfocus", window_id(program.pid)], check=False)
    speech.settle()
    spoken = speech.read()
    title = "Globina " + os.environ["GLOBINA_VERSION"]  # from CTest
    check(any(title in said for said in spoken), f"Orca names the window: {spoken}")
    question = [label for label in window.labels("Porovnaj štáty") if label in QUESTIONS]
    told = notices(spoken, window.notice_line())
    check(len(question) == 1 and len(told) == 1 and told[0].startswith(question[0])
          and all(said_with_name(told[0], name) for name in window.buttons())
          and spoken[-1] == told[-1],
          f"at start, before any key, the question {question} and both states are spoken, "
          f"last, the last a pupil hears before a key: {spoken}")
    no_bare_role(spoken, "at start")
    # The first state by the first word of its name the notice says as shown.
    first = [word for word in (window.buttons() or ["?"])[0].split() if not word.endswith(".")]
    start_seconds = heard_at(speech.timed, launched, (first or ["?"])[0],
                             ear.words_a_minute(speech.rate))
    visible_from(speech.visible, question[0] if question else "", "at start")
    pupil = Round(window, speech)
    pupil.start_seconds = start_seconds

    said = pupil.step("Tab", "to the first answer button")
    check(len(question) == 1 and spoken_in_order(said, [window.buttons()[0], question[0]]),
          f"the first answer button is spoken with the question {question}")
    # Reviewed before any answer: the review Orca keeps must not hide the results later.
    pupil.review("Porovnaj štáty", "before the first answer")

    for answer, chord in enumerate(["space", "Tab", "space", "space", "Shift_L+Tab", "Return"]):
        if chord in ("space", "Return"):
            pupil.answer(chord, f"answer {answer} ({chord})")
        else:
            said = pupil.step(chord, "to the other answer button")
            question = [label for label in window.labels("Porovnaj štáty") if label in QUESTIONS]
            check(bool(question) and spoken_in_order(said, question),
                  f"the other button is spoken with the question {question}")
        if answer == 3:  # two answers with Space on one button, the focus never moved
            pupil.review("Porovnaj štáty", "after two answers on one button")

    for page in ("Nastavenia", "Informácie o štátoch"):
        said = pupil.step("Control_L+Tab", f"to the page {page}")
        told = notices(said, window.notice_line())
        check(len(told) == 1 and told[0].startswith(page + ", "),
              f"turning to {page} speaks its name first: {told}")
        page_said_once(said, page, f"turning to {page}")
        groups_said_once(said, window, page, f"turning to {page}")
        visible_from(pupil.speech.visible, page, f"turning to {page}")
    pupil.choose("type:slov", "Slovensko", "typing 'slov'")
    pupil.review("Informácie o štátoch", "after typing 'slov'")
    said = pupil.step("Down", "the next state")
    chosen = find_all(window.frame, pyatspi.ROLE_COMBO_BOX)[0].name
    told = notices(said, window.notice_line())
    check(chosen != "Slovensko" and len(told) == 1 and told[0].startswith(chosen + ". "),
          f"Down speaks the next state first: {told}")
    # Down in the list, then the review, with no Tab or Shift+Tab between.
    pupil.review("Informácie o štátoch", "after Down")
    pupil.step("Tab", "to the tabs")
    said = pupil.step("Shift_L+Tab", "back to the state list")
    check(spoken_in_order(said, [chosen]), f"the state list is spoken with {chosen!r}")
    # Orca shows the list's value on its line, as it speaks it, from the list's text.
    check(any(chosen in line and line.endswith(LIST_ROLES)
              for line in pupil.speech.braille),
          f"the state list's braille line shows {chosen!r}: {pupil.speech.braille}")
    for keys, state in FIGURE_TABLE:
        pupil.choose(keys, state, f"{keys} for {state}")
    # The pages turned with the focus left on the tabs, which Orca names with each turn:
    # the notice says what the page holds. Last, Orca's flat review of the quiz page,
    # turned away from and back to this way, reads the whole page.
    pupil.step("Tab", "to the tabs")
    turns = ("Porovnaj štáty", "Nastavenia", "Informácie o štátoch", "Porovnaj štáty")
    for turn, page in enumerate(turns):
        where = f"turning to {page} from the tabs ({turn + 1})"
        said = pupil.step("Control_L+Tab", where)
        told = notices(said, window.notice_line())
        check(len(told) == 1 and page not in told[0], f"{where}: the page's content: {told}")
        page_said_once(said, page, where)
        groups_said_once(said, window, page, where)
        visible_from(pupil.speech.visible, told[0] if told else "", where)
    pupil.review(turns[-1], "after turning away from the quiz page and back from the tabs")
    check(program.poll() is None, "the program is still running")
    check(not speech.faults, f"Orca logs no error about the program's objects: {speech.faults}")
    return pupil


def report(pupil):
    """The timing of the answers and the figures heard: a report, not a check."""
    if pupil is None:
        return
    print("\nBefore the verdict, for each answer, from the key (words, seconds of audio):")
    for words, seconds in pupil.timings:
        print(f"    {words} words, {seconds:.2f} s")
    if pupil.timings:
        print(f"    mean: {sum(t[0] for t in pupil.timings) / len(pupil.timings):.1f} words, "
              f"{sum(t[1] for t in pupil.timings) / len(pupil.timings):.2f} s")
    if pupil.start_seconds is not None:
        print(f"The first state's name is heard {pupil.start_seconds:.2f} s after launch.")
    shapes = sorted(pupil.coverage)
    print("Figures heard, as (digits before any comma, with tenths):", shapes)


def main():
    if len(sys.argv) != 2:
        print("usage: orca_check.py PATH/TO/globina", file=sys.stderr)
        return 2
    for tool, package in (("orca", "orca"), ("xdotool", "xdotool"), ("unshare", "util-linux"),
                          ("espeak-ng", "espeak-ng")):
        if not shutil.which(tool):
            environment_missing(f"{tool} is missing (Debian package {package})")
    work = tempfile.mkdtemp(prefix="globina-orca.")
    orca, speech = orca_speaking(work)
    program = None
    try:
        launched = seconds_of_day(time.time())
        program = start_program(sys.argv[1])
        report(play(program, speech, launched))
    finally:
        for process in (program, orca):
            stop(process)
    return summary_keeping_log(work)


if __name__ == "__main__":
    sys.exit(main())
