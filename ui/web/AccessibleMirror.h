// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's controls mirrored into the page as elements that are not shown but that
// the browser's screen readers walk, with each control's ARIA role, name, state and
// value. Qt 6.5 and later have such a bridge in their WebAssembly platform; the Qt 6.4.2
// that Debian ships, which the browser build uses, has none, so the program brings its
// own. It follows Qt's accessibility events and the widgets' focus, never a timer's
// reading, and a click, a focus or a choice on an element goes back to its control.
// The page's side is packaging/web/globina-mirror.js.

class QWidget;

namespace globina {

// Mirrors the window and its controls from now on; whether the page has them.
bool MirrorIntoPage(QWidget* window);

// Whether the page's element for CONTROL takes the page's focus with the control, and a
// screen reader hears the control's name, role and state there.
bool MirrorCarriesFocus(const QWidget* control);

}  // namespace globina
