// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the build-time icon programs share: the installed SVG icon drawn by Qt's SVG
// icon engine, as a desktop draws the installed file, at a given size.

#include <cstdio>
#include <cstdlib>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace globina {

// The icon of the SVG file PATH; ends the program when it cannot be read.
inline QIcon ReadIconOrExit(const char* program, const char* path) {
    QIcon icon(QString::fromLocal8Bit(path));
    if (icon.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s (SVG plugins missing?)\n", program, path);
        std::exit(1);
    }
    return icon;
}

// The icon at SIZE x SIZE pixels, premultiplied ARGB; ends the program when SIZE is
// not a size it can be drawn at.
inline QImage RenderIconOrExit(const char* program, const QIcon& icon, const char* size) {
    const int pixels = std::atoi(size);
    QImage image = pixels > 0 ? icon.pixmap(pixels, pixels)
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                              : QImage();
    if (image.size() != QSize(pixels, pixels)) {
        std::fprintf(stderr, "%s: cannot render the icon at %s pixels\n", program, size);
        std::exit(1);
    }
    return image;
}

}  // namespace globina
