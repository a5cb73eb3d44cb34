// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for globina's start-up: the least a Qt 6 Widgets program can show,
// a window of the same client size with one line of text in the toolkit's defaults.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "generated/Identity.h"
#ifdef __EMSCRIPTEN__
#include "ui/web/BundledFonts.h"
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
#ifdef __EMSCRIPTEN__
    // The browser's Qt has no fonts of its own; globina's are the floor's too.
    globina::AddBundledFonts();
#endif
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.setFixedSize(392, 266);
    QLabel line(
        QStringLiteral("Globina " GLOBINA_VERSION " – štáty sveta a ich údaje okolo roku 2002"),
        &window);
    line.move(8, 8);
    line.adjustSize();
    window.show();
    return QApplication::exec();
}
