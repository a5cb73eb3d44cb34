# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's emscripten as Qt for WebAssembly and the browser build use it.
# shellcheck shell=bash

# emscripten and its node modules; Chromium, the fonts' subsetter and zip for the
# browser stage and the shipped folder.
WEB_PACKAGES=(emscripten chromium chromium-driver python3-fonttools zip)
# The browser checks' node and npm (tests/web): Debian's where the machine has no npm
# of its own; a node from elsewhere, nodesource's, brings its own npm.
BROWSER_CHECK_PACKAGES=(nodejs firefox-esr)
command -v npm >/dev/null || BROWSER_CHECK_PACKAGES+=(npm)

# Emscripten's toolchain file and the environment emcc needs, as the hidden preset
# "emscripten" of CMakePresets.json names them (read once emscripten, and so python3,
# is installed).
read_emscripten_preset() {
  {
    read -r EMSCRIPTEN_TOOLCHAIN
    read -r EMSCRIPTEN_PYTHON
    read -r EMSCRIPTEN_NODE_PATH
  } < <(python3 - "$ROOT/CMakePresets.json" <<'PRESET'
import json, sys
preset = next(p for p in json.load(open(sys.argv[1]))["configurePresets"] if p["name"] == "emscripten")
print(preset["toolchainFile"], preset["environment"]["EMSDK_PYTHON"], preset["environment"]["NODE_PATH"], sep="\n")
PRESET
  )
  [ -n "${EMSCRIPTEN_NODE_PATH:-}" ] || die "could not read the emscripten preset of CMakePresets.json"
}

# Exports what Qt's CMake files and emcc expect of an emsdk install:
# - EMSDK: Qt 6.4 stops unless it names a folder with a .emscripten file, which it
#   reads for EMSCRIPTEN_ROOT, where it runs emcc and finds the toolchain file. A
#   folder of ours in the cache stands in for it, with links to Debian's emscripten.
# - EMSDK_PYTHON: Debian's python3, which emcc then starts directly, not through a
#   version manager's shim first on PATH (a second more per call).
# - EMSCRIPTEN: where emscripten's own toolchain file finds the compiler when it is
#   reached through the stand-in folder, as Qt's toolchain file reaches it.
# - NODE_PATH: Debian's node modules, so that a node other than Debian's finds the
#   acorn that emscripten's JavaScript optimiser needs.
use_emscripten() {
  local emsdk="$GLOBINA_CACHE/emsdk"
  read_emscripten_preset
  if [ ! -f "$emsdk/.emscripten" ]; then
    local root="$emsdk/upstream/emscripten" tool
    mkdir -p "$root"
    ln -sfn "${EMSCRIPTEN_TOOLCHAIN%/Modules/Platform/Emscripten.cmake}" "$root/cmake"
    for tool in emcc em++ emar emranlib; do
      ln -sfn "/usr/bin/$tool" "$root/$tool"
    done
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
  fi
  # The toolchain file is EMSCRIPTEN/cmake/Modules/Platform/Emscripten.cmake.
  export EMSDK="$emsdk" EMSDK_PYTHON="$EMSCRIPTEN_PYTHON" \
    EMSCRIPTEN="${EMSCRIPTEN_TOOLCHAIN%/cmake/Modules/Platform/Emscripten.cmake}" \
    NODE_PATH="$EMSCRIPTEN_NODE_PATH"
}
