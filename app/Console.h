// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the command line's answers go. On Windows Globina is a windowed program,
// which gets no console of its own: it writes to the console it was started from, as
// UTF-16 that the console shows whatever its code page, or as UTF-8 to the file or
// pipe its output was sent to, and shows a message box when it has neither. The
// console's code page is left as its user set it. Elsewhere it writes to the
// standard streams.

#include <QString>

namespace globina {

enum class Answer { Usage, Error };

// Takes over the console of the process that started this one, where there is one
// and the output is not sent elsewhere already.
void UseStartingConsole();

// Shows TEXT: usage on the standard output, an error on the standard error, or
// either in a message box with the matching icon.
void ShowAnswer(const QString& text, Answer kind);

}  // namespace globina
