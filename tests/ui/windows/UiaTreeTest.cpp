// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What NVDA and Narrator get from the window through UI Automation, less their own
// client code: the window on Qt's windows platform, its elements read from the
// provider that WM_GETOBJECT returns and walked by Navigate, answers given through
// Invoke, the setting changed through Select, and the events the notices raise, caught
// in-process by the hook (UiaHook.h). The Linux checks of the same over AT-SPI are
// tests/ui/a11y/atspi_check.py.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "data/Countries.h"
#include "generated/StateListOrder.h"
#include "logic/SpokenText.h"
#include "tests/support/Driver.h"
#include "tests/ui/windows/UiaElement.h"
#include "tests/ui/windows/UiaHook.h"
#include "ui/ApplicationSetUp.h"
#include "ui/Unit1.h"
#include "ui/widgets/TNotice.h"

using uia::Element;

namespace {

const QStringList Pages{QStringLiteral("Porovnaj štáty"), QStringLiteral("Nastavenia"),
                        QStringLiteral("Informácie o štátoch")};
const QStringList Settings{QStringLiteral("Rozloha"), QStringLiteral("Počet obyvateľov"),
                           QStringLiteral("Náhodný výber")};
const QStringList InformationBars{QStringLiteral("Rozloha"), QStringLiteral("Rozloha Slovenska"),
                                  QStringLiteral("Počet obyvateľov"),
                                  QStringLiteral("Počet obyvateľov Slovenska")};

QStringList Names(const std::vector<Element>& elements) {
    QStringList names;
    for (const Element& element : elements) names << element.Name();
    return names;
}

QString SpokenName(const std::string& name) { return driver::Text(globina::SpokenName(name)); }

// The live-region changes among the events, each the text its element was named then.
QStringList LiveRegionTexts(const std::vector<uia::RaisedEvent>& events) {
    QStringList texts;
    for (const uia::RaisedEvent& event : events)
        if (event.Event == UIA_LiveRegionChangedEventId && event.LiveSetting == 1 &&
            event.ControlType == UIA_TextControlTypeId)
            texts << event.Name;
    return texts;
}

// A line of the log in UTF-8, whatever the console's code page, which Qt's log follows.
void Print(const QString& line) {
    std::fputs(line.toUtf8().append('\n').constData(), stdout);
    std::fflush(stdout);
}

void Report(const char* what, const std::vector<uia::RaisedEvent>& events) {
    Print(QStringLiteral("%1: %2 events raised").arg(QLatin1String(what)).arg(events.size()));
    for (const uia::RaisedEvent& event : events) {
        QString line = QStringLiteral(
                           "  event %1 property %2 on %3 \"%4\", keyboard focus %5, "
                           "live setting %6")
                           .arg(event.Event)
                           .arg(event.Property)
                           .arg(uia::ControlTypeName(event.ControlType), event.Name)
                           .arg(event.HasKeyboardFocus)
                           .arg(event.LiveSetting);
        if (!event.NotificationText.isEmpty())
            line += QStringLiteral(", notification \"%1\"").arg(event.NotificationText);
        Print(line);
    }
}

}  // namespace

class UiaTreeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowWithThreeNamedTabs();
    void answerButtonsNamedAfterTheStates();
    void invokeAnswersAndTheNoticeIsSaid();
    void radiosSayTheSelectedOne();
    void selectChangesTheSetting();
    void stateListOffersEveryStateInOrder();
    void choiceFillsTheProfile();

private:
    // The page in front, turned to through its tab's Select, as a client turns it.
    Element TurnTo(int page);
    Element ShownPage() const;

    std::unique_ptr<globina::Tf> FWindow;
    Element FRoot;
    std::vector<uia::RaisedEvent> FAtStart;
};

void UiaTreeTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
    FWindow = std::make_unique<globina::Tf>();
    FWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(FWindow.get()));
    FWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
    FRoot = Element::OfWindow(reinterpret_cast<HWND>(FWindow->winId()));
    QVERIFY2(FRoot, "the window's WM_GETOBJECT returns no element");
    // The question, announced once the window is first active.
    QTRY_VERIFY(!FWindow->Notice->Text().isEmpty());
    FAtStart = uia::TakeRaisedEvents();
    Report("at start", FAtStart);
}

Element UiaTreeTest::ShownPage() const {
    const int index = FWindow->PageControl1->currentIndex();
    return FRoot.Find(UIA_GroupControlTypeId, Pages[index]);
}

Element UiaTreeTest::TurnTo(int page) {
    const Element tab = FRoot.Find(UIA_TabItemControlTypeId, Pages[page]);
    if (!tab || !tab.Select()) return {};
    if (!QTest::qWaitFor([&] { return FWindow->PageControl1->currentIndex() == page; })) return {};
    return ShownPage();
}

void UiaTreeTest::windowWithThreeNamedTabs() {
    QCOMPARE(FRoot.Name(), QStringLiteral("Globina 1.0"));
    QCOMPARE(FRoot.ControlType(), UIA_WindowControlTypeId);
    QVERIFY(FRoot.IsEnabled());
    QVERIFY(FRoot.Patterns().contains(QStringLiteral("Window")));
    const std::vector<Element> tabs = FRoot.FindAll(UIA_TabItemControlTypeId);
    QCOMPARE(Names(tabs), Pages);
    QCOMPARE(tabs.front().IsSelected(), std::optional<bool>(true));
    QVERIFY(ShownPage());
    // The question at start is said by the live region.
    QCOMPARE(LiveRegionTexts(FAtStart), QStringList{FWindow->Notice->Text()});
    QCOMPARE(FWindow->Notice->Text(), driver::Text(globina::SpokenQuestion(FWindow->Quiz())));
}

void UiaTreeTest::answerButtonsNamedAfterTheStates() {
    const std::vector<Element> buttons = ShownPage().FindAll(UIA_ButtonControlTypeId);
    // Named after the states in full, whatever short form the button shows.
    QCOMPARE(Names(buttons), (QStringList{driver::Text(FWindow->Quiz().Name1),
                                          driver::Text(FWindow->Quiz().Name2)}));
    for (const Element& button : buttons) {
        QVERIFY(button.IsEnabled());
        QVERIFY(button.Patterns().contains(QStringLiteral("Invoke")));
    }
    // The question stays the one text of the page until the first answer.
    QCOMPARE(Names(ShownPage().FindAll(UIA_TextControlTypeId)),
             QStringList{FWindow->Label2->text()});
}

void UiaTreeTest::invokeAnswersAndTheNoticeIsSaid() {
    const globina::QuizState answered = FWindow->Quiz();
    const bool right = driver::LargerButton(*FWindow) == 1;
    const std::vector<Element> buttons = ShownPage().FindAll(UIA_ButtonControlTypeId);
    QCOMPARE(buttons.size(), std::size_t{2});
    uia::TakeRaisedEvents();
    QVERIFY(buttons.front().Invoke());
    QTRY_VERIFY(FWindow->Label3->isVisible());

    const Element page = ShownPage();
    const QString verdict = driver::Text(right ? globina::RightVerdict : globina::WrongVerdict);
    QVERIFY2(page.Find(UIA_TextControlTypeId, verdict), qPrintable(verdict));
    // The result lines as Orca's review reads them on Linux.
    const globina::Measure measure = globina::MeasureOf(answered);
    const QStringList texts = Names(page.FindAll(UIA_TextControlTypeId));
    for (const QString& line :
         {driver::Text(globina::SpokenResultLine(answered.Name1, answered.FValue1, measure)),
          driver::Text(globina::SpokenResultLine(answered.Name2, answered.FValue2, measure))})
        QVERIFY2(texts.contains(line),
                 qPrintable(line + QStringLiteral(" in ") + texts.join(u'|')));
    // The bars, named after the answered states as said, the larger one's full.
    const std::vector<Element> bars = page.FindAll(UIA_ProgressBarControlTypeId);
    QCOMPARE(Names(bars), (QStringList{SpokenName(answered.Name1), SpokenName(answered.Name2)}));
    std::vector<double> values;
    for (const Element& bar : bars) {
        const std::optional<double> value = bar.RangeValue();
        QVERIFY(value && *value >= 0 && *value <= 100);
        QCOMPARE(bar.Value(), std::optional<QString>(QStringLiteral("%1 %").arg(*value)));
        values.push_back(*value);
    }
    QCOMPARE(values.front() == 100, right);
    QVERIFY(std::find(values.begin(), values.end(), 100) != values.end());
    // The next question's states on the buttons.
    QCOMPARE(
        Names(page.FindAll(UIA_ButtonControlTypeId)),
        (QStringList{driver::Text(FWindow->Quiz().Name1), driver::Text(FWindow->Quiz().Name2)}));

    const std::vector<uia::RaisedEvent> events = uia::TakeRaisedEvents();
    Report("after Invoke", events);
    // Said once, by the live region, the verdict first.
    const QStringList said = LiveRegionTexts(events);
    QCOMPARE(said, QStringList{FWindow->Notice->Text()});
    for (const std::string& name : {answered.Name1, answered.Name2})
        QVERIFY2(said.front().contains(SpokenName(name)), qPrintable(said.front()));
    // Nothing else: Qt's focus of the notice's nameless line is kept back.
    QCOMPARE(events.size(), std::size_t{1});

    Print(
        QStringLiteral("The window with the quiz page in front, as the provider gives it "
                       "after an answer:"));
    for (const QString& line : FRoot.Tree()) Print(QStringLiteral("  ") + line);
}

void UiaTreeTest::radiosSayTheSelectedOne() {
    const Element page = TurnTo(1);
    QVERIFY(page);
    QCOMPARE(LiveRegionTexts(uia::TakeRaisedEvents()), QStringList{FWindow->Notice->Text()});
    const Element group = page.Find(UIA_GroupControlTypeId, QStringLiteral("Typy otázok"));
    QVERIFY(group);
    const std::vector<Element> radios = group.FindAll(UIA_RadioButtonControlTypeId);
    QCOMPARE(Names(radios), Settings);
    std::vector<std::optional<bool>> selected;
    std::vector<std::optional<int>> toggled;
    for (const Element& radio : radios) {
        selected.push_back(radio.IsSelected());
        toggled.push_back(radio.ToggleState());
    }
    QCOMPARE(selected, (std::vector<std::optional<bool>>{false, false, true}));
    QCOMPARE(toggled,
             (std::vector<std::optional<int>>{ToggleState_Off, ToggleState_Off, ToggleState_On}));
}

void UiaTreeTest::selectChangesTheSetting() {
    const Element group = ShownPage().Find(UIA_GroupControlTypeId, QStringLiteral("Typy otázok"));
    for (const int setting : {0, 1, 2}) {
        const Element radio = group.FindAll(UIA_RadioButtonControlTypeId).at(setting);
        QVERIFY(radio.Select());
        QTRY_COMPARE(FWindow->RadioGroup1ItemIndex(), setting);
        QCOMPARE(radio.IsSelected(), std::optional<bool>(true));
    }
}

void UiaTreeTest::stateListOffersEveryStateInOrder() {
    const Element page = TurnTo(2);
    QVERIFY(page);
    const Element list = page.Find(UIA_ComboBoxControlTypeId);
    QVERIFY(list);
    QVERIFY(list.Patterns().contains(QStringLiteral("ExpandCollapse")));
    // The open list shows eight items at a time, the rest hidden to Navigate, as to a
    // reader: page by page, as the list is scrolled.
    QVERIFY(list.Expand());
    QAbstractItemView* view = FWindow->ComboBox1->view();
    QTRY_VERIFY(view->isVisible());
    QStringList seen;
    for (int top = 0; top < FWindow->ComboBox1->count(); top += 8) {
        view->scrollTo(view->model()->index(top, 0), QAbstractItemView::PositionAtTop);
        const Element items = list.Find(UIA_ListControlTypeId);
        QVERIFY(items);
        const QStringList shown = Names(items.FindAll(UIA_ListItemControlTypeId));
        QVERIFY2(!shown.isEmpty() && shown.size() <= 8, qPrintable(shown.join(u'|')));
        for (const QString& name : shown)
            if (!seen.contains(name)) seen << name;
    }
    QStringList order;
    for (const std::size_t row : globina::StateListOrder)
        order << QString::fromUtf8(globina::Countries[row].Name);
    QCOMPARE(order.size(), 198);
    QCOMPARE(seen, order);
    QVERIFY(list.Collapse());
    QTRY_VERIFY(!FWindow->ComboBox1->view()->isVisible());
}

void UiaTreeTest::choiceFillsTheProfile() {
    // The open list took the activation, which Wine does not give back.
    FWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
    const Element list = ShownPage().Find(UIA_ComboBoxControlTypeId);
    QVERIFY(list.SetFocus());
    QTRY_VERIFY(FWindow->ComboBox1->hasFocus());
    uia::TakeRaisedEvents();
    // Letters typed into the list choose, as a pupil chooses with NVDA.
    driver::Type(FWindow->ComboBox1, QStringLiteral("slov"));
    QTRY_COMPARE(FWindow->ComboBox1->currentText(), QStringLiteral("Slovensko"));

    const Element page = ShownPage();
    const Element chosen = page.Find(UIA_ComboBoxControlTypeId);
    QCOMPARE(chosen.Name(), QStringLiteral("Slovensko"));
    QVERIFY(chosen.HasKeyboardFocus());
    const QStringList texts = Names(page.FindAll(UIA_TextControlTypeId));
    // Each figure named as it is said, as Orca's review reads them on Linux.
    for (const char* line : {"Anglický názov Slovakia", "Rozloha", "49035 kilometrov štvorcových",
                             "Počet obyvateľov 5420000",
                             "Hlavné mesto Bratislava, 441453 obyvateľov", "Oblasť Stredná Európa"})
        QVERIFY2(texts.contains(QString::fromUtf8(line)), line);
    const std::vector<Element> bars = page.FindAll(UIA_ProgressBarControlTypeId);
    QCOMPARE(Names(bars), InformationBars);
    for (const Element& bar : bars) {
        QCOMPARE(bar.RangeValue(), std::optional<double>(100));
        QCOMPARE(bar.Value(), std::optional<QString>(QStringLiteral("100 %")));
    }

    const std::vector<uia::RaisedEvent> events = uia::TakeRaisedEvents();
    Report("after the choice", events);
    const QStringList said = LiveRegionTexts(events);
    // One live-region change for each state chosen on the way, Slovensko last, and nothing
    // else: neither a notification of the list's new value, which would cut the notice
    // short, nor the focus of the notice's line.
    QCOMPARE(said.size(), static_cast<qsizetype>(events.size()));
    const QString last = said.isEmpty() ? QString() : said.back();
    QCOMPARE(last, FWindow->Notice->Text());
    QVERIFY2(last.startsWith(QStringLiteral("Slovensko. ")), qPrintable(last));
}

int main(int argc, char* argv[]) {
    // Before Qt first looks for UIAutomationCore.dll's functions.
    if (!uia::InstallHook()) {
        std::fprintf(stderr, "FAIL: the program imports no GetProcAddress to hook\n");
        return 1;
    }
    QApplication app(argc, argv);
    globina::SetUpApplication();
    UiaTreeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "UiaTreeTest.moc"
