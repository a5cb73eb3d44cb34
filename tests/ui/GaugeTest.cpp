// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TGauge as it paints: black border, foreground share, background rest.

#include <QImage>
#include <QPixmap>
#include <QTest>

#include "tests/support/TestMain.h"
#include "ui/widgets/TGauge.h"

using globina::TGauge;

// Compares TGauge with hand-worked numbers, first through FilledColumns and then pixel by pixel in
// a grabbed image. The data rows give size, progress and expected filled columns; the painting
// test checks the border, the inside and the totals of both colours. The clamping tests set values
// outside 0 to 100 and read the progress back.
class GaugeTest : public QObject {
    Q_OBJECT

private slots:
    void fillsItsShareOfTheInside_data();
    void fillsItsShareOfTheInside();
    void progressIsClamped_data();
    void progressIsClamped();
};

void GaugeTest::fillsItsShareOfTheInside_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("filled");  // max(0, floor((W - 1) * P / 100) - 1), worked out by hand

    // Worked rows: at 25 the product is 184 * 25 / 100 = 46, less 1 gives 45; at 1 it is 1.84,
    // floored to 1, less 1 gives 0.
    QTest::newRow("information bar, 0") << 185 << 9 << 0 << 0;
    QTest::newRow("information bar, 1") << 185 << 9 << 1 << 0;
    QTest::newRow("information bar, 25") << 185 << 9 << 25 << 45;
    QTest::newRow("information bar, 50") << 185 << 9 << 50 << 91;
    QTest::newRow("information bar, 99") << 185 << 9 << 99 << 181;
    // 184 - 1 = 183, which is the whole inside: 185 less the two border columns.
    QTest::newRow("information bar, 100 fills the inside") << 185 << 9 << 100 << 183;
    QTest::newRow("information bar, below 0") << 185 << 9 << -5 << 0;
    QTest::newRow("information bar, above 100") << 185 << 9 << 150 << 183;
    QTest::newRow("quiz bar, 10") << 169 << 12 << 10 << 15;
    // 168 * 29 / 100 = 48.72, floored to 48, gives 47; rounding up would give 48.
    QTest::newRow("quiz bar, 29") << 169 << 12 << 29 << 47;
    QTest::newRow("quiz bar, 100") << 169 << 12 << 100 << 167;
    QTest::newRow("101 wide, 37") << 101 << 5 << 37 << 36;
    QTest::newRow("10 wide, 12") << 10 << 4 << 12 << 0;
    QTest::newRow("10 wide, 23") << 10 << 4 << 23 << 1;
    QTest::newRow("10 wide, 50") << 10 << 4 << 50 << 3;
    QTest::newRow("10 wide, 100") << 10 << 4 << 100 << 8;
    // The smallest gauge here has one inside pixel: 2 * 50 / 100 - 1 = 0 leaves it background, 2 -
    // 1 = 1 at 100 fills it.
    QTest::newRow("3 wide, 50") << 3 << 3 << 50 << 0;
    QTest::newRow("3 wide, 100") << 3 << 3 << 100 << 1;
}

void GaugeTest::fillsItsShareOfTheInside() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, progress);
    QFETCH(int, filled);

    const QColor fore(0, 0, 128);
    const QColor back(192, 220, 192);
    TGauge gauge;
    gauge.resize(width, height);
    gauge.SetForeColor(fore);
    gauge.SetBackColor(back);
    gauge.SetProgress(progress);
    // Gets the raw progress, not the gauge's clamped one, so FilledColumns has to limit it too:
    // 150 unclamped would give 275 columns instead of 183.
    QCOMPARE(TGauge::FilledColumns(width, progress), filled);

    const QImage image = gauge.grab().toImage();
    QCOMPARE(image.size(), QSize(width, height));
    int foreCount = 0;
    int backCount = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            if (border) {
                QVERIFY2(pixel == QColor(Qt::black),
                         qPrintable(QStringLiteral("border %1,%2").arg(x).arg(y)));
            } else {
                // Column 0 is border, so x - 1 counts inside columns from 0; with 45 filled, x
                // from 1 to 45 is foreground and x = 46 is background.
                const QColor expected = x - 1 < filled ? fore : back;
                QVERIFY2(pixel == expected,
                         qPrintable(QStringLiteral("inside %1,%2").arg(x).arg(y)));
                (pixel == fore ? foreCount : backCount) += 1;
            }
        }
    }
    // The top and bottom border rows do not count: 45 columns in a gauge 9 high make 45 * 7 = 315
    // pixels.
    QCOMPARE(foreCount, filled * (height - 2));
    QCOMPARE(backCount, (width - 2 - filled) * (height - 2));
}

void GaugeTest::progressIsClamped_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("progress");

    QTest::newRow("far below") << -2147483647 << 0;
    QTest::newRow("just below") << -1 << 0;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("37") << 37 << 37;
    QTest::newRow("100") << 100 << 100;
    QTest::newRow("just above") << 101 << 100;
    QTest::newRow("far above") << 2147483647 << 100;
}

void GaugeTest::progressIsClamped() {
    QFETCH(int, value);
    QFETCH(int, progress);

    TGauge gauge;
    // Starting from 50 makes sure that an expected 0 or 100 comes from the second call, not from a
    // value the gauge already had.
    gauge.SetProgress(50);
    gauge.SetProgress(value);
    QCOMPARE(gauge.Progress(), progress);
    // Reading by name goes through Qt's property system, which must agree with the getter.
    QCOMPARE(gauge.property("Progress").toInt(), progress);
}

GLOBINA_UI_TEST_MAIN(GaugeTest)
#include "GaugeTest.moc"
