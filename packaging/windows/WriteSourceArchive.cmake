# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes ARCHIVE, the tree of REF (or of vVERSION, or of HEAD) in SOURCE_DIR's git
# repository as a tar under globina-VERSION/, compressed with xz, when that tree is not
# the commit it was written from. Run by SourceArchive.cmake.
#
#   cmake -D GIT=… -D XZ=… -D SOURCE_DIR=… -D REF=… -D VERSION=… -D ARCHIVE=… -P WriteSourceArchive.cmake
function(resolve ref out)
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --verify --quiet "${ref}^{commit}"
    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    set(commit "")
  endif()
  set(${out} "${commit}" PARENT_SCOPE)
endfunction()

if(REF)
  resolve("${REF}" commit)
  if(NOT commit)
    message(FATAL_ERROR "GLOBINA_SOURCE_REF ${REF} names no commit of ${SOURCE_DIR}")
  endif()
else()
  set(REF v${VERSION})
  resolve("${REF}" commit)
  if(NOT commit)
    set(REF HEAD)
    resolve(HEAD commit)
    message(STATUS "No tag v${VERSION}: the source archive is the tree of HEAD")
  endif()
  if(NOT commit)
    message(FATAL_ERROR "${SOURCE_DIR} is no git repository: no source archive can be made")
  endif()
endif()

# A tag and the commit it names give one archive: git archive dates the files at the
# commit and names it in the archive's header.
set(stamp ${ARCHIVE}.commit)
if(EXISTS ${ARCHIVE} AND EXISTS ${stamp})
  file(READ ${stamp} written)
  if(written STREQUAL commit)
    return()
  endif()
endif()
execute_process(
  COMMAND ${GIT} -C ${SOURCE_DIR} archive --format=tar --prefix=globina-${VERSION}/ ${commit}
  COMMAND ${XZ} -9 --threads=1 -c
  OUTPUT_FILE ${ARCHIVE}.new RESULTS_VARIABLE results)
foreach(result IN LISTS results)
  if(NOT result EQUAL 0)
    file(REMOVE ${ARCHIVE}.new)
    message(FATAL_ERROR "git archive of ${REF} failed")
  endif()
endforeach()
file(RENAME ${ARCHIVE}.new ${ARCHIVE})
file(WRITE ${stamp} "${commit}")
message(STATUS "Wrote ${ARCHIVE} from ${REF} (commit ${commit})")
