# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The static qtbase that Globina for Windows links, as a CMake initial cache
# (cmake -C). Only what the program and its tests use is built: Core, Gui, Widgets
# and Test, the windows and offscreen platforms, Fusion, and Qt's bundled copies of
# the image, font and text libraries (no system libraries exist for MinGW here).
set(BUILD_SHARED_LIBS OFF CACHE BOOL "")
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(QT_BUILD_EXAMPLES OFF CACHE BOOL "")
set(QT_BUILD_TESTS OFF CACHE BOOL "")
set(QT_BUILD_BENCHMARKS OFF CACHE BOOL "")
set(QT_BUILD_MANUAL_TESTS OFF CACHE BOOL "")
set(QT_GENERATE_SBOM OFF CACHE BOOL "")

# Qt's host tools (moc, uic, rcc) are Debian's of the same version.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

# Modules the program does not use.
set(FEATURE_sql OFF CACHE BOOL "")
set(FEATURE_network OFF CACHE BOOL "")
set(FEATURE_printsupport OFF CACHE BOOL "")
set(FEATURE_dbus OFF CACHE BOOL "")
set(FEATURE_concurrent OFF CACHE BOOL "")
set(FEATURE_xml OFF CACHE BOOL "")
set(FEATURE_testlib ON CACHE BOOL "")
set(FEATURE_widgets ON CACHE BOOL "")

# FEATURE_opengl=OFF alone leaves dynamic GL on, and the windows platform then
# fails to compile; INPUT_opengl=no turns all of it off.
set(INPUT_opengl no CACHE STRING "")
set(FEATURE_opengl OFF CACHE BOOL "")
set(FEATURE_vulkan OFF CACHE BOOL "")
# Direct2D 1.1 is a platform of its own; switching off FEATURE_direct2d instead
# loses the DirectWrite font database that the windows platform links.
set(FEATURE_direct2d1_1 OFF CACHE BOOL "")
# Debian's source package removes the bundled Wintab headers.
set(FEATURE_tabletevent OFF CACHE BOOL "")

# Qt's bundled libraries, built into the static libraries.
set(FEATURE_system_zlib OFF CACHE BOOL "")
set(FEATURE_system_pcre2 OFF CACHE BOOL "")
set(FEATURE_system_harfbuzz OFF CACHE BOOL "")
set(FEATURE_system_freetype OFF CACHE BOOL "")
set(FEATURE_system_png OFF CACHE BOOL "")
set(FEATURE_system_jpeg OFF CACHE BOOL "")
set(FEATURE_freetype ON CACHE BOOL "")
set(FEATURE_harfbuzz ON CACHE BOOL "")
set(FEATURE_icu OFF CACHE BOOL "")
set(FEATURE_fontconfig OFF CACHE BOOL "")
set(FEATURE_sqlmodel OFF CACHE BOOL "")

include(${CMAKE_CURRENT_LIST_DIR}/../../qt/unused-features.cmake)
