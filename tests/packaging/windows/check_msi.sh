#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer's round trip under Wine, as an administrator deploys it: a silent
# install (msiexec /i … /qn), then the installed files (check_shipped.sh), the
# Start-menu shortcut for all users and the entry in the installed programs, the
# installed program's window as check_window.sh checks it, a silent uninstall
# (msiexec /x … /qn), and nothing of Globina left behind. Then the upgrade: the
# release installed again, NEWER_MSI (a higher version under the same upgrade code)
# over it, one entry left with the new version, the release refused over it, the
# uninstall, and nothing left.
#
#   check_msi.sh GLOBINA_MSI WINDOW_PROBE_EXE NEWER_MSI
#
# Wine runs in $WINEPREFIX, or in a prefix of its own when that is unset. Exits 77
# (CTest's skip), or 1 in CI (tests/support/environment.sh), where Wine or msitools
# (which read what the package holds) is missing.
set -uo pipefail
usage="usage: $0 GLOBINA_MSI WINDOW_PROBE_EXE NEWER_MSI"
msi=${1:?$usage}
probe=${2:?$usage}
newer=${3:?$usage}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../../support/environment.sh
. "$here/../../support/environment.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
[ -x "$wine" ] && [ -x "$wineserver" ] || environment_missing "Wine is missing (Debian package wine64)"
command -v msiinfo >/dev/null && command -v msiextract >/dev/null \
  || environment_missing "msiinfo and msiextract are missing (Debian package msitools)"
[ -f "$msi" ] || fail "no installer $msi"
[ -f "$newer" ] || fail "no installer $newer"

work=$(mktemp -d "${TMPDIR:-/tmp}/globina-msi.XXXXXX")
installed=""
cleanup() {
  # A failed run still uninstalls, so that the prefix is left as it was found.
  [ -n "$installed" ] && "$wine" msiexec /x "$installed" /qn >/dev/null 2>&1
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

# A property of the package PACKAGE, or of the release's.
property() { msiinfo export "${2:-$msi}" Property | tr -d '\r' | sed -n "s/^$1\t//p"; }
code=$(property ProductCode)
version=$(property ProductVersion)
[[ $code =~ ^\{[0-9A-F-]{36}\}$ ]] && [ -n "$version" ] || fail "$msi names no product code or version"
newer_code=$(property ProductCode "$newer")
newer_version=$(property ProductVersion "$newer")
[ "$(property UpgradeCode "$newer")" = "$(property UpgradeCode)" ] && [ "$newer_code" != "$code" ] \
  || fail "$newer is not another product under the upgrade code of $msi"
# Windows Installer files a product under its code with each group of hex digits reversed.
reversed() {
  local i out=""
  for ((i = ${#1} - 1; i >= 0; i--)); do out+=${1:i:1}; done
  printf '%s' "$out"
}
packed_code() {
  local hex=${1//[\{\}-]/} i out
  out=$(reversed "${hex:0:8}")$(reversed "${hex:8:4}")$(reversed "${hex:12:4}")
  for ((i = 16; i < 32; i += 2)); do out+=${hex:i+1:1}${hex:i:1}; done
  printf '%s' "$out"
}
packed=$(packed_code "$code")

drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Globina"
uninstall_root='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
uninstall_key="$uninstall_root\\$code"
product_key="HKLM\\Software\\Classes\\Installer\\Products\\$packed"
newer_uninstall_key="$uninstall_root\\$newer_code"
newer_product_key="HKLM\\Software\\Classes\\Installer\\Products\\$(packed_code "$newer_code")"
own_key='HKLM\Software\Globina'
value() {
  "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -nE "s/^ +$2 +REG_[A-Z_]+ +//p"
}
# A text value as Windows holds it: reg writes to a pipe in an 8-bit code page, regedit
# exports UTF-16.
text_value() {
  local file
  file="$work/export-$RANDOM.reg"
  "$wine" regedit /e "$(winepath_of "$file")" "${1/#HKLM/HKEY_LOCAL_MACHINE}" >/dev/null 2>&1 || return 1
  iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | sed -n "s/^\"$2\"=\"\(.*\)\"$/\1/p" | sed 's/\\\\/\\/g'
}
winepath_of() { printf 'Z:%s' "${1//\//\\}"; }
# The Uninstall entries named Globina, by their product codes.
globina_entries() {
  local key
  "$wine" reg query "$uninstall_root" 2>/dev/null | tr -d '\r' | grep -o '{[0-9A-F-]*}$' | while read -r key; do
    [ "$(value "$uninstall_root\\$key" DisplayName)" = Globina ] && echo "$key"
  done
}
# The Start menu's Globina folder, all users' or the installing user's, wherever
# an install puts it.
menu_entries() {
  find "$drive_c/ProgramData" "$drive_c/users" -path '*/Start Menu/Programs/Globina*' 2>/dev/null
}
leftovers() {
  [ -e "$folder" ] && echo "  Program Files/Globina"
  menu_entries | sed "s|^$drive_c/|  |"
  local key
  for key in "$uninstall_key" "$product_key" "$newer_uninstall_key" "$newer_product_key" "$own_key"; do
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
installed=$msi
echo "installed silently: $(basename "$msi"), product $code, version $version"

# The installed files are the package's, byte for byte, and the ones it must ship.
msiextract -C "$work/packed" "$msi" >/dev/null || fail "msiextract could not read $msi"
diff -r "$work/packed/Globina" "$folder" >&2 || fail "Program Files/Globina differs from what $msi holds"
for file in globina.exe README.txt LICENSE.txt Qt-licences/SOURCE.txt; do
  [ -f "$folder/$file" ] || fail "no Program Files/Globina/$file"
done
ls "$folder"/Qt-licences/*GPL*.txt >/dev/null 2>&1 || fail "no Qt licence in Program Files/Globina/Qt-licences"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$folder/LICENSE.txt" || fail "LICENSE.txt is not the GPL"
# The source archive is built beside the installer.
source_archive="$(dirname "$msi")/$(basename "$msi" -windows-x86_64.msi)-source.tar.xz"
bash "$here/check_shipped.sh" "$folder" "$source_archive" || fail "the installer does not ship what it must"
echo "files: $(cd "$folder" && find . -type f | sed 's|^\./||' | sort | tr '\n' ' ')"

# One shortcut, in all users' Start menu (a machine-wide install), to the installed
# program, with the icon the installer keeps for it.
mapfile -t links < <(menu_entries | grep -i '\.lnk$')
[ ${#links[@]} -eq 1 ] || fail "Start-menu shortcuts: ${links[*]:-none}"
[[ ${links[0]} == "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Globina/"* ]] \
  || fail "the shortcut ${links[0]#"$drive_c/"} is not in all users' Start menu"
[ "$(basename "${links[0]}")" = Globina.lnk ] || fail "the shortcut is ${links[0]}, not Globina.lnk"
strings "${links[0]}" | grep -qxF 'C:\Program Files\Globina\globina.exe' \
  || fail "the shortcut does not start C:\\Program Files\\Globina\\globina.exe"
strings -el "${links[0]}" | grep -qF "$code\\globina.ico" || fail "the shortcut has not the program's icon"
# Its tooltip is the package's comment, Slovak and English, which the link holds in UTF-16.
python3 -c 'import sys; sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())' \
  "${links[0]}" "$(property ARPCOMMENTS)" || fail "the shortcut's description is not '$(property ARPCOMMENTS)'"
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
# The size of the installed files in KiB, the folder, the comment in Slovak and
# English, and the homepage where the package names one.
bytes=$(find "$folder" -type f -printf '%s\n' | awk '{ sum += $1 } END { print sum }')
expected_size=$(printf '0x%x' $(((bytes + 1023) / 1024)))
[ "$(value "$uninstall_key" EstimatedSize)" = "$expected_size" ] \
  || fail "EstimatedSize is $(value "$uninstall_key" EstimatedSize), not $expected_size (the files' KiB)"
[ "$(text_value "$uninstall_key" InstallLocation)" = 'C:\Program Files\Globina\' ] \
  || fail "InstallLocation is '$(text_value "$uninstall_key" InstallLocation)'"
comments=$(text_value "$uninstall_key" Comments)
[ "$comments" = "$(property ARPCOMMENTS)" ] && [[ $comments == *sveta*world* ]] \
  || fail "Comments is '$comments', not the package's Slovak and English '$(property ARPCOMMENTS)'"
for link in URLInfoAbout:ARPURLINFOABOUT HelpLink:ARPHELPLINK; do
  [ "$(text_value "$uninstall_key" "${link%%:*}")" = "$(property "${link#*:}")" ] \
    || fail "${link%%:*} is '$(text_value "$uninstall_key" "${link%%:*}")', not '$(property "${link#*:}")'"
done
echo "installed programs: $(((bytes + 1023) / 1024)) KiB in $(text_value "$uninstall_key" InstallLocation), \"$comments\", homepage '$(property ARPURLINFOABOUT)'"

bash "$here/check_window.sh" "$folder/globina.exe" "$probe" || fail "the installed program's window is not as designed"

uninstall() {
  "$wine" msiexec /x "$1" /qn >"$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log" >&2; fail "msiexec /x $1 /qn failed"; }
  installed=""
  after=$(leftovers)
  [ -z "$after" ] || fail "left after the uninstall:"$'\n'"$after"
  installer_places | diff "$work/places-before" - >&2 || fail "the uninstall left files or folders (> above)"
  echo "uninstalled silently: nothing of Globina left"
}
uninstall "$msi"

# The upgrade: the newer version replaces the release in the same silent install.
"$wine" msiexec /i "$msi" /qn >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "msiexec /i $msi /qn failed again"; }
installed=$msi
"$wine" msiexec /i "$newer" /qn >"$work/upgrade.log" 2>&1 || { cat "$work/upgrade.log" >&2; fail "msiexec /i $newer /qn did not upgrade"; }
installed=$newer
entries=$(globina_entries)
[ "$entries" = "$newer_code" ] || fail "installed programs named Globina after the upgrade: ${entries:-none}, not $newer_code alone"
[ "$(value "$newer_uninstall_key" DisplayVersion)" = "$newer_version" ] || fail "the upgrade's entry is not version $newer_version"
"$wine" reg query "$product_key" >/dev/null 2>&1 && fail "Windows Installer still knows $version after the upgrade"
rm -rf "$work/packed" && msiextract -C "$work/packed" "$newer" >/dev/null || fail "msiextract could not read $newer"
diff -r "$work/packed/Globina" "$folder" >&2 || fail "Program Files/Globina differs from what $newer holds"
[ "$(menu_entries | grep -ci '\.lnk$')" -eq 1 ] || fail "Start-menu shortcuts after the upgrade: $(menu_entries)"
echo "upgraded silently: $version to $newer_version, one entry in the installed programs"

# The release over the newer version: refused by the launch condition that carries
# the package's message (Wine shows it in a message box, never in a silent install's
# log, so its trace names the refusing action), and nothing changed.
WINEDEBUG=+msi "$wine" msiexec /i "$msi" /qn >"$work/downgrade.log" 2>&1
status=$?
[ "$status" -ne 0 ] || fail "msiexec /i $msi /qn installed $version over $newer_version"
grep -aq 'action L"LaunchConditions" returned 1603' "$work/downgrade.log" \
  || { tail -n 20 "$work/downgrade.log" >&2; fail "the downgrade was not refused by the launch condition"; }
message=$(msiinfo export "$msi" LaunchCondition | tr -d '\r' | sed -n 's/^NOT WIX_DOWNGRADE_DETECTED\t//p')
[[ $message == *"Novšia verzia programu Globina je už nainštalovaná."*"A newer version of Globina is already installed."* ]] \
  || fail "the downgrade's message is '$message'"
[ "$(globina_entries)" = "$newer_code" ] && [ "$(value "$newer_uninstall_key" DisplayVersion)" = "$newer_version" ] \
  || fail "the refused downgrade changed the installed programs"
diff -r "$work/packed/Globina" "$folder" >&2 || fail "the refused downgrade changed Program Files/Globina"
echo "downgrade refused (exit $status): \"$message\""
uninstall "$newer"
