// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one error guard of the handlers: a failing action ends where it stands,
// its message shows in the critical box captioned "Globina", the window stays.

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

#include "data/NumberText.h"
#include "tests/support/Driver.h"
#include "tests/support/TestMain.h"
#include "ui/ErrorGuard.h"
#include "ui/Unit1.h"

namespace {

// Runs actions through globina::RunGuarded and checks that a thrown ConversionError ends in one
// message box, after which the caller carries on. Each test hands its guarded call to
// CloseNextBox, where a timer finds the open box, copies what it shows into a SeenBox and closes
// it. The tests compare that copy, because the box is gone by the time the guard returns. Shown
// still false afterwards means that no box came up.
struct SeenBox {
    bool Shown = false;
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
};

// Waits for the modal message box the guard opens, notes what it shows and
// presses its OK button, as a user would.
SeenBox CloseNextBox(const std::function<void()>& opensBox) {
    SeenBox seen;
    // A modal box keeps opensBox() from returning until it is closed. The timer ticks inside the
    // box's own event loop, so the box can be read and closed from there.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The cast gives null while no modal widget is active or when it is no message box; such a
        // tick does nothing and the next follows 10 ms later.
        if (!box || !box->isVisible()) return;
        seen.Shown = true;
        seen.Title = box->windowTitle();
        seen.Text = box->text();
        seen.Icon = box->icon();
        seen.Buttons = box->standardButtons();
        // A box without an OK button is closed by reject(), since opensBox() would otherwise never
        // return.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->reject();
    });
    poll.start();
    opensBox();
    poll.stop();
    return seen;
}

}  // namespace

class ErrorGuardTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheMessageWithAFullStopRule_data();
    void showsTheMessageWithAFullStopRule();
    void failingConversionEndsTheActionAndTheWindowGoesOn();
    void actionWithoutFailureShowsNothing();
};

void ErrorGuardTest::showsTheMessageWithAFullStopRule_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("conversion message") << "'12a' is not a valid integer value"
                                        << "'12a' is not a valid integer value.";
    QTest::newRow("empty stays empty") << ""
                                       << "";
    QTest::newRow("ends with a full stop") << "Koniec."
                                           << "Koniec.";
    // The rule goes by the last character's code: '!' is 33, ',' is 44 and '-' is 45, all below
    // the 46 of '.', so these rows expect nothing added. '/' is 47 and gets the full stop.
    QTest::newRow("ends with ! (code below .)") << "Pozor!"
                                                << "Pozor!";
    QTest::newRow("ends with , (code below .)") << "a,"
                                                << "a,";
    QTest::newRow("ends with - (code below .)") << "a-"
                                                << "a-";
    QTest::newRow("ends with / (code above .)") << "a/"
                                                << "a/.";
    QTest::newRow("ends with a digit") << "Chyba 7"
                                       << "Chyba 7.";
    QTest::newRow("ends with a Slovak letter") << "Chyba v čísle ž"
                                               << "Chyba v čísle ž.";
    QTest::newRow("ends with a space") << "a "
                                       << "a ";
}

void ErrorGuardTest::showsTheMessageWithAFullStopRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);

    // The text rule is checked on its own first, then once more through the box.
    QCOMPARE(globina::ErrorBoxText(message), shown);

    QWidget owner;
    owner.show();
    const SeenBox box = CloseNextBox([&] {
        globina::RunGuarded(&owner, [&] { throw globina::ConversionError(message.toStdString()); });
    });
    QVERIFY(box.Shown);
    QCOMPARE(box.Title, QStringLiteral("Globina"));
    QCOMPARE(box.Text, shown);
    QCOMPARE(box.Icon, QMessageBox::Critical);
    QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void ErrorGuardTest::failingConversionEndsTheActionAndTheWindowGoesOn() {
    globina::Tf f;
    driver::Show(f);
    bool ranPastTheFailure = false;

    const SeenBox box = CloseNextBox([&] {
        globina::RunGuarded(&f, [&] {
            // The message expected below quotes '12a': the space is dropped before the conversion
            // fails.
            globina::ParseNumber("12 a");
            ranPastTheFailure = true;
        });
    });
    QVERIFY(box.Shown);
    QCOMPARE(box.Text, QStringLiteral("'12a' is not a valid integer value."));
    QVERIFY(!ranPastTheFailure);

    // The window is still open and still answers.
    QVERIFY(f.isVisible());
    // The press must reveal Label3 and leave Label2 on the question that the quiz now holds.
    driver::PressAnswer(f, 1);
    QVERIFY(f.Label3->isVisible());
    QCOMPARE(f.Label2->text(), driver::Text(f.Quiz().Question));
}

void ErrorGuardTest::actionWithoutFailureShowsNothing() {
    QWidget owner;
    bool ran = false;
    const SeenBox box = CloseNextBox([&] {
        // Becomes true only if the action ran and the grouped digits were read as the number
        // 5420000.
        globina::RunGuarded(&owner, [&] { ran = globina::ParseNumber("5 420 000") == 5'420'000; });
    });
    QVERIFY(ran);
    QVERIFY(!box.Shown);
}

GLOBINA_UI_TEST_MAIN(ErrorGuardTest)
#include "ErrorGuardTest.moc"
