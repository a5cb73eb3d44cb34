// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowIcon.h"

#include <cstddef>
#include <iterator>

#include <QImage>
#include <QPixmap>

#include "generated/IconPixels.h"

namespace globina {

QList<QSize> WindowIconSizes() {
    QList<QSize> sizes;
    for (const int size : icon_pixels::Sizes) sizes << QSize(size, size);
    return sizes;
}

QIcon WindowIcon() {
    static_assert(std::size(icon_pixels::Sizes) == std::size(icon_pixels::Pixels));
    QIcon icon;
    for (std::size_t index = 0; index < std::size(icon_pixels::Sizes); ++index) {
        const int size = icon_pixels::Sizes[index];
        // The image only reads the compiled-in pixels; the pixmap takes a copy.
        const QImage image(reinterpret_cast<const uchar*>(icon_pixels::Pixels[index]), size, size,
                           static_cast<qsizetype>(size) * 4, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace globina
