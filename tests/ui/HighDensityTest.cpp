// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a high-density screen: with QT_SCALE_FACTOR at 2 (and 1.5) it is
// the design scaled, the gauges and boxes at their scaled device pixels, the gauges
// filled by the same formula in logical pixels and drawn without blur, every text
// unclipped. CTest runs this program once per factor; run directly, it uses 2. The
// controls' logical places are the window tests' table, which CTest runs at both
// factors too.

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

#include <cmath>

#include "tests/support/Driver.h"
#include "tests/support/OffscreenPlatform.h"
#include "ui/ApplicationSetUp.h"
#include "ui/Colours.h"
#include "ui/Unit1.h"
#include "ui/widgets/TGauge.h"

using globina::Tf;
using globina::TGauge;
namespace colours = globina::colours;

namespace {

qreal Scale() { return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(); }

bool Integral(qreal scale) { return scale == std::floor(scale); }

// Where a control of the window lies in the window's device pixels.
QRect DeviceRect(QWidget* window, QWidget* control) {
    const QRectF logical(control->mapTo(window, QPoint(0, 0)), control->size());
    const qreal s = Scale();
    return QRectF(logical.topLeft() * s, logical.size() * s).toAlignedRect();
}

QImage Grab(Tf& f) {
    QApplication::processEvents();
    return f.grab().toImage();
}

// How many pixels of the rectangle have exactly this colour.
int Count(const QImage& image, const QRect& rect, const QColor& colour) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

}  // namespace

class HighDensityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowInDevicePixels();
    void gaugesScaledWithoutBlur_data();
    void gaugesScaledWithoutBlur();
    void windowGaugesAtTheirScaledPlaces();
    void bandsAndBoxesAtTheirScaledPlaces();
    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
    void centredTextsUnclippedOnScreen_data();
    void centredTextsUnclippedOnScreen();
    void everyNameFitsAnAnswerButton();
    void everyLineFitsItsPage();
};

void HighDensityTest::initTestCase() {
    QVERIFY2(Scale() > 1, "QT_SCALE_FACTOR must be set above 1");
    QCOMPARE(qApp->devicePixelRatio(), Scale());
}

void HighDensityTest::windowInDevicePixels() {
    Tf f;
    driver::Show(f);
    const qreal s = Scale();
    QCOMPARE(f.size(), QSize(392, 266));  // logical pixels, as designed
    QCOMPARE(f.windowHandle()->devicePixelRatio(), s);
    const QPixmap grab = f.grab();
    QCOMPARE(grab.devicePixelRatio(), s);
    QCOMPARE(grab.size(), QSize(qRound(392 * s), qRound(266 * s)));  // 784 x 532 at 2
    if (s == 2) QCOMPARE(grab.size(), QSize(784, 532));
}

void HighDensityTest::gaugesScaledWithoutBlur_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("progress");

    QTest::newRow("quiz bar, 29") << 169 << 12 << 29;
    QTest::newRow("quiz bar, 100") << 169 << 12 << 100;
    QTest::newRow("information bar, 0") << 185 << 9 << 0;
    QTest::newRow("information bar, 50") << 185 << 9 << 50;
    QTest::newRow("information bar, 99") << 185 << 9 << 99;
    QTest::newRow("10 wide, 23") << 10 << 4 << 23;
}

void HighDensityTest::gaugesScaledWithoutBlur() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, progress);

    const QColor fore = globina::ToQColor(colours::clNavy);
    const QColor back = globina::ToQColor(colours::clMoneyGreen);
    TGauge gauge;
    gauge.resize(width, height);
    gauge.SetForeColor(fore);
    gauge.SetBackColor(back);
    gauge.SetProgress(progress);
    const QPixmap grab = gauge.grab();
    const QImage image = grab.toImage();
    const qreal s = Scale();
    QCOMPARE(grab.devicePixelRatio(), s);
    QCOMPARE(image.size(), QSize(qRound(width * s), qRound(height * s)));

    // Only the three colours, no blend of two at any edge.
    const QRect all = image.rect();
    QCOMPARE(Count(image, all, Qt::black) + Count(image, all, fore) + Count(image, all, back),
             image.width() * image.height());

    // The formula counts logical columns; each is s device columns wide. At a
    // fractional factor a column edge falls between device pixels and rounds.
    const int filled = TGauge::FilledColumns(width, progress);
    const int middle = image.height() / 2;
    const int foreColumns = Count(image, QRect(0, middle, image.width(), 1), fore);
    const int border = Integral(s) ? int(s) : -1;
    if (border > 0) {
        QCOMPARE(foreColumns, filled * border);
        QCOMPARE(Count(image, all, fore), filled * border * (height - 2) * border);
        // A one-pixel border is s device pixels wide on every side, all black.
        const int inside = (image.width() - 2 * border) * (image.height() - 2 * border);
        QCOMPARE(Count(image, all, Qt::black), image.width() * image.height() - inside);
        QCOMPARE(image.pixelColor(border, border), filled > 0 ? fore : back);
        QCOMPARE(image.pixelColor(border - 1, border - 1), QColor(Qt::black));
    } else {
        QVERIFY2(std::abs(foreColumns - filled * s) <= 1,
                 qPrintable(
                     QStringLiteral("%1 filled columns for %2").arg(foreColumns).arg(filled * s)));
        for (int x = 0; x < image.width(); ++x) {
            QCOMPARE(image.pixelColor(x, 0), QColor(Qt::black));
            QCOMPARE(image.pixelColor(x, image.height() - 1), QColor(Qt::black));
        }
        for (int y = 0; y < image.height(); ++y)
            QCOMPARE(image.pixelColor(0, y), QColor(Qt::black));
    }
}

void HighDensityTest::windowGaugesAtTheirScaledPlaces() {
    Tf f;
    driver::ShowEverything(f);
    const qreal s = Scale();
    for (int page : {0, 2}) {
        f.PageControl1->setCurrentIndex(page);
        const QImage image = Grab(f);
        const QList<TGauge*> gauges = page == 0
                                          ? QList<TGauge*>{f.Gauge5, f.Gauge6}
                                          : QList<TGauge*>{f.Gauge1, f.Gauge2, f.Gauge3, f.Gauge4};
        for (TGauge* gauge : gauges) {
            const QRect device = DeviceRect(&f, gauge);
            const QString what = gauge->objectName();
            // The black border begins at the scaled place, with the page's green before it.
            QCOMPARE(image.pixelColor(device.topLeft()), QColor(Qt::black));
            QCOMPARE(image.pixelColor(device.left() - 1, device.center().y()),
                     globina::ToQColor(colours::clGreen));
            const int foreRow =
                Count(image, QRect(device.left(), device.center().y(), device.width(), 1),
                      gauge->ForeColor());
            const int expected = TGauge::FilledColumns(gauge->width(), gauge->Progress());
            if (Integral(s))
                QCOMPARE(foreRow, expected * int(s));
            else
                QVERIFY2(std::abs(foreRow - expected * s) <= 1, qPrintable(what));
        }
    }
}

void HighDensityTest::bandsAndBoxesAtTheirScaledPlaces() {
    Tf f;
    driver::ShowEverything(f);
    while (f.Quiz().FAnswer == 1)  // the next answer by the first button is wrong: a red box
        driver::PressAnswer(f, 2);
    driver::PressAnswer(f, 1);
    const QImage image = Grab(f);
    const qreal s = Scale();
    const auto at = [&](qreal x, qreal y) { return image.pixelColor(int(x * s), int(y * s)); };

    // The green band above the pages, 8 pixels high, and the credit line below them.
    QCOMPARE(at(196, 0), globina::ToQColor(colours::clGreen));
    QCOMPARE(at(196, 7.5), globina::ToQColor(colours::clGreen));
    QCOMPARE(at(196, 253.5), globina::ToQColor(colours::clSkyBlue));
    QCOMPARE(at(2, 265.5), globina::ToQColor(colours::clSkyBlue));

    // The red verdict box from its corner to its far corner, green just outside.
    const QRect verdict = DeviceRect(&f, f.Label3);
    QCOMPARE(image.pixelColor(verdict.topLeft() + QPoint(1, 1)), globina::ToQColor(colours::clRed));
    QCOMPARE(image.pixelColor(verdict.bottomRight() - QPoint(1, 1)),
             globina::ToQColor(colours::clRed));
    QCOMPARE(image.pixelColor(verdict.left() - 2, verdict.center().y()),
             globina::ToQColor(colours::clGreen));
    QCOMPARE(image.pixelColor(verdict.right() + 2, verdict.center().y()),
             globina::ToQColor(colours::clGreen));
    QCOMPARE(image.pixelColor(verdict.center().x(), verdict.bottom() + 2),
             globina::ToQColor(colours::clGreen));
}

void HighDensityTest::textsFitTheirBoxes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    driver::AddFixedBoxTexts();
    QTest::newRow("state caption") << "Label4"
                                   << "";
    QTest::newRow("area caption") << "Label12"
                                  << "";
}

void HighDensityTest::textsFitTheirBoxes() {
    QFETCH(QString, name);
    QFETCH(QString, text);

    // The fonts as this process lays them out at the scaled size (unhinted when
    // scaled), in logical pixels: what the labels draw, scaled by the factor.
    Tf f;
    auto* label = f.findChild<QLabel*>(name);
    QVERIFY(label);
    // A caption sized to its text is sized by the time its page is first in front.
    driver::Show(f);
    for (int page = 0; page < f.PageControl1->count(); ++page)
        if (f.PageControl1->widget(page)->isAncestorOf(label))
            f.PageControl1->setCurrentIndex(page);
    if (text.isEmpty()) text = label->text();
    const QFontMetricsF metrics(label->font());
    QVERIFY2(metrics.horizontalAdvance(text) <= label->width(),
             qPrintable(QStringLiteral("%1 px for a box of %2")
                            .arg(metrics.horizontalAdvance(text))
                            .arg(label->width())));
    QVERIFY(metrics.height() <= label->height());
}

void HighDensityTest::centredTextsUnclippedOnScreen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("ink");

    const QColor yellow = globina::ToQColor(colours::clYellow);
    const QColor white = globina::ToQColor(colours::clWhite);
    QTest::newRow("area question") << "Label2" << driver::Text(globina::AreaQuestion) << yellow;
    QTest::newRow("population question")
        << "Label2" << driver::Text(globina::PopulationQuestion) << yellow;
    QTest::newRow("right verdict") << "Label3" << driver::Text(globina::RightVerdict) << white;
    QTest::newRow("wrong verdict") << "Label3" << driver::Text(globina::WrongVerdict) << white;
}

void HighDensityTest::centredTextsUnclippedOnScreen() {
    QFETCH(QString, name);
    QFETCH(QString, text);

    Tf f;
    driver::Show(f);
    auto* label = f.findChild<QLabel*>(name);
    QVERIFY(label);
    label->setText(text);
    label->show();
    const QImage image = label->grab().toImage();
    QCOMPARE(image.width(), qRound(label->width() * Scale()));
    // Drawn centred, a text that fits leaves its box's outer device columns bare of
    // its ink.
    QFETCH(QColor, ink);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        QVERIFY(image.pixelColor(0, y) != ink);
        QVERIFY(image.pixelColor(image.width() - 1, y) != ink);
        for (int x = 0; x < image.width(); ++x) inked += image.pixelColor(x, y) == ink ? 1 : 0;
    }
    QVERIFY(inked > 0);
}

void HighDensityTest::everyNameFitsAnAnswerButton() {
    Tf f;
    const QFontMetricsF metrics(f.Button1->font());
    QStyleOptionButton option;
    option.initFrom(f.Button1);
    const QRect contents =
        f.Button1->style()->subElementRect(QStyle::SE_PushButtonContents, &option, f.Button1);
    for (const globina::CountryRow& row : globina::Countries) {
        const QString name = driver::Text(row.Name);
        QVERIFY2(metrics.horizontalAdvance(name) <= contents.width(),
                 qPrintable(QStringLiteral("%1: %2 px, room for %3")
                                .arg(name)
                                .arg(metrics.horizontalAdvance(name))
                                .arg(contents.width())));
    }
    QVERIFY(metrics.height() <= contents.height());
}

void HighDensityTest::everyLineFitsItsPage() {
    // The result lines and the profile's lines, sized to their texts, stay on their pages.
    Tf f;
    driver::Show(f);
    f.PageControl1->setCurrentIndex(2);
    for (int index = 0; index < f.ComboBox1->count(); ++index) {
        f.ComboBox1->setCurrentIndex(index);
        for (QLabel* line : {f.Label5, f.Label6, f.Label7, f.Label8, f.Label9})
            QVERIFY2(line->geometry().right() < f.TabSheet2->width(), qPrintable(line->text()));
    }
    f.PageControl1->setCurrentIndex(0);
    for (int answer = 0; answer < 200; ++answer) {
        driver::PressAnswer(f, 1 + answer % 2);
        for (QLabel* line : {f.Label14, f.Label15})
            QVERIFY2(line->geometry().right() < f.TabSheet1->width(), qPrintable(line->text()));
    }
}

int main(int argc, char* argv[]) {
    // The scale a high-density screen asks for, set before Qt reads it.
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
    support::ChooseOffscreenPlatform();
    QApplication app(argc, argv);
    globina::SetUpApplication();
    HighDensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HighDensityTest.moc"
