#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/build-qt windows with a seed (GLOBINA_QT_SEED), in a cache of its own: an
# archive of the very key whose .sha256 holds is unpacked, not built; one whose
# checksum differs, or one of another key, is never used; --archive writes a seed that
# holds the cache folder. A build from source is kept from starting by an apt-get that
# fails at once, so that a Qt which was not unpacked shows as that failure.
# Usage: check_qt_seed.sh SOURCE_DIR
set -uo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export GLOBINA_CACHE_DIR="$work/cache" GLOBINA_QT_SEED="$work/seed"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir -p "$work/bin" "$work/qt" "$GLOBINA_QT_SEED/windows-qt"
printf '#!/bin/sh\necho "apt-get: not in this check" >&2\nexit 1\n' >"$work/bin/apt-get"
chmod +x "$work/bin/apt-get"
build_qt() { PATH="$work/bin:$PATH" "$root/scripts/build-qt" windows "$@" 2>&1; }

prefix=$(build_qt --print-prefix) || { echo "FAIL: no prefix: $prefix"; exit 1; }
name=$(basename "$prefix")
echo "a Qt of this key" >"$work/qt/marker"
touch "$work/qt/.complete"
archive="$GLOBINA_QT_SEED/windows-qt/$name.tar.xz"
tar -C "$work/qt" -cJf "$archive" .

# Each case: what the seed holds, whether the call must succeed, and a line it must print.
echo "0000000000000000000000000000000000000000000000000000000000000000  $name.tar.xz" >"$archive.sha256"
output=$(build_qt) && fail "a seed whose checksum differs was used: $output"
grep -q "does not match its .sha256: building from source" <<<"$output" || fail "no word of the checksum: $output"
[ ! -e "$prefix/marker" ] || fail "a seed whose checksum differs was unpacked"

mv "$archive" "$GLOBINA_QT_SEED/windows-qt/qt6-base-0-0000000000000000.tar.xz"
output=$(build_qt) && fail "a seed of another key was used: $output"
grep -q "has no Qt of key" <<<"$output" || fail "no word of the missing key: $output"
mv "$GLOBINA_QT_SEED/windows-qt/qt6-base-0-0000000000000000.tar.xz" "$archive"

(cd "$GLOBINA_QT_SEED/windows-qt" && sha256sum "$name.tar.xz" >"$name.tar.xz.sha256")
output=$(build_qt) || fail "the seed of this key was not used: $output"
grep -q "unpacked from the seed" <<<"$output" || fail "no word of the seed: $output"
[ "$(tail -n 1 <<<"$output")" = "$prefix" ] || fail "the last line is not the prefix: $output"
grep -qx "a Qt of this key" "$prefix/marker" 2>/dev/null || fail "the seed's files are not in $prefix"

output=$(build_qt --archive "$work/out") || fail "--archive failed: $output"
written="$work/out/windows-qt/$name.tar.xz"
(cd "$(dirname "$written")" && sha256sum --quiet -c "$name.tar.xz.sha256") || fail "the written seed fails its .sha256"
tar -xJOf "$written" ./marker 2>/dev/null | grep -qx "a Qt of this key" || fail "the written seed lacks the cache folder's files"

[ "$failures" -eq 0 ] || exit 1
echo "the seed is used only for its key and checksum, and --archive writes one"
