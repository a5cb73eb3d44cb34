#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a teacher finds beside globina.exe, unpacked from the zip or installed from the
# MSI: exactly the shipped files; text files with Windows line ends; the teacher's
# README, Slovak first and then English, that says where the source is; only the
# licences that apply, with where Qt's source is; and the source archive that the
# README names, with the build recipe that lets anyone rebuild against another Qt.
#
#   check_shipped.sh FOLDER SOURCE_ARCHIVE
set -uo pipefail
usage="usage: $0 FOLDER SOURCE_ARCHIVE"
folder=${1:?$usage}
archive=${2:?$usage}
fail() { echo "FAIL: $*" >&2; exit 1; }

shipped="LICENSE.txt
Qt-licences/LGPL-3.0-only.txt
Qt-licences/SOURCE.txt
Qt-licences/THIRD-PARTY.txt
README.txt
globina.exe"
found=$(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$found" = "$shipped" ] || fail "$folder holds"$'\n'"$found"$'\n'"not"$'\n'"$shipped"
while read -r file; do
  [ -s "$folder/$file" ] || fail "$folder/$file is empty"
done <<<"$shipped"
for text in "$folder"/*.txt "$folder"/Qt-licences/*.txt; do
  if grep -qv $'\r$' "$text"; then fail "${text#"$folder/"} has lines without CR LF"; fi
done

readme=$folder/README.txt
# Windows 7's Notepad reads UTF-8 as such only after its byte order mark.
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "README.txt does not start with UTF-8's BOM"
text=$(tr -d '\r' <"$readme")
slovak=$(grep -nx 'SLOVENSKY' <<<"$text" | cut -d: -f1)
english=$(grep -nx 'ENGLISH' <<<"$text" | cut -d: -f1)
[ -n "$slovak" ] && [ -n "$english" ] && [ "$slovak" -lt "$english" ] \
  || fail "README.txt is not Slovak first, then English"
source_name=$(basename "$archive")
for line in "Ako ju spustiť" "Klávesy" "S čítačkou obrazovky" "Odkiaľ sú údaje" "Licencia a zdrojový kód" \
  "Starting it" "Keys" "With a screen reader" "Where the figures come from" "Licence and source"; do
  grep -qxF -- "$line" <<<"$text" || fail "README.txt lacks the line '$line'"
done
[ "$(grep -cF "$source_name" <<<"$text")" -eq 2 ] || fail "README.txt does not name $source_name in both languages"
[ "$(grep -cF "(GPL-3.0-or-later)" <<<"$text")" -eq 2 ] || fail "README.txt does not name the GPL in both languages"
# The developers' README is Markdown with build commands and links to files not shipped.
if grep -nE '\]\(|```|scripts/|docs/|\.md\b' <<<"$text" >&2; then fail "README.txt has the developers' Markdown"; fi

qt_source=$(tr -d '\r' <"$folder/Qt-licences/SOURCE.txt")
for words in "qt6-base [0-9][^ ]*+dfsg-[0-9]+" "packaging/windows/qt/options.cmake" \
  "packaging/windows/qt/patches/" "$source_name" "Lesser General Public License version 3"; do
  grep -qE -- "$words" <<<"$qt_source" || fail "Qt-licences/SOURCE.txt does not say '$words'"
done
grep -q 'GNU LESSER GENERAL PUBLIC LICENSE' "$folder/Qt-licences/LGPL-3.0-only.txt" || fail "LGPL-3.0-only.txt is not the LGPL"
notices=$(tr -d '\r' <"$folder/Qt-licences/THIRD-PARTY.txt")
for notice in "Files: src/3rdparty/pcre2/src/\*" "Files: src/3rdparty/harfbuzz-ng/\*" "Files: src/3rdparty/libpng/" \
  "License: Zlib" "License: FTL"; do
  grep -q "^$notice" <<<"$notices" || fail "THIRD-PARTY.txt lacks '$notice'"
done
# Qt is built without its JPEG plugin and its Markdown reader.
if grep -E '^Files: (examples|tests|src/3rdparty/libjpeg|src/3rdparty/md4c)/' <<<"$notices" >&2; then
  fail "THIRD-PARTY.txt names files that are not in the program"
fi
echo "shipped: $(tr '\n' ' ' <<<"$found"), README Slovak then English, Qt's LGPL, notices and source"

# The archive holds the program's source and Qt's build recipe under one folder.
[ -s "$archive" ] || fail "no source archive $archive beside the packages"
top=$(basename "$archive" -source.tar.xz)
listing=$(tar -tJf "$archive") || fail "$archive is no tar.xz"
for file in CMakeLists.txt LICENSE README.md app/Console.cpp scripts/build-qt \
  packaging/windows/qt/options.cmake cmake/x86_64-w64-mingw32.cmake docs/windows.md; do
  grep -qxF "$top/$file" <<<"$listing" || fail "$archive lacks $top/$file"
done
outside=$(grep -v "^$top/" <<<"$listing")
[ -z "$outside" ] || fail "$archive has files outside $top/: $(head -n 3 <<<"$outside")"
echo "source: $source_name, $(wc -l <<<"$listing") entries under $top/"
