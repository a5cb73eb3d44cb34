# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes ARCHIVE, the tree of REF (or of vVERSION, or of HEAD) in SOURCE_DIR's git
# repository as a tar under globina-VERSION/, compressed with xz, when that tree is not
# the one it holds already. Run by SourceArchive.cmake.
#
#   cmake -D GIT=… -D XZ=… -D SOURCE_DIR=… -D REF=… -D VERSION=… -D ARCHIVE=… -P WriteSourceArchive.cmake
function(resolve ref out)
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --verify --quiet "${ref}^{tree}"
    OUTPUT_VARIABLE tree OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    set(tree "")
  endif()
  set(${out} "${tree}" PARENT_SCOPE)
endfunction()

if(REF)
  resolve("${REF}" tree)
  if(NOT tree)
    message(FATAL_ERROR "GLOBINA_SOURCE_REF ${REF} names no commit of ${SOURCE_DIR}")
  endif()
else()
  set(REF v${VERSION})
  resolve("${REF}" tree)
  if(NOT tree)
    set(REF HEAD)
    resolve(HEAD tree)
    message(STATUS "No tag v${VERSION}: the source archive is the tree of HEAD")
  endif()
  if(NOT tree)
    message(FATAL_ERROR "${SOURCE_DIR} is no git repository: no source archive can be made")
  endif()
endif()

set(stamp ${ARCHIVE}.tree)
if(EXISTS ${ARCHIVE} AND EXISTS ${stamp})
  file(READ ${stamp} written)
  if(written STREQUAL tree)
    return()
  endif()
endif()
# The tree of a commit, not the commit, so that a tag and its commit give one archive.
execute_process(
  COMMAND ${GIT} -C ${SOURCE_DIR} archive --format=tar --prefix=globina-${VERSION}/ "${REF}"
  COMMAND ${XZ} -9 --threads=1 -c
  OUTPUT_FILE ${ARCHIVE}.new RESULTS_VARIABLE results)
foreach(result IN LISTS results)
  if(NOT result EQUAL 0)
    file(REMOVE ${ARCHIVE}.new)
    message(FATAL_ERROR "git archive of ${REF} failed")
  endif()
endforeach()
file(RENAME ${ARCHIVE}.new ${ARCHIVE})
file(WRITE ${stamp} "${tree}")
message(STATUS "Wrote ${ARCHIVE} from ${REF} (tree ${tree})")
