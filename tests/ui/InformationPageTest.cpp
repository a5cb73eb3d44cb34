// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The information page: the sorted list of 198 names and the profile of the
// state chosen in it, by mouse, arrow keys or typed letters.

#include <QAbstractItemView>
#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <initializer_list>
#include <optional>

#include "logic/CountryProfile.h"
#ifdef GLOBINA_ORDER_OF_THE_BUILD_MACHINE
#include "data/Countries.h"
#include "generated/StateListOrder.h"
#endif
#include "tests/support/Driver.h"
#include "tests/support/TestMain.h"
#include "ui/Unit1.h"
#include "ui/widgets/TGauge.h"

using globina::Tf;

namespace {

// Drives the state list ComboBox1 and checks what the information page shows after a choice.
// ShowInformationPage brings the page to the front, a test changes the selection by key, mouse or
// index, and VerifyProfileShown compares the labels and gauges with the profile that
// globina::ProfileOf gives for the same name. Details gathers the widgets that stay hidden until
// the first choice. The tests of the list's content and order read the items from a window that is
// never shown.
QList<QWidget*> Details(const Tf& f) {
    return {f.Label5,  f.Label6,  f.Label7, f.Label8, f.Label9, f.Label10, f.Label11,
            f.Label12, f.Label13, f.Gauge1, f.Gauge2, f.Gauge3, f.Gauge4};
}

QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int index = 0; index < list->count(); ++index) items << list->itemText(index);
    return items;
}

// Compares the page with the logic's own profile, so it proves that the page passes the profile
// on, not that the figures are right; literal texts in the tests cover some of those. A failed
// check returns from this helper only: the calling test is marked as failed but runs on.
void VerifyProfileShown(const Tf& f, const QString& name) {
    const std::optional<globina::CountryProfile> profile = globina::ProfileOf(name.toStdString());
    // The name must be one that ProfileOf knows, as the optional is dereferenced from here on.
    QVERIFY(profile);
    QCOMPARE(f.Label5->text(), driver::Text(profile->EnglishLine));
    QCOMPARE(f.Label6->text(), driver::Text(profile->AreaText));
    QCOMPARE(f.Label7->text(), driver::Text(profile->PopulationLine));
    QCOMPARE(f.Label8->text(), driver::Text(profile->CapitalLine));
    QCOMPARE(f.Label9->text(), driver::Text(profile->RegionLine));
    QCOMPARE(f.Gauge1->Progress(), profile->AreaBar);
    QCOMPARE(f.Gauge2->Progress(), profile->ReferenceAreaBar);
    QCOMPARE(f.Gauge3->Progress(), profile->PopulationBar);
    QCOMPARE(f.Gauge4->Progress(), profile->ReferencePopulationBar);
    // Each line must have been resized to its present text; a size left from an earlier state
    // would cut a longer text off.
    for (QLabel* line : {f.Label5, f.Label6, f.Label7, f.Label8, f.Label9})
        QCOMPARE(line->size(), line->sizeHint());
    for (QWidget* detail : Details(f))
        QVERIFY2(detail->isVisible(), qPrintable(detail->objectName()));
}

void ShowInformationPage(Tf& f) {
    driver::Show(f);
    driver::ClickTab(f, 2);
}

}  // namespace

class InformationPageTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheCaptionAndAnEmptyListAtStart();
    void listOffersEveryNameOnce();
    void listIsInSlovakOrder_data();
    void listIsInSlovakOrder();
    void listAsTheDesignHasIt();
    void choosing_data();
    void choosing();
    void choosingByMouse();
    void laterChoicesReplaceEveryLine();
    void emptySelectionLeavesThePage();
    void everyProfileFitsThePage();
};

void InformationPageTest::onlyTheCaptionAndAnEmptyListAtStart() {
    Tf f;
    ShowInformationPage(f);
    QVERIFY(f.Label4->isVisible());
    QVERIFY(f.ComboBox1->isVisible());
    // Index -1 is Qt's "nothing selected", so no state is chosen in advance.
    QCOMPARE(f.ComboBox1->currentIndex(), -1);
    QCOMPARE(f.ComboBox1->currentText(), QString());
    for (QWidget* detail : Details(f))
        QVERIFY2(!detail->isVisible(), qPrintable(detail->objectName()));
}

void InformationPageTest::listOffersEveryNameOnce() {
    Tf f;
    const QStringList items = Items(f.ComboBox1);
    QCOMPARE(items.size(), 198);
    // A set drops duplicates, so the same size as the list means that no name occurs twice.
    QCOMPARE(QSet<QString>(items.begin(), items.end()).size(), 198);
    // Every item reads back as a table Name, character for character.
    for (const QString& item : items)
        QVERIFY2(globina::FindCountry(item.toStdString()), qPrintable(item));
}

void InformationPageTest::listIsInSlovakOrder_data() {
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("later");

    // Were č only an accented c, Čad would come before Cyprus, because a comes before y.
    QTest::newRow("č after c") << "Cyprus"
                               << "Čad";
    // Ch counts as a letter of its own after h; compared letter by letter, Chile would stand among
    // the names with C.
    QTest::newRow("ch after h") << "Honduras"
                                << "Chile";
    QTest::newRow("ch before i") << "Chorvátsko"
                                 << "India";
    // Plain code order would fail here, since Č has a higher code than D.
    QTest::newRow("č before d") << "Čína"
                                << "Dánsko";
    // With ä read as a, "Svat" would come before "Svaz"; as a letter after a, ä puts Svätá Lucia
    // later.
    QTest::newRow("ä after a") << "Svazijsko"
                               << "Svätá Lucia";
    QTest::newRow("š after s") << "Sýria"
                               << "Šalamúnove ostrovy";
    QTest::newRow("š before t") << "Švédsko"
                                << "Tadžikistan";
    // Here the accent does not make a new letter: "Ira" comes before "Irs", and in the next row
    // "Irs" before "Isl".
    QTest::newRow("í as i") << "Irán"
                            << "Írsko";
    QTest::newRow("í as i, then s") << "Írsko"
                                    << "Island";
    QTest::newRow("z last") << "Vietnam"
                            << "Zambia";
}

void InformationPageTest::listIsInSlovakOrder() {
    QFETCH(QString, earlier);
    QFETCH(QString, later);

    // Whatever the user's locale.
    const QLocale saved;
    // The foreign default is in force while the window is built, which is when the list gets its
    // order. It is put back before the checks, because a failing check leaves the function at once
    // and would pass the changed locale on to later tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Tf f;
    QLocale::setDefault(saved);

    const QStringList items = Items(f.ComboBox1);
    QCOMPARE(items.first(), QStringLiteral("Afganistan"));
    QCOMPARE(items.last(), QStringLiteral("Zimbabwe"));
    // Both names must be present before their places are compared: indexOf gives -1 for a missing
    // name, which would count as earlier than any other.
    QVERIFY(items.contains(earlier));
    QVERIFY(items.contains(later));
    QVERIFY2(items.indexOf(earlier) < items.indexOf(later),
             qPrintable(QStringLiteral("%1 at %2, %3 at %4")
                            .arg(earlier)
                            .arg(items.indexOf(earlier))
                            .arg(later)
                            .arg(items.indexOf(later))));

#ifdef GLOBINA_ORDER_OF_THE_BUILD_MACHINE
    // Wine's collator has no Slovak rules: the whole list is in the order that the
    // build machine's collator gave when the program was built, which the native
    // build holds against that collator; the pairs above are Slovak order itself.
    QCOMPARE(items.size(), static_cast<qsizetype>(globina::StateListOrder.size()));
    // StateListOrder holds row numbers of the Countries table: the entry at a list position says
    // which row's name belongs there.
    for (int index = 0; index < items.size(); ++index)
        QCOMPARE(items[index],
                 QString::fromUtf8(globina::Countries[globina::StateListOrder[index]].Name));
#else
    // And the whole list in order by Slovak collation.
    const QCollator slovak{QLocale(QLocale::Slovak, QLocale::Slovakia)};
    // Comparing neighbours is enough to prove the whole order. The comparison is strict, so two
    // names that the collator takes as equal fail too.
    for (int index = 1; index < items.size(); ++index)
        QVERIFY2(slovak.compare(items[index - 1], items[index]) < 0, qPrintable(items[index]));
#endif
}

void InformationPageTest::listAsTheDesignHasIt() {
    Tf f;
    QVERIFY(!f.ComboBox1->isEditable());
    QCOMPARE(f.ComboBox1->maxVisibleItems(), 8);
    // Milliseconds within which typed letters join into one search; it is a setting of the whole
    // application, not of this list.
    QCOMPARE(QApplication::keyboardInputInterval(), 500);

    ShowInformationPage(f);
    f.ComboBox1->showPopup();
    QAbstractItemView* view = f.ComboBox1->view();
    QTRY_VERIFY(view->isVisible());
    // Whole rows that fit into the visible area, with the first row's height taken for all.
    const int rows = view->viewport()->height() / view->sizeHintForRow(0);
    // 198 names in 8 rows: the scroll bar shows where in the list they are.
    const bool scrollBarShown = view->verticalScrollBar()->isVisible();
    // Both measurements are taken while the popup is open, and it is closed before they are
    // checked, so a failure leaves no popup behind.
    f.ComboBox1->hidePopup();
    QCOMPARE(rows, 8);
    QVERIFY(scrollBarShown);
}

void InformationPageTest::choosing_data() {
    QTest::addColumn<QString>("keys");  // typed text, or arrow keys as "↓" and "↑"
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("capitalLine");

    // An empty capitalLine means that the row leaves that text without a literal check.
    QTest::newRow("down arrow from no selection") << "↓"
                                                  << "Afganistan"
                                                  << "";
    // From no selection the first press picks row 0, so three presses reach row 2; the up arrow in
    // the next row goes back to row 1.
    QTest::newRow("down arrows") << "↓↓↓"
                                 << "Alžírsko"
                                 << "";
    QTest::newRow("down and up") << "↓↓↓↑"
                                 << "Albánsko"
                                 << "";
    // Slovensko and Slovinsko both match "slov" and the earlier one wins; the fifth letter in the
    // next row tells them apart, and capitals match as well.
    QTest::newRow("typed prefix") << "slov"
                                  << "Slovensko"
                                  << "Hlavné mesto: Bratislava (441 453 ob.)";
    QTest::newRow("typed in capitals") << "SLOVI"
                                       << "Slovinsko"
                                       << "";
    QTest::newRow("letter beyond Latin-1") << "č"
                                           << "Čad"
                                           << "";
    QTest::newRow("two letters beyond Latin-1") << "čí"
                                                << "Čína"
                                                << "Hlavné mesto: Peking (6 690 000 ob.)";
    QTest::newRow("ch") << "chi"
                        << "Chile"
                        << "";
    // A capital without a known population is shown without the bracketed figure.
    QTest::newRow("no capital population") << "nau"
                                           << "Nauru"
                                           << "Hlavné mesto: Yaren";
    // The arrow starts from the state found by typing: one row down from Slovensko is Slovinsko.
    QTest::newRow("typed, then arrow") << "slov↓"
                                       << "Slovinsko"
                                       << "";
}

void InformationPageTest::choosing() {
    QFETCH(QString, keys);
    QFETCH(QString, chosen);
    QFETCH(QString, capitalLine);

    Tf f;
    ShowInformationPage(f);
    f.ComboBox1->setFocus();
    int changes = 0;
    // Counts selection changes, so that the test also proves that the keys moved the selection.
    connect(f.ComboBox1, &QComboBox::currentIndexChanged, this, [&] { ++changes; });

    // Keys are sent one at a time, so a typed prefix passes through the states that its first
    // letters select, and the page is checked at each of them.
    for (const QChar key : keys) {
        if (key == u'↓')
            QTest::keyClick(f.ComboBox1, Qt::Key_Down);
        else if (key == u'↑')
            QTest::keyClick(f.ComboBox1, Qt::Key_Up);
        else
            driver::Type(f.ComboBox1, QString(key));
        // Every change of the selection has shown its state at once.
        if (f.ComboBox1->currentIndex() >= 0) VerifyProfileShown(f, f.ComboBox1->currentText());
    }
    QCOMPARE(f.ComboBox1->currentText(), chosen);
    QVERIFY(changes >= 1);
    VerifyProfileShown(f, chosen);
    if (!capitalLine.isEmpty()) QCOMPARE(f.Label8->text(), capitalLine);
}

void InformationPageTest::choosingByMouse() {
    Tf f;
    ShowInformationPage(f);
    QComboBox* list = f.ComboBox1;
    // The popup must stand still before a row is aimed at: no opening animation,
    // and the row in view once the popup has done its own scrolling.
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    // A visible popup may not be on screen yet; mouse events wait until its window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));

    // The row number found in the combo box is used directly in the popup's model, as both list
    // the same items.
    const QModelIndex nauru = view->model()->index(list->findText(QStringLiteral("Nauru")), 0);
    view->scrollTo(nauru);
    QTRY_VERIFY(view->viewport()->rect().contains(view->visualRect(nauru)));
    // visualRect() is in the viewport's coordinates, so the mouse events below go to the viewport
    // and not to the view.
    const QPoint where = view->visualRect(nauru).center();
    QTest::mouseMove(view->viewport(), where);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, where);
    // The popup closes by itself once the click has chosen the row.
    QTRY_VERIFY(!view->isVisible());

    QCOMPARE(list->currentText(), QStringLiteral("Nauru"));
    VerifyProfileShown(f, QStringLiteral("Nauru"));
    QCOMPARE(f.Label8->text(), QStringLiteral("Hlavné mesto: Yaren"));
}

void InformationPageTest::laterChoicesReplaceEveryLine() {
    Tf f;
    ShowInformationPage(f);
    // Slovensko comes first and last with different profiles between, among them Nauru without a
    // capital population, so any text or bar left from the state before shows up as a mismatch.
    for (const char* name : {"Slovensko", "Nauru", "Rusko", "Vatikán", "Slovensko"}) {
        f.ComboBox1->setCurrentIndex(f.ComboBox1->findText(QString::fromUtf8(name)));
        VerifyProfileShown(f, QString::fromUtf8(name));
    }
    QCOMPARE(f.Label8->text(), QStringLiteral("Hlavné mesto: Bratislava (441 453 ob.)"));
    // For Slovensko all four bars are full, the state's own and the reference ones alike.
    for (globina::TGauge* gauge : {f.Gauge1, f.Gauge2, f.Gauge3, f.Gauge4})
        QCOMPARE(gauge->Progress(), 100);
}

void InformationPageTest::emptySelectionLeavesThePage() {
    Tf f;
    ShowInformationPage(f);

    // Before any choice: nothing to show, nothing revealed.
    f.ComboBox1Change();
    // The handler was called directly with the index still at -1 and must leave every detail
    // hidden.
    for (QWidget* detail : Details(f)) QVERIFY(!detail->isVisible());

    f.ComboBox1->setCurrentIndex(f.ComboBox1->findText(QStringLiteral("Nauru")));
    // Clearing the selection changes the index too, yet the page must keep the profile of Nauru
    // instead of looking up an empty name.
    f.ComboBox1->setCurrentIndex(-1);
    QCOMPARE(f.ComboBox1->currentText(), QString());
    VerifyProfileShown(f, QStringLiteral("Nauru"));
}

void InformationPageTest::everyProfileFitsThePage() {
    Tf f;
    ShowInformationPage(f);
    // right() is the last column a label covers, so a value below this width lies inside the page.
    const int pageWidth = f.TabSheet2->width();
    for (int index = 0; index < f.ComboBox1->count(); ++index) {
        f.ComboBox1->setCurrentIndex(index);
        const QString name = f.ComboBox1->currentText();
        // This also holds each line to its size hint; without that, the right edges compared below
        // would say nothing about the width of the text.
        VerifyProfileShown(f, name);
        // The figures end before their bars begin; the other lines inside the page.
        QVERIFY2(f.Label6->geometry().right() < f.Gauge1->x(), qPrintable(name));
        // Label7 shares its row with Gauge3 as Label6 does with Gauge1, so the bar's left edge is
        // the limit here, not the page's.
        QVERIFY2(f.Label7->geometry().right() < f.Gauge3->x(), qPrintable(name));
        for (QLabel* line : {f.Label5, f.Label8, f.Label9})
            QVERIFY2(line->geometry().right() < pageWidth, qPrintable(name + ": " + line->text()));
    }
}

GLOBINA_UI_TEST_MAIN(InformationPageTest)
#include "InformationPageTest.moc"
