# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the shipped folders share, the Windows program's and the browser's: the notices
# of the libraries that Qt bundles, taken from the Qt that scripts/build-qt built, the
# text files as shipped, and the folder as shipped, with nothing else in it, and its zip.

# The libraries Qt bundles that Core and Gui link in, as both Qts are built
# (packaging/*/qt/options.cmake): no image plugin, no Markdown reader, and no fonts of
# the WebAssembly platform (packaging/web/qt/patches/).
set(GLOBINA_QT_BUNDLED_FOLDERS
  src/3rdparty/double-conversion/ src/3rdparty/easing/ src/3rdparty/md4/ src/3rdparty/md5/
  src/3rdparty/sha1/ src/3rdparty/sha3/ src/3rdparty/rfc6234/ src/3rdparty/tinycbor/
  src/3rdparty/pcre2/ src/3rdparty/zlib/ src/corelib/text/qlocale_data_p.h
  src/3rdparty/harfbuzz-ng/ src/3rdparty/freetype/ src/3rdparty/libpng/ src/3rdparty/icc/)

# Writes OUT, the notices of the libraries under the FOLDERS after it (src/3rdparty/zlib/
# …, folders of the qt6-base source) from Debian's copyright file in LICENSES_DIR, and
# sets GLOBINA_QT_SOURCE_PACKAGE ("qt6-base VERSION") and GLOBINA_QT_DEBIAN_VERSION from
# its SOURCE file.
function(globina_qt_notices licenses_dir out)
  if(NOT EXISTS ${licenses_dir}/SOURCE)
    message(FATAL_ERROR "${licenses_dir}/SOURCE is missing: "
                        "everything shipped says where Qt's source is")
  endif()
  find_program(GLOBINA_AWK NAMES awk mawk gawk REQUIRED)
  set(awk ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/qt-third-party.awk)
  list(JOIN ARGN " " folders)
  execute_process(
    COMMAND ${GLOBINA_AWK} -v "folders=${folders}" -f ${awk} ${licenses_dir}/debian-copyright
    OUTPUT_FILE ${out} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not read the bundled libraries' notices from "
                        "${licenses_dir}/debian-copyright")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${awk} ${licenses_dir}/debian-copyright ${licenses_dir}/SOURCE)
  file(STRINGS ${licenses_dir}/SOURCE package LIMIT_COUNT 1)
  string(REGEX REPLACE "^[^ ]+ " "" version "${package}")
  set(GLOBINA_QT_SOURCE_PACKAGE "${package}" PARENT_SCOPE)
  set(GLOBINA_QT_DEBIAN_VERSION "${version}" PARENT_SCOPE)
endfunction()

# Writes the text file SOURCE into the folder STAGE as SHIPPED (a path inside it) when
# the build is configured, and only when it has changed, so that the packages are not
# remade for nothing; LIST names the caller's list of shipped files that gets SHIPPED.
# Copied whole: a text holding @ or ${ is not touched. A text with letters beyond ASCII
# starts with UTF-8's byte order mark (BOM), without which Windows 7's Notepad reads it
# in the PC's own code page and a browser guesses where a server sends .txt files
# without a character set (Python's, nginx's by default). CRLF gives it Windows' line
# ends, as Notepad shows them.
function(globina_ship_text stage source shipped)
  cmake_parse_arguments(PARSE_ARGV 3 arg "CRLF" "LIST" "")
  file(READ ${source} text)
  if(arg_CRLF)
    string(REPLACE "\r" "" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
  endif()
  if(NOT text MATCHES "^[\t\n\r -~]*$")
    string(ASCII 239 187 191 bom)
    string(PREPEND text "${bom}")
  endif()
  file(CONFIGURE OUTPUT ${stage}/${shipped} CONTENT "@text@" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  if(arg_LIST)
    set(${arg_LIST} ${${arg_LIST}} ${shipped} PARENT_SCOPE)
  endif()
endfunction()

# The folder PACKAGE of the calling folder's build folder holds exactly the FILES after
# it (paths inside it): what an earlier configuration shipped and this one does not
# goes. TARGET, built with all, packs them into PACKAGE.zip beside it, under PACKAGE/,
# listed by name and dated at the release (GLOBINA_RELEASE_DATE), so that the same
# sources give the same zip.
function(globina_ship_folder target package)
  set(stage ${CMAKE_CURRENT_BINARY_DIR}/${package})
  set(zip ${CMAKE_CURRENT_BINARY_DIR}/${package}.zip)
  file(GLOB_RECURSE present RELATIVE ${stage} ${stage}/*)
  foreach(file IN LISTS present)
    if(NOT file IN_LIST ARGN)
      file(REMOVE ${stage}/${file})
    endif()
  endforeach()

  list(TRANSFORM ARGN PREPEND ${package}/ OUTPUT_VARIABLE zipped)
  list(TRANSFORM ARGN PREPEND ${stage}/ OUTPUT_VARIABLE paths)
  add_custom_command(
    OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip
            "--mtime=${GLOBINA_RELEASE_DATE} 00:00:00 UTC" -- ${zipped}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DEPENDS ${paths}
    COMMENT "Packing ${package}.zip"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${zip})
endfunction()
