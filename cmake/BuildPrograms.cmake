# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Programs that run while Globina is built: the state list's Slovak order and the
# icon's pixels. A cross build runs its own under the emulator, so that they are the
# target's Qt's; a build for Windows takes a native build's instead, as Wine's
# collator has no Slovak rules (Čad would come before Cyprus) and the Qt for
# Windows has no SVG plugin.
set(GLOBINA_HOST_BUILD_DIR "" CACHE PATH
  "A native build of this tree whose build-time programs this build runs")
if(WIN32 AND CMAKE_CROSSCOMPILING AND NOT GLOBINA_HOST_BUILD_DIR)
  message(FATAL_ERROR "A build for Windows runs the native build's build-time programs: "
                      "configure with -DGLOBINA_HOST_BUILD_DIR=<a native build of this tree>")
endif()

# Sets OUT to what a custom command runs for the build-time program TARGET, whose
# source is SOURCE (in the calling folder) and which links the libraries after it.
function(globina_build_program target out source)
  if(GLOBINA_HOST_BUILD_DIR)
    file(RELATIVE_PATH folder ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR})
    set(program ${GLOBINA_HOST_BUILD_DIR}/${folder}/${target})
    if(NOT EXISTS ${program})
      message(FATAL_ERROR "${program} is missing: build the native tree first")
    endif()
    set(${out} ${program} PARENT_SCOPE)
  else()
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE globina_source_tree ${ARGN})
    set(${out} ${target} PARENT_SCOPE)
  endif()
endfunction()
