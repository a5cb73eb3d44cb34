// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows icon file that globina_icon_file writes, read back by Qt's ICO reader
// as Windows would read it: every size the executable offers, drawn from the
// installed SVG file pixel for pixel.
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QList>

#include <gtest/gtest.h>

namespace {

TEST(WindowsIconFile, HoldsTheInstalledIconAtEverySize) {
    QImageReader reader(QStringLiteral(GLOBINA_WINDOWS_ICON_FILE), "ico");
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    const QIcon installed(QStringLiteral(GLOBINA_ICON_SOURCE));
    ASSERT_FALSE(installed.isNull());

    QList<int> sizes;
    for (int index = 0; index < reader.imageCount(); ++index) {
        ASSERT_TRUE(reader.jumpToImage(index));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull())
            << "image " << index << ": " << reader.errorString().toStdString();
        ASSERT_EQ(image.width(), image.height());
        sizes << image.width();
        const QImage expected = installed.pixmap(image.width(), image.height())
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                    .convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(image, expected) << "at " << image.width() << " pixels";
    }
    // From the smallest that Explorer's lists show to the largest it shows at all.
    EXPECT_EQ(sizes, (QList<int>{16, 20, 24, 32, 40, 48, 64, 96, 128, 256}));
}

}  // namespace
