# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A static Qt (the ones for Windows and the browser) links its platform plugins into the program:
# the windows platform comes by default, and programs that draw off screen, the
# tests among them, ask for the offscreen one too. A shared Qt loads them at run time.
function(globina_link_offscreen_platform target)
  get_target_property(type Qt6::Gui TYPE)
  # The browser's Qt has only its own platform.
  if(type STREQUAL "STATIC_LIBRARY" AND NOT EMSCRIPTEN)
    qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
  endif()
endfunction()

# A program for the browser (Qt for WebAssembly): its .js and .wasm, and Qt's loader
# beside them. Qt's platform link options turn exception catching off; ours, among
# the libraries, come after them on the link line, and emcc takes the last. After the
# link, binaryen's wasm-opt -Oz once more: emcc's own run of it leaves a little that a
# second run takes out. FOR_CHECKS: a program only the checks load, whose size reaches
# no pupil, linked at -O1 without the second run (some 100 s less of the browser build
# on two cores).
find_program(GLOBINA_WASM_OPT wasm-opt)
function(globina_web_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "FOR_CHECKS" "" "")
  target_link_libraries(${target} PRIVATE -fexceptions -sDISABLE_EXCEPTION_CATCHING=0)
  qt_finalize_target(${target})
  if(arg_FOR_CHECKS)
    target_link_libraries(${target} PRIVATE -O1)
    return()
  endif()
  if(NOT GLOBINA_WASM_OPT)
    message(FATAL_ERROR "the browser's programs need binaryen's wasm-opt (Debian's binaryen)")
  endif()
  set(wasm $<TARGET_FILE_DIR:${target}>/${target}.wasm)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${GLOBINA_WASM_OPT} -Oz ${wasm} -o ${wasm}
    COMMENT "wasm-opt -Oz ${target}.wasm"
    VERBATIM)
endfunction()
