// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QColor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>

#include <gtest/gtest.h>

#include "ui/WindowIcon.h"

namespace {

QImage Pixels(const QIcon& icon, int size) {
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The pixels compiled into the program are the installed SVG file as Qt's SVG
// icon engine draws it, size by size.
TEST(WindowIcon, IsTheInstalledIconAtEverySize) {
    const QIcon installed(QStringLiteral(GLOBINA_ICON_SOURCE));
    ASSERT_FALSE(installed.isNull()) << "cannot read the installed icon";
    const QIcon window = globina::WindowIcon();
    for (const QSize& size : globina::WindowIconSizes()) {
        const QImage expected = Pixels(installed, size.width());
        ASSERT_EQ(expected.size(), size);
        EXPECT_EQ(Pixels(window, size.width()), expected) << "at " << size.width() << " pixels";
    }
}

TEST(WindowIcon, OffersTheRenderedSizes) {
    const QList<QSize> sizes = globina::WindowIconSizes();
    EXPECT_EQ(globina::WindowIcon().availableSizes(), sizes);
    // The sizes desktops ask a window for, from the menu's up to the task switcher's.
    for (const int size : {16, 24, 32, 48, 64, 128})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

TEST(IconResource, QtCanReadSvg) {
    // Without Qt's SVG plugins a QIcon from an .svg file is silently empty: the
    // build renders the window's icon through them.
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("svg"));
}

class IconRendering : public testing::TestWithParam<int> {};

// A globe on a transparent square: sea or land in the middle, nothing in the corners.
TEST_P(IconRendering, DrawsAGlobeAtEverySize) {
    const int size = GetParam();
    const QIcon icon = globina::WindowIcon();
    ASSERT_FALSE(icon.isNull());
    const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(size, size));

    for (const QPoint corner :
         {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)}) {
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
    }

    const QColor middle = image.pixelColor(size / 2, size / 2);
    EXPECT_EQ(middle.alpha(), 255);
    EXPECT_GT(std::max(middle.blue(), middle.green()), middle.red() + 40)
        << "middle is " << middle.name().toStdString();

    // The ball fills most of the square.
    int opaque = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (qAlpha(image.pixel(x, y)) > 128) ++opaque;
    EXPECT_GT(opaque, size * size * 5 / 10);
    EXPECT_LT(opaque, size * size * 8 / 10);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconRendering, testing::Values(16, 24, 32, 48, 64, 128));

}  // namespace

int main(int argc, char** argv) {
    // Rendering needs a QGuiApplication; discovery at build time has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
