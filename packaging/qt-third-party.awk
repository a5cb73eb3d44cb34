# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The notices of the libraries that Qt bundles and the program links in, taken from
# Debian's copyright file of the qt6-base source it was built from (DEP-5): each
# Files paragraph one of whose patterns starts with a folder of FOLDERS (words
# separated by spaces), then the licence texts those paragraphs name. Qt's own
# scripts that import a library (*.sh) are not the library.
#
#   awk -v folders="src/3rdparty/pcre2/ ..." -f qt-third-party.awk debian-copyright
BEGIN {
  RS = ""
  FS = "\n"
  count = split(folders, wanted, " ")
}

# The patterns of a paragraph's Files field, which may go on over indented lines.
function patterns(paragraph, out,    lines, n, i, line, found, words, k) {
  n = split(paragraph, lines, "\n")
  found = 0
  for (i = 1; i <= n; i++) {
    line = lines[i]
    if (line ~ /^Files:/) {
      sub(/^Files:/, "", line)
      found = 1
    } else if (!found || line !~ /^[ \t]/) {
      if (found) break
      continue
    }
    k = split(line, words, /[ \t]+/)
    for (; k > 0; k--) if (words[k] != "") out[++out[0]] = words[k]
  }
}

function bundled(paragraph,    list, i, j) {
  delete list
  list[0] = 0
  patterns(paragraph, list)
  for (i = 1; i <= list[0]; i++)
    for (j = 1; j <= count && list[i] !~ /\.sh$/; j++)
      if (index(list[i], wanted[j]) == 1) return 1
  return 0
}

# "A or B", "A and B" and "A with X exception" name the licences A, B and A.
function note_licences(paragraph,    lines, n, i, names, k, name) {
  n = split(paragraph, lines, "\n")
  for (i = 1; i <= n; i++) {
    if (lines[i] !~ /^License:/) continue
    name = lines[i]
    sub(/^License:[ \t]*/, "", name)
    gsub(/ with [^ ]+ exception/, "", name)
    k = split(name, names, / (or|and) /)
    for (; k > 0; k--) needed[names[k]] = 1
  }
}

/^Files:/ {
  if (bundled($0)) {
    print $0 "\n"
    note_licences($0)
  }
  next
}

/^License:/ {
  texts[++texts[0]] = $0
}

END {
  for (i = 1; i <= texts[0]; i++) {
    name = texts[i]
    sub(/\n.*/, "", name)
    sub(/^License:[ \t]*/, "", name)
    if (name in needed) print texts[i] "\n"
  }
}
