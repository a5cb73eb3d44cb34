// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the real window the way a user does: clicks, keys, typed text; and reads
// back what it shows against the table.

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QList>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <optional>
#include <string>
#include <string_view>

#include "data/Countries.h"
#include "data/NumberText.h"
#include "logic/Quiz.h"
#include "ui/ApplicationSetUp.h"
#include "ui/Unit1.h"
#include "ui/widgets/TGauge.h"

namespace driver {

inline QString Text(std::string_view text) { return QString::fromUtf8(text); }

// For a test that hands the application a desktop's style and palette: when it goes,
// however the test ends, the program's own style and the palette from before are back,
// so that no later test runs under that theme.
class ApplicationLookGuard {
public:
    ApplicationLookGuard() = default;
    ApplicationLookGuard(const ApplicationLookGuard&) = delete;
    ApplicationLookGuard& operator=(const ApplicationLookGuard&) = delete;
    ~ApplicationLookGuard() {
        globina::SetUpApplication();  // gives the application the window's style again
        QApplication::setPalette(FPalette);
    }

private:
    QPalette FPalette = QApplication::palette();
};

// A control of the window by its design name; besides, "f" is the window itself,
// "tabs" the page control's tabs and "item0" to "item2" the radio group's items.
inline QWidget* Control(globina::Tf& f, const QString& name) {
    if (name == QLatin1String("f")) return &f;
    if (name == QLatin1String("tabs")) return f.PageControl1->tabBar();
    if (name.startsWith(QLatin1String("item")))
        return f.RadioGroup1Items->button(name.mid(4).toInt());
    return f.findChild<QWidget*>(name);
}

// The quiz page's result panel, shown from the first answer on: the verdict, the
// heading, the two bars and the two magnitude lines, in the window's own order.
inline QList<QWidget*> ResultControls(const globina::Tf& f) {
    return {f.Label3, f.Label16, f.Gauge5, f.Label14, f.Gauge6, f.Label15};
}

// The state of that name chosen in the state list, as a program would choose it.
inline void ChooseState(globina::Tf& f, const QString& name) {
    const int index = f.ComboBox1->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    f.ComboBox1->setCurrentIndex(index);
}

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
    ChooseState(f, QStringLiteral("Slovensko"));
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

// The question on display is the quiz's own and asks about two states of the
// table, its answer the button of the larger one.
inline void VerifyQuestionOnDisplay(const globina::Tf& f) {
    const globina::QuizState& quiz = f.Quiz();
    QVERIFY(KindOf(f.Label2->text()) != 0);
    QCOMPARE(f.Label2->text(), Text(quiz.Question));
    QCOMPARE(f.Button1->text(), Text(quiz.Name1));
    QCOMPARE(f.Button2->text(), Text(quiz.Name2));
    QVERIFY(globina::FindCountry(quiz.Name1));
    QVERIFY(globina::FindCountry(quiz.Name2));
    QCOMPARE(quiz.FAnswer, LargerButton(f));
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

}  // namespace driver
