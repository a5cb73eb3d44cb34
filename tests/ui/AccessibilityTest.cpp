// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology is told of the window, read in-process through
// Qt's accessibility interfaces: roles, names, descriptions, the bars' values and
// texts, the notices read out after an answer or a choice, and answering through a
// button's press action.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "generated/Identity.h"
#include "logic/CountryProfile.h"
#include "logic/SpokenText.h"
#include "tests/support/Driver.h"
#include "tests/support/TestMain.h"
#include "ui/Accessibility.h"
#include "ui/SpokenFocus.h"
#include "ui/Unit1.h"
#include "ui/widgets/TGauge.h"
#include "ui/widgets/TNotice.h"

using globina::Tf;
using globina::TGauge;

namespace {

QAccessibleInterface* Interface(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface) qWarning("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

QString Name(QObject* object) {
    QAccessibleInterface* iface = Interface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The notices Qt hands the platform's bridge, caught on their way.
struct Notice {
    QAccessible::Event Type = QAccessible::InvalidEvent;
    QObject* Object = nullptr;
    QString Name;       // the object's name as the notice left it, a TNotice's text
    bool Line = false;  // whether the object is a notice's line, which may be gone since
};
std::vector<Notice>* noticesSeen = nullptr;

void CatchNotices(QAccessibleEvent* event) {
    if (!noticesSeen) return;
    QAccessibleInterface* iface = event->accessibleInterface();
    QString name = iface ? iface->text(QAccessible::Name) : QString();
    if (const auto* notice = qobject_cast<const globina::TNotice*>(event->object()))
        name = notice->Text();
    if (const auto* line = qobject_cast<const globina::TNoticeLine*>(event->object()))
        name = line->Text();
    noticesSeen->push_back({event->type(), event->object(), name,
                            qobject_cast<const globina::TNoticeLine*>(event->object()) != nullptr});
}

// Notices reach the catcher only while a platform bridge listens: AT-SPI, when these
// tests run on xcb with the accessibility bus (ui_accessibility_tests_atspi). The
// offscreen platform has none; on the bus one that never listens fails the test.
bool OnAccessibilityBus() { return qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"); }
bool BridgeListens() {
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
}
constexpr const char* NoBridgeOffscreen =
    "the offscreen platform has no accessibility bridge; ui_accessibility_tests_atspi runs this";
constexpr const char* NoBridgeOnTheBus =
    "no accessibility bridge listened on the AT-SPI bus in 10 s";

class NoticeCatcher {
public:
    NoticeCatcher() : FPreviousHandler(QAccessible::installUpdateHandler(CatchNotices)) {
        noticesSeen = &notices;
    }
    ~NoticeCatcher() {
        QAccessible::installUpdateHandler(FPreviousHandler);
        noticesSeen = nullptr;
    }
    NoticeCatcher(const NoticeCatcher&) = delete;
    NoticeCatcher& operator=(const NoticeCatcher&) = delete;

    std::vector<QAccessible::Event> TypesFor(const QObject* object) const {
        std::vector<QAccessible::Event> types;
        for (const Notice& notice : notices)
            if (notice.Object == object) types.push_back(notice.Type);
        return types;
    }

    // The texts of the notice's lines that took the reader's focus.
    QStringList Presented() const {
        QStringList names;
        for (const Notice& seen : notices)
            if (seen.Line && seen.Type == QAccessible::Focus) names << seen.Name;
        return names;
    }

    // The texts the screen-reader notice had each time it was shown.
    QStringList Shown(const QObject* notice) const {
        QStringList names;
        for (const Notice& seen : notices)
            if (seen.Object == notice && seen.Type == QAccessible::ObjectShow) names << seen.Name;
        return names;
    }

    std::vector<Notice> notices;

private:
    QAccessible::UpdateHandler FPreviousHandler = nullptr;
};

void VerifyGauge(TGauge* gauge, const QString& name, int value) {
    QAccessibleInterface* iface = Interface(gauge);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ProgressBar);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QAccessibleValueInterface* values = iface->valueInterface();
    QVERIFY2(values, qPrintable(name));
    QCOMPARE(values->currentValue().toInt(), value);
    QCOMPARE(values->minimumValue().toInt(), 0);
    QCOMPARE(values->maximumValue().toInt(), 100);
    QCOMPARE(iface->state().invisible, !gauge->isVisible());
}

// A state's name as the notices say it.
QString SpokenName(const std::string& name) { return driver::Text(globina::SpokenName(name)); }

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void gaugeIsAReadOnlyProgressBar_data();
    void gaugeIsAReadOnlyProgressBar();
    void gaugeMovesSilently();
    void answerAnnouncesTheRound();
    void noticeSpeaksThroughItsLabel();
    void answerTakesTheReaderToTheNotice();
    void choiceAnnouncesTheProfile();
    void startAnnouncesTheQuestion();
    void pageTurnAnnouncesThePage_data();
    void pageTurnAnnouncesThePage();
    void answerButtonsDescribedByTheQuestion();
    void pageStackIsAPlainContainer();
    void radioGroupTitleReadWithoutItsSpaces();
    void informationBarsAfterAChoice_data();
    void informationBarsAfterAChoice();
    void resultBarsNamedAfterTheAnsweredStates();
    void buttonsNamedAfterTheStatesOfTheQuestion();
    void pressActionAnswers_data();
    void pressActionAnswers();
    void everyControlSaysWhatItIs_data();
    void everyControlSaysWhatItIs();
    void noNamelessFillers();
    void stateListLabelledByItsCaption();
    void raisedTwoLeftToTheAreaCaption();
    void focusSpokenAsOneText_data();
    void focusSpokenAsOneText();
    void everyNoticeSpokenOnce();
};

void AccessibilityTest::gaugeIsAReadOnlyProgressBar_data() {
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("value");

    QTest::newRow("0") << 0 << 0;
    QTest::newRow("29") << 29 << 29;
    QTest::newRow("100") << 100 << 100;
    QTest::newRow("clamped above") << 250 << 100;
    QTest::newRow("clamped below") << -3 << 0;
}

void AccessibilityTest::gaugeIsAReadOnlyProgressBar() {
    QFETCH(int, progress);
    QFETCH(int, value);

    TGauge gauge;
    gauge.setAccessibleName(QStringLiteral("Rozloha"));
    gauge.SetProgress(progress);
    VerifyGauge(&gauge, QStringLiteral("Rozloha"), value);

    QAccessibleInterface* iface = Interface(&gauge);
    QVERIFY(iface->state().readOnly);
    QCOMPARE(iface->valueInterface()->minimumStepSize().toInt(), 1);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("%1 %").arg(value));
    // Its text names the figure with the value, for a reader's review of the window.
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    const QString spoken =
        QStringLiteral("Rozloha, ") + driver::Text(globina::SpokenPercent(value));
    QCOMPARE(text->text(0, text->characterCount()), spoken);
    QCOMPARE(text->characterCount(), spoken.size());
    QCOMPARE(text->selectionCount(), 0);
    // A screen reader cannot move a bar: only the program sets it.
    iface->valueInterface()->setCurrentValue(value == 50 ? 60 : 50);
    QCOMPARE(gauge.Progress(), value);
    QCOMPARE(iface->valueInterface()->currentValue().toInt(), value);
}

void AccessibilityTest::gaugeMovesSilently() {
    // Orca speaks a moved progress bar's value alone, without its name: the bars stay
    // silent and the notice read after an answer or a choice carries their lines.
    if (!OnAccessibilityBus()) QSKIP(NoBridgeOffscreen);
    QVERIFY2(BridgeListens(), NoBridgeOnTheBus);

    TGauge gauge;
    Tf f;
    driver::Show(f);
    NoticeCatcher catcher;
    gauge.SetProgress(37);
    gauge.SetProgress(100);
    driver::PressAnswer(f, 1);
    for (const TGauge* bar : {&gauge, f.Gauge5, f.Gauge6}) {
        const std::vector<QAccessible::Event> types = catcher.TypesFor(bar);
        QVERIFY(std::find(types.begin(), types.end(), QAccessible::ValueChanged) == types.end());
    }
}

void AccessibilityTest::answerAnnouncesTheRound() {
    Tf f;
    driver::Show(f);
    const bool bridge = OnAccessibilityBus();
    if (bridge) QVERIFY2(BridgeListens(), NoBridgeOnTheBus);
    QAccessibleInterface* notice = Interface(f.Notice);
    QVERIFY(notice);
    QCOMPARE(notice->role(), QAccessible::Notification);
    QVERIFY(f.Notice->size().isEmpty());
    QVERIFY(!notice->state().focusable);

    for (int answer = 0; answer < 4; ++answer) {
        const globina::QuizState answered = f.Quiz();
        const int choice = 1 + answer % 2;
        NoticeCatcher catcher;
        driver::PressAnswer(f, choice);
        const QString said = f.Notice->Text();
        // The verdict first, as the window shows it; the next question and its states
        // last, as the buttons show them.
        const bool right = f.Label3->text() == driver::Text(globina::RightVerdict);
        QVERIFY2(said.startsWith(right ? "Správne. " : "Nesprávne. "), qPrintable(said));
        QVERIFY2(said.endsWith(f.Label2->text() + ' ' + SpokenName(f.Quiz().Name1) + ". " +
                               SpokenName(f.Quiz().Name2) + '.'),
                 qPrintable(said));
        QCOMPARE(said, driver::Text(globina::SpokenRound(answered, choice, f.Quiz())));
        // Nothing of the window's short forms, which a synthesiser spells or splits.
        for (const char* written : {"TIS.", "MIL.", "MLD.", "(", ")", ":"})
            QVERIFY2(!said.contains(QLatin1String(written)), qPrintable(said));
        QVERIFY2(!said.contains(QRegularExpression(QStringLiteral("\\d \\d"))), qPrintable(said));
        if (bridge) QCOMPARE(catcher.Presented(), QStringList{said});
    }
}

void AccessibilityTest::noticeSpeaksThroughItsLabel() {
    // Orca speaks a notification's labels and shows them in braille, a label's name
    // before its text and the display's first cell at the text's caret: the line is
    // a nameless text with its caret at the start. Orca says no role word for a
    // notification or a label inside a status bar.
    Tf f;
    driver::Show(f);
    for (int answer = 0; answer < 2; ++answer) {
        driver::PressAnswer(f, 1);
        QAccessibleInterface* notice = Interface(f.Notice);
        QVERIFY(notice->text(QAccessible::Name).isEmpty());
        // Not itself shown, so that Orca's review of the window passes over it.
        QVERIFY(notice->state().invisible);
        QAccessibleInterface* bar = notice->parent();
        QVERIFY(bar);
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        QVERIFY(bar->state().invisible);
        QVERIFY(bar->text(QAccessible::Name).isEmpty());
        QCOMPARE(notice->childCount(), 1);
        QAccessibleInterface* line = notice->child(0);
        QCOMPARE(line->role(), QAccessible::StaticText);
        // Presented, it is nameless; announced, as at a page turn, named after its text.
        QVERIFY(line->text(QAccessible::Name).isEmpty());
        QAccessibleTextInterface* text = line->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), f.Notice->Text());
        QCOMPARE(text->cursorPosition(), 0);
        QVERIFY(!line->state().invisible);
        QVERIFY(line->relations().isEmpty());
    }
    f.PageControl1->setCurrentIndex(1);
    QAccessibleInterface* line = Interface(f.Notice)->child(0);
    QCOMPARE(line->text(QAccessible::Name), f.Notice->Text());
}

void AccessibilityTest::answerTakesTheReaderToTheNotice() {
    // After an answer the notice's line takes the reader's focus, which makes Orca speak
    // it with no word before it and build its review of the window anew; the result
    // panel is a new object to the reader when it first appears.
    if (!OnAccessibilityBus()) QSKIP(NoBridgeOffscreen);
    QVERIFY2(BridgeListens(), NoBridgeOnTheBus);
    Tf f;
    driver::Show(f);
    f.activateWindow();
    QTRY_VERIFY(f.isActiveWindow());
    f.Button1->setFocus();
    for (int answer = 0; answer < 2; ++answer) {
        const QAccessible::Id verdict = QAccessible::uniqueId(Interface(f.Label3));
        NoticeCatcher catcher;
        driver::PressAnswer(f, 1);
        QCOMPARE(QAccessible::uniqueId(Interface(f.Label3)) != verdict, answer == 0);
        QCOMPARE(catcher.Presented(), QStringList{f.Notice->Text()});
        QVERIFY(catcher.Shown(f.Notice).isEmpty());
        QVERIFY(f.Button1->hasFocus());  // the keyboard's focus stays on the button
    }
}

void AccessibilityTest::choiceAnnouncesTheProfile() {
    Tf f;
    driver::Show(f);
    const bool bridge = OnAccessibilityBus();
    if (bridge) QVERIFY2(BridgeListens(), NoBridgeOnTheBus);
    f.PageControl1->setCurrentIndex(2);
    NoticeCatcher catcher;
    driver::ChooseState(f, QStringLiteral("Slovensko"));
    const QString slovakia = QStringLiteral(
        "Slovensko. Rozloha 49035 kilometrov štvorcových. Počet obyvateľov 5420000. Hlavné "
        "mesto Bratislava, 441453 obyvateľov. Oblasť Stredná Európa. Anglický názov Slovakia. "
        "Rozloha je 100 percent rozlohy Slovenska. Počet obyvateľov je 100 percent počtu "
        "obyvateľov Slovenska.");
    QCOMPARE(f.Notice->Text(), slovakia);
    driver::ChooseState(f, QStringLiteral("Rusko"));
    const QString russia = QStringLiteral(
        "Rusko. Rozloha 17075400 kilometrov štvorcových. Počet obyvateľov 145215000. Hlavné "
        "mesto Moskva, 8368449 obyvateľov. Oblasť Východná Európa. Anglický názov Russia. "
        "Slovensko má 0 percent jeho rozlohy. Slovensko má 4 percentá jeho počtu obyvateľov.");
    QCOMPARE(f.Notice->Text(), russia);
    if (bridge) QCOMPARE(catcher.Presented(), (QStringList{slovakia, russia}));
}

void AccessibilityTest::startAnnouncesTheQuestion() {
    // The focus starts on the tabs; the question and its states are heard all the same.
    Tf f;
    driver::Show(f);
    f.activateWindow();
    QTRY_VERIFY(f.isActiveWindow());
    QTRY_COMPARE(f.Notice->Text(), f.Label2->text() + ' ' + SpokenName(f.Quiz().Name1) + ". " +
                                       SpokenName(f.Quiz().Name2) + '.');
}

void AccessibilityTest::pageTurnAnnouncesThePage_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("fromTheTabs");       // the focus on the tabs, which Orca names
    QTest::addColumn<bool>("tabNamedByReader");  // the browser's mirrored tab list
    QTest::addColumn<QString>("spoken");         // empty: the question, its states

    QTest::newRow("settings, from the tabs") << 1 << true << false << "Typy otázok. Náhodný výber.";
    QTest::newRow("information, no state chosen, from the tabs")
        << 2 << true << false << "Štát nie je vybraný.";
    QTest::newRow("quiz, from the tabs") << 0 << true << false << "";
    // The focus goes into the page, whose control Orca speaks with its group.
    QTest::newRow("settings, from a button")
        << 1 << false << false << "Nastavenia, druhá stránka z troch.";
    QTest::newRow("information, from a button")
        << 2 << false << false << "Informácie o štátoch, tretia stránka z troch.";
    // The reader names the selected tab itself: the notice says the rest.
    QTest::newRow("settings, from a button, tab named by the reader")
        << 1 << false << true << "druhá stránka z troch.";
    QTest::newRow("settings, from the tabs, tab named by the reader")
        << 1 << true << true << "Typy otázok. Náhodný výber.";
}

void AccessibilityTest::pageTurnAnnouncesThePage() {
    QFETCH(int, page);
    QFETCH(bool, fromTheTabs);
    QFETCH(bool, tabNamedByReader);
    QFETCH(QString, spoken);

    Tf f;
    if (tabNamedByReader) f.LeaveTabNamesToReader();
    driver::Show(f);
    f.activateWindow();
    QTRY_VERIFY(f.isActiveWindow());
    if (page == 0) {
        f.PageControl1->setCurrentIndex(1);
        spoken = f.Label2->text() + ' ' + SpokenName(f.Quiz().Name1) + ". " +
                 SpokenName(f.Quiz().Name2) + '.';
    }
    if (!fromTheTabs) f.Button1->setFocus();
    f.PageControl1->setCurrentIndex(page);
    QCOMPARE(f.Notice->Text(), spoken);
}

void AccessibilityTest::answerButtonsDescribedByTheQuestion() {
    Tf f;
    driver::Show(f);
    for (int answer = 0; answer < 6; ++answer) {
        for (QPushButton* button : {f.Button1, f.Button2})
            QCOMPARE(Interface(button)->text(QAccessible::Description), f.Label2->text());
        driver::PressAnswer(f, 1);
    }
}

void AccessibilityTest::informationBarsAfterAChoice_data() {
    QTest::addColumn<QString>("state");

    QTest::newRow("Slovensko") << "Slovensko";
    QTest::newRow("Čína") << "Čína";
    QTest::newRow("Nauru") << "Nauru";
}

void AccessibilityTest::informationBarsAfterAChoice() {
    QFETCH(QString, state);

    Tf f;
    driver::Show(f);
    f.PageControl1->setCurrentIndex(2);
    driver::ChooseState(f, state);

    const std::optional<globina::CountryProfile> profile = globina::ProfileOf(state.toStdString());
    QVERIFY(profile);
    VerifyGauge(f.Gauge1, QStringLiteral("Rozloha"), profile->AreaBar);
    VerifyGauge(f.Gauge2, QStringLiteral("Rozloha Slovenska"), profile->ReferenceAreaBar);
    VerifyGauge(f.Gauge3, QStringLiteral("Počet obyvateľov"), profile->PopulationBar);
    VerifyGauge(f.Gauge4, QStringLiteral("Počet obyvateľov Slovenska"),
                profile->ReferencePopulationBar);
    for (TGauge* gauge : {f.Gauge1, f.Gauge2, f.Gauge3, f.Gauge4}) QVERIFY(gauge->isVisible());
}

void AccessibilityTest::resultBarsNamedAfterTheAnsweredStates() {
    Tf f;
    driver::Show(f);
    for (int answer = 0; answer < 4; ++answer) {
        const globina::QuizState answered = f.Quiz();
        // Named as said, abbreviations written out, as the result lines are read.
        const QString first = driver::Text(globina::SpokenName(answered.Name1));
        const QString second = driver::Text(globina::SpokenName(answered.Name2));
        driver::PressAnswer(f, 1 + answer % 2);
        VerifyGauge(f.Gauge5, first, f.Gauge5->Progress());
        VerifyGauge(f.Gauge6, second, f.Gauge6->Progress());
        // The result lines are read as the notice says them, the screen's short forms
        // left to the screen.
        const globina::Measure measure = globina::MeasureOf(answered);
        QCOMPARE(Name(f.Label14), driver::Text(globina::SpokenResultLine(
                                      answered.Name1, answered.FValue1, measure)));
        QCOMPARE(Name(f.Label15), driver::Text(globina::SpokenResultLine(
                                      answered.Name2, answered.FValue2, measure)));
        QVERIFY(f.Label14->text().endsWith(')'));
        QVERIFY(f.Gauge5->Progress() == 100 || f.Gauge6->Progress() == 100);
        // The next question's names are on the buttons, the answered ones on the bars.
        QCOMPARE(Name(f.Button1), driver::Text(f.Quiz().Name1));
    }
}

void AccessibilityTest::buttonsNamedAfterTheStatesOfTheQuestion() {
    Tf f;
    driver::Show(f);
    for (int answer = 0; answer < 4; ++answer) {
        for (QPushButton* button : {f.Button1, f.Button2}) {
            QAccessibleInterface* iface = Interface(button);
            QVERIFY(iface);
            QCOMPARE(iface->role(), QAccessible::Button);
            QVERIFY(iface->state().focusable);
        }
        QCOMPARE(Name(f.Button1), driver::Text(f.Quiz().Name1));
        QCOMPARE(Name(f.Button2), driver::Text(f.Quiz().Name2));
        QCOMPARE(Name(f.Label2), f.Label2->text());
        driver::PressAnswer(f, 2 - answer % 2);
    }
}

void AccessibilityTest::pressActionAnswers_data() {
    QTest::addColumn<int>("button");

    QTest::newRow("first button") << 1;
    QTest::newRow("second button") << 2;
}

void AccessibilityTest::pressActionAnswers() {
    QFETCH(int, button);

    Tf f;
    driver::Show(f);
    const bool right = f.Quiz().FAnswer == button;
    // The bar is named after the state as said, its short forms written out.
    const QString first = driver::Text(globina::SpokenName(f.Quiz().Name1));

    QAccessibleInterface* iface = Interface(button == 1 ? f.Button1 : f.Button2);
    QVERIFY(iface && iface->actionInterface());
    QVERIFY(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    QTRY_VERIFY(f.Label3->isVisible());  // the press is animated, as a click by key is
    const QString verdict = driver::Text(right ? globina::RightVerdict : globina::WrongVerdict);
    QCOMPARE(f.Label3->text(), verdict);
    QCOMPARE(Name(f.Label3), verdict);
    QVERIFY(!Interface(f.Label3)->state().invisible);
    QCOMPARE(Name(f.Gauge5), first);
}

void AccessibilityTest::everyControlSaysWhatItIs_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");  // empty: the text the control shows

    const int text = QAccessible::StaticText;
    QTest::newRow("window") << "f" << int(QAccessible::Window) << "Globina " GLOBINA_VERSION;
    QTest::newRow("credit line") << "Label1" << text << "";
    QTest::newRow("question") << "Label2" << text << "";
    QTest::newRow("first answer") << "Button1" << int(QAccessible::Button) << "";
    QTest::newRow("second answer") << "Button2" << int(QAccessible::Button) << "";
    QTest::newRow("verdict") << "Label3" << text << "";
    QTest::newRow("result heading") << "Label16" << text << "";
    QTest::newRow("quiz page") << "TabSheet1" << int(QAccessible::Client) << "Porovnaj štáty";
    QTest::newRow("settings page") << "TabSheet3" << int(QAccessible::Client) << "Nastavenia";
    QTest::newRow("information page")
        << "TabSheet2" << int(QAccessible::Client) << "Informácie o štátoch";
    QTest::newRow("radio group") << "RadioGroup1" << int(QAccessible::Grouping) << "Typy otázok";
    QTest::newRow("state caption") << "Label4" << text << "Štát:";
    // The information page's lines as they are said (Slovensko chosen), without the
    // screen's "km²", "SR", "ob.", digit groups and parentheses.
    QTest::newRow("English line") << "Label5" << text << "Anglický názov Slovakia";
    QTest::newRow("area caption") << "Label12" << text << "Rozloha";
    QTest::newRow("area") << "Label6" << text << "49035 kilometrov štvorcových";
    QTest::newRow("area note") << "Label10" << text << "porovnanie s rozlohou Slovenska";
    QTest::newRow("population line") << "Label7" << text << "Počet obyvateľov 5420000";
    QTest::newRow("population note")
        << "Label11" << text << "porovnanie s počtom obyvateľov Slovenska";
    QTest::newRow("capital line") << "Label8" << text
                                  << "Hlavné mesto Bratislava, 441453 obyvateľov";
    QTest::newRow("region line") << "Label9" << text << "Oblasť Stredná Európa";
}

void AccessibilityTest::everyControlSaysWhatItIs() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);

    Tf f;
    driver::ShowEverything(f);

    QWidget* widget = control == QLatin1String("f") ? &f : f.findChild<QWidget*>(control);
    QVERIFY(widget);
    if (name.isEmpty()) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            name = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            name = button->text();
    }
    QVERIFY(!name.isEmpty());
    QAccessibleInterface* iface = Interface(widget);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Role(role));
    QCOMPARE(iface->text(QAccessible::Name), name);
}

void AccessibilityTest::noNamelessFillers() {
    // Every control of the design, the tabs and the radio items say what they are.
    Tf f;
    driver::Show(f);
    driver::ChooseState(f, QStringLiteral("Slovensko"));
    driver::PressAnswer(f, 1);
    QList<QObject*> controls;
    for (QWidget* widget : f.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_") &&
            widget != f.Label13)
            controls << widget;
    for (QAbstractButton* item : f.RadioGroup1Items->buttons()) controls << item;
    for (QObject* control : controls) {
        QAccessibleInterface* iface = Interface(control);
        QVERIFY(iface);
        // A container such as the page control may go nameless: its contents speak.
        const bool container = iface->role() == QAccessible::Client && iface->childCount() > 0;
        QVERIFY2(container || !iface->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(control->objectName()));
        QVERIFY2(iface->role() != QAccessible::Client || iface->childCount() > 0,
                 qPrintable(control->objectName()));
    }

    // The radio items and the tabs by their captions.
    const QStringList items{"Rozloha", "Počet obyvateľov", "Náhodný výber"};
    for (int index = 0; index < items.size(); ++index) {
        QAccessibleInterface* item = Interface(f.RadioGroup1Items->button(index));
        QCOMPARE(item->role(), QAccessible::RadioButton);
        QCOMPARE(item->text(QAccessible::Name), items[index]);
        QCOMPARE(item->state().checked, index == 2);
    }
    QAccessibleInterface* tabs = Interface(f.PageControl1->tabBar());
    QVERIFY(tabs);
    QCOMPARE(tabs->role(), QAccessible::PageTabList);
    QVERIFY(tabs->childCount() >= 3);  // then the scroll buttons, hidden in this window
    for (int index = 0; index < 3; ++index) {
        QAccessibleInterface* tab = tabs->child(index);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->text(QAccessible::Name), f.PageControl1->tabText(index));
    }
}

void AccessibilityTest::stateListLabelledByItsCaption() {
    Tf f;
    driver::Show(f);
    f.PageControl1->setCurrentIndex(2);
    QAccessibleInterface* list = Interface(f.ComboBox1);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::ComboBox);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Štát"));
    // Linux screen readers take a list's name from the label related to it.
    const auto labels = list->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), f.Label4);
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Štát:"));

    // Orca takes the closed list's value from its text, which is empty before a choice.
    QAccessibleTextInterface* text = list->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 0);
    QVERIFY(list->state().expandable);
    QVERIFY(!list->state().expanded);
    QCOMPARE(list->childCount(), 1);  // the open list's view, with the states
    QCOMPARE(list->child(0)->object(), f.ComboBox1->view());

    driver::ChooseState(f, QStringLiteral("Čad"));
    list = Interface(f.ComboBox1);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Čad"));
    QCOMPARE(list->text(QAccessible::Value), QStringLiteral("Čad"));
    text = list->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Čad"));
    // No description: a changed one reaches Orca as the object itself, which it fails on.
    QCOMPARE(list->text(QAccessible::Description), QString());
    // No value interface: Qt's bridge would tell of a choice as a number.
    QVERIFY(!list->valueInterface());
    // Its focus action, which UI Automation's SetFocus asks for, gives it the focus.
    f.PageControl1->setFocus();
    list->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(f.focusWidget(), f.ComboBox1);
}

void AccessibilityTest::radioGroupTitleReadWithoutItsSpaces() {
    Tf f;
    driver::Show(f);
    f.PageControl1->setCurrentIndex(1);
    QCOMPARE(f.RadioGroup1->title(), QStringLiteral(" Typy otázok "));  // as the design draws it
    QAccessibleInterface* group = Interface(f.RadioGroup1);
    QVERIFY(group);
    QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Typy otázok"));
    // Its text, for a reader's review of the window, is the title on the group's top line.
    QAccessibleTextInterface* text = group->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Typy otázok"));
    const QRect line = text->characterRect(0);
    QCOMPARE(line.top(), group->rect().top());
    QVERIFY(line.bottom() < Interface(f.RadioGroup1Items->button(0))->rect().top());
    // It labels none of its three items, which Orca would follow by its name again; each
    // item is named by its own text and lies in the group.
    QVERIFY(group->relations(QAccessible::Labelled).isEmpty());
    for (int index = 0; index < 3; ++index) {
        QAbstractButton* button = f.RadioGroup1Items->button(index);
        QAccessibleInterface* item = Interface(button);
        QCOMPARE(item->role(), QAccessible::RadioButton);
        QCOMPARE(item->text(QAccessible::Name), button->text());
        QVERIFY(item->relations(QAccessible::Label).isEmpty());
        QCOMPARE(item->parent(), group);
        QVERIFY(item->state().checkable);
        QCOMPARE(item->state().checked, button->isChecked());
        QVERIFY(item->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::toggleAction()));
    }
    // Toggled through its action, as Orca does, or pressed, as UI Automation's Select
    // does, the item is chosen.
    const std::pair<int, QString> actions[] = {{0, QAccessibleActionInterface::toggleAction()},
                                               {1, QAccessibleActionInterface::pressAction()}};
    for (const auto& [index, action] : actions) {
        QAbstractButton* item = f.RadioGroup1Items->button(index);
        Interface(item)->actionInterface()->doAction(action);
        QVERIFY2(item->isChecked(), qPrintable(action));
        QVERIFY(Interface(item)->state().checked);
        QCOMPARE(f.RadioGroup1ItemIndex(), index);
    }
}

void AccessibilityTest::pageStackIsAPlainContainer() {
    // Not a "layered pane" without a name, which Orca would announce with every page.
    Tf f;
    driver::Show(f);
    auto* stack = f.PageControl1->findChild<QStackedWidget*>();
    QVERIFY(stack);
    QAccessibleInterface* iface = Interface(stack);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Client);
    QCOMPARE(iface->childCount(), 3);
    f.PageControl1->setCurrentIndex(2);  // the page in front is raised, not moved
    QCOMPARE(iface->child(0)->object(), f.TabSheet1);
    QCOMPARE(iface->child(2)->object(), f.TabSheet2);
    QCOMPARE(iface->indexOfChild(Interface(f.TabSheet3)), 1);
}

void AccessibilityTest::raisedTwoLeftToTheAreaCaption() {
    // The caption is read as said, "Rozloha"; the small "2" over it is not read again.
    Tf f;
    driver::Show(f);
    f.PageControl1->setCurrentIndex(2);
    driver::ChooseState(f, QStringLiteral("Slovensko"));
    QVERIFY(f.Label13->isVisible());
    QAccessibleInterface* two = Interface(f.Label13);
    QVERIFY(two);
    QVERIFY(two->state().invisible);
    QVERIFY(two->text(QAccessible::Name).isEmpty());
    QCOMPARE(Name(f.Label12), QStringLiteral("Rozloha"));
    QVERIFY(!Interface(f.Label12)->state().invisible);
    QCOMPARE(f.Label13->text(), QStringLiteral("2"));
}

// What the browser page hands its screen reader when a control takes the focus.
void AccessibilityTest::focusSpokenAsOneText_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("chosen");  // a state chosen in the list first, or none
    QTest::addColumn<QString>("said");    // "%1": the control's own name

    QTest::newRow("tabs") << "tabs" << 0 << ""
                          << "Porovnaj štáty, záložka";
    QTest::newRow("tabs, information") << "tabs" << 2 << ""
                                       << "Informácie o štátoch, záložka";
    QTest::newRow("answer button") << "Button1" << 0 << ""
                                   << "%1, tlačidlo";
    QTest::newRow("selected radio item") << "item2" << 1 << ""
                                         << "%1, prepínač, vybraný";
    QTest::newRow("other radio item") << "item0" << 1 << ""
                                      << "%1, prepínač, nevybraný";
    QTest::newRow("empty state list") << "ComboBox1" << 2 << ""
                                      << "Štát, zoznam";
    QTest::newRow("state list") << "ComboBox1" << 2 << "Slovensko"
                                << "Štát, zoznam, Slovensko";
}

void AccessibilityTest::focusSpokenAsOneText() {
    QFETCH(QString, control);
    QFETCH(int, page);
    QFETCH(QString, chosen);
    QFETCH(QString, said);

    Tf f;
    driver::Show(f);
    driver::ClickTab(f, page);
    if (!chosen.isEmpty()) driver::ChooseState(f, chosen);
    QWidget* widget = control == "tabs" ? f.PageControl1->tabBar() : driver::Control(f, control);
    QVERIFY(widget);
    QCOMPARE(globina::SpokenFocus(widget), said.arg(widget->property("text").toString()));
}

// The page's live region hears each notice as the reader does: once, as it is.
void AccessibilityTest::everyNoticeSpokenOnce() {
    Tf f;
    driver::Show(f);
    QSignalSpy spoken(f.Notice, &globina::TNotice::Spoken);
    driver::PressAnswer(f, 1);
    QCOMPARE(spoken.count(), 1);
    QCOMPARE(spoken.takeFirst().at(0).toString(), f.Notice->Text());
    driver::ClickTab(f, 2);
    driver::ChooseState(f, QStringLiteral("Slovensko"));
    QVERIFY(!spoken.isEmpty());
    QCOMPARE(spoken.last().at(0).toString(), f.Notice->Text());
    QVERIFY2(f.Notice->Text().startsWith(QStringLiteral("Slovensko")),
             qPrintable(f.Notice->Text()));
}

GLOBINA_UI_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
