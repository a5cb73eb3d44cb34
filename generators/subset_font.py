#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Cuts a font down to the characters of the given text files and printable ASCII,
for the browser build, which compiles its fonts in.

A font under the SIL Open Font Licence with a Reserved Font Name may not keep that
name once modified, and a subset is a modified version: --family gives it a name of
its own (the copyright and licence records stay as they are).

usage: subset_font.py FONT OUTPUT [--family NAME] TEXT_FILE...
"""
import argparse

from fontTools import subset
from fontTools.ttLib import TTFont

# The name records that carry the family: family, unique id, full name, PostScript
# name, typographic family.
FAMILY_RECORDS = (1, 3, 4, 6, 16)


def renamed(font, old_family, new_family):
    for record in font["name"].names:
        if record.nameID not in FAMILY_RECORDS:
            continue
        text = record.toUnicode()
        if record.nameID == 6:
            text = text.replace(old_family.replace(" ", ""), new_family.replace(" ", ""))
        else:
            text = text.replace(old_family, new_family)
        record.string = text


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("font")
    parser.add_argument("output")
    parser.add_argument("--family", help="the subset's own family name")
    parser.add_argument("texts", nargs="+")
    args = parser.parse_args()

    characters = {chr(c) for c in range(0x20, 0x7F)} | {"\u00a0"}
    for path in args.texts:
        with open(path, encoding="utf-8") as text:
            characters |= set(text.read())

    options = subset.Options()
    options.layout_features = ["*"]
    options.hinting = True
    font = TTFont(args.font)
    cutter = subset.Subsetter(options)
    cutter.populate(text="".join(sorted(characters)))
    cutter.subset(font)
    if args.family:
        renamed(font, font["name"].getDebugName(1), args.family)
    font.save(args.output)


if __name__ == "__main__":
    main()
