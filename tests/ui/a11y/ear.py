# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Slovak espeak-ng makes of a text: the synthesiser behind Orca on Debian.

Each judgement is espeak-ng's own, from its phonemes (espeak-ng -v sk -q -x):

- figures(): the figures of a text, and which of them espeak reads as more than one
  number: a figure written with digit-group spaces ("49 035") that espeak reads
  otherwise than the same digits without them;
- spoken_signs(): the signs espeak names ("dvojbodka", "zátvorka", "horný index"),
  with the signs that Orca's default punctuation level ("most") has it speak;
- spelled(): the words espeak spells letter by letter ("TIS.", "km", "Sv.");
- seconds(): how long espeak speaks a text at a speech-dispatcher rate.
"""

import functools
import os
import re
import shutil
import subprocess
import tempfile
import wave

# The signs Orca's "most" punctuation level passes to the synthesiser to be named.
ORCA_SPOKEN_SIGNS = "()[]{}:;%/\\&+=@#*_<>|~^²³°€$§"
# A figure: digits, perhaps in groups of three after spaces, perhaps with tenths.
FIGURE = re.compile(r"\d+(?:[ \u00a0]\d{3})*(?:,\d+)?")
# Initials that are a name's own, read letter by letter by everyone: "D.C.".
INITIALS = re.compile(r"\b(?:[A-ZÁ-Ž]\.){2,}")
# What espeak-ng's speech-dispatcher module makes of speech-dispatcher's rate 0 and
# 100 in words a minute, unless its configuration says otherwise.
MODULE_CONF = "/etc/speech-dispatcher/modules/espeak-ng.conf"
NORMAL_RATE, MAX_RATE, MIN_RATE = 170, 449, 80
ALPHABET = "aáäbcčdďeéfghiíjklĺľmnňoóôpqrŕsštťuúvwxyýzž"


def available():
    return shutil.which("espeak-ng") is not None


@functools.lru_cache(maxsize=None)
def phonemes(text, signs=""):
    """espeak-ng's phonemes of a text, words separated by spaces, pauses left out."""
    command = ["espeak-ng", "-v", "sk", "-q", "-x"]
    if signs:
        command.append("--punct=" + signs)
    result = subprocess.run(command + ["--", text], capture_output=True, text=True, check=True)
    words = result.stdout.replace("_:", " ").replace("_!", " ").replace("_", " ").split()
    return " ".join(words)


def _bare(word):
    """A word's phonemes without stress marks, which vary with the neighbours."""
    return re.sub(r"[',;]", "", word)


@functools.lru_cache(maxsize=None)
def _letter_names():
    return {_bare(phonemes(letter)) for letter in ALPHABET} - {""}


def _is_spelled(word):
    """Whether a word's phonemes are two or more letter names and nothing else."""
    bare, names = _bare(word), _letter_names()
    counts = {0: 0}
    for end in range(1, len(bare) + 1):
        for start in list(counts):
            if start < end and bare[start:end] in names:
                counts[end] = max(counts.get(end, 0), counts[start] + 1)
    return counts.get(len(bare), 0) >= 2


def spelled(text):
    """The phoneme words espeak spells letter by letter, a name's initials left out."""
    return [word for word in phonemes(INITIALS.sub(" ", text)).split() if _is_spelled(word)]


def spoken_signs(text):
    """The signs of a text that espeak names, at Orca's punctuation level."""
    signs = sorted({char for char in text if char in ORCA_SPOKEN_SIGNS})
    return [sign for sign in signs if phonemes(sign, ORCA_SPOKEN_SIGNS)]


def figures(text):
    """The figures of a text as (written, value, whole): value has no spaces and a
    decimal comma; whole is whether espeak reads the written figure as that one
    number."""
    found = []
    for match in FIGURE.finditer(text):
        written = match.group(0)
        value = re.sub(r"[ \u00a0]", "", written)
        found.append((written, value, written == value or phonemes(written) == phonemes(value)))
    return found


def words_a_minute(speechd_rate):
    """espeak-ng's speed for a speech-dispatcher rate, as its module maps it."""
    normal, top, bottom = NORMAL_RATE, MAX_RATE, MIN_RATE
    if os.path.exists(MODULE_CONF):
        with open(MODULE_CONF) as conf:
            settings = dict(re.findall(r"^\s*(Espeak\w+Rate)\s+(\d+)", conf.read(), re.M))
        normal = int(settings.get("EspeakNormalRate", normal))
        top = int(settings.get("EspeakMaxRate", top))
        bottom = int(settings.get("EspeakMinRate", bottom))
    if speechd_rate < 0:
        return int(normal + (normal - bottom) * speechd_rate / 100)
    return int(normal + (top - normal) * speechd_rate / 100)


@functools.lru_cache(maxsize=None)
def seconds(text, speed):
    """How long espeak-ng speaks the text at `speed` words a minute, signs named as
    Orca's punctuation level has them."""
    if not text.strip():
        return 0.0
    with tempfile.NamedTemporaryFile(suffix=".wav") as sound:
        subprocess.run(["espeak-ng", "-v", "sk", "-s", str(speed), "--punct=" + ORCA_SPOKEN_SIGNS,
                        "-w", sound.name, "--", text], check=True, capture_output=True)
        with wave.open(sound.name) as audio:
            return audio.getnframes() / audio.getframerate()
