// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Run when the program is built: renders the installed SVG icon at one size into a PNG
// file, for the browser page's icons (its web app manifest and the home screen's
// touch icon), which browsers want as pixels beside the SVG file.
//
//   globina_icon_png ICON.svg OUTPUT.png SIZE

#include <cstdio>

#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include "generators/IconRendering.h"

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUTPUT.png SIZE\n", argv[0]);
        return 2;
    }
    // A build machine need not have a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    const QIcon icon = globina::ReadIconOrExit(argv[0], argv[1]);
    const QImage image = globina::RenderIconOrExit(argv[0], icon, argv[3]);

    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) ||
        !image.convertToFormat(QImage::Format_ARGB32).save(&out, "PNG") || !out.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
