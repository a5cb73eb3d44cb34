# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The static qtbase that Globina for the browser links, as a CMake initial cache
# (cmake -C), built with Debian's emscripten. Only what the program uses is built:
# Core, Gui and Widgets, the wasm platform, Fusion, and Qt's bundled copies of the
# image, font and text libraries. No threads: a page served without cross-origin
# isolation headers cannot use them.
set(BUILD_SHARED_LIBS OFF CACHE BOOL "")
# Optimised for size: every byte is downloaded by each pupil.
set(CMAKE_BUILD_TYPE MinSizeRel CACHE STRING "")
set(QT_QMAKE_TARGET_MKSPEC wasm-emscripten CACHE STRING "")
set(QT_BUILD_EXAMPLES OFF CACHE BOOL "")
set(QT_BUILD_TESTS OFF CACHE BOOL "")
set(QT_BUILD_BENCHMARKS OFF CACHE BOOL "")
set(QT_BUILD_MANUAL_TESTS OFF CACHE BOOL "")
set(QT_GENERATE_SBOM OFF CACHE BOOL "")

# Qt's host tools (moc, uic, rcc) are Debian's of the same version.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

set(FEATURE_thread OFF CACHE BOOL "")
set(FEATURE_sql OFF CACHE BOOL "")
set(FEATURE_network OFF CACHE BOOL "")
set(FEATURE_printsupport OFF CACHE BOOL "")
set(FEATURE_dbus OFF CACHE BOOL "")
set(FEATURE_concurrent OFF CACHE BOOL "")
set(FEATURE_xml OFF CACHE BOOL "")
set(FEATURE_testlib OFF CACHE BOOL "")
set(FEATURE_widgets ON CACHE BOOL "")

set(FEATURE_system_zlib OFF CACHE BOOL "")
set(FEATURE_system_pcre2 OFF CACHE BOOL "")
set(FEATURE_system_harfbuzz OFF CACHE BOOL "")
set(FEATURE_system_freetype OFF CACHE BOOL "")
set(FEATURE_system_png OFF CACHE BOOL "")
set(FEATURE_freetype ON CACHE BOOL "")
set(FEATURE_harfbuzz ON CACHE BOOL "")
set(FEATURE_icu OFF CACHE BOOL "")
set(FEATURE_fontconfig OFF CACHE BOOL "")
set(FEATURE_sqlmodel OFF CACHE BOOL "")

# MIME types, which the parts left out below would turn off: the WebAssembly platform's
# drag and drop needs them. A cache setting made first is the one kept. Not the copy of
# the MIME database (339 kB, gzip-compressed), which nothing in the window looks up.
set(FEATURE_mimetype ON CACHE BOOL "")
set(FEATURE_mimetype_database OFF CACHE BOOL "")

# Smaller code where the window has no use for more: SHA-3 built for size, not speed; no
# Persian or Islamic calendars; no table or tree views (the state list is a list view).
set(FEATURE_sha3_fast OFF CACHE BOOL "")
set(FEATURE_jalalicalendar OFF CACHE BOOL "")
set(FEATURE_hijricalendar OFF CACHE BOOL "")
set(FEATURE_islamiccivilcalendar OFF CACHE BOOL "")
set(FEATURE_tableview OFF CACHE BOOL "")
set(FEATURE_treeview OFF CACHE BOOL "")
include(${CMAKE_CURRENT_LIST_DIR}/../../qt/unused-features.cmake)
