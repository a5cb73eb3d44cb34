// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// main() for the window's Qt Test executables: the offscreen platform unless the
// environment names another, so that the tests run without a display, and the
// application set up as the program's start sets it up.

#include <QApplication>
#include <QTest>

#include "ui/ApplicationSetUp.h"

#define GLOBINA_UI_TEST_MAIN(TestClass)                     \
    int main(int argc, char* argv[]) {                      \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) \
            qputenv("QT_QPA_PLATFORM", "offscreen");        \
        QApplication app(argc, argv);                       \
        globina::SetUpApplication();                        \
        TestClass test;                                     \
        return QTest::qExec(&test, argc, argv);             \
    }
