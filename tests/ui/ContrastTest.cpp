// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the window keeps 3:1 contrast against what is painted behind it,
// under a light and under dark system palettes, measured from the painted pixels;
// and only what falls short changes colour.

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "tests/support/Driver.h"
#include "tests/support/TestMain.h"
#include "ui/Colours.h"
#include "ui/Legibility.h"
#include "ui/Unit1.h"

using globina::Tf;
namespace colours = globina::colours;

namespace {

QRgb Rgb(globina::Colour colour) { return globina::ToQColor(colour).rgb(); }

QPalette LightPalette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// A dark palette with the colours a desktop's dark theme gives Qt.
QPalette DarkPalette(QRgb window, QRgb text, QRgb base) {
    QPalette palette{QColor(window), QColor(window)};  // the button and the window
    palette.setColor(QPalette::Window, QColor(window));
    palette.setColor(QPalette::WindowText, QColor(text));
    palette.setColor(QPalette::Base, QColor(base));
    palette.setColor(QPalette::Text, QColor(text));
    palette.setColor(QPalette::ButtonText, QColor(text));
    return palette;
}

void AddPalettes() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light (Fusion)") << LightPalette();
    QTest::newRow("dark (GTK Adwaita-dark)")
        << DarkPalette(qRgb(53, 53, 53), qRgb(238, 238, 236), qRgb(45, 45, 45));
    QTest::newRow("dark (KDE Breeze Dark)")
        << DarkPalette(qRgb(49, 54, 59), qRgb(239, 240, 241), qRgb(35, 38, 41));
}

// The window made and shown under the palette, every control once on screen; the
// caller's ApplicationLookGuard takes the palette back.
std::unique_ptr<Tf> WindowUnder(const QPalette& palette) {
    QApplication::setPalette(palette);
    auto f = std::make_unique<Tf>();
    driver::ShowEverything(*f);
    return f;
}

// Where each text on the page in front is drawn, in the window's coordinates: the
// whole box of a label, the inside of a button, a tab or the list's field, the part
// of a radio item beside its indicator, and a group's caption where the window's
// style puts it.
std::vector<std::pair<QString, QRect>> TextAreas(Tf& f) {
    std::vector<std::pair<QString, QRect>> areas;
    const auto add = [&](const QString& name, const QWidget* widget, const QRect& rect) {
        if (widget->isVisible())
            areas.emplace_back(name, rect.translated(widget->mapTo(&f, QPoint())));
    };
    constexpr int Bevel = 4;  // a button's or a tab's frame lies within this
    for (QLabel* label : f.findChildren<QLabel*>()) add(label->objectName(), label, label->rect());
    for (QPushButton* button : {f.Button1, f.Button2})
        add(button->objectName(), button, button->rect().adjusted(Bevel, Bevel, -Bevel, -Bevel));
    QTabBar* tabs = f.PageControl1->tabBar();
    for (int tab = 0; tab < tabs->count(); ++tab)
        add(tabs->tabText(tab), tabs, tabs->tabRect(tab).adjusted(Bevel, Bevel, -Bevel, -Bevel));
    for (QRadioButton* item : f.findChildren<QRadioButton*>()) {
        QStyleOptionButton option;
        option.initFrom(item);
        add(item->text(), item,
            item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item));
    }
    QStyleOptionGroupBox group;
    group.initFrom(f.RadioGroup1);
    group.text = f.RadioGroup1->title();
    group.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    constexpr int CaptionIndent = 6;
    add(QStringLiteral("RadioGroup1 caption"), f.RadioGroup1,
        f.RadioGroup1->style()
            ->subControlRect(QStyle::CC_GroupBox, &group, QStyle::SC_GroupBoxLabel, f.RadioGroup1)
            .translated(CaptionIndent, 0));
    QStyleOptionComboBox list;
    list.initFrom(f.ComboBox1);
    add(f.ComboBox1->objectName(), f.ComboBox1,
        f.ComboBox1->style()->subControlRect(QStyle::CC_ComboBox, &list,
                                             QStyle::SC_ComboBoxEditField, f.ComboBox1));
    return areas;
}

// The background is the area's commonest colour; the text's colour the pixel that
// stands out from it most, a glyph's solid core.
double MeasuredContrast(const QImage& image, const QRect& area, QRgb* background, QRgb* text) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000U];
    *background = std::max_element(counts.constKeyValueBegin(), counts.constKeyValueEnd(),
                                   [](const auto& a, const auto& b) { return a.second < b.second; })
                      ->first;
    double best = 1.0;
    *text = *background;
    for (auto it = counts.constKeyValueBegin(); it != counts.constKeyValueEnd(); ++it) {
        const double ratio = globina::ContrastRatio(it->first, *background);
        if (ratio > best) {
            best = ratio;
            *text = it->first;
        }
    }
    return best;
}

}  // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void ratio_data() {
        QTest::addColumn<QRgb>("text");
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << Rgb(colours::clBlack) << Rgb(colours::clWhite) << 21.0;
        QTest::newRow("a colour on itself")
            << Rgb(colours::clSkyBlue) << Rgb(colours::clSkyBlue) << 1.0;
        // The credit line's near-white text of a dark palette on its sky blue.
        QTest::newRow("Adwaita-dark text on sky blue")
            << qRgb(238, 238, 236) << Rgb(colours::clSkyBlue) << 1.47;
        QTest::newRow("black on green") << Rgb(colours::clBlack) << Rgb(colours::clGreen) << 4.09;
        QTest::newRow("white on red") << Rgb(colours::clWhite) << Rgb(colours::clRed) << 4.00;
    }
    void ratio() {
        QFETCH(QRgb, text);
        QFETCH(QRgb, background);
        QFETCH(double, ratio);
        QCOMPARE(qRound(globina::ContrastRatio(text, background) * 100) / 100.0, ratio);
        // Either way round: which of the two is the text does not matter.
        QCOMPARE(globina::ContrastRatio(background, text),
                 globina::ContrastRatio(text, background));
    }

    void legibleTextColour_data() {
        QTest::addColumn<QRgb>("preferred");
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<QRgb>("legible");
        QTest::newRow("enough: kept")
            << qRgb(35, 38, 41) << Rgb(colours::clSkyBlue) << qRgb(35, 38, 41);
        QTest::newRow("near white on sky blue: black")
            << qRgb(238, 238, 236) << Rgb(colours::clSkyBlue) << Rgb(colours::clBlack);
        QTest::newRow("dark grey on navy: white")
            << qRgb(60, 60, 60) << Rgb(colours::clNavy) << Rgb(colours::clWhite);
    }
    void legibleTextColour() {
        QFETCH(QRgb, preferred);
        QFETCH(QRgb, background);
        QFETCH(QRgb, legible);
        QCOMPARE(globina::LegibleTextColour(preferred, background), legible);
    }

    void everyTextLegible_data() { AddPalettes(); }
    void everyTextLegible() {
        QFETCH(QPalette, palette);
        const driver::ApplicationLookGuard lookGuard;
        const std::unique_ptr<Tf> f = WindowUnder(palette);
        QStringList shortfalls;
        int measured = 0;
        for (int page = 0; page < f->PageControl1->count(); ++page) {
            f->PageControl1->setCurrentIndex(page);
            const QImage image = f->grab().toImage();
            QCOMPARE(image.size(), f->size());
            for (const auto& [name, area] : TextAreas(*f)) {
                QRgb background = 0;
                QRgb text = 0;
                const double contrast = MeasuredContrast(image, area, &background, &text);
                ++measured;
                if (contrast < globina::LeastTextContrast)
                    shortfalls << QStringLiteral("%1 on page %2: %3 on %4, %5:1")
                                      .arg(name)
                                      .arg(page)
                                      .arg(QColor(text).name(), QColor(background).name())
                                      .arg(contrast, 0, 'f', 2);
            }
        }
        QVERIFY(measured > 0);
        QVERIFY2(shortfalls.isEmpty(), qPrintable(shortfalls.join(QStringLiteral("; "))));
    }

    // The texts the design draws in the system's colour keep it wherever it is
    // legible; the credit line on its sky blue is the one that a dark palette changes.
    void systemColourKeptWhereLegible_data() { AddPalettes(); }
    void systemColourKeptWhereLegible() {
        QFETCH(QPalette, palette);
        const driver::ApplicationLookGuard lookGuard;
        const std::unique_ptr<Tf> f = WindowUnder(palette);
        const QRgb system = palette.color(QPalette::WindowText).rgb();
        const bool dark = qGray(palette.color(QPalette::Window).rgb()) < 128;
        QCOMPARE(f->Label1->palette().color(QPalette::WindowText).rgb(),
                 dark ? Rgb(colours::clBlack) : system);
        for (QLabel* label : {f->Label4, f->Label5, f->Label6, f->Label7, f->Label8, f->Label9,
                              f->Label10, f->Label11, f->Label12, f->Label13})
            QCOMPARE(label->palette().color(QPalette::WindowText).rgb(), system);
        for (QRadioButton* item : f->findChildren<QRadioButton*>())
            QCOMPARE(item->palette().color(QPalette::WindowText).rgb(), system);
        // The quiz page's own colours stay the design's.
        QCOMPARE(f->Label2->palette().color(QPalette::WindowText).rgb(), Rgb(colours::clYellow));
        QCOMPARE(f->Label3->palette().color(QPalette::WindowText).rgb(), Rgb(colours::clWhite));
        for (QLabel* label : {f->Label14, f->Label15, f->Label16})
            QCOMPARE(label->palette().color(QPalette::WindowText).rgb(), Rgb(colours::clBlack));
    }
};

GLOBINA_UI_TEST_MAIN(ContrastTest)
#include "ContrastTest.moc"
