#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real executable with each command line below and checks its exit code and
# what it printed. Qt is given no display: --help, --version and a stray argument must
# need none, and an option that may be Qt's own runs with -platform offscreen.
# Then every option that the help lists must be in the man page.
# Usage: check_command_line.sh GLOBINA MAN_PAGE VERSION SUMMARY_SK
# GLOBINA_TARGET_EMULATOR, when set, is the command that runs a cross build's executable.
set -uo pipefail

globina=$1
man_page=$2
# The version line and the help's Slovak summary, as the build gives them.
version_text="Globina $3"
slovak_line="$4."
read -ra emulator <<<"${GLOBINA_TARGET_EMULATOR:-}"
failures=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The program's path as its usage line names it: a Windows program run by Wine sees
# itself on Wine's drive Z:, the Unix root.
# On Windows Qt's help also takes -?, which widens its option column, and the help
# with Qt's options reaches a file or pipe only where Windows says it was given one
# at start, which Wine does not say for a Unix shell's descriptors: there only its
# exit code is checked. -? is Windows' alone, so the man page need not have it.
shown=$globina
version_line="  -v, --version  Displays version information."
qt_options_line="  --platform <platformName[:options]>  QPA plugin. See QGuiApplication"
windows_only=""
if [[ $globina == *.exe ]]; then
  shown="Z:${globina//\//\\}"
  version_line="  -v, --version   Displays version information."
  qt_options_line=""
  windows_only="-?"
fi

# Exit code, the stream that must hold the text, a fixed line it must hold, the arguments.
# 124 is timeout's: the window opened and the program kept running until stopped.
# Arguments after @pipe run with the output sent through a pipe rather than to a file.
cases=(
  "0|out|$slovak_line|--help"
  "0|out|$slovak_line|@pipe --help"
  "0|out|$version_text|@pipe --version"
  "0|out|$version_text|--version"
  "0|out|$version_text|-v"
  "0|out|$version_line|--help"
  "0|out|Usage: $shown [options]|-h"
  "0|out|$qt_options_line|-platform offscreen --help-all"
  "0|out|$version_text|-platform offscreen --version"
  "2|err|globina: Unknown option 'bogus'.|-platform offscreen --bogus"
  "2|err|globina: Unknown option 'x'.|-platform offscreen -x"
  "2|err|globina: Unexpected argument 'Slovensko'.|Slovensko"
  "2|err|globina: Unexpected argument 'extra'.|--version extra"
  "2|err|Usage: $shown [options]|-platform offscreen extra"
  "124|err||-platform offscreen"
  "124|err||--platform offscreen -style fusion"
)

# A Windows program is windowed: started from cmd, it answers where cmd's output goes
# (@cmd, a file here); started in a console (@console: cmd in a pseudo-terminal whose
# code page is 852, as a Central European Windows has it), it answers in that console
# and leaves its code page as it was. The console's exit code is cmd's, so there the
# text and the code page are checked; the other cases check the exit codes.
launch=("${emulator[@]}" "$globina")
if [[ $globina == *.exe ]]; then
  cases+=(
    "0|out|$version_text|@cmd --version"
    "0|out|$slovak_line|@cmd --help"
    "2|err|globina: Unexpected argument 'Slovensko'.|@cmd Slovensko"
    "0|con|$slovak_line|@console --help"
    "0|con|$version_text|@console --version"
    "0|con|globina: Unexpected argument 'Slovensko'.|@console Slovensko"
  )
fi
# Runs ARGUMENTS in a console as described above; prints what the console showed,
# without the terminal's control sequences.
in_console() {
  command -v script >/dev/null || { echo "no script (package bsdutils) for the console case"; return 1; }
  local line
  line="$(printf '%q ' "${emulator[@]}") cmd /c 'chcp 852 & $shown $* & chcp'"
  LC_ALL=C.UTF-8 timeout 30 script -qec "$line" /dev/null </dev/null \
    | sed -E $'s/\x1b\\[[0-9;?]*[A-Za-z]//g'
}

for entry in "${cases[@]}"; do
  IFS='|' read -r want stream line args <<<"$entry"
  read -ra argv <<<"$args"
  command=("${launch[@]}")
  mode=""
  if [[ ${argv[0]:-} == @* ]]; then
    mode=${argv[0]}
    argv=("${argv[@]:1}")
  fi
  [ "$mode" = @cmd ] && command=("${emulator[@]}" cmd /c "$shown")
  # A case that must open the window is stopped after 3 s; one that must exit has a
  # minute, as a program built with the sanitizers on a busy machine needs more than 3 s.
  limit=60
  [ "$want" -ne 124 ] || limit=3
  run=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp" timeout "$limit")
  : >"$tmp/raw-con"
  case $mode in
    @pipe)
      "${run[@]}" "${command[@]}" "${argv[@]}" 2>"$tmp/raw-err" </dev/null | cat >"$tmp/raw-out"
      got=${PIPESTATUS[0]} ;;
    @console)
      : >"$tmp/raw-out"; : >"$tmp/raw-err"
      (unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; XDG_RUNTIME_DIR=$tmp in_console "${argv[@]}") \
        >"$tmp/raw-con" 2>&1
      got=$? ;;
    *)
      "${run[@]}" "${command[@]}" "${argv[@]}" >"$tmp/raw-out" 2>"$tmp/raw-err" </dev/null
      got=$? ;;
  esac
  # Windows ends its lines with CR LF, and a console may send CR CR LF.
  for name in out err con; do tr -d '\r' <"$tmp/raw-$name" >"$tmp/$name"; done
  problem=""
  if [ "$mode" = @console ] && [ "$(grep -cxF 'Active code page: 852' "$tmp/con")" -ne 2 ]; then
    problem="the console's code page was not 852 before and after"
  elif [ "$got" -ne "$want" ]; then
    problem="exit code $got, expected $want"
  elif [ -n "$line" ] && ! grep -qxF -- "$line" "$tmp/$stream"; then
    problem="std$stream lacks the line '$line'"
  elif [ "$want" -ne 124 ] && [ "$stream" = err ] && [ -s "$tmp/out" ]; then
    problem="an error printed to stdout too"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL: globina $args: $problem"
    echo "--- stdout:"; cat "$tmp/out"; echo "--- stderr:"; cat "$tmp/err"
    [ "$mode" = @console ] && { echo "--- console:"; cat "$tmp/con"; }
    failures=$((failures + 1))
  else
    echo "ok: globina $args -> $got"
  fi
done

# Each option of the help, "-v, --version" and the like, as the man page writes it.
mapfile -t options < <(env -u DISPLAY "${emulator[@]}" "$globina" --help | tr -d '\r' | grep -oE '^  -[^ ]+(, -[^ ]+)?' | tr ',' '\n')
[ ${#options[@]} -ge 3 ] || { echo "FAIL: --help lists no options"; failures=$((failures + 1)); }
for option in "${options[@]}"; do
  option=${option// /}
  [ "$option" = "$windows_only" ] && continue
  troff=${option//-/\\-}
  if grep -qF -- "$troff" "$man_page"; then
    echo "ok: the man page documents $option"
  else
    echo "FAIL: the man page lacks $option"
    failures=$((failures + 1))
  fi
done

[ "$failures" -eq 0 ] || { echo "$failures checks failed"; exit 1; }
