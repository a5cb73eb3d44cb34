// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz page driven by clicks: verdicts checked against the table, the
// result panel, the question-type setting.

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QSet>
#include <QTest>

#include "logic/BarValue.h"
#include "tests/support/Driver.h"
#include "tests/support/TestMain.h"
#include "ui/Colours.h"
#include "ui/DecimalSeparator.h"
#include "ui/Unit1.h"
#include "ui/widgets/TGauge.h"

using globina::Tf;

namespace {

// Holds copies of the texts, because pressing an answer overwrites the labels and buttons they
// were read from.
struct ShownQuestion {
    int Kind = 0;
    QString Question;
    std::string Name1;
    std::string Name2;
};

// The kind is worked out from the wording of the question, not from the quiz state, so the tests
// judge what a user can read.
ShownQuestion QuestionOnDisplay(const Tf& f) {
    return {driver::KindOf(f.Label2->text()), f.Label2->text(), f.Button1->text().toStdString(),
            f.Button2->text().toStdString()};
}

QString ValueText(const std::string& name, int kind) {
    // The name has to be in the table, as the result of the search is used without a check. Names
    // read off the buttons or out of the table meet this.
    const globina::CountryRow& row = globina::Countries[*globina::FindCountry(name)];
    return driver::Text(kind == globina::KindArea ? row.Area : row.Population);
}

// Builds the expected line as name, blank, figure in brackets. The separator is asked for at run
// time, so the expectation follows the locale the test runs under.
QString ResultLine(const std::string& name, int kind) {
    const std::string value = ValueText(name, kind).toStdString();
    return driver::Text(name) + " (" +
           driver::Text(globina::FormatMagnitude(value, globina::DecimalSeparator())) + ")";
}

QString Heading(int kind) {
    return driver::Text(kind == globina::KindArea ? globina::AreaHeading
                                                  : globina::PopulationHeading);
}

}  // namespace

class QuizPageTest : public QObject {
    Q_OBJECT

private slots:
    void startShowsARealQuestionAndNoResult();
    void answering_data();
    void answering();
    void everySetting_data();
    void everySetting();
    void settingChangedWhileAQuestionIsShown_data();
    void settingChangedWhileAQuestionIsShown();
    void everyResultLineFitsThePage_data();
    void everyResultLineFitsThePage();
};

void QuizPageTest::startShowsARealQuestionAndNoResult() {
    Tf f;
    driver::Show(f);
    QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet1);
    driver::VerifyQuestionOnDisplay(f);
    QVERIFY(f.Label2->isVisible());
    QVERIFY(f.Button1->isVisible());
    QVERIFY(f.Button2->isVisible());
    // Checked one by one with the control's name in the message, so a failure tells which part of
    // the result panel was showing too early.
    for (QWidget* result : driver::ResultControls(f))
        QVERIFY2(!result->isVisible(), qPrintable(result->objectName()));
}

void QuizPageTest::answering_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("right");

    QTest::newRow("first button, right") << 1 << true;
    QTest::newRow("first button, wrong") << 1 << false;
    QTest::newRow("second button, right") << 2 << true;
    QTest::newRow("second button, wrong") << 2 << false;
}

void QuizPageTest::answering() {
    QFETCH(int, button);
    QFETCH(bool, right);

    Tf f;
    driver::Show(f);
    // Answer on until the table makes the pressed button the right or the wrong one.
    const int wanted = right ? button : 3 - button;
    // wanted is the button itself for a right answer and the other one for a wrong answer, since 3
    // - 1 is 2 and 3 - 2 is 1. Which button is pressed on the way does not matter. The limit makes
    // the comparison below fail, rather than the test hang, if no fitting question turns up.
    for (int attempt = 0; attempt < 1000 && driver::LargerButton(f) != wanted; ++attempt)
        driver::PressAnswer(f, 1);
    QCOMPARE(driver::LargerButton(f), wanted);
    // The answer the quiz has stored must agree with the one the driver works out for itself.
    QCOMPARE(f.Quiz().FAnswer, wanted);

    // Has to be taken before the press, which fills the result panel and replaces the question in
    // one go.
    const ShownQuestion answered = QuestionOnDisplay(f);
    driver::PressAnswer(f, button);

    QCOMPARE(f.Label3->text(), driver::Text(right ? globina::RightVerdict : globina::WrongVerdict));
    QCOMPARE(f.Label3->palette().color(QPalette::Window),
             globina::ToQColor(right ? globina::colours::clGreen : globina::colours::clRed));
    QCOMPARE(f.Label16->text(), Heading(answered.Kind));
    QCOMPARE(f.Label14->text(), ResultLine(answered.Name1, answered.Kind));
    QCOMPARE(f.Label15->text(), ResultLine(answered.Name2, answered.Kind));
    // The label is sized to its text, so it must have been resized when the new line was put in.
    QCOMPARE(f.Label14->size(), f.Label14->sizeHint());

    const std::int32_t first = driver::Figure(answered.Name1, answered.Kind);
    const std::int32_t second = driver::Figure(answered.Name2, answered.Kind);
    // The smaller figure goes first. With 20 and 80 the value is PercentBar(20, 80): Gauge5 shows
    // it and Gauge6 shows 100. With equal figures the else branch applies and Gauge5 is the one at
    // 100.
    const int smallerBar =
        first < second ? globina::PercentBar(first, second) : globina::PercentBar(second, first);
    QCOMPARE(f.Gauge5->Progress(), first < second ? smallerBar : 100);
    QCOMPARE(f.Gauge6->Progress(), first < second ? 100 : smallerBar);
    // Even next to a far larger state the shorter bar keeps at least ten of its hundred steps.
    QVERIFY(smallerBar >= 10);

    for (QWidget* result : driver::ResultControls(f))
        QVERIFY2(result->isVisible(), qPrintable(result->objectName()));
    // The press that filled the panel must also have posed a complete new question.
    driver::VerifyQuestionOnDisplay(f);

    // The panel stays for the rest of the run.
    driver::PressAnswer(f, 3 - button);
    QVERIFY(f.Label3->isVisible());
    QVERIFY(f.Gauge6->isVisible());
}

void QuizPageTest::everySetting_data() {
    QTest::addColumn<int>("setting");
    QTest::addColumn<QSet<int>>("kinds");

    QTest::newRow("Rozloha") << 0 << QSet<int>{globina::KindArea};
    QTest::newRow("Počet obyvateľov") << 1 << QSet<int>{globina::KindPopulation};
    // For the random setting both kinds are allowed, and the last comparison of the test also
    // requires both to turn up.
    QTest::newRow("Náhodný výber") << 2 << QSet<int>{globina::KindArea, globina::KindPopulation};
}

void QuizPageTest::everySetting() {
    QFETCH(int, setting);
    QFETCH(QSet<int>, kinds);

    Tf f;
    driver::Show(f);
    driver::ChooseSetting(f, setting);
    driver::PressAnswer(f, 1);  // the question posed before the choice

    QSet<int> seen;
    // Sixty questions make a missing kind very unlikely: if both are equally likely, the chance is
    // about one in 2 to the power of 59.
    for (int answer = 0; answer < 60; ++answer) {
        const ShownQuestion shown = QuestionOnDisplay(f);
        QVERIFY(kinds.contains(shown.Kind));
        seen << shown.Kind;
        // Alternates between the two buttons, so the outcome can't hang on always pressing the
        // same one.
        driver::PressAnswer(f, 1 + answer % 2);
        QCOMPARE(f.Label16->text(), Heading(shown.Kind));
        driver::VerifyQuestionOnDisplay(f);
    }
    // The loop has shown that no other kind appeared. Equality adds that each allowed kind did.
    QCOMPARE(seen, kinds);
}

void QuizPageTest::settingChangedWhileAQuestionIsShown_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    QTest::newRow("area, then population") << 0 << 1;
    QTest::newRow("population, then area") << 1 << 0;
    QTest::newRow("random, then area") << 2 << 0;
    QTest::newRow("random, then population") << 2 << 1;
}

void QuizPageTest::settingChangedWhileAQuestionIsShown() {
    QFETCH(int, from);
    QFETCH(int, to);

    Tf f;
    driver::Show(f);
    driver::ChooseSetting(f, from);
    driver::PressAnswer(f, 2);
    const ShownQuestion shown = QuestionOnDisplay(f);
    // A copy, to compare with the state after the choice.
    const globina::QuizState before = f.Quiz();

    driver::ChooseSetting(f, to);
    // Choosing poses nothing: the same question, names and answer.
    const ShownQuestion still = QuestionOnDisplay(f);
    QCOMPARE(still.Question, shown.Question);
    QCOMPARE(still.Name1, shown.Name1);
    QCOMPARE(still.Name2, shown.Name2);
    QCOMPARE(f.Quiz().FAnswer, before.FAnswer);
    QCOMPARE(f.Quiz().FValue1, before.FValue1);

    driver::PressAnswer(f, 1);
    QCOMPARE(f.Label16->text(), Heading(shown.Kind));  // the question answered, not the setting
    // The rows use only 0 and 1 as the new setting, so the two branches cover them.
    QCOMPARE(QuestionOnDisplay(f).Kind, to == 0 ? globina::KindArea : globina::KindPopulation);
}

void QuizPageTest::everyResultLineFitsThePage_data() {
    QTest::addColumn<int>("kind");

    QTest::newRow("area") << int(globina::KindArea);
    QTest::newRow("population") << int(globina::KindPopulation);
}

void QuizPageTest::everyResultLineFitsThePage() {
    QFETCH(int, kind);

    Tf f;
    driver::Show(f);
    const QFontMetrics metrics(f.Label14->font());
    // The line may run from the label's left edge to the right edge of the page. Anything beyond
    // that would be cut off.
    const int room = f.TabSheet1->width() - f.Label14->x();
    // Goes through the whole table, so the widest combination of name and figure is included
    // without having to know which it is.
    for (const globina::CountryRow& row : globina::Countries) {
        const QString line = ResultLine(std::string(row.Name), kind);
        QVERIFY2(metrics.horizontalAdvance(line) <= room,
                 qPrintable(QStringLiteral("%1: %2 px, room for %3")
                                .arg(line)
                                .arg(metrics.horizontalAdvance(line))
                                .arg(room)));
    }
}

GLOBINA_UI_TEST_MAIN(QuizPageTest)
#include "QuizPageTest.moc"
