#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The end of a scripts/test run: each stage with its result and seconds, then every
test that a stage's ctest skipped, with its reason, from the JUnit files that the
stages' ctest runs wrote since the run began (ROOT/build*/junit.xml).

Usage: summary.py ROOT STAGES_XML STARTED_FILE
"""
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET


def cases(path):
    return ET.parse(path).getroot().iter("testcase")


def result(case):
    if case.find("failure") is not None:
        return "FAILED"
    skipped = case.find("skipped")
    if skipped is not None:
        output = (case.findtext("system-out") or "").strip()
        return "skipped (" + (output.splitlines() or [skipped.get("message", "")])[0] + ")"
    return "passed"


def inner_skips(output):
    """The cases that a test program skipped while the program itself passed: GoogleTest's
    [  SKIPPED ] cases with the message before each, Qt Test's SKIP lines, and the browser
    checks' cases that an engine cannot do (tests/web/run.mjs)."""
    found = {}
    message = ""
    for line in output.splitlines():
        gtest = re.match(r"\[  SKIPPED \] (\S+)", line)
        qtest = re.match(r"SKIP   : (\S+) (.*)", line) or re.match(r"SKIP in \w+: (.+?): (.*)", line)
        if gtest and "listed below" not in line and gtest.group(1) not in found:
            found[gtest.group(1)] = message or "skipped"
        elif qtest:
            found[qtest.group(1)] = qtest.group(2).strip()
        elif line.startswith("[ RUN      ]") or line.endswith(": Skipped"):
            message = ""
        elif line.strip():
            message = line.strip()
    return found.items()


def reason(case):
    output = case.findtext("system-out") or ""
    found = re.search(r"SKIP(?: in \w+)?: *(.+)", output)
    if found:
        return found.group(1).strip()
    return case.find("skipped").get("message", "no reason given")


def main(root, stages_xml, started_file):
    started = os.path.getmtime(started_file)
    print("== summary")
    for case in cases(stages_xml):
        print(f"  {result(case):<8} {case.get('name'):<48} {float(case.get('time', 0)):6.0f} s")
    skipped = []
    for path in sorted(glob.glob(os.path.join(root, "build*", "junit.xml"))):
        if os.path.getmtime(path) < started:
            continue
        tree = os.path.basename(os.path.dirname(path))
        for case in cases(path):
            name = case.get("name")
            inner = list(inner_skips(case.findtext("system-out") or ""))
            # A test skipped as a whole is named once, with the reason its case gave.
            if case.find("skipped") is not None and not inner:
                skipped.append((tree, name, reason(case)))
            for case_name, why in inner:
                skipped.append((tree, name if case_name == name else f"{name}: {case_name}", why))
    print(f"== tests skipped in the stages: {len(skipped) or 'none'}")
    for tree, name, why in skipped:
        print(f"  {tree}: {name}: {why}")


if __name__ == "__main__":
    main(*sys.argv[1:])
