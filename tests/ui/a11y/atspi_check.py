#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader sees of Globina, read over AT-SPI from outside the program.

Starts the program and, with pyatspi, reads its window's accessible tree: roles,
names, states and bar values. Then it answers twice through the buttons' "Press"
action and twice by keys (Return and Space, sent through the AT-SPI registry),
checking each time the verdict, the result bars, that the bars moved silently and
that the notice read out after an answer tells the round; turns to the
information page with Ctrl+Tab and chooses a state by typing its first letters.
Run it inside tests/ui/a11y/with-atspi-bus:

    tests/ui/a11y/with-atspi-bus /usr/bin/python3 tests/ui/a11y/atspi_check.py build/app/globina

Exits 0 when everything holds, 1 with the failures marked FAIL otherwise; without
pyatspi 77 (CTest's skip), or 1 in CI.
"""

import os
import sys

from atspi_reader import (HEADINGS, QUESTIONS, SPOKEN_VERDICTS, VERDICTS, GLib, application,
                          check, children, find_all, find_one, has, label_text, notice_text,
                          pump, pyatspi, said_with_name, showing, start_program, stop, summary,
                          value, wait_for)

WINDOW = "Globina " + os.environ["GLOBINA_VERSION"]  # from CTest
PAGES = ["Porovnaj štáty", "Nastavenia", "Informácie o štátoch"]
INFORMATION_BARS = ["Rozloha", "Rozloha Slovenska", "Počet obyvateľov",
                    "Počet obyvateľov Slovenska"]
SETTINGS = ["Rozloha", "Počet obyvateľov", "Náhodný výber"]

# X keysyms and modifier masks for the registry's synthesized keys.
TAB, SPACE, RETURN = 0xFF09, 0x20, 0xFF0D
SHIFT, CONTROL = 1, 4


def act(node, action_name):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) == action_name:
            return action.doAction(index)
    return False


def key(keysym, modifiers=0):
    registry = pyatspi.Registry
    if modifiers:
        registry.generateKeyboardEvent(modifiers, None, pyatspi.KEY_LOCKMODIFIERS)
    registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    if modifiers:
        registry.generateKeyboardEvent(modifiers, None, pyatspi.KEY_UNLOCKMODIFIERS)
    pump(0.1)


def dump(node, depth=0):
    """The showing part of the tree, as a reader walks it."""
    if depth and not showing(node):
        return
    line = "  " * depth + f"{node.getRoleName()} {node.name!r}"
    if node.getRole() == pyatspi.ROLE_PROGRESS_BAR:
        line += f" value {value(node):g}"
    print(line)
    if node.getRole() != pyatspi.ROLE_COMBO_BOX:  # not its 198 list items
        for child in children(node):
            dump(child, depth + 1)


class Window:
    def __init__(self, frame):
        self.frame = frame
        self.pages = [find_one(frame, pyatspi.ROLE_FILLER, page) for page in PAGES]
        self.notices = []
        pyatspi.Registry.registerEventListener(
            lambda event: self.notices.append((event.source.name, value(event.source))),
            "object:property-change:accessible-value")
        # What a screen reader speaks wherever the focus is: a notification shown, or
        # its line taking the reader's focus.
        self.announced = []
        pyatspi.Registry.registerEventListener(self.shown_notification,
                                               "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(self.focused_line, "object:state-changed:focused")

    def shown_notification(self, event):
        try:
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.announced.append(notice_text(event.source))
        except GLib.GError:
            pass  # a renewed control's old object, gone before it was read

    def focused_line(self, event):
        try:
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_LABEL \
                    and event.source.parent.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.announced.append(label_text(event.source))
        except GLib.GError:
            pass  # as above

    def page(self, index):
        return self.pages[index]

    def shown(self, role, page=0):
        return [node for node in find_all(self.page(page), role) if showing(node)]

    def verdict(self):
        return [label.name for label in self.shown(pyatspi.ROLE_LABEL)
                if label.name in VERDICTS.values()]

    def answer(self, pressed, how, give_answer, states):
        """Answers with button `pressed` (0 or 1) and checks the result panel."""
        names = [button.name for button in self.shown(pyatspi.ROLE_PUSH_BUTTON)]
        if not check(len(names) == 2 and all(name in states for name in names),
                     f"two answer buttons named after states: {names}"):
            return
        self.notices.clear()
        self.announced.clear()
        give_answer()

        def answered():
            # Named as said: the buttons' short forms written out ("Demokrat. rep. Kongo").
            bars = self.shown(pyatspi.ROLE_PROGRESS_BAR)
            return self.verdict() and len(bars) == len(names) and all(
                said_with_name(bar.name, name) for bar, name in zip(bars, names))

        if not check(wait_for(answered), f"{how} on {names[pressed]!r}: "
                     f"a verdict {self.verdict()} and bars named after {names}"):
            return
        bars = self.shown(pyatspi.ROLE_PROGRESS_BAR)
        values = [value(bar) for bar in bars]
        check(all(0 <= v <= 100 for v in values) and 100 in values, f"bar values {values}")
        right = values[pressed] == 100  # the larger state's bar is the full one
        check(self.verdict() == [VERDICTS[right]], f"the verdict {VERDICTS[right]!r} fits the bars")
        labels = [label.name for label in self.shown(pyatspi.ROLE_LABEL)]
        check(any(label in HEADINGS for label in labels), "the result heading is shown")
        # Read as said: "Rusko, 145 celých dve desatiny milióna obyvateľov".
        check(all(any(", " in label and said_with_name(label.replace(",", ""), name)
                      for label in labels)
                  for name in names), "both result lines are shown")
        new_names = [button.name for button in self.shown(pyatspi.ROLE_PUSH_BUTTON)]
        check(len(new_names) == 2 and all(name in states for name in new_names),
              f"the next question's states are on the buttons: {new_names}")
        wait_for(lambda: self.announced, 5)
        said = self.announced[-1] if self.announced else ""
        question = [label for label in labels if label in QUESTIONS]
        check(len(self.announced) == 1 and said.startswith(SPOKEN_VERDICTS[right] + " ")
              and all(part in said for part in question)
              and all(said_with_name(said, name) for name in names + new_names),
              f"one notification tells the verdict first, both states and the next question: "
              f"{said!r}")
        check(not self.notices, f"the bars moved without a value notice: {self.notices}")


def run_checks(program):
    app = application(program)
    if not check(app is not None, "the program shows up on the accessibility bus"):
        return
    frame = app.getChildAtIndex(0)
    check(frame.getRole() == pyatspi.ROLE_FRAME and frame.name == WINDOW,
          f"its window is a frame named {WINDOW!r} ({frame.getRoleName()} {frame.name!r})")
    window = Window(frame)

    tabs = find_all(frame, pyatspi.ROLE_PAGE_TAB)
    check([tab.name for tab in tabs] == PAGES, f"three page tabs {PAGES}")
    check(all(window.page(index) is not None for index in range(3)),
          "three pages named after their tabs")
    check(showing(window.page(0)) and not showing(window.page(2)), "the quiz page is in front")

    # The state list knows every name; the answer buttons must carry two of them.
    combo = find_one(frame, pyatspi.ROLE_COMBO_BOX)
    if not check(combo is not None, "one state list"):
        return
    states = {item.name for item in find_all(combo, pyatspi.ROLE_LIST_ITEM)}
    check(len(states) == 198, f"the state list offers 198 names ({len(states)})")
    labelled_by = [relation.getTarget(index).name
                   for relation in combo.getRelationSet()
                   if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                   for index in range(relation.getNTargets())]
    check(labelled_by == ["Štát:"], f"the state list is labelled by 'Štát:' ({labelled_by})")

    radios = find_all(frame, pyatspi.ROLE_RADIO_BUTTON)
    check([radio.name for radio in radios] == SETTINGS, f"three radio items {SETTINGS}")
    check([has(radio, pyatspi.STATE_CHECKED) for radio in radios] == [False, False, True],
          "'Náhodný výber' is the checked item")
    check(bool(radios) and radios[0].parent.name == "Typy otázok",
          "the radio items lie in the group 'Typy otázok'")

    for name in INFORMATION_BARS:
        bar = find_one(frame, pyatspi.ROLE_PROGRESS_BAR, name)
        check(bar is not None and bar.queryValue().minimumValue == 0
              and bar.queryValue().maximumValue == 100 and not showing(bar),
              f"a progress bar {name!r} from 0 to 100, not shown before a state is chosen")

    question = [label.name for label in window.shown(pyatspi.ROLE_LABEL)]
    check(len(question) == 1 and question[0] in QUESTIONS, f"one question is shown: {question}")
    check(not window.verdict(), "no verdict before the first answer")
    pump(1.0)  # Qt learns of the value listener a moment after it registers

    # Answers through the buttons' Press action, as a reader's "activate" does.
    for pressed in (0, 1):
        button = window.shown(pyatspi.ROLE_PUSH_BUTTON)[pressed]
        window.answer(pressed, "Press action", lambda: check(act(button, "Press"), "pressed"),
                      states)
    print("\nThe quiz page as a reader sees it after two answers:")
    dump(frame)
    print()

    # The same by keys. Without a window manager the keys go to the window under
    # the pointer, and a reader's focus command puts the focus on the first button.
    x, y, width, height = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + width // 2, y + 4, "abs")
    check(act(window.shown(pyatspi.ROLE_PUSH_BUTTON)[0], "SetFocus"), "focus on the first button")
    window.answer(0, "Return", lambda: key(RETURN), states)
    key(TAB)
    window.answer(1, "Tab, then Space", lambda: key(SPACE), states)

    key(TAB, CONTROL)
    key(TAB, CONTROL)
    if not check(wait_for(lambda: showing(window.page(2)) and showing(combo), 5),
                 "Ctrl+Tab twice from the button brings the information page"):
        return
    # Where the focus lands after the turn depends on whether the window is active,
    # which without a window manager it is not; from the tabs, Tab leads to the list.
    check(act(find_one(frame, pyatspi.ROLE_PAGE_TAB_LIST), "SetFocus"), "focus on the tabs")
    key(TAB)
    window.notices.clear()
    window.announced.clear()
    for letter in "slov":
        key(ord(letter))
    # The focused list is a new object after a choice, so that readers read it afresh.
    check(wait_for(lambda: (find_one(frame, pyatspi.ROLE_COMBO_BOX) or frame).name == "Slovensko",
                   5),
          "typing 'slov' in the list chooses Slovensko")
    labels = [label.name for label in window.shown(pyatspi.ROLE_LABEL, 2)]
    check("Hlavné mesto Bratislava, 441453 obyvateľov" in labels and "Rozloha" in labels,
          f"the profile of Slovensko is shown: {labels}")
    nameless = find_all(window.page(2), pyatspi.ROLE_LABEL, "")
    check(len(nameless) == 1 and not has(nameless[0], pyatspi.STATE_VISIBLE),
          "the raised 2, on screen now, stays out of the reader's way")
    bars = [(bar.name, value(bar)) for bar in window.shown(pyatspi.ROLE_PROGRESS_BAR, 2)]
    check([name for name, _ in bars] == INFORMATION_BARS and all(v == 100 for _, v in bars),
          f"the four bars of Slovensko against itself are full: {bars}")
    wait_for(lambda: window.announced, 5)
    said = window.announced[-1] if window.announced else ""
    check(said.startswith("Slovensko. ") and all(part in said for part in (
        "49035 kilometrov štvorcových", "5420000", "Bratislava, 441453 obyvateľov",
        "Rozloha je 100 percent rozlohy Slovenska")),
          f"a notification tells the profile: {window.announced}")
    check(not window.notices, f"the bars moved without a value notice: {window.notices}")

    key(TAB, CONTROL | SHIFT)
    key(TAB, CONTROL | SHIFT)
    check(wait_for(lambda: showing(window.page(0)), 5), "Ctrl+Shift+Tab twice returns to the quiz")
    check(program.poll() is None, "the program is still running")


def main():
    if len(sys.argv) != 2:
        print("usage: atspi_check.py PATH/TO/globina", file=sys.stderr)
        return 2
    program = start_program(sys.argv[1])
    try:
        run_checks(program)
    finally:
        stop(program)
    return summary()


if __name__ == "__main__":
    sys.exit(main())
