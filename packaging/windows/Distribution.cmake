# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Globina for Windows as it is shipped, in two files of the same contents: a portable
# zip (globina_zip), which a teacher copies onto a school PC or a USB stick and runs,
# and an MSI installer (globina_msi, made with Debian's wixl), which administrators
# deploy to many PCs. Each holds the stripped globina.exe, the README and the GPL as
# text files with Windows line ends, and Qt's licences with where its source is.
#
# Needs the target globina, GLOBINA_WINDOWS_ICON (the .ico) and GLOBINA_QT_LICENSES_DIR
# (Qt's licence texts and SOURCE); sets GLOBINA_WINDOWS_ZIP and GLOBINA_WINDOWS_MSI,
# here and for the tests, to the two files in the build folder.
set(GLOBINA_WINDOWS_PACKAGE globina-${PROJECT_VERSION}-windows-x86_64)
set(GLOBINA_WINDOWS_ZIP ${CMAKE_CURRENT_BINARY_DIR}/${GLOBINA_WINDOWS_PACKAGE}.zip)
set(GLOBINA_WINDOWS_MSI ${CMAKE_CURRENT_BINARY_DIR}/${GLOBINA_WINDOWS_PACKAGE}.msi)
set(GLOBINA_WINDOWS_ZIP ${GLOBINA_WINDOWS_ZIP} PARENT_SCOPE)
set(GLOBINA_WINDOWS_MSI ${GLOBINA_WINDOWS_MSI} PARENT_SCOPE)

foreach(required GLOBINA_WINDOWS_ICON GLOBINA_QT_LICENSES_DIR)
  if(NOT ${required})
    message(FATAL_ERROR "Distribution.cmake needs ${required}")
  endif()
endforeach()
if(NOT EXISTS ${GLOBINA_QT_LICENSES_DIR}/SOURCE)
  message(FATAL_ERROR "${GLOBINA_QT_LICENSES_DIR}/SOURCE is missing: "
                      "everything shipped says where Qt's source is")
endif()
# MinGW's own strip where the toolchain names none that reads Windows programs.
if(CMAKE_STRIP MATCHES "mingw")
  set(GLOBINA_WINDOWS_STRIP ${CMAKE_STRIP})
else()
  find_program(GLOBINA_WINDOWS_STRIP NAMES x86_64-w64-mingw32-strip ${CMAKE_STRIP} REQUIRED)
endif()
find_program(GLOBINA_WIXL wixl REQUIRED DOC "wixl, from Debian's package wixl (msitools)")

# Both files are made from one folder, which is also the zip's one top folder: a
# teacher who unpacks it gets a folder, not files strewn among theirs.
set(stage ${CMAKE_CURRENT_BINARY_DIR}/${GLOBINA_WINDOWS_PACKAGE})
set(GLOBINA_QT_LICENCES_FOLDER Qt-licences)

# A text file as Notepad shows it, written when the build is configured (and only
# when it has changed, so that the packages are not remade for nothing). Copied
# whole: a text holding @ or ${ is not touched.
function(globina_windows_text source shipped)
  file(READ ${source} text)
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(CONFIGURE OUTPUT ${stage}/${shipped} CONTENT "@text@" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()
globina_windows_text(${PROJECT_SOURCE_DIR}/README.md README.txt)
globina_windows_text(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt)
set(staged README.txt LICENSE.txt)

# Qt's licences, each with a name that Windows opens (SOURCE as SOURCE.txt), and for
# the installer a component for each, whose code is derived from its name: the same
# file keeps its code from one version to the next, as Windows Installer wants.
set(GLOBINA_MSI_UPGRADE_CODE F576D13C-7829-44C0-8142-399CD65F3D67)
file(GLOB licences RELATIVE ${GLOBINA_QT_LICENSES_DIR} ${GLOBINA_QT_LICENSES_DIR}/*)
list(SORT licences)
set(GLOBINA_MSI_QT_LICENCE_COMPONENTS "")
set(GLOBINA_MSI_QT_LICENCE_REFS "")
foreach(licence IN LISTS licences)
  set(shipped ${licence})
  if(NOT shipped MATCHES "\\.txt$")
    string(APPEND shipped .txt)
  endif()
  globina_windows_text(${GLOBINA_QT_LICENSES_DIR}/${licence}
                       ${GLOBINA_QT_LICENCES_FOLDER}/${shipped})
  list(APPEND staged ${GLOBINA_QT_LICENCES_FOLDER}/${shipped})
  string(MAKE_C_IDENTIFIER "Qt_${shipped}" id)
  string(UUID guid NAMESPACE ${GLOBINA_MSI_UPGRADE_CODE}
         NAME "${GLOBINA_QT_LICENCES_FOLDER}/${shipped}" TYPE SHA1 UPPER)
  string(APPEND GLOBINA_MSI_QT_LICENCE_COMPONENTS
    "            <Component Id=\"${id}\" Guid=\"${guid}\" Win64=\"yes\">\n"
    "              <File Id=\"${id}\" Name=\"${shipped}\"\n"
    "                    Source=\"$(var.Stage)/${GLOBINA_QT_LICENCES_FOLDER}/${shipped}\""
    " KeyPath=\"yes\"/>\n"
    "            </Component>\n")
  string(APPEND GLOBINA_MSI_QT_LICENCE_REFS "      <ComponentRef Id=\"${id}\"/>\n")
endforeach()
string(STRIP "${GLOBINA_MSI_QT_LICENCE_COMPONENTS}" GLOBINA_MSI_QT_LICENCE_COMPONENTS)
string(STRIP "${GLOBINA_MSI_QT_LICENCE_REFS}" GLOBINA_MSI_QT_LICENCE_REFS)

add_custom_command(
  OUTPUT ${stage}/globina.exe
  COMMAND ${GLOBINA_WINDOWS_STRIP} -o ${stage}/globina.exe $<TARGET_FILE:globina>
  DEPENDS globina
  COMMENT "Stripping globina.exe for shipping"
  VERBATIM)
list(APPEND staged globina.exe)
list(SORT staged)
list(TRANSFORM staged PREPEND ${stage}/ OUTPUT_VARIABLE staged_paths)

# In the zip, files are listed by name and dated at the release, so that the same
# sources give the same zip.
list(TRANSFORM staged PREPEND ${GLOBINA_WINDOWS_PACKAGE}/ OUTPUT_VARIABLE zipped)
add_custom_command(
  OUTPUT ${GLOBINA_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${GLOBINA_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${GLOBINA_WINDOWS_ZIP} --format=zip
          "--mtime=2026-12-15 00:00:00 UTC" -- ${zipped}
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  DEPENDS ${staged_paths}
  COMMENT "Packing ${GLOBINA_WINDOWS_PACKAGE}.zip"
  VERBATIM)
add_custom_target(globina_zip ALL DEPENDS ${GLOBINA_WINDOWS_ZIP})

# Each version is a product of its own, under the one upgrade code.
string(UUID GLOBINA_MSI_PRODUCT_CODE NAMESPACE ${GLOBINA_MSI_UPGRADE_CODE}
       NAME "Globina ${PROJECT_VERSION}" TYPE SHA1 UPPER)
set(wxs ${CMAKE_CURRENT_BINARY_DIR}/globina.wxs)
configure_file(${CMAKE_CURRENT_LIST_DIR}/globina.wxs.in ${wxs} @ONLY)
# wixl finds the files it packs from its working folder only: relative paths.
file(RELATIVE_PATH icon ${CMAKE_CURRENT_BINARY_DIR} ${GLOBINA_WINDOWS_ICON})
add_custom_command(
  OUTPUT ${GLOBINA_WINDOWS_MSI}
  COMMAND ${GLOBINA_WIXL} --arch x64 -D Stage=${GLOBINA_WINDOWS_PACKAGE} -D Icon=${icon}
          -o ${GLOBINA_WINDOWS_MSI} ${wxs}
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  DEPENDS ${wxs} ${staged_paths} ${GLOBINA_WINDOWS_ICON}
  COMMENT "Building the installer ${GLOBINA_WINDOWS_PACKAGE}.msi"
  VERBATIM)
add_custom_target(globina_msi ALL DEPENDS ${GLOBINA_WINDOWS_MSI})
add_dependencies(globina_msi globina_windows_icon)
