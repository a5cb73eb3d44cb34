#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with cpack into a temporary folder and checks its
# control fields, its run-time dependencies and its exact list of files.
# A hardened build's package is also checked for its hardening and by lintian; the
# sanitizer build's is not hardened and links the sanitizers' libraries.
# Usage: check_deb.sh BUILD_DIR APP_ID HARDENED (ON or OFF) VERSION
set -euo pipefail

build=$1
id=$2
hardened=$3
version=$4
fail() { echo "FAIL: $*" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 \
  || { cat "$tmp/cpack.log"; fail "cpack -G DEB failed"; }

debs=("$tmp"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then fail "expected one .deb, found: ${debs[*]}"; fi
deb=${debs[0]}
[ "$(basename "$deb")" = "globina_${version}_$(dpkg --print-architecture).deb" ] || fail "package file is $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = globina ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

depends=$(field Depends)
echo "Depends: $depends"
# Each dependency's bare name, alternatives included.
names=$(tr ',|' '\n' <<<"$depends" | sed 's/(.*)//; s/^ *//; s/ *$//' | sort -u)
# Qt's platform plugin is loaded at run time: whichever package holds the X11 one
# on this system must be named too. Nothing else that Qt may load is needed: the
# window's icon is compiled in, so the SVG plugins stay out.
owner() {
  dpkg -S "*/qt6/plugins/$1" 2>/dev/null | sed -n '1s/[:,].*//p' | grep . \
    || fail "no package on this system holds Qt's $1"
}
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 "$(owner platforms/libqxcb.so)" \
              fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra; do
  grep -qx "$needed" <<<"$names" || fail "Depends lacks $needed"
done
if grep -qx 'libqt6svg6' <<<"$names"; then fail "Depends names libqt6svg6, which the program does not load"; fi
[ "$(field Suggests)" = qt6-wayland ] || fail "Suggests is '$(field Suggests)'"
[ -z "$(field Recommends)" ] || fail "Recommends is '$(field Recommends)'"
# Each package once: the explicit list must not repeat what dpkg-shlibdeps found.
[ "$(tr ',' '\n' <<<"$depends" | sed 's/(.*)//; s/ //g' | sort | uniq -d)" = "" ] \
  || fail "Depends names a package twice"
# Versions on the Qt libraries show that dpkg-shlibdeps looked at the executable.
grep -q 'libqt6widgets6 (>= ' <<<"$depends" || fail "Depends has no version for libqt6widgets6"

# Every regular file of the package, and nothing else.
listing=$(dpkg-deb -c "$deb")
actual=$(awk '$1 ~ /^-/ { print $6 }' <<<"$listing" | sort)
expected=$(sort <<EOT
./usr/bin/globina
./usr/share/applications/$id.desktop
./usr/share/doc/globina/changelog.gz
./usr/share/doc/globina/copyright
./usr/share/man/man1/globina.1.gz
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/metainfo/$id.metainfo.xml
EOT
)
[ "$actual" = "$expected" ] || fail "files in the package:
$actual
expected:
$expected"
grep -q '^-rwxr-xr-x .* \./usr/bin/globina$' <<<"$listing" || fail "usr/bin/globina is not mode 755"

# An installed program must not look for libraries in the build tree.
dpkg-deb -x "$deb" "$tmp/root"
if readelf -d "$tmp/root/usr/bin/globina" | grep -E 'RPATH|RUNPATH'; then
  fail "usr/bin/globina keeps a run path"
fi

# The documents Debian asks for, in the form it asks for.
gzip -t "$tmp/root/usr/share/man/man1/globina.1.gz" "$tmp/root/usr/share/doc/globina/changelog.gz" \
  || fail "a compressed document is not gzip"
head -1 "$tmp/root/usr/share/doc/globina/copyright" \
  | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "copyright is not in the DEP-5 format"
grep -qx 'License: GPL-3+' "$tmp/root/usr/share/doc/globina/copyright" || fail "copyright names no GPL-3+"
first_entry=$(zcat "$tmp/root/usr/share/doc/globina/changelog.gz" | head -1)
[[ $first_entry == "globina ($version) "* ]] || fail "the changelog's first entry is not version $version"

# Hardened as Debian builds are: position-independent, full RELRO with immediate
# binding, a stack protector.
if [ "$hardened" != ON ]; then
  echo "package $(basename "$deb") is complete; not a hardened build, so no hardening or lintian checks"
  exit 0
fi
elf=$tmp/root/usr/bin/globina
header=$(readelf -W -h -l -d --dyn-syms "$elf")
grep -q 'Type: *DYN' <<<"$header" || fail "usr/bin/globina is not position-independent"
grep -q GNU_RELRO <<<"$header" || fail "usr/bin/globina has no RELRO segment"
grep -q 'FLAGS_1.*NOW' <<<"$header" || fail "usr/bin/globina does not bind immediately"
grep -q '__stack_chk_fail' <<<"$header" || fail "usr/bin/globina has no stack protector"

# Lintian, pedantic: no error, warning or info. Overrides, shipped in the package,
# are for info tags that cannot apply to it.
command -v lintian >/dev/null || fail "lintian is not installed (scripts/test installs it)"
lintian --pedantic --display-info --display-experimental --fail-on error,warning,info \
  "$deb" >"$tmp/lintian.log" 2>&1 || { cat "$tmp/lintian.log"; fail "lintian reported the above"; }
grep -E '^[A-Z]: ' "$tmp/lintian.log" || true   # pedantic and experimental tags, shown only

echo "package $(basename "$deb") is complete"
