# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# GNU MPFR as a reference for the tests of the 64-bit-significand arithmetic; the
# program never links it. Defines globina_mpfr_reference where MPFR is found.
find_path(GLOBINA_MPFR_INCLUDE_DIR mpfr.h)
find_library(GLOBINA_MPFR_LIBRARY mpfr)
find_library(GLOBINA_GMP_LIBRARY gmp)
if(GLOBINA_MPFR_INCLUDE_DIR AND GLOBINA_MPFR_LIBRARY AND GLOBINA_GMP_LIBRARY)
  add_library(globina_mpfr_reference INTERFACE)
  target_include_directories(globina_mpfr_reference INTERFACE ${GLOBINA_MPFR_INCLUDE_DIR})
  target_link_libraries(globina_mpfr_reference INTERFACE
    ${GLOBINA_MPFR_LIBRARY} ${GLOBINA_GMP_LIBRARY})
  target_compile_definitions(globina_mpfr_reference INTERFACE GLOBINA_HAVE_MPFR)
  message(STATUS "MPFR reference: ${GLOBINA_MPFR_LIBRARY}")
else()
  message(STATUS "MPFR reference: not found")
endif()
