# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The arithmetic model of MSVC on Windows and of Apple's ARM Macs on this machine:
# clang with a long double that is the 64-bit double. With -DGLOBINA_TWO_WORD_WIDE=ON
# the 128-bit intermediates come from two words as well, as MSVC has no __int128.
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_FLAGS_INIT "-mlong-double-64")
set(CMAKE_CXX_FLAGS_INIT "-mlong-double-64")
