# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Globina for Windows as it is shipped, in two files of the same contents: a portable
# zip (globina_zip), which a teacher copies onto a school PC or a USB stick and runs,
# and an MSI installer (globina_msi, made with Debian's wixl), which administrators
# deploy to many PCs. Each holds the stripped globina.exe, the teacher's README and
# the GPL as text files with Windows line ends, and the licences of the Qt linked in
# with where its source is. Beside them the build writes Globina's source,
# globina-VERSION-source.tar.xz (SourceArchive.cmake).
#
# Needs the target globina, GLOBINA_WINDOWS_ICON (the .ico), GLOBINA_QT_LICENSES_DIR
# (Qt's licence texts, Debian's copyright file and SOURCE) and GLOBINA_HOMEPAGE_URL;
# sets GLOBINA_WINDOWS_ZIP, GLOBINA_WINDOWS_MSI and GLOBINA_SOURCE_ARCHIVE_FILE, here
# and for the tests, to the files in the build folder, and defines
# globina_windows_installer() for the tests' package of another version.
set(GLOBINA_WINDOWS_PACKAGE globina-${PROJECT_VERSION}-windows-x86_64)
set(GLOBINA_WINDOWS_ZIP ${CMAKE_CURRENT_BINARY_DIR}/${GLOBINA_WINDOWS_PACKAGE}.zip)
set(GLOBINA_WINDOWS_MSI ${CMAKE_CURRENT_BINARY_DIR}/${GLOBINA_WINDOWS_PACKAGE}.msi)
set(GLOBINA_WINDOWS_ZIP ${GLOBINA_WINDOWS_ZIP} PARENT_SCOPE)
set(GLOBINA_WINDOWS_MSI ${GLOBINA_WINDOWS_MSI} PARENT_SCOPE)
include(${CMAKE_CURRENT_LIST_DIR}/Texts.cmake)

foreach(required GLOBINA_WINDOWS_ICON GLOBINA_QT_LICENSES_DIR)
  if(NOT ${required})
    message(FATAL_ERROR "Distribution.cmake needs ${required}")
  endif()
endforeach()
# MinGW's own strip where the toolchain names none that reads Windows programs.
if(CMAKE_STRIP MATCHES "mingw")
  set(GLOBINA_WINDOWS_STRIP ${CMAKE_STRIP})
else()
  find_program(GLOBINA_WINDOWS_STRIP NAMES x86_64-w64-mingw32-strip ${CMAKE_STRIP} REQUIRED)
endif()
find_program(GLOBINA_WIXL wixl REQUIRED DOC "wixl, from Debian's package wixl (msitools)")
find_program(GLOBINA_MSIBUILD msibuild REQUIRED DOC "msibuild, from Debian's package msitools")

# Both files are made from one folder, which is also the zip's one top folder: a
# teacher who unpacks it gets a folder, not files strewn among theirs.
set(stage ${CMAKE_CURRENT_BINARY_DIR}/${GLOBINA_WINDOWS_PACKAGE})
set(GLOBINA_QT_LICENCES_FOLDER Qt-licences)

# The text files as Notepad shows them (packaging/Shipped.cmake). The README is the
# teacher's, not the developers' README.md.
set(texts ${CMAKE_CURRENT_BINARY_DIR}/texts)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${texts}/README.txt @ONLY)
set(staged "")
globina_ship_text(${stage} ${texts}/README.txt README.txt CRLF LIST staged)
globina_ship_text(${stage} ${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt CRLF LIST staged)

# Of Qt's licences only those that apply: the LGPL, under which Qt is used (its GPL is
# LICENSE.txt), and the notices of the libraries Qt bundles that globina.exe links in,
# taken from Debian's copyright file; SOURCE.txt says where Qt's source is and how
# the program is built with another Qt (packaging/Shipped.cmake).
globina_qt_notices(${GLOBINA_QT_LICENSES_DIR} ${texts}/THIRD-PARTY.txt ${GLOBINA_QT_BUNDLED_FOLDERS})
set(GLOBINA_QT_VERSION ${Qt6_VERSION})
configure_file(${CMAKE_CURRENT_LIST_DIR}/QtSource.txt.in ${texts}/SOURCE.txt @ONLY)
set(qt_texts ${GLOBINA_QT_LICENSES_DIR}/LGPL-3.0-only.txt ${texts}/SOURCE.txt
    ${texts}/THIRD-PARTY.txt)

# For the installer a component for each Qt text, whose code is derived from its name:
# the same file keeps its code from one version to the next, as Windows Installer wants.
set(GLOBINA_MSI_UPGRADE_CODE F576D13C-7829-44C0-8142-399CD65F3D67)
set(GLOBINA_MSI_QT_LICENCE_COMPONENTS "")
set(GLOBINA_MSI_QT_LICENCE_REFS "")
foreach(source IN LISTS qt_texts)
  get_filename_component(shipped ${source} NAME)
  globina_ship_text(${stage} ${source} ${GLOBINA_QT_LICENCES_FOLDER}/${shipped} CRLF LIST staged)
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
globina_ship_folder(globina_zip ${GLOBINA_WINDOWS_PACKAGE} ${staged})

# Globina's own source, as git archive makes it from the tagged tree.
include(${CMAKE_CURRENT_LIST_DIR}/SourceArchive.cmake)

# The installer of VERSION, written to MSI. Each version is a product of its own,
# under the one upgrade code. The release's version is the project's; the tests build
# one of a higher version from the same files, which is never shipped. The template is
# filled in two steps: here with what every version shares (the version's own
# placeholders kept as they are), and in globina_windows_installer() with the version.
set(GLOBINA_MSI_COMMENTS "${GLOBINA_SUMMARY_SK} / ${PROJECT_DESCRIPTION}")
set(GLOBINA_MSI_LINKS "")
if(GLOBINA_HOMEPAGE_URL)
  globina_xml_text("${GLOBINA_HOMEPAGE_URL}" url)
  set(GLOBINA_MSI_LINKS "    <Property Id=\"ARPURLINFOABOUT\" Value=\"${url}\"/>\n")
  string(APPEND GLOBINA_MSI_LINKS "    <Property Id=\"ARPHELPLINK\" Value=\"${url}\"/>")
endif()
foreach(placeholder GLOBINA_MSI_VERSION GLOBINA_MSI_PRODUCT_CODE GLOBINA_MSI_SIZE_GUID)
  set(${placeholder} @${placeholder}@)
endforeach()
set(shared_wxs ${CMAKE_CURRENT_BINARY_DIR}/globina-any-version.wxs.in)
configure_file(${CMAKE_CURRENT_LIST_DIR}/globina.wxs.in ${shared_wxs} @ONLY)

# What globina_windows_installer() takes from here, wherever it is called.
set(GLOBINA_INSTALLER_WXS ${shared_wxs})
set(GLOBINA_INSTALLER_STAGE ${stage})
set(GLOBINA_INSTALLER_FILES ${staged_paths})
set(GLOBINA_INSTALLER_ICON ${GLOBINA_WINDOWS_ICON})
set(GLOBINA_INSTALLER_UPGRADE_CODE ${GLOBINA_MSI_UPGRADE_CODE})
set(GLOBINA_INSTALLER_COMMENTS ${GLOBINA_MSI_COMMENTS})
set(GLOBINA_INSTALLER_NEWER_INSTALLED
  "${GLOBINA_TEXT_NEWER_INSTALLED_SK} / ${GLOBINA_TEXT_NEWER_INSTALLED_EN}")
set(GLOBINA_INSTALLER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/BuildInstaller.cmake)
foreach(name WXS STAGE FILES ICON UPGRADE_CODE COMMENTS NEWER_INSTALLED SCRIPT)
  set(GLOBINA_INSTALLER_${name} "${GLOBINA_INSTALLER_${name}}" PARENT_SCOPE)
endforeach()

function(globina_windows_installer version msi)
  set(GLOBINA_MSI_VERSION ${version})
  string(UUID GLOBINA_MSI_PRODUCT_CODE NAMESPACE ${GLOBINA_INSTALLER_UPGRADE_CODE}
         NAME "Globina ${version}" TYPE SHA1 UPPER)
  string(UUID GLOBINA_MSI_SIZE_GUID NAMESPACE ${GLOBINA_INSTALLER_UPGRADE_CODE}
         NAME "EstimatedSize ${version}" TYPE SHA1 UPPER)
  get_filename_component(folder ${msi} DIRECTORY)
  get_filename_component(name ${msi} NAME_WLE)
  set(wxs ${folder}/${name}.wxs)
  configure_file(${GLOBINA_INSTALLER_WXS} ${wxs} @ONLY)
  add_custom_command(
    OUTPUT ${msi}
    COMMAND ${CMAKE_COMMAND} -D WIXL=${GLOBINA_WIXL} -D MSIBUILD=${GLOBINA_MSIBUILD}
            -D WXS=${wxs} -D STAGE=${GLOBINA_INSTALLER_STAGE} -D ICON=${GLOBINA_INSTALLER_ICON}
            "-D FILES=${GLOBINA_INSTALLER_FILES}" -D MSI=${msi}
            "-D COMMENTS=${GLOBINA_INSTALLER_COMMENTS}"
            "-D NEWER_INSTALLED=${GLOBINA_INSTALLER_NEWER_INSTALLED}"
            -P ${GLOBINA_INSTALLER_SCRIPT}
    DEPENDS ${wxs} ${GLOBINA_INSTALLER_FILES} ${GLOBINA_INSTALLER_ICON} ${GLOBINA_INSTALLER_SCRIPT}
    COMMENT "Building the installer ${name}.msi"
    VERBATIM)
endfunction()
globina_windows_installer(${PROJECT_VERSION} ${GLOBINA_WINDOWS_MSI})
add_custom_target(globina_msi ALL DEPENDS ${GLOBINA_WINDOWS_MSI})
add_dependencies(globina_msi globina_windows_icon)
