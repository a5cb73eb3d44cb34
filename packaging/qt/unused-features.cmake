# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The parts of qtbase that Globina never shows or calls, turned off in every Qt built
# from source (included by packaging/*/qt/options.cmake): each is code that would be
# compiled on every machine that builds Qt, and linked into what a pupil downloads.

# Core: no child processes, shared memory, file watching or MIME database.
set(FEATURE_process OFF CACHE BOOL "")
set(FEATURE_sharedmemory OFF CACHE BOOL "")
set(FEATURE_systemsemaphore OFF CACHE BOOL "")
set(FEATURE_filesystemwatcher OFF CACHE BOOL "")
set(FEATURE_mimetype OFF CACHE BOOL "")

# Gui: no documents, no image formats but PNG (the style's icons), no tray or session.
set(FEATURE_pdf OFF CACHE BOOL "")
set(FEATURE_textodfwriter OFF CACHE BOOL "")
set(FEATURE_textmarkdownreader OFF CACHE BOOL "")
set(FEATURE_textmarkdownwriter OFF CACHE BOOL "")
set(FEATURE_jpeg OFF CACHE BOOL "")
set(FEATURE_gif OFF CACHE BOOL "")
set(FEATURE_ico OFF CACHE BOOL "")
set(FEATURE_imageformat_bmp OFF CACHE BOOL "")
set(FEATURE_imageformat_ppm OFF CACHE BOOL "")
set(FEATURE_imageformat_xbm OFF CACHE BOOL "")
# XPM stays: drag and drop needs it for its cursors, and QApplication::notify of Qt
# 6.4.2 does not compile without drag and drop.
set(FEATURE_movie OFF CACHE BOOL "")
set(FEATURE_systemtrayicon OFF CACHE BOOL "")
set(FEATURE_sessionmanager OFF CACHE BOOL "")

# Widgets: the window has tabs, buttons, radio buttons, labels, a group box, a combo
# box with its list, a status bar and a message box; nothing else is built but what
# Qt compiles for its binary compatibility (main window, menus and tool bars). The input
# dialog stays too: Qt 6.4.2's Windows style plugin includes its header unconditionally.
foreach(widget_feature
    calendarwidget colordialog fontdialog filedialog fontcombobox datetimeedit wizard
    mdiarea dockwidget undoview undogroup undostack undocommand lcdnumber dial
    splashscreen keysequenceedit tablewidget treewidget columnview datawidgetmapper
    graphicsview graphicseffect syntaxhighlighter progressdialog
    errormessage toolbox whatsthis textbrowser commandlinkbutton splitter
    style_stylesheet)
  set(FEATURE_${widget_feature} OFF CACHE BOOL "")
endforeach()
