// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything Globina sets for the whole process, in one place. Called once, right
// after the QApplication is made and before any window exists, by the program's
// main and by the mains of the tests and tools that show the window.

namespace globina {

// The application's name and version, which need no QApplication yet: the
// command line's answers print them before one is made. SetUpApplication calls it.
void NameApplication();

void SetUpApplication();

}  // namespace globina
