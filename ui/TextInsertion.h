// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text that comes without key presses (an on-screen keyboard, an input method,
// dictation), given to a control as the key presses it would have been.

#include <QString>

class QWidget;

namespace globina {

// Each character as a key press and release with that text and no key code, sent to
// the control: the state list's type-ahead reads the text of a key press.
void InsertAsKeys(QWidget* control, const QString& text);

}  // namespace globina
