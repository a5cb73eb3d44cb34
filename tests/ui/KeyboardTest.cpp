// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window without a mouse: pages by Ctrl+Tab, the tab order of each page,
// answers by Space and Enter, the state list and the radio items by keys.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <optional>

#include "logic/CountryProfile.h"
#include "tests/support/Driver.h"
#include "tests/support/TestMain.h"
#include "ui/TextInsertion.h"
#include "ui/Unit1.h"

using globina::Tf;

namespace {

// Keys go where a user's keys go: to the widget that has the keyboard focus.
QWidget* Focus() { return QApplication::focusWidget(); }

// Sends a press and a release to whichever widget has the focus at that moment, so a run of calls
// follows the focus as it moves. The QVERIFY leaves only this helper when nothing has the focus:
// it marks the running test as failed, but the caller goes on.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = Focus();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

// Waits for activation because QApplication::focusWidget() is null until a window of the
// application is active. It ends with the focus on the tabs, which TabTo and the tab order test
// take as their starting point.
void ShowActive(Tf& f) {
    driver::Show(f);
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(Focus(), f.PageControl1->tabBar());
}

// Ctrl+Tab from the tabs to the page, then Tab until the control has the focus.
void TabTo(Tf& f, int page, const QWidget* control) {
    while (f.PageControl1->currentIndex() != page) Key(Qt::Key_Tab, Qt::ControlModifier);
    // Eight steps bound the walk, so a control outside the tab order ends in a failed comparison
    // rather than an endless loop. From the tabs, Button2 is the second step, well within the
    // bound.
    for (int step = 0; step < 8 && Focus() != control; ++step) Key(Qt::Key_Tab);
    QCOMPARE(Focus(), control);
}

}  // namespace

// Qt Test runs the private slots in the order declared here and calls a slot once per row of its
// _data partner. The test slots build their own window, so no row depends on what an earlier one
// left behind.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void ctrlTabSwitchesPagesFromAnywhere_data();
    void ctrlTabSwitchesPagesFromAnywhere();
    void tabWalksEachPageInTheDesignedOrder_data();
    void tabWalksEachPageInTheDesignedOrder();
    void keysAnswer_data();
    void keysAnswer();
    void heldEnterAnswersOnce();
    void keysChooseInTheStateList_data();
    void keysChooseInTheStateList();
    void openListChosenByKeys();
    void arrowsMoveTheRadioSelection_data();
    void arrowsMoveTheRadioSelection();
    void wholeRoundWithoutAMouse();
};

void KeyboardTest::ctrlTabSwitchesPagesFromAnywhere_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focus");  // where the keyboard focus is on that page
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<bool>("arrows");  // Ctrl+Shift+Right or Left, which a browser leaves alone
    QTest::addColumn<int>("expected");

    // The same nine moves are made with both sets of keys, which gives eighteen rows. The keys go
    // into the row's name, as in "Ctrl+Tab, tabs, quiz, forwards", to keep the names distinct.
    for (const bool arrows : {false, true}) {
        const char* keys = arrows ? "Ctrl+Shift+arrow" : "Ctrl+Tab";
        // The return type is written out because a deduced one would be a value, and QTestData
        // can't be copied. The reference lets the values be streamed into the row just made.
        const auto row = [keys](const char* name) -> QTestData& {
            return QTest::addRow("%s, %s", keys, name);
        };
        row("tabs, quiz, forwards") << 0 << "tabs" << false << arrows << 1;
        // The pages form a ring of three: back from page 0 is page 2, and forwards from page 2 is
        // page 0.
        row("tabs, quiz, backwards") << 0 << "tabs" << true << arrows << 2;
        row("tabs, information, forwards") << 2 << "tabs" << false << arrows << 0;
        row("first button, forwards") << 0 << "Button1" << false << arrows << 1;
        row("second button, backwards") << 0 << "Button2" << true << arrows << 2;
        // The radio item is item2 because the third item is the one checked at the start, and Tab
        // reaches a group of radio buttons at its checked item.
        row("radio item, forwards") << 1 << "item2" << false << arrows << 2;
        row("radio item, backwards") << 1 << "item2" << true << arrows << 0;
        row("state list, forwards") << 2 << "ComboBox1" << false << arrows << 0;
        row("state list, backwards") << 2 << "ComboBox1" << true << arrows << 1;
    }
}

void KeyboardTest::ctrlTabSwitchesPagesFromAnywhere() {
    QFETCH(int, page);
    QFETCH(QString, focus);
    QFETCH(bool, backwards);
    QFETCH(bool, arrows);
    QFETCH(int, expected);

    Tf f;
    ShowActive(f);
    TabTo(f, page, driver::Control(f, focus));
    // Read after TabTo, so that only the key under test lies between this reading and the
    // comparison below.
    const QAbstractButton* checked = f.RadioGroup1Items->checkedButton();

    // Qt reports Shift+Tab as Key_Backtab, not as Key_Tab with Shift, so the backwards case has to
    // send that key code to look like real input.
    if (arrows)
        Key(backwards ? Qt::Key_Left : Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    else if (backwards)
        Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    else
        Key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.PageControl1->currentIndex(), expected);
    // The arrows turn the page and nothing else: the radio selection stays.
    QCOMPARE(f.RadioGroup1Items->checkedButton(), checked);
    // The focus follows onto the page in front, so the next keys work there.
    QVERIFY(Focus());
    // isVisible() also takes the parents into account, so a focus left on a control of the page
    // now behind fails here, and the message names that control.
    QVERIFY2(Focus()->isVisible(), qPrintable(Focus()->objectName()));
}

void KeyboardTest::tabWalksEachPageInTheDesignedOrder_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");  // from the tabs, round to the tabs again

    QTest::newRow("quiz") << 0 << QStringList{"tabs", "Button1", "Button2", "tabs"};
    // The three radio items make a single stop, at the checked one. Tab goes on from there to the
    // tabs and not to the next item.
    QTest::newRow("settings") << 1 << QStringList{"tabs", "item2", "tabs"};
    QTest::newRow("information") << 2 << QStringList{"tabs", "ComboBox1", "tabs"};
}

void KeyboardTest::tabWalksEachPageInTheDesignedOrder() {
    QFETCH(int, page);
    QFETCH(QStringList, order);

    Tf f;
    ShowActive(f);
    while (f.PageControl1->currentIndex() != page) Key(Qt::Key_Tab, Qt::ControlModifier);
    // Switching by Ctrl+Tab from the tabs leaves the focus on them. The walk needs that, since
    // order[0] is where it starts and not a place the first key leads to.
    QCOMPARE(Focus(), f.PageControl1->tabBar());

    // Starts at 1 for that reason: on the quiz page three Tabs lead to Button1, Button2 and the
    // tabs again.
    for (qsizetype step = 1; step < order.size(); ++step) {
        Key(Qt::Key_Tab);
        QCOMPARE(Focus(), driver::Control(f, order[step]));
    }
    // The forward walk ended on the last entry, so the way back begins one before it: for the quiz
    // page at index 2, Button2, then Button1, then the tabs. The index is signed, which lets the
    // loop end at -1.
    for (qsizetype step = order.size() - 2; step >= 0; --step) {
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focus(), driver::Control(f, order[step]));
    }
    // Going round in both directions with plain Tab must not turn the page.
    QCOMPARE(f.PageControl1->currentIndex(), page);
}

void KeyboardTest::keysAnswer_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("first button, Space") << 1 << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("second button, Space") << 2 << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("first button, Return") << 1 << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("second button, Return") << 2 << int(Qt::Key_Return) << int(Qt::NoModifier);
    // The keypad's Enter has a key code of its own and comes with KeypadModifier, so a button that
    // handles Return does not thereby handle this key.
    QTest::newRow("first button, keypad Enter")
        << 1 << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("second button, keypad Enter")
        << 2 << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void KeyboardTest::keysAnswer() {
    QFETCH(int, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    Tf f;
    ShowActive(f);
    QPushButton* pressed = button == 1 ? f.Button1 : f.Button2;
    TabTo(f, 0, pressed);

    // Three answers in a row without moving the focus show that the button still takes keys after
    // the question has been replaced.
    for (int answer = 0; answer < 3; ++answer) {
        // Both values are read before the key is sent. The answer brings up the next question at
        // once, and read afterwards they would describe that one.
        const bool right = driver::LargerButton(f) == button;
        const QString first = f.Button1->text();
        Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(f.Label3->isVisible());
        QCOMPARE(f.Label3->text(),
                 driver::Text(right ? globina::RightVerdict : globina::WrongVerdict));
        // Label14 belongs to the first state whichever button was pressed. The bracket is part of
        // the prefix, so a name that merely begins with the expected one does not pass.
        QVERIFY(f.Label14->text().startsWith(first + " ("));
        QCOMPARE(Focus(), pressed);  // ready for the next answer
    }
}

void KeyboardTest::heldEnterAnswersOnce() {
    // A held key repeats; the question under it changes, so one answer is taken.
    Tf f;
    ShowActive(f);
    TabTo(f, 0, f.Button1);
    Key(Qt::Key_Return);
    // Taken after the first answer: the two names joined identify the question that the repeated
    // presses must leave alone.
    const QString question = f.Button1->text() + f.Button2->text();
    for (int repeat = 0; repeat < 3; ++repeat) {
        // The final true marks the press as an auto-repeat. QTest::keyClick offers no such flag,
        // so the event is built by hand and sent straight to the button.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                        true);
        QApplication::sendEvent(f.Button1, &press);
    }
    // Ends the hold. A button that answered on release would be caught by the comparison below, as
    // would one that answered on a repeat.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(f.Button1, &release);
    QCOMPARE(f.Button1->text() + f.Button2->text(), question);
}

void KeyboardTest::keysChooseInTheStateList_data() {
    QTest::addColumn<QString>("keys");  // typed letters; "↓", "↑", "⇞" (Home), "⇟" (End)
    QTest::addColumn<QString>("chosen");
    // The letters as text without key presses, as an on-screen keyboard or an input
    // method gives them (the browser page hands them on), all at once.
    QTest::addColumn<bool>("inserted");

    QTest::newRow("down arrow") << "↓"
                                << "Afganistan" << false;
    // Nothing is chosen at the start, so the first Down lands on the first state. Down, down, up
    // therefore goes first, second, first.
    QTest::newRow("down, down, up") << "↓↓↑"
                                    << "Afganistan" << false;
    QTest::newRow("end") << "⇟"
                         << "Zimbabwe" << false;
    QTest::newRow("end, up") << "⇟↑"
                             << "Zambia" << false;
    // The letters arrive one by one and have to add up to a single prefix: Slovensko begins with
    // "slov", but not with its last letter alone.
    QTest::newRow("letters") << "slov"
                             << "Slovensko" << false;
    QTest::newRow("capital Č") << "Č"
                               << "Čad" << false;
    QTest::newRow("Čí") << "Čí"
                        << "Čína" << false;
    // The list does not wrap round: Down on the last state stays there.
    QTest::newRow("end, then down stays") << "⇟↓"
                                          << "Zimbabwe" << false;
    QTest::newRow("end, then home") << "⇟⇞"
                                    << "Afganistan" << false;
    QTest::newRow("inserted word") << "slov"
                                   << "Slovensko" << true;
    QTest::newRow("inserted capital Č") << "Č"
                                        << "Čad" << true;
    // Small letters find a name with a capital, accents included.
    QTest::newRow("inserted čí") << "čí"
                                 << "Čína" << true;
}

void KeyboardTest::keysChooseInTheStateList() {
    QFETCH(QString, keys);
    QFETCH(QString, chosen);
    QFETCH(bool, inserted);

    Tf f;
    ShowActive(f);
    TabTo(f, 2, f.ComboBox1);
    if (inserted) globina::InsertAsKeys(Focus(), keys);
    // Inserted text has already gone in as a whole in the call above, so the loop gets an empty
    // string and types nothing a second time.
    for (const QChar key : inserted ? QString() : keys) {
        if (key == u'↓')
            Key(Qt::Key_Down);
        else if (key == u'↑')
            Key(Qt::Key_Up);
        else if (key == u'⇞')
            Key(Qt::Key_Home);
        else if (key == u'⇟')
            Key(Qt::Key_End);
        else
            driver::Type(Focus(), QString(key));
    }
    QCOMPARE(f.ComboBox1->currentText(), chosen);
    // The expected line is taken from the table's profile, so the row holds for whatever figures
    // the table has. The QVERIFY returns when there is no such state, before the empty optional
    // would be read.
    const std::optional<globina::CountryProfile> profile = globina::ProfileOf(chosen.toStdString());
    QVERIFY(profile);
    QCOMPARE(f.Label8->text(), driver::Text(profile->CapitalLine));
    QVERIFY(f.Label8->isVisible());
    QCOMPARE(Focus(), f.ComboBox1);
}

void KeyboardTest::openListChosenByKeys() {
    Tf f;
    ShowActive(f);
    TabTo(f, 2, f.ComboBox1);
    Key(Qt::Key_Down, Qt::AltModifier);  // opens the list
    // Opening may take a few turns of the event loop, so the condition is polled. Letters sent too
    // early would go to the closed list and not test the open one.
    QTRY_VERIFY(f.ComboBox1->view()->isVisible());
    driver::Type(Focus(), QStringLiteral("nau"));
    Key(Qt::Key_Return);
    QTRY_VERIFY(!f.ComboBox1->view()->isVisible());
    QCOMPARE(f.ComboBox1->currentText(), QStringLiteral("Nauru"));
    QCOMPARE(f.Label8->text(), QStringLiteral("Hlavné mesto: Yaren"));

    // Escape closes the list and keeps the choice.
    Key(Qt::Key_F4);
    // F4 is the other key that opens the list, so both ways are covered in this test.
    QTRY_VERIFY(f.ComboBox1->view()->isVisible());
    // Moves the highlight away from Nauru. Without this step Escape would have nothing to discard
    // and the check would prove little.
    Key(Qt::Key_Down);
    Key(Qt::Key_Escape);
    QTRY_VERIFY(!f.ComboBox1->view()->isVisible());
    QCOMPARE(f.ComboBox1->currentText(), QStringLiteral("Nauru"));
    QCOMPARE(Focus(), f.ComboBox1);
}

void KeyboardTest::arrowsMoveTheRadioSelection_data() {
    QTest::addColumn<QString>("keys");  // "↑", "↓", "←", "→"
    QTest::addColumn<int>("selected");

    // The rows start from item 2, the one checked in a new window, so one step up gives 1 and two
    // give 0.
    QTest::newRow("up") << "↑" << 1;
    QTest::newRow("up, up") << "↑↑" << 0;
    QTest::newRow("up at the top stays") << "↑↑↑" << 0;
    QTest::newRow("up, up, down") << "↑↑↓" << 1;
    QTest::newRow("down at the bottom stays") << "↓" << 2;
    QTest::newRow("left") << "←" << 1;
    // Left acts as up and right as down: 2, 1, 0 and back to 1.
    QTest::newRow("left, left, right") << "←←→" << 1;
    QTest::newRow("right at the bottom stays") << "→" << 2;
}

void KeyboardTest::arrowsMoveTheRadioSelection() {
    QFETCH(QString, keys);
    QFETCH(int, selected);

    Tf f;
    ShowActive(f);
    // TabTo succeeds only if item 2 is the checked one, which makes this the check of the starting
    // point the rows count from.
    TabTo(f, 1, f.RadioGroup1Items->button(2));
    for (const QChar key : keys) {
        const Qt::Key arrow = key == u'↑'   ? Qt::Key_Up
                              : key == u'↓' ? Qt::Key_Down
                              : key == u'←' ? Qt::Key_Left
                                            : Qt::Key_Right;
        Key(arrow);
    }
    QCOMPARE(f.RadioGroup1ItemIndex(), selected);
    // Selection and focus have to move together. An arrow that moved the focus alone would leave
    // the two on different items.
    QCOMPARE(Focus(), f.RadioGroup1Items->button(selected));

    // The group stays one stop of the tab order, at its selected item.
    Key(Qt::Key_Tab);
    QCOMPARE(Focus(), f.PageControl1->tabBar());
    Key(Qt::Key_Tab);
    QCOMPARE(Focus(), f.RadioGroup1Items->button(selected));
}

void KeyboardTest::wholeRoundWithoutAMouse() {
    // Set the question type, answer, look a state up: keys alone, each step checked.
    Tf f;
    ShowActive(f);
    TabTo(f, 1, f.RadioGroup1Items->button(2));
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    // Two steps up from item 2 reach item 0, the setting for questions about area.
    QCOMPARE(f.RadioGroup1ItemIndex(), globina::SettingArea);

    Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.PageControl1->currentIndex(), 0);
    TabTo(f, 0, f.Button2);
    Key(Qt::Key_Space);  // answers the question posed before the setting changed
    // The second press answers the first question posed under the new setting, so the heading of
    // the answered question and the kind of the next one must both be area.
    Key(Qt::Key_Space);
    QCOMPARE(f.Label16->text(), driver::Text(globina::AreaHeading));
    QCOMPARE(driver::KindOf(f.Label2->text()), int(globina::KindArea));

    // Two steps forwards from page 0, by way of the settings, to page 2.
    Key(Qt::Key_Tab, Qt::ControlModifier);
    Key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.PageControl1->currentIndex(), 2);
    TabTo(f, 2, f.ComboBox1);
    driver::Type(Focus(), QStringLiteral("slov"));
    QCOMPARE(f.ComboBox1->currentText(), QStringLiteral("Slovensko"));
    QCOMPARE(f.Label8->text(), QStringLiteral("Hlavné mesto: Bratislava (441 453 ob.)"));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the code moc
// generates for it has to be included after the class.
GLOBINA_UI_TEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
