# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# clang-tidy by translation unit for scripts/lint: a unit is checked again only when
# its compile command, its own text or that of a header ninja's dependency log lists
# for it changed since its last clean run, or the run's key (clang-tidy, its settings).
# shellcheck shell=bash

# The name of a unit's files in the stamp folder, into SLUG: logic/Quiz.cpp gives
# logic--Quiz.cpp. A variable rather than output: it is asked once per unit.
unit_slug() {
  local file=${1#"$ROOT"/}
  SLUG=${file//\//--}
}

# Each unit of the compile database DB as "file<TAB>directory<TAB>command".
db_units() {
  jq -r '.[] | [.file, .directory, (.command // (.arguments | join(" ")))] | @tsv' "$1"
}

# "file<TAB>header" for every header (and the source itself) of DB's units, from the
# dependency log of the build each unit's command is from, once the unit's object is
# up to date there: the fuzz build's objects are built by no other native stage. A
# unit that still has no valid record there gets no lines. Ninja's output goes to LOG.
unit_dependencies() {
  local db=$1 log=$2 dir objects
  local dirs
  mapfile -t dirs < <(db_units "$db" | cut -f2 | sort -u)
  : >"$log"
  for dir in "${dirs[@]}"; do
    # Each unit's object: the last -o of its command, relative to the build's folder.
    objects=$(db_units "$db" | awk -F'\t' -v dir="$dir" '$2 == dir {
        n = split($3, word, " ")
        for (i = 1; i < n; i++) if (word[i] == "-o") object = word[i + 1]
        print $1 "\t" object }')
    cut -f2 <<<"$objects" | xargs ninja -C "$dir" -j "$JOBS" >>"$log" 2>&1 \
      || echo "lint: some objects of $dir do not build (log $log): their units are checked every time" >&2
    cut -f2 <<<"$objects" | xargs ninja -C "$dir" -t deps | awk -v dir="$dir" -v objects="$objects" '
      BEGIN {
        n = split(objects, line, "\n")
        for (i = 1; i <= n; i++) { split(line[i], field, "\t"); file[field[2]] = field[1] }
      }
      /^[^ ].*: #deps / {
        object = $0; sub(/: #deps .*/, "", object)
        valid = $0 ~ /\(VALID\)$/ && object in file
        next
      }
      /^    / && valid {
        header = substr($0, 5)
        if (header !~ /^\//) header = dir "/" header
        print file[object] "\t" header
      }'
  done
}

# Prints the units of DB that clang-tidy must check (all of them with
# GLOBINA_LINT_FORCE=1), and leaves each unit's current key in TIDY_DIR/UNIT.key; a
# unit without a dependency record gets no key and is always checked.
changed_units() {
  local db=$1 tidy_dir=$2 key=$3 files i hash passed
  local -A unit_key=()
  mkdir -p "$tidy_dir"
  rm -rf "$tidy_dir"/*.key "$tidy_dir/manifests"
  mkdir "$tidy_dir/manifests"
  unit_dependencies "$db" "$tidy_dir/objects.log" >"$tidy_dir/dependencies.tsv"
  # Every file once, however many units include it.
  { cut -f2 "$tidy_dir/dependencies.tsv"; db_units "$db" | cut -f1; } | sort -u | tr '\n' '\0' \
    | xargs -0 sha256sum >"$tidy_dir/hashes.txt" 2>/dev/null || true
  # Unit N's manifest, manifests/N: the key, its folder and command, then the hash and
  # name of each of its files; ninja lists a unit's files together.
  db_units "$db" | awk -F'\t' -v key="$key" -v out="$tidy_dir/manifests/" \
      -v hashes="$tidy_dir/hashes.txt" -v dependencies="$tidy_dir/dependencies.tsv" '
    { unit[$1] = NR; command[$1] = $2 " " $3 }
    END {
      while ((getline line < hashes) > 0) hash[substr(line, 67)] = substr(line, 1, 64)
      while ((getline line < dependencies) > 0) {
        split(line, field, "\t")
        if (field[1] != current) {
          if (current != "") close(manifest)
          current = field[1]; manifest = out unit[current]
          print key "\n" command[current] >manifest
        }
        print (field[2] in hash ? hash[field[2]] : "missing") " " field[2] >manifest
      }
    }'
  while read -r hash i; do
    unit_key[$i]=$hash
  done < <(cd "$tidy_dir/manifests" && find . -type f -printf '%f\0' | xargs -0r sha256sum)
  mapfile -t files < <(db_units "$db" | cut -f1)
  for i in "${!files[@]}"; do
    unit_slug "${files[i]}"
    hash=${unit_key[$((i + 1))]:-}
    if [ -n "$hash" ]; then
      echo "$hash" >"$tidy_dir/$SLUG.key"
      passed=""
      [ ! -f "$tidy_dir/$SLUG.passed" ] || read -r passed <"$tidy_dir/$SLUG.passed"
      [ "${GLOBINA_LINT_FORCE:-0}" != 1 ] && [ "$passed" = "$hash" ] && continue
    fi
    echo "${files[i]}"
  done
}

# clang-tidy over FILES of the compile database DB, a process per core, with
# HEADER_FILTER: each unit's output in TIDY_DIR/UNIT.log, and its key becomes its stamp
# when it passes. Prints the output of the units that failed, and then fails.
tidy_units() {
  local db=$1 tidy_dir=$2 header_filter=$3 file slug status=0
  shift 3
  for file in "$@"; do
    unit_slug "$file"
    slug=$SLUG
    rm -f "$tidy_dir/$slug.passed" "$tidy_dir/$slug.failed"
    while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n || true; done
    (
      if clang-tidy -p "$(dirname "$db")" -quiet -header-filter="$header_filter" "$file" \
          >"$tidy_dir/$slug.log" 2>&1; then
        [ ! -f "$tidy_dir/$slug.key" ] || cp "$tidy_dir/$slug.key" "$tidy_dir/$slug.passed"
      else
        touch "$tidy_dir/$slug.failed"
      fi
    ) &
  done
  wait
  for file in "$@"; do
    unit_slug "$file"
    [ -f "$tidy_dir/$SLUG.failed" ] || continue
    cat "$tidy_dir/$SLUG.log"
    status=1
  done
  return "$status"
}
