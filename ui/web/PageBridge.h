// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser build's link with the page around its canvas. Qt 6.4's WebAssembly
// platform gives a browser's screen reader nothing and takes no text from on-screen
// keyboards, so the page does both for it (packaging/web says how):
// - every notice, and the name and role of a control that takes the focus without a
//   mirrored element to take the page's focus with it (ui/web/AccessibleMirror.h), go
//   to the page's globinaPage.say(text), which writes them into an ARIA live region;
// - while the state list has the focus, globinaPage.wantText(true) lets the page
//   open an on-screen keyboard, whose text comes back through the module's
//   globinaInsertText(text).

class QWidget;

namespace globina {

// Connects the main window's notices and the application's focus to the page; whether
// the page mirrors the window's controls (ui/web/AccessibleMirror.h).
bool ConnectToPage(QWidget* mainWindow);

}  // namespace globina
