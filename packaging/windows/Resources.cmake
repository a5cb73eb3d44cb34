# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# globina.exe's icon (drawn by generators/ from the same SVG file as the window's
# icon), version information and manifest as a Windows resource, linked into the program.

# "1.0" as the four numbers that version resources and manifests take.
set(GLOBINA_VERSION_WORDS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0)
set(GLOBINA_VERSION_DOTS ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0)
set(GLOBINA_WINDOWS_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/generated/globina.manifest)
configure_file(windows/globina.manifest.in ${GLOBINA_WINDOWS_MANIFEST} @ONLY)
configure_file(windows/globina.rc.in ${CMAKE_CURRENT_BINARY_DIR}/generated/globina.rc @ONLY)

add_library(globina_windows_resources OBJECT ${CMAKE_CURRENT_BINARY_DIR}/generated/globina.rc
  ${GLOBINA_WINDOWS_ICON})
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/generated/globina.rc PROPERTIES
  OBJECT_DEPENDS "${GLOBINA_WINDOWS_ICON};${GLOBINA_WINDOWS_MANIFEST}")
add_dependencies(globina_windows_resources globina_windows_icon)
target_link_libraries(globina PRIVATE globina_windows_resources)
