// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A long run of the real window: answers by mouse clicks on the two buttons,
// the question-type setting changed on the settings page every few answers, and
// every result checked against the table by a computation of its own here.
//
//   globina_soak [answers]      (100 000 by default; offscreen unless QT_QPA_PLATFORM says)
//
// Prints the answers made, the failures and the resident memory at the start
// and the end; exits non-zero on any failure.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QColor>
#include <QElapsedTimer>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "data/Countries.h"
#include "data/NumberText.h"
#include "logic/DesignColours.h"
#include "logic/Quiz.h"
#include "tests/support/Driver.h"
#include "tests/support/MagnitudeReference.h"
#include "tests/support/OffscreenPlatform.h"
#include "ui/ApplicationSetUp.h"
#include "ui/Colours.h"
#include "ui/DecimalSeparator.h"
#include "ui/Unit1.h"
#include "ui/widgets/TGauge.h"

namespace {

using globina::Tf;
using globina::reference::ReferencePercentBar;

constexpr long DefaultAnswers = 100'000;
// The setting changes after this many answers, so that it changes while a question
// of the old setting is on display and every setting meets both buttons.
constexpr long AnswersPerSetting = 3;
constexpr int MaxReportedFailures = 20;
constexpr long ProgressEvery = 20'000;

// VmRSS or VmHWM of this process in KiB, from /proc/self/status; -1 where there is none.
long StatusKiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return -1;
}

// The buttons show "&" doubled, as a mnemonic marker would be otherwise.
std::string ButtonName(const QPushButton* button) {
    return button->text().replace(QStringLiteral("&&"), QStringLiteral("&")).toStdString();
}

std::string_view Column(const globina::CountryRow& row, int kind) {
    return kind == globina::KindArea ? row.Area : row.Population;
}

// What a question may pair: the figures differ by more than a million km2 or ten
// million people, and neither is ten times the other.
bool PairAllowed(int kind, std::int64_t a, std::int64_t b) {
    const std::int64_t bound = kind == globina::KindArea ? 1'000'000 : 10'000'000;
    return std::llabs(a - b) > bound && a * 10 > b && b * 10 > a;
}

// The question on display, as the window shows it.
struct Shown {
    QString Question;
    int QuestionKind = 0;  // driver::KindOf's: 0 for no question
    std::string Name1;
    std::string Name2;
};

class Soak {
public:
    explicit Soak(Tf& f) : FWindow(f) {}

    void Run(long answers) {
        for (long answer = 0; answer < answers; ++answer) {
            if (answer % AnswersPerSetting == 0)
                ChooseSetting(answer, static_cast<int>((answer / AnswersPerSetting) % 3));
            const int choice = static_cast<int>(answer % 2) + 1;
            const Shown before = OnDisplay();
            CheckQuestion(answer, before, FPostedUnder);
            FPostedUnder = FWindow.RadioGroup1ItemIndex();
            QTest::mouseClick(choice == 1 ? FWindow.Button1 : FWindow.Button2, Qt::LeftButton);
            QApplication::processEvents();
            CheckResult(answer, before, choice);
            ++FAnswers;
            if (FAnswers % ProgressEvery == 0 && FAnswers < answers) {
                std::printf("  %ld answers, %ld failures, resident memory %ld KiB\n", FAnswers,
                            FFailures, StatusKiB("VmRSS"));
                std::fflush(stdout);
            }
        }
        CheckQuestion(answers, OnDisplay(), FPostedUnder);
    }

    long Answers() const { return FAnswers; }
    long Failures() const { return FFailures; }

private:
    Shown OnDisplay() const {
        return {FWindow.Label2->text(), driver::KindOf(FWindow.Label2->text()),
                ButtonName(FWindow.Button1), ButtonName(FWindow.Button2)};
    }

    void Fail(long answer, const QString& what) {
        if (++FFailures <= MaxReportedFailures)
            std::fprintf(stderr, "answer %ld: %s\n", answer + 1, qPrintable(what));
    }

    // On the settings page, the setting's radio item clicked; then back to the quiz.
    void ChooseSetting(long answer, int setting) {
        QTabBar* tabs = FWindow.PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QAbstractButton* item = FWindow.RadioGroup1Items->button(setting);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QApplication::processEvents();
        if (FWindow.RadioGroup1ItemIndex() != setting || FWindow.PageControl1->currentIndex() != 0)
            Fail(answer, QStringLiteral("setting %1 not chosen by its radio item").arg(setting));
    }

    // A question of the kind its setting asks for, about two states of the table
    // that the pairing rule allows.
    void CheckQuestion(long answer, const Shown& shown, int setting) {
        if (shown.QuestionKind == 0) {
            Fail(answer, QStringLiteral("no question: \"%1\"").arg(shown.Question));
            return;
        }
        if ((setting == globina::SettingArea && shown.QuestionKind != globina::KindArea) ||
            (setting == globina::SettingPopulation &&
             shown.QuestionKind != globina::KindPopulation))
            Fail(answer, QStringLiteral("question \"%1\" under setting %2")
                             .arg(shown.Question)
                             .arg(setting));
        const std::optional<std::size_t> first = globina::FindCountry(shown.Name1);
        const std::optional<std::size_t> second = globina::FindCountry(shown.Name2);
        if (!first || !second) {
            Fail(answer, QStringLiteral("a button names no state: \"%1\", \"%2\"")
                             .arg(driver::Text(shown.Name1), driver::Text(shown.Name2)));
            return;
        }
        const std::int64_t a =
            globina::FigureValue(Column(globina::Countries[*first], shown.QuestionKind));
        const std::int64_t b =
            globina::FigureValue(Column(globina::Countries[*second], shown.QuestionKind));
        if (!PairAllowed(shown.QuestionKind, a, b))
            Fail(answer, QStringLiteral("pair not allowed: %1 (%2), %3 (%4)")
                             .arg(driver::Text(shown.Name1))
                             .arg(a)
                             .arg(driver::Text(shown.Name2))
                             .arg(b));
    }

    void Expect(long answer, const char* what, const QString& actual, const QString& expected) {
        if (actual != expected)
            Fail(answer, QStringLiteral("%1 \"%2\", expected \"%3\"")
                             .arg(QLatin1String(what), actual, expected));
    }

    void Expect(long answer, const char* what, int actual, int expected) {
        if (actual != expected)
            Fail(answer, QStringLiteral("%1 %2, expected %3")
                             .arg(QLatin1String(what))
                             .arg(actual)
                             .arg(expected));
    }

    // The result of answering `choice` to the question shown before the click.
    void CheckResult(long answer, const Shown& before, int choice) {
        const std::optional<std::size_t> first = globina::FindCountry(before.Name1);
        const std::optional<std::size_t> second = globina::FindCountry(before.Name2);
        if (before.QuestionKind == 0 || !first || !second)
            return;  // already reported as no question
        const std::string_view text1 = Column(globina::Countries[*first], before.QuestionKind);
        const std::string_view text2 = Column(globina::Countries[*second], before.QuestionKind);
        const std::int64_t a = globina::FigureValue(text1);
        const std::int64_t b = globina::FigureValue(text2);
        const int larger = a > b ? 1 : 2;
        const bool right = choice == larger;

        Expect(answer, "verdict", FWindow.Label3->text(),
               driver::Text(right ? globina::RightVerdict : globina::WrongVerdict));
        const QColor verdictColour = FWindow.Label3->palette().color(QPalette::Window);
        if (verdictColour !=
            globina::ToQColor(right ? globina::colours::clGreen : globina::colours::clRed))
            Fail(answer, QStringLiteral("verdict colour %1").arg(verdictColour.name()));
        Expect(answer, "heading", FWindow.Label16->text(),
               driver::Text(before.QuestionKind == globina::KindArea ? globina::AreaHeading
                                                                     : globina::PopulationHeading));
        Expect(answer, "first line", FWindow.Label14->text(),
               driver::Text(before.Name1) + QStringLiteral(" (") +
                   driver::Text(globina::FormatMagnitude(text1, globina::DecimalSeparator())) +
                   QLatin1Char(')'));
        Expect(answer, "second line", FWindow.Label15->text(),
               driver::Text(before.Name2) + QStringLiteral(" (") +
                   driver::Text(globina::FormatMagnitude(text2, globina::DecimalSeparator())) +
                   QLatin1Char(')'));
        Expect(answer, "first bar", FWindow.Gauge5->Progress(),
               a > b ? 100 : ReferencePercentBar(a, b));
        Expect(answer, "second bar", FWindow.Gauge6->Progress(),
               a > b ? ReferencePercentBar(b, a) : 100);
        for (const QWidget* result : driver::ResultControls(FWindow)) {
            if (!result->isVisible())
                Fail(answer, QStringLiteral("%1 hidden").arg(result->objectName()));
        }
    }

    Tf& FWindow;
    int FPostedUnder = 2;  // the first question is posed under "Náhodný výber"
    long FAnswers = 0;
    long FFailures = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    support::ChooseOffscreenPlatform();
    QApplication app(argc, argv);
    globina::SetUpApplication();

    long answers = DefaultAnswers;
    if (argc > 1) {
        char* end = nullptr;
        answers = std::strtol(argv[1], &end, 10);
        if (end == argv[1] || *end != '\0' || answers < 0) {
            std::fprintf(stderr, "usage: %s [answers]\n", argv[0]);
            return 2;
        }
    }

    Tf f;
    f.show();
    if (!QTest::qWaitForWindowExposed(&f)) {
        std::fprintf(stderr, "the window was never exposed\n");
        return 1;
    }
    const long startKiB = StatusKiB("VmRSS");
    std::printf("resident memory at the start: %ld KiB\n", startKiB);
    std::fflush(stdout);

    QElapsedTimer clock;
    clock.start();
    Soak soak(f);
    soak.Run(answers);
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;

    std::printf("answers made: %ld\n", soak.Answers());
    std::printf("failures: %ld\n", soak.Failures());
    const long endKiB = StatusKiB("VmRSS");
    std::printf("resident memory at the end: %ld KiB (%+ld KiB; peak %ld KiB)\n", endKiB,
                endKiB - startKiB, StatusKiB("VmHWM"));
    std::printf("seconds: %.1f\n", seconds);
    return soak.Failures() == 0 && soak.Answers() == answers ? 0 : 1;
}
