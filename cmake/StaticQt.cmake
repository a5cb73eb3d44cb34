# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A static Qt (the one for Windows) links its platform plugins into the program:
# the windows platform comes by default, and programs that draw off screen, the
# tests among them, ask for the offscreen one too. A shared Qt loads them at run time.
function(globina_link_offscreen_platform target)
  get_target_property(type Qt6::Gui TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
  endif()
endfunction()
