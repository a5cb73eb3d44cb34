// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start of every program that shows the window without a display: the tests,
// the soak and the screenshots. The offscreen platform unless the environment names
// another, so that no display and no desktop theme takes part, and the application
// set up as the program's own start sets it up.

#include <QApplication>

#include "ui/ApplicationSetUp.h"

namespace support {

class OffscreenApplication : public QApplication {
public:
    OffscreenApplication(int& argc, char** argv) : QApplication(PlatformChosen(argc), argv) {
        globina::SetUpApplication();
    }

private:
    // Before the base class is made, which reads the platform's name.
    static int& PlatformChosen(int& argc) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }
};

}  // namespace support
