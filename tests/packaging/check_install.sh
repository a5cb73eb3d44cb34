#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that every file landed
# in its standard place and passes the freedesktop and AppStream validators.
# Usage: check_install.sh BUILD_DIR APP_ID
set -euo pipefail

build=$1
id=$2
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
grep -q '<release version="1.0" date="2026-12-15"' "$metainfo" || fail "metainfo has no release 1.0"
grep -q '<image[^>]*>https://[^<]*/docs/quiz.png</image>' "$metainfo" || fail "metainfo shows no docs/quiz.png"
grep -q '<svg[ >]' "$icon" || fail "the icon is not an SVG file"

echo "installed and valid: bin/globina, $id.desktop, $id.metainfo.xml, $id.svg"
