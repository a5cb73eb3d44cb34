// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Run when the program is built: renders the installed SVG icon at the given sizes
// into one Windows icon file, for the executable's icon resource. Qt's ICO writer
// writes a single image per file, so the file is put together here: the icon
// directory, then each size as a PNG image, which Windows reads since Vista.
//
//   globina_icon_file ICON.svg OUTPUT.ico SIZE...

#include <cstdint>
#include <cstdio>

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QSaveFile>
#include <QString>

#include "generators/IconRendering.h"

namespace {

void AppendLittleEndian(QByteArray& out, std::uint32_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte)
        out += static_cast<char>((value >> (8 * byte)) & 0xFFU);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUTPUT.ico SIZE...\n", argv[0]);
        return 2;
    }
    // A build machine need not have a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    const QIcon icon = globina::ReadIconOrExit(argv[0], argv[1]);

    QList<int> sizes;
    QList<QByteArray> images;
    for (int arg = 3; arg < argc; ++arg) {
        const QImage image = globina::RenderIconOrExit(argv[0], icon, argv[arg]);
        if (image.width() > 256) {
            std::fprintf(stderr, "%s: an icon file holds at most 256 pixels\n", argv[0]);
            return 1;
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG")) {
            std::fprintf(stderr, "%s: cannot encode %s pixels as PNG\n", argv[0], argv[arg]);
            return 1;
        }
        sizes << image.width();
        images << png;
    }

    // ICONDIR: reserved, type 1 (icon), the number of images; then an ICONDIRENTRY
    // each (width and height, 0 meaning 256; no palette; one plane; 32 bits a pixel;
    // the image's length and offset), then the images.
    QByteArray file;
    AppendLittleEndian(file, 0, 2);
    AppendLittleEndian(file, 1, 2);
    AppendLittleEndian(file, static_cast<std::uint32_t>(images.size()), 2);
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (qsizetype index = 0; index < images.size(); ++index) {
        const auto side = static_cast<std::uint32_t>(sizes[index] % 256);
        AppendLittleEndian(file, side, 1);
        AppendLittleEndian(file, side, 1);
        AppendLittleEndian(file, 0, 2);
        AppendLittleEndian(file, 1, 2);
        AppendLittleEndian(file, 32, 2);
        AppendLittleEndian(file, static_cast<std::uint32_t>(images[index].size()), 4);
        AppendLittleEndian(file, offset, 4);
        offset += static_cast<std::uint32_t>(images[index].size());
    }
    for (const QByteArray& image : images) file += image;

    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size() || !out.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
