#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks that every file landed
# in its standard place and passes the freedesktop and AppStream validators.
# Usage: check_install.sh BUILD_DIR APP_ID HOMEPAGE_URL SCREENSHOT_URL VERSION RELEASE_DATE
set -euo pipefail

build=$1
id=$2
homepage=$3
screenshot=$4
version=$5
release_date=$6
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/test installs it)"
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/usr
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "cmake --install failed"; }

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icon=$prefix/share/icons/hicolor/scalable/apps/$id.svg

[ -x "$prefix/bin/globina" ] || fail "no executable bin/globina"
[ -f "$desktop" ] || fail "no desktop entry share/applications/$id.desktop"
[ -f "$metainfo" ] || fail "no metainfo share/metainfo/$id.metainfo.xml"
[ -f "$icon" ] || fail "no icon share/icons/hicolor/scalable/apps/$id.svg"

# Clean means no output at all: desktop-file-validate exits 0 on warnings and hints.
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"

# appstreamcli exits 0 on infos too: any error, warning or info fails here.
out=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
if grep -E '^[EWI]:' <<<"$out"; then fail "appstreamcli validate reported issues"; fi
out=$(appstreamcli validate-tree --no-net --no-color "$tmp" 2>&1) || fail "appstreamcli validate-tree: $out"
if grep -E '^[EWI]:' <<<"$out"; then fail "appstreamcli validate-tree reported issues"; fi

# The three files must name each other and the executable consistently.
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Exec)" = globina ] || fail "desktop Exec is '$(key Exec)'"
[ "$(key Icon)" = "$id" ] || fail "desktop Icon is '$(key Icon)'"
[ "$(key Name)" = Globina ] || fail "desktop Name is '$(key Name)'"
[ "$(key Categories)" = "Education;Geography;" ] || fail "desktop Categories is '$(key Categories)'"
grep -q '^Comment\[sk\]=.' "$desktop" || fail "desktop entry has no Slovak comment"
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
  || fail "metainfo does not launch $id.desktop"
grep -q '<summary xml:lang="sk">.' "$metainfo" || fail "metainfo has no Slovak summary"
grep -qF "<release version=\"$version\" date=\"$release_date\"" "$metainfo" \
  || fail "metainfo has no release $version of $release_date"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "metainfo licence is not GPL-3.0-or-later"
grep -q '<metadata_license>CC0-1.0</metadata_license>' "$metainfo" || fail "metainfo's own licence is not CC0-1.0"
grep -q '<lang percentage="100">sk</lang>' "$metainfo" || fail "metainfo does not declare Slovak complete"
# The addresses are the build's settings, each left out when it is empty.
address() {
  local url=$1 pattern=$2 what=$3
  if [ -n "$url" ]; then
    grep -qF "$pattern$url<" "$metainfo" || fail "metainfo lacks the $what $url"
  elif grep -q "$pattern" "$metainfo"; then
    fail "metainfo names a $what though none is set"
  fi
}
address "$homepage" '<url type="homepage">' homepage
address "$screenshot" '<image type="source">' screenshot
[ -f "$prefix/share/man/man1/globina.1.gz" ] || fail "no man page share/man/man1/globina.1.gz"
[ -f "$prefix/share/doc/globina/copyright" ] || fail "no share/doc/globina/copyright"
grep -q '<svg[ >]' "$icon" || fail "the icon is not an SVG file"

echo "installed and valid: bin/globina, $id.desktop, $id.metainfo.xml, $id.svg"
