// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: --help and --version, as desktop programs and help2man
// expect, and a clear error for anything else. Qt's own options (-platform, -style and
// the like) are the application object's, which takes them out of the arguments.

#include <optional>

class QCoreApplication;

namespace globina {

// Answers a command line of Globina's own options and plain arguments alone, before
// any application object exists, so that --help and --version need no display: the
// exit code. Nothing when there are no arguments or one may be Qt's own.
std::optional<int> AnswerWithoutDisplay(int& argc, char** argv);

// Answers the arguments that the application object has left: the exit code when
// they end the program (help, version, an unknown option or a stray argument),
// nothing when the window is to open.
std::optional<int> AnswerCommandLine(const QCoreApplication& app);

}  // namespace globina
