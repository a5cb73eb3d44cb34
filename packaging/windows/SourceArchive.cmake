# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Globina's complete source, globina-VERSION-source.tar.xz beside the zip and the
# installer, as git archive makes it from the release's tag, vVERSION, or from the
# commit checked out where the tree has no such tag (a developer's build). git archive
# takes the committed tree only, and dates its files at the commit, so that the same
# commit gives the same archive; what is not committed is not in it.
#
# Needs GLOBINA_SOURCE_ARCHIVE (Texts.cmake); sets GLOBINA_SOURCE_ARCHIVE_FILE, here
# and for the tests.
find_package(Git REQUIRED)
find_program(GLOBINA_XZ xz REQUIRED DOC "xz, from Debian's package xz-utils")
set(GLOBINA_SOURCE_REF "" CACHE STRING
  "The tag or commit whose tree is the source archive; empty: vVERSION where it exists, else HEAD")
set(GLOBINA_SOURCE_ARCHIVE_FILE ${CMAKE_CURRENT_BINARY_DIR}/${GLOBINA_SOURCE_ARCHIVE})
set(GLOBINA_SOURCE_ARCHIVE_FILE ${GLOBINA_SOURCE_ARCHIVE_FILE} PARENT_SCOPE)
# Runs at every build, as the commit may have moved; writes the archive only when it has.
add_custom_target(globina_source_archive ALL
  COMMAND ${CMAKE_COMMAND} -D GIT=${GIT_EXECUTABLE} -D XZ=${GLOBINA_XZ}
          -D SOURCE_DIR=${PROJECT_SOURCE_DIR} "-D REF=${GLOBINA_SOURCE_REF}"
          -D VERSION=${PROJECT_VERSION} -D ARCHIVE=${GLOBINA_SOURCE_ARCHIVE_FILE}
          -P ${CMAKE_CURRENT_LIST_DIR}/WriteSourceArchive.cmake
  BYPRODUCTS ${GLOBINA_SOURCE_ARCHIVE_FILE}
  COMMENT "Globina's source: ${GLOBINA_SOURCE_ARCHIVE}"
  VERBATIM)
