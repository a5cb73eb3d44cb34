#pragma once
// Drives the real window the way a user does: clicks, keys, typed text.

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <optional>
#include <string>
#include <string_view>

#include "Countries.h"
#include "NumberText.h"
#include "Quiz.h"
#include "Unit1.h"

namespace driver {

inline QString Text(std::string_view text) { return QString::fromUtf8(text); }

inline void Show(globina::Tf& f) {
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
}

inline void ClickTab(globina::Tf& f, int index) {
    QTabBar* tabs = f.PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    QCOMPARE(f.PageControl1->currentIndex(), index);
}

// The radio item on the settings page, clicked there, then back to the quiz.
inline void ChooseSetting(globina::Tf& f, int setting) {
    ClickTab(f, 1);
    QAbstractButton* item = f.RadioGroup1Items->button(setting);
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    QCOMPARE(f.RadioGroup1ItemIndex(), setting);
    ClickTab(f, 0);
}

inline void PressAnswer(globina::Tf& f, int choice) {
    QPushButton* button = choice == 1 ? f.Button1 : f.Button2;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Every control on screen once: a state chosen, a question answered, and every page
// in front in turn, ending with the quiz. Each control then has the geometry it has
// when a user sees it.
inline void ShowEverything(globina::Tf& f) {
    Show(f);
    f.ComboBox1->setCurrentIndex(f.ComboBox1->findText(QStringLiteral("Slovensko")));
    PressAnswer(f, 1);
    for (int page = 2; page >= 0; --page) f.PageControl1->setCurrentIndex(page);
}

// Key events with the text as a QString: QTest::keyClicks would pass it through
// Latin-1 and lose letters such as "č".
inline void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// The compared figure of a state, read from the table itself.
inline std::int32_t Figure(const std::string& name, int kind) {
    const std::optional<std::size_t> row = globina::FindCountry(name);
    if (!row) return -1;
    const globina::CountryRow& country = globina::Countries[*row];
    return globina::ParseNumber(kind == globina::KindArea ? country.Area : country.Population);
}

inline int KindOf(const QString& question) {
    if (question == Text(globina::AreaQuestion)) return globina::KindArea;
    if (question == Text(globina::PopulationQuestion)) return globina::KindPopulation;
    return 0;
}

// The button that names the larger state of the question on display, by the table.
inline int LargerButton(const globina::Tf& f) {
    const int kind = KindOf(f.Label2->text());
    const std::int32_t first = Figure(f.Button1->text().toStdString(), kind);
    const std::int32_t second = Figure(f.Button2->text().toStdString(), kind);
    return first > second ? 1 : 2;
}

// Rows of (label name, text) for the texts the program writes into fixed
// boxes, for a `_data` function with the columns "name" and "text"; an empty
// text stands for the label's own caption.
inline void AddFixedBoxTexts() {
    QTest::newRow("area question") << "Label2" << Text(globina::AreaQuestion);
    QTest::newRow("population question") << "Label2" << Text(globina::PopulationQuestion);
    QTest::newRow("right verdict") << "Label3" << Text(globina::RightVerdict);
    QTest::newRow("wrong verdict") << "Label3" << Text(globina::WrongVerdict);
    QTest::newRow("area heading") << "Label16" << Text(globina::AreaHeading);
    QTest::newRow("population heading") << "Label16" << Text(globina::PopulationHeading);
    QTest::newRow("area note") << "Label10" << QStringLiteral("(porovnanie s rozlohou SR)");
    QTest::newRow("population note") << "Label11" << QStringLiteral("(porovnanie s počtom ob. SR)");
    QTest::newRow("credit line") << "Label1" << QString();
}

// Rows of (control name, geometry in logical pixels relative to its parent)
// of the design, for a `_data` function with the columns "name" and "geometry";
// width and height 0 stand for a label sized to its text.
inline void AddDesignGeometries() {
    QTest::newRow("Label1") << "Label1" << QRect(0, 253, 392, 13);
    QTest::newRow("PageControl1") << "PageControl1" << QRect(0, 8, 392, 245);
    QTest::newRow("Label2") << "Label2" << QRect(24, 16, 337, 25);
    QTest::newRow("Button1") << "Button1" << QRect(24, 48, 337, 25);
    QTest::newRow("Button2") << "Button2" << QRect(24, 80, 337, 25);
    QTest::newRow("Label3") << "Label3" << QRect(24, 128, 337, 13);
    QTest::newRow("Label16") << "Label16" << QRect(24, 158, 169, 13);
    QTest::newRow("Gauge5") << "Gauge5" << QRect(24, 176, 169, 12);
    QTest::newRow("Label14") << "Label14" << QRect(200, 176, 0, 0);
    QTest::newRow("Gauge6") << "Gauge6" << QRect(24, 192, 169, 12);
    QTest::newRow("Label15") << "Label15" << QRect(200, 192, 0, 0);
    QTest::newRow("RadioGroup1") << "RadioGroup1" << QRect(24, 24, 185, 105);
    QTest::newRow("Label4") << "Label4" << QRect(24, 20, 0, 0);
    QTest::newRow("ComboBox1") << "ComboBox1" << QRect(64, 16, 281, 21);
    QTest::newRow("Label5") << "Label5" << QRect(24, 56, 0, 0);
    QTest::newRow("Label12") << "Label12" << QRect(24, 80, 0, 0);
    QTest::newRow("Label6") << "Label6" << QRect(104, 80, 0, 0);
    QTest::newRow("Gauge1") << "Gauge1" << QRect(160, 82, 185, 9);
    QTest::newRow("Gauge2") << "Gauge2" << QRect(160, 94, 185, 9);
    QTest::newRow("Label10") << "Label10" << QRect(160, 104, 185, 13);
    QTest::newRow("Label7") << "Label7" << QRect(24, 128, 0, 0);
    QTest::newRow("Gauge3") << "Gauge3" << QRect(160, 130, 185, 9);
    QTest::newRow("Gauge4") << "Gauge4" << QRect(160, 142, 185, 9);
    QTest::newRow("Label11") << "Label11" << QRect(160, 152, 185, 13);
    QTest::newRow("Label8") << "Label8" << QRect(24, 176, 0, 0);
    QTest::newRow("Label9") << "Label9" << QRect(24, 192, 0, 0);
}

}  // namespace driver
