# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI checks share: the program started and found on the accessibility
bus, its tree walked, the texts it shows, and the record of checks that held or failed.

Imported by atspi_check.py and orca_check.py, which run as scripts from this folder.
Ends the check on import without pyatspi: 77 (CTest's skip), or 1 in CI
(tests/support/environment.py).
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from environment import environment_missing  # noqa: E402

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as error:
    environment_missing(f"pyatspi is missing (Debian package python3-pyatspi): {error}")

APPLICATION = "Globina"
QUESTIONS = {"Ktorý z daných štátov má väčšiu rozlohu?",
             "Ktorý z daných štátov má viac obyvateľov?"}
VERDICTS = {True: "Predchádzajúca otázka: SPRÁVNE", False: "Predchádzajúca otázka: NESPRÁVNE"}
HEADINGS = {"ROZLOHA", "POČET OBYVATEĽOV"}
# The first words of the notification after an answer.
SPOKEN_VERDICTS = {True: "Správne.", False: "Nesprávne."}

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)
    return condition


def pump(seconds):
    """Lets pyatspi deliver the events that have come in."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(condition, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        if condition():
            return True
    return condition()


def children(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield child


def find_all(node, role, name=None):
    try:
        found = [node] if node.getRole() == role and name in (None, node.name) else []
        # A list's 198 items are read only when they are looked for: each costs a call.
        if node.getRole() != pyatspi.ROLE_COMBO_BOX or role == pyatspi.ROLE_LIST_ITEM:
            for child in children(node):
                found.extend(find_all(child, role, name))
    except GLib.GError:
        # The window renews a control's accessible object when it first appears: one
        # listed a moment ago may be gone. The callers wait and look again.
        return []
    return found


def find_one(node, role, name=None):
    found = find_all(node, role, name)
    return found[0] if len(found) == 1 else None


def has(node, state):
    return node.getState().contains(state)


def showing(node):
    return node is not None and has(node, pyatspi.STATE_SHOWING)


def value(node):
    return node.queryValue().currentValue


def label_text(label):
    """A label's text: its name, or for a nameless one what its text holds."""
    if label.name:
        return label.name
    try:
        text = label.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, text.characterCount)


def notice_text(notification):
    """What a notification says: its nameless labels' texts, which Orca speaks and shows
    in braille."""
    return " ".join(label_text(child) for child in children(notification)
                    if child.getRole() == pyatspi.ROLE_LABEL)


def said_with_name(said, name):
    """Whether the words of a state's name are said, its abbreviations written out."""
    words = [word for word in name.split() if not word.endswith(".") and not word.isupper()]
    return all(word in said.split() or word + "." in said.split() for word in words)


def application(program):
    """The started program's application on the bus, once it has its window; None when
    it does not show up within 30 s or ends."""
    end = time.monotonic() + 30
    while time.monotonic() < end and program.poll() is None:
        for app in children(pyatspi.Registry.getDesktop(0)):
            if app.name == APPLICATION and app.childCount > 0 \
                    and app.get_process_id() == program.pid:
                return app
        time.sleep(0.2)
    return None


def start_program(path):
    """Starts the program, a cross build's under its emulator (words separated by spaces)."""
    emulator = os.environ.get("GLOBINA_TARGET_EMULATOR", "").split()
    return subprocess.Popen(emulator + [path])


def stop(process):
    """Ends a process that is still running; killed if it has not ended after 10 s."""
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()


def summary():
    """Prints how the checks went; the exit code: 0 when every check held, 1 otherwise."""
    print("\n" + ("every check held" if not failures else f"failed: {len(failures)}"))
    return 1 if failures else 0
