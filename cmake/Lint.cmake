# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A tree that runs clang-tidy with each compile (the lint preset): ninja then decides
# what to check again, a unit whose text or headers changed. Two things it cannot see
# are given to it here.
if(NOT CMAKE_CXX_CLANG_TIDY)
  return()
endif()

# A changed .clang-tidy checks every unit again: the digest of both is part of each
# compile command, and the tree is configured again when one changes.
set(configs ${PROJECT_SOURCE_DIR}/.clang-tidy ${PROJECT_SOURCE_DIR}/tests/.clang-tidy)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${configs})
set(texts "")
foreach(config IN LISTS configs)
  file(READ ${config} text)
  string(APPEND texts "${text}")
endforeach()
string(SHA256 digest "${texts}")
string(SUBSTRING ${digest} 0 16 digest)
add_compile_definitions(GLOBINA_LINT_CONFIG=${digest})

# The units moc, rcc and the build-time programs write are not ours to lint: clang-tidy
# finds this file first for them. No check at all is an error to clang-tidy 14, so
# the one family it enables is Objective-C's, which no C++ unit can trigger.
file(WRITE ${PROJECT_BINARY_DIR}/.clang-tidy "Checks: '-*,objc-*'\n")
