#!/usr/bin/env bash
# Builds the Debian package with cpack into a temporary folder and checks its
# control fields, its run-time dependencies and its exact list of files.
# Usage: check_deb.sh BUILD_DIR APP_ID
set -euo pipefail

build=$1
id=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 \
  || { cat "$tmp/cpack.log"; fail "cpack -G DEB failed"; }

debs=("$tmp"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then fail "expected one .deb, found: ${debs[*]}"; fi
deb=${debs[0]}
[ "$(basename "$deb")" = "globina_1.0_$(dpkg --print-architecture).deb" ] || fail "package file is $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = globina ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = 1.0 ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

depends=$(field Depends)
echo "Depends: $depends"
# Each dependency's bare name, alternatives included.
names=$(tr ',|' '\n' <<<"$depends" | sed 's/(.*)//; s/^ *//; s/ *$//' | sort -u)
# Qt's plugins are loaded at run time: whichever packages hold the X11 platform
# plugin and the SVG image and icon plugins on this system must be named too.
owner() {
  dpkg -S "*/qt6/plugins/$1" 2>/dev/null | sed -n '1s/[:,].*//p' | grep . \
    || fail "no package on this system holds Qt's $1"
}
plugins=$(owner platforms/libqxcb.so; owner imageformats/libqsvg.so; owner iconengines/libqsvgicon.so)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 $plugins \
              fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra; do
  grep -qx "$needed" <<<"$names" || fail "Depends lacks $needed"
done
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

echo "package $(basename "$deb") is complete"
