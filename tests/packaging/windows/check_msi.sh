#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer's round trip under Wine, as an administrator deploys it: a silent
# install (msiexec /i … /qn), then the installed files, the Start-menu shortcut and
# the entry in the installed programs, the installed program's window as
# check_window.sh checks it, a silent uninstall (msiexec /x … /qn), and nothing of
# Globina left behind.
#
#   check_msi.sh GLOBINA_MSI WINDOW_PROBE_EXE
#
# Wine runs in $WINEPREFIX, or in a prefix of its own when that is unset. Exits 77
# (CTest's skip) where Wine or msitools (which read what the package holds) is missing.
set -uo pipefail
usage="usage: $0 GLOBINA_MSI WINDOW_PROBE_EXE"
msi=${1:?$usage}
probe=${2:?$usage}
here=$(cd "$(dirname "$0")" && pwd)

skip() { echo "SKIP: $*" >&2; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
[ -x "$wine" ] && [ -x "$wineserver" ] || skip "Wine is missing (Debian package wine64)"
command -v msiinfo >/dev/null && command -v msiextract >/dev/null \
  || skip "msiinfo and msiextract are missing (Debian package msitools)"
[ -f "$msi" ] || fail "no installer $msi"

work=$(mktemp -d "${TMPDIR:-/tmp}/globina-msi.XXXXXX")
installed=0
cleanup() {
  # A failed run still uninstalls, so that the prefix is left as it was found.
  [ "$installed" = 1 ] && "$wine" msiexec /x "$msi" /qn >/dev/null 2>&1
  "$wineserver" -k 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export WINEDEBUG=${WINEDEBUG:--all}
# Wine's menu builder would copy the shortcut into the desktop's own menu, outside
# the prefix.
export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
if [ -z "${WINEPREFIX:-}" ]; then
  export WINEPREFIX=$work/wine
  "$wine" wineboot --init >"$work/wineboot.log" 2>&1 || fail "Wine could not make a prefix in $WINEPREFIX"
  "$wineserver" -w
fi

property() { msiinfo export "$msi" Property | tr -d '\r' | sed -n "s/^$1\t//p"; }
code=$(property ProductCode)
version=$(property ProductVersion)
[[ $code =~ ^\{[0-9A-F-]{36}\}$ ]] && [ -n "$version" ] || fail "$msi names no product code or version"
# Windows Installer files a product under its code with each group of hex digits reversed.
reversed() {
  local i out=""
  for ((i = ${#1} - 1; i >= 0; i--)); do out+=${1:i:1}; done
  printf '%s' "$out"
}
hex=${code//[\{\}-]/}
packed=$(reversed "${hex:0:8}")$(reversed "${hex:8:4}")$(reversed "${hex:12:4}")
for ((i = 16; i < 32; i += 2)); do packed+=${hex:i+1:1}${hex:i:1}; done

drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Globina"
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$code"
product_key="HKLM\\Software\\Classes\\Installer\\Products\\$packed"
own_key='HKLM\Software\Globina'
value() {
  "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -nE "s/^ +$2 +REG_[A-Z_]+ +//p"
}
# The Start menu's Globina folder, all users' or the installing user's: Wine puts a
# machine-wide install's shortcuts into the latter.
menu_entries() {
  find "$drive_c/ProgramData" "$drive_c/users" -path '*/Start Menu/Programs/Globina*' 2>/dev/null
}
leftovers() {
  [ -e "$folder" ] && echo "  Program Files/Globina"
  menu_entries | sed "s|^$drive_c/|  |"
  local key
  for key in "$uninstall_key" "$product_key" "$own_key"; do
    "$wine" reg query "$key" >/dev/null 2>&1 && echo "  the registry key $key"
  done
}
# Every file and folder where an installer writes, to compare before and after.
# Windows Installer's own cache folder is made by the first install in a prefix and
# kept, as on Windows; what it holds of Globina must go.
installer_places() {
  (cd "$drive_c" && find "Program Files" ProgramData users/*/AppData/Roaming/Microsoft/Windows \
    windows/Installer -mindepth 1 2>/dev/null | sort)
}

before=$(leftovers)
[ -z "$before" ] || fail "the prefix $WINEPREFIX holds Globina before the install:"$'\n'"$before"
installer_places >"$work/places-before"

"$wine" msiexec /i "$msi" /qn >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "msiexec /i $msi /qn failed"; }
installed=1
echo "installed silently: $(basename "$msi"), product $code, version $version"

# The installed files are the package's, byte for byte, and the ones it must ship.
msiextract -C "$work/packed" "$msi" >/dev/null || fail "msiextract could not read $msi"
diff -r "$work/packed/Globina" "$folder" >&2 || fail "Program Files/Globina differs from what $msi holds"
for file in globina.exe README.txt LICENSE.txt Qt-licences/SOURCE.txt; do
  [ -f "$folder/$file" ] || fail "no Program Files/Globina/$file"
done
ls "$folder"/Qt-licences/*GPL*.txt >/dev/null 2>&1 || fail "no Qt licence in Program Files/Globina/Qt-licences"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$folder/LICENSE.txt" || fail "LICENSE.txt is not the GPL"
echo "files: $(cd "$folder" && find . -type f | sed 's|^\./||' | sort | tr '\n' ' ')"

# One shortcut, to the installed program, with the icon the installer keeps for it.
mapfile -t links < <(menu_entries | grep -i '\.lnk$')
[ ${#links[@]} -eq 1 ] || fail "Start-menu shortcuts: ${links[*]:-none}"
[ "$(basename "${links[0]}")" = Globina.lnk ] || fail "the shortcut is ${links[0]}, not Globina.lnk"
strings "${links[0]}" | grep -qxF 'C:\Program Files\Globina\globina.exe' \
  || fail "the shortcut does not start C:\\Program Files\\Globina\\globina.exe"
strings -el "${links[0]}" | grep -qF "$code\\globina.ico" || fail "the shortcut has not the program's icon"
echo "shortcut: ${links[0]#"$drive_c/"}"

# The installed programs: name, version, publisher, removal only, and the icon.
[ "$(value "$uninstall_key" DisplayName)" = Globina ] || fail "no installed program Globina under $uninstall_key"
[ "$(value "$uninstall_key" DisplayVersion)" = "$version" ] \
  || fail "DisplayVersion is '$(value "$uninstall_key" DisplayVersion)', not $version"
[ "$(value "$uninstall_key" Publisher)" = Globina ] || fail "Publisher is not Globina"
[ "$(value "$uninstall_key" NoModify)" = 0x1 ] && [ "$(value "$uninstall_key" NoRepair)" = 0x1 ] \
  || fail "the installed programs offer to modify or repair Globina"
icon=$(value "$product_key" ProductIcon)
[[ $icon == 'C:\'* ]] || fail "no icon for the installed programs (ProductIcon '$icon')"
icon_file=$drive_c/$(tr '\\' / <<<"${icon#C:\\}")
[ "$(head -c 4 "$icon_file" 2>/dev/null | od -An -tx1 | tr -d ' ')" = 00000100 ] \
  || fail "the installed programs' icon $icon is no icon file"
echo "installed programs: Globina $version by Globina, remove only, icon $icon"

bash "$here/check_window.sh" "$folder/globina.exe" "$probe" || fail "the installed program's window is not as designed"

"$wine" msiexec /x "$msi" /qn >"$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log" >&2; fail "msiexec /x $msi /qn failed"; }
installed=0
after=$(leftovers)
[ -z "$after" ] || fail "left after the uninstall:"$'\n'"$after"
installer_places | diff "$work/places-before" - >&2 || fail "the uninstall left files or folders (> above)"
echo "uninstalled silently: nothing of Globina left"
