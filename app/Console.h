// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the command line's answers go. On Windows Globina is a windowed program,
// which gets no console of its own: it writes to the console it was started from,
// or to where its output was sent, and shows a message box when it has neither,
// as Qt's own help and version do. Elsewhere it writes to the standard streams.

#include <QString>

namespace globina {

// Takes over the console of the process that started this one, where there is one
// and the output is not sent elsewhere already.
void UseStartingConsole();

// Shows a usage error: on the standard error stream, or in a message box.
void ShowUsageError(const QString& text);

}  // namespace globina
