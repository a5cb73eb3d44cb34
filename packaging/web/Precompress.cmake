# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The large files of the browser's folder also as FILE.br (brotli at its best) and
# FILE.gz (gzip -9), which a web server sends as they are to a browser that accepts
# them (nginx's brotli_static and gzip_static, Apache's rewrite rules in the README):
# the best compression once at build time instead of a quick one at every request.

find_program(GLOBINA_BROTLI brotli)
find_program(GLOBINA_GZIP gzip)
if(NOT GLOBINA_BROTLI OR NOT GLOBINA_GZIP)
  message(FATAL_ERROR "the browser's folder needs brotli and gzip (Debian's brotli and gzip packages)")
endif()

# Adds a command that writes STAGE/FILE.br and STAGE/FILE.gz for each FILE from
# STAGE/FILE, and appends their names to the list variable LIST. gzip -n leaves out
# the name and the date, so that the same file gives the same bytes.
function(globina_precompress stage)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LIST" "FILES")
  set(names "")
  foreach(file IN LISTS arg_FILES)
    add_custom_command(
      OUTPUT ${stage}/${file}.br ${stage}/${file}.gz
      COMMAND ${GLOBINA_BROTLI} --best --force --output=${stage}/${file}.br ${stage}/${file}
      COMMAND ${GLOBINA_GZIP} -9 -n --force --keep ${stage}/${file}
      DEPENDS ${stage}/${file}
      COMMENT "Compressing ${file} with brotli and gzip -9"
      VERBATIM)
    list(APPEND names ${file}.br ${file}.gz)
  endforeach()
  set(${arg_LIST} ${${arg_LIST}} ${names} PARENT_SCOPE)
endfunction()
