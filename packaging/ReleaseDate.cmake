# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The release date (GLOBINA_RELEASE_DATE, YYYY-MM-DD, in the project's CMakeLists.txt)
# in the forms the shipped files write it: GLOBINA_RELEASE_CHANGELOG_DATE as Debian's
# changelog has it (RFC 5322: "Tue, 15 Dec 2026 00:00:00 +0000") and
# GLOBINA_RELEASE_MONTH as a man page's date ("December 2026").
function(globina_release_date_forms)
  if(NOT GLOBINA_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "GLOBINA_RELEASE_DATE '${GLOBINA_RELEASE_DATE}' is not YYYY-MM-DD")
  endif()
  set(year ${CMAKE_MATCH_1})
  set(dd ${CMAKE_MATCH_3})
  # Leading zeros dropped: "08" is no number to math().
  math(EXPR month "1${CMAKE_MATCH_2} - 100")
  math(EXPR day "1${CMAKE_MATCH_3} - 100")
  if(month LESS 1 OR month GREATER 12 OR day LESS 1 OR day GREATER 31)
    message(FATAL_ERROR "GLOBINA_RELEASE_DATE '${GLOBINA_RELEASE_DATE}' is no day of a year")
  endif()

  # The day of the week by Sakamoto's method, 0 for Sunday: January and February count
  # as the months of the year before.
  set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET month_offsets ${index} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${year} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  list(GET weekdays ${weekday} weekday_name)

  set(month_names January February March April May June July August September October
      November December)
  list(GET month_names ${index} month_name)
  string(SUBSTRING ${month_name} 0 3 month_short)

  set(GLOBINA_RELEASE_CHANGELOG_DATE
      "${weekday_name}, ${dd} ${month_short} ${year} 00:00:00 +0000" PARENT_SCOPE)
  set(GLOBINA_RELEASE_MONTH "${month_name} ${year}" PARENT_SCOPE)
endfunction()
globina_release_date_forms()
