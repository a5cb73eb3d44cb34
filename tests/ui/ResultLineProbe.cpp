// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Answers questions in the real window, off screen, and prints for each answer the
// first state's stored figure and the result line the window shows for it, one
// tab-separated UTF-8 line each. ui_decimal_separator_tests runs it under the
// locale settings it checks, since the toolkit reads them once per process.

#include <QApplication>
#include <QLabel>

#include <cstdio>
#include <string>

#include "ApplicationSetUp.h"
#include "Driver.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    globina::SetUpApplication();
    globina::Tf f;
    driver::Show(f);
    for (int answer = 0; answer < 20; ++answer) {
        const std::string figure = f.Quiz().FValue1;
        driver::PressAnswer(f, 1);
        std::printf("%s\t%s\n", figure.c_str(), f.Label14->text().toStdString().c_str());
    }
    return 0;
}
