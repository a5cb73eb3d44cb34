# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the two files of the browser's folder that depend on the others, when the
# program has been built: index.html from PAGE, with the bytes the page loads
# (globina.js and globina.wasm, as the server holds them), and service-worker.js
# from WORKER, with every file it keeps and a version named after their contents, so
# that a new build replaces the browsers' copies and the same build does not. Both are
# dated now, also where their text is as it was: the build runs this only after one of
# the other files has changed, which the zip then takes in anyway. Run by
# CMakeLists.txt.
#
#   cmake -D STAGE=… -D FILES=… -D VERSION=… -D SUMMARY=… -D SOURCE_ARCHIVE=… \
#         -D FAVICON_SIZE=… -D TOUCH_ICON_SIZE=… \
#         -D PAGE=index.html.in -D WORKER=service-worker.js.in -P WriteWebFolder.cmake
foreach(required STAGE FILES VERSION SUMMARY SOURCE_ARCHIVE FAVICON_SIZE TOUCH_ICON_SIZE PAGE
                 WORKER)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "WriteWebFolder.cmake needs -D ${required}=…")
  endif()
endforeach()

set(GLOBINA_DOWNLOAD_BYTES 0)
foreach(file globina.js globina.wasm)
  if(NOT EXISTS ${STAGE}/${file})
    message(FATAL_ERROR "${STAGE}/${file} is missing: the program is not in the folder")
  endif()
  file(SIZE ${STAGE}/${file} bytes)
  math(EXPR GLOBINA_DOWNLOAD_BYTES "${GLOBINA_DOWNLOAD_BYTES} + ${bytes}")
endforeach()
set(GLOBINA_VERSION ${VERSION})
set(GLOBINA_SUMMARY ${SUMMARY})
set(GLOBINA_SOURCE_ARCHIVE ${SOURCE_ARCHIVE})
set(GLOBINA_WEB_FAVICON_SIZE ${FAVICON_SIZE})
set(GLOBINA_WEB_TOUCH_ICON_SIZE ${TOUCH_ICON_SIZE})
configure_file(${PAGE} ${STAGE}/index.html @ONLY)

# The version: the project's and the start of a hash of every kept file's name and
# contents. The worker itself is not kept: the browser fetches it anew to look for a
# new version.
set(kept ${FILES} index.html)
list(SORT kept)
set(contents "")
foreach(file IN LISTS kept)
  file(SHA256 ${STAGE}/${file} hash)
  string(APPEND contents "${hash}  ${file}\n")
endforeach()
string(SHA256 hash "${contents}")
string(SUBSTRING ${hash} 0 16 hash)
set(GLOBINA_WEB_VERSION ${VERSION}-${hash})

# The folder's own address first: where a server sends index.html for it, the page is
# opened by that address.
set(GLOBINA_WEB_FILES "    \"./\"")
foreach(file IN LISTS kept)
  string(APPEND GLOBINA_WEB_FILES ",\n    \"${file}\"")
endforeach()
configure_file(${WORKER} ${STAGE}/service-worker.js @ONLY)
file(TOUCH ${STAGE}/index.html ${STAGE}/service-worker.js)
