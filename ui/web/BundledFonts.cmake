# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser has none of the fonts the Linux desktop draws the window with, so the
# four faces the window uses come from Debian's font packages at build time, cut down
# to the characters the program can show (every character of its sources: the
# table's names and every text of the window), and are compiled in as resources.
find_program(GLOBINA_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
execute_process(COMMAND ${GLOBINA_FONT_PYTHON} -c "import fontTools.subset"
  RESULT_VARIABLE no_subsetter OUTPUT_QUIET ERROR_QUIET)
if(no_subsetter)
  message(FATAL_ERROR "The browser build subsets its fonts with ${GLOBINA_FONT_PYTHON}'s "
                      "fontTools: install python3-fonttools")
endif()

set(GLOBINA_BUNDLED_FONTS
  /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf)
file(GLOB_RECURSE shown_text CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/data/*.h ${PROJECT_SOURCE_DIR}/data/*.cpp
  ${PROJECT_SOURCE_DIR}/logic/*.h ${PROJECT_SOURCE_DIR}/logic/*.cpp
  ${PROJECT_SOURCE_DIR}/ui/*.h ${PROJECT_SOURCE_DIR}/ui/*.cpp)

set(subset_dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
set(subset_fonts "")
foreach(font IN LISTS GLOBINA_BUNDLED_FONTS)
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install fonts-liberation2, fonts-dejavu-core "
                        "and fonts-dejavu-extra")
  endif()
  get_filename_component(name ${font} NAME)
  # "Liberation" is a Reserved Font Name: the subsets are "Globina Sans" (ui/Fonts.cpp).
  set(family "")
  if(name MATCHES "^LiberationSans")
    set(family --family "Globina Sans")
  endif()
  add_custom_command(OUTPUT ${subset_dir}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${subset_dir}
    COMMAND ${GLOBINA_FONT_PYTHON} ${PROJECT_SOURCE_DIR}/generators/subset_font.py
            ${font} ${subset_dir}/${name} ${family} ${shown_text}
    DEPENDS ${font} ${shown_text} ${PROJECT_SOURCE_DIR}/generators/subset_font.py
    COMMENT "Cutting ${name} down to the program's characters"
    VERBATIM)
  list(APPEND subset_fonts ${subset_dir}/${name})
endforeach()

qt_add_resources(globina_ui globina_bundled_fonts PREFIX /globina/fonts BASE ${subset_dir}
  FILES ${subset_fonts})
