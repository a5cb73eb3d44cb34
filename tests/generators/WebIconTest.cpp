// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser page's PNG icons that globina_icon_png draws: each a square PNG file at
// its size, drawn from the installed SVG file pixel for pixel.
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <gtest/gtest.h>

namespace {

class WebIcon : public testing::TestWithParam<int> {};

TEST_P(WebIcon, IsTheInstalledIconAsPng) {
    const int size = GetParam();
    const QString file =
        QStringLiteral(GLOBINA_WEB_ICON_FOLDER "/globina-%1.png").arg(QString::number(size));
    QImageReader reader(file);
    ASSERT_EQ(reader.format(), "png") << file.toStdString();
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(size, size)) << reader.errorString().toStdString();

    const QIcon installed(QStringLiteral(GLOBINA_ICON_SOURCE));
    ASSERT_FALSE(installed.isNull());
    const QImage expected = installed.pixmap(size, size)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                .convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(image, expected);
}

// Every size the page and its manifest name (generators/CMakeLists.txt).
INSTANTIATE_TEST_SUITE_P(Sizes, WebIcon, testing::Values(GLOBINA_WEB_ICON_SIZES));

}  // namespace
