// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// main() for the window's Qt Test executables: the offscreen start, then the test
// class's functions.

#include <QApplication>
#include <QTest>

#include "tests/support/OffscreenPlatform.h"
#include "ui/ApplicationSetUp.h"

#define GLOBINA_UI_TEST_MAIN(TestClass)         \
    int main(int argc, char* argv[]) {          \
        support::ChooseOffscreenPlatform();     \
        QApplication app(argc, argv);           \
        globina::SetUpApplication();            \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
