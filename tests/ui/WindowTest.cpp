// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as designed: caption, fixed size, pages, places, colours, fonts,
// visibility at start, and the page switching that changes nothing.

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "generated/Identity.h"
#include "tests/support/Driver.h"
#include "tests/support/TestMain.h"
#include "ui/ApplicationSetUp.h"
#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/PaletteStyle.h"
#include "ui/Unit1.h"
#include "ui/startup/InstalledFaces.h"
#include "ui/widgets/TGauge.h"

using globina::Tf;
using globina::TGauge;
namespace colours = globina::colours;

namespace {

// What a page shows: every named control's text, visibility and progress.
QStringList Snapshot(QWidget* page) {
    // The state is gathered as lines of text, so two snapshots can be compared in one step. The
    // search goes down through all levels, which includes the radio items inside their group.
    QStringList lines;
    for (QWidget* control : page->findChildren<QWidget*>()) {
        // A line is told apart by the control's name, so widgets without one are left out.
        if (control->objectName().isEmpty()) continue;
        // isHidden() reports what was set for the control itself, whereas isVisible() is also
        // false when its page is behind. Only the first gives the same snapshot whichever page is
        // in front.
        QString line = control->objectName() + (control->isHidden() ? " hidden" : " shown");
        // The background is recorded along with the text because the verdict label changes its
        // colour with the answer.
        if (auto* label = qobject_cast<QLabel*>(control))
            line += " " + label->text() + " " + label->palette().color(QPalette::Window).name();
        if (auto* button = qobject_cast<QAbstractButton*>(control)) line += " " + button->text();
        if (auto* gauge = qobject_cast<TGauge*>(control))
            line += " " + QString::number(gauge->Progress());
        // The index is -1 while no state is chosen, so that case has a line of its own too.
        if (auto* list = qobject_cast<QComboBox*>(control))
            line += " " + QString::number(list->currentIndex());
        lines << line;
    }
    return lines;
}

QStringList QuizSnapshot(const Tf& f) {
    // The page does not show which button is right or the stored figures. They are added here so
    // that a silently changed question is noticed as well.
    const globina::QuizState& quiz = f.Quiz();
    return Snapshot(f.TabSheet1) << driver::Text(quiz.Question) << driver::Text(quiz.Name1)
                                 << driver::Text(quiz.Name2) << QString::number(quiz.FAnswer)
                                 << driver::Text(quiz.FValue1) << driver::Text(quiz.FValue2);
}

QColor PixelAt(Tf& f, QWidget* within, const QPoint& point) {
    // The whole window is painted and then sampled, so a control that lets its parent show through
    // is judged by what ends up on screen. Each call paints anew and sees the latest state. The
    // point is used directly as an image position, which matches logical pixels at a scale of one.
    const QImage image = f.grab().toImage();
    return image.pixelColor(within->mapTo(&f, point));
}

// Rows of (control name, geometry in logical pixels relative to its parent) of
// the design; width and height 0 stand for a label sized to its text.
void AddDesignGeometries() {
    // The window is filled from top to bottom: the page control starts at 8 and is 245 high, so it
    // ends at 253, where the credit line begins. Its 13 pixels bring the height to 266.
    QTest::newRow("Label1") << "Label1" << QRect(0, 253, 392, 13);
    QTest::newRow("PageControl1") << "PageControl1" << QRect(0, 8, 392, 245);
    QTest::newRow("Label2") << "Label2" << QRect(24, 16, 337, 25);
    QTest::newRow("Button1") << "Button1" << QRect(24, 48, 337, 25);
    QTest::newRow("Button2") << "Button2" << QRect(24, 80, 337, 25);
    QTest::newRow("Label3") << "Label3" << QRect(24, 128, 337, 13);
    QTest::newRow("Label16") << "Label16" << QRect(24, 158, 169, 13);
    QTest::newRow("Gauge5") << "Gauge5" << QRect(24, 176, 169, 12);
    // Only the position is fixed here. The width depends on the text shown and on the installed
    // font.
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

// The family the window's fonts use for the design's face of that name, bold or not.
QString StandInFor(const QString& designFace, bool bold) {
    using globina::DesignFace;
    // A design face is recognised by its name being the first of its candidates. The size of 11
    // has no influence on the result, as only the family is returned; bold has, since a family
    // without a bold style may be passed over for it.
    for (const DesignFace face :
         {DesignFace::MsSansSerif, DesignFace::Tahoma, DesignFace::Verdana, DesignFace::Arial})
        if (globina::FaceCandidates(face).first() == designFace)
            return globina::DesignFont(face, 11, bold).family();
    // An unknown face gives an empty string, which the caller reports together with the name it
    // asked for.
    return {};
}

}  // namespace

// All tests run in one process and share its application. A test that changes the application's
// style or palette therefore has to put them back, which is what ApplicationLookGuard is used for
// below.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void captionAndFixedSize();
    void titleNamesThePackagesVersion();
    void centredOnTheScreen();
    void pagesInOrderQuizInFront();
    void focusOnTheTabsAtStart();
    void placesAndSizes_data();
    void placesAndSizes();
    void pagesHoldTheirControls();
    void visibilityAtStart_data();
    void visibilityAtStart();
    void firstQuestionBeforeTheWindowIsShown();
    void coloursOfTheDesign_data();
    void coloursOfTheDesign();
    void gaugeColours_data();
    void gaugeColours();
    void coloursHoldUnderAnyStyleAndTheme_data();
    void coloursHoldUnderAnyStyleAndTheme();
    void themeEndsWithItsTest();
    void fontsAsDesigned_data();
    void fontsAsDesigned();
    void boldStandInHasABoldFace_data();
    void boldStandInHasABoldFace();
    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
    void everyNameFitsAnAnswerButton();
    void superscriptTwoInTheWindow();
    void superscriptPlacementForAnyFont_data();
    void superscriptPlacementForAnyFont();
    void switchingPagesChangesNothing();
    void quizAndInformationPageAreIndependent();
};

void WindowTest::captionAndFixedSize() {
    Tf f;
    driver::Show(f);
    QCOMPARE(f.windowTitle(), QStringLiteral("Globina " GLOBINA_VERSION));
    // The platform window exists only once the window has been shown. Its title is checked too, to
    // see that the caption got that far.
    QCOMPARE(f.windowHandle()->title(), QStringLiteral("Globina " GLOBINA_VERSION));
    QCOMPARE(f.size(), QSize(392, 266));
    // Equal minimum and maximum sizes are what hold the window at its size, whatever asks for
    // another one.
    QCOMPARE(f.minimumSize(), QSize(392, 266));
    QCOMPARE(f.maximumSize(), QSize(392, 266));

    const Qt::WindowFlags flags = f.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    // A direct request for another size has to be cut back to the fixed one.
    f.resize(600, 400);
    QCOMPARE(f.size(), QSize(392, 266));
    // Maximising takes another path than resize() and must not get round the limits either.
    f.showMaximized();
    QCOMPARE(f.size(), QSize(392, 266));
}

// The title's version comes from generated/Identity.h, the Debian package's from its
// own CMake settings: the title a user sees names the package installed.
void WindowTest::titleNamesThePackagesVersion() {
    Tf f;
    driver::Show(f);
    const QString expected = QStringLiteral("Globina ") + QStringLiteral(GLOBINA_PACKAGE_VERSION);
    QCOMPARE(f.windowTitle(), expected);
    QCOMPARE(f.windowHandle()->title(), expected);
}

void WindowTest::centredOnTheScreen() {
    Tf f;
    driver::Show(f);
    // The available area leaves out panels and docks, so the centre can differ from that of the
    // full screen.
    const QPoint centre = f.screen()->availableGeometry().center();
    const QPoint windowCentre = f.geometry().center();
    // QRect::center() rounds: a width of 392 starting at 0 has its centre at 195, not 196. The
    // length adds both axes, so one pixel of rounding in each is accepted.
    QVERIFY2((centre - windowCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("window centre %1,%2, screen centre %3,%4")
                            .arg(windowCentre.x())
                            .arg(windowCentre.y())
                            .arg(centre.x())
                            .arg(centre.y())));
}

void WindowTest::pagesInOrderQuizInFront() {
    Tf f;
    QCOMPARE(f.PageControl1->count(), 3);
    QCOMPARE(f.PageControl1->tabText(0), QStringLiteral("Porovnaj štáty"));
    QCOMPARE(f.PageControl1->tabText(1), QStringLiteral("Nastavenia"));
    QCOMPARE(f.PageControl1->tabText(2), QStringLiteral("Informácie o štátoch"));
    // The numbers in the names do not follow the order of the tabs: the second page is TabSheet3
    // and the third TabSheet2. Tests that go by page number rely on this order.
    QCOMPARE(f.PageControl1->widget(0), f.TabSheet1);
    QCOMPARE(f.PageControl1->widget(1), f.TabSheet3);
    QCOMPARE(f.PageControl1->widget(2), f.TabSheet2);
    QCOMPARE(f.PageControl1->currentIndex(), 0);
    QCOMPARE(f.RadioGroup1->title(), QStringLiteral(" Typy otázok "));
    const QStringList items{"Rozloha", "Počet obyvateľov", "Náhodný výber"};
    // The position of a text here is also the item's id in the group, and the value used as the
    // setting.
    for (int index = 0; index < items.size(); ++index)
        QCOMPARE(f.RadioGroup1Items->button(index)->text(), items[index]);
    QCOMPARE(f.RadioGroup1ItemIndex(), 2);
    QCOMPARE(f.Label4->text(), QStringLiteral("Štát:"));
    // The two blanks before the colon leave the gap in which Label13 shows its small "2".
    QCOMPARE(f.Label12->text(), QStringLiteral("Rozloha v km  :"));
    QCOMPARE(f.Label13->text(), QStringLiteral("2"));
    QCOMPARE(f.Label10->text(), QStringLiteral("(porovnanie s rozlohou SR)"));
    QCOMPARE(f.Label11->text(), QStringLiteral("(porovnanie s počtom ob. SR)"));
}

void WindowTest::focusOnTheTabsAtStart() {
    Tf f;
    driver::Show(f);
    f.activateWindow();
    // Without an active window there is no focus widget, and the comparison that follows would see
    // a null pointer.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(QApplication::focusWidget(), f.PageControl1->tabBar());

    // Tab walks on to the first answer button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.Button1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.Button2);
}

void WindowTest::placesAndSizes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");  // width and height 0: sized to its text
    AddDesignGeometries();
}

void WindowTest::placesAndSizes() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);

    Tf f;
    // Many of the rows are for results and details hidden at the start. They are brought up first,
    // so that the labels sized to their text have one to be measured by.
    driver::ShowEverything(f);
    QWidget* control = driver::Control(f, name);
    QVERIFY(control);
    QVERIFY(!control->isHidden());
    // A size of 0 by 0 marks a label that follows its text. For Label14 the position (200, 176) is
    // compared with the design, and the size with the label's own hint.
    if (geometry.size().isNull()) {
        QCOMPARE(control->pos(), geometry.topLeft());
        QCOMPARE(control->size(), control->sizeHint());
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
}

void WindowTest::pagesHoldTheirControls() {
    Tf f;
    driver::Show(f);
    // A state with a long name and an answered question fill the labels that grow with their text,
    // so the check covers more than the fixed boxes.
    driver::ChooseState(f, QStringLiteral("Spojené štáty americké"));
    driver::PressAnswer(f, 1);
    for (int index = 0; index < f.PageControl1->count(); ++index) {
        f.PageControl1->setCurrentIndex(index);
        QWidget* page = f.PageControl1->widget(index);
        // Only direct children are taken, because a geometry is relative to the parent. The radio
        // items, for one, count from their group and not from the page.
        for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(page->rect().contains(control->geometry()),
                     qPrintable(control->objectName() + " lies outside its page"));
        }
    }
}

void WindowTest::visibilityAtStart_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shown");

    // ComboBox1 and RadioGroup1 are listed as shown although their pages are behind at the start:
    // the column is about the control's own state.
    for (const char* name : {"Label1", "PageControl1", "Label2", "Button1", "Button2",
                             "RadioGroup1", "Label4", "ComboBox1"})
        QTest::newRow(name) << name << true;
    for (const char* name :
         {"Label3", "Label16", "Gauge5", "Label14", "Gauge6", "Label15", "Label5", "Label12",
          "Label13", "Label6", "Gauge1", "Gauge2", "Label10", "Label7", "Gauge3", "Gauge4",
          "Label11", "Label8", "Label9"})
        QTest::newRow(name) << name << false;
}

void WindowTest::visibilityAtStart() {
    QFETCH(QString, name);
    QFETCH(bool, shown);

    Tf f;
    driver::Show(f);
    QWidget* control = driver::Control(f, name);
    QVERIFY(control);
    // For that reason the test asks isHidden(). With isVisible(), the controls of the two pages
    // behind would all count as not shown.
    QCOMPARE(!control->isHidden(), shown);
}

void WindowTest::firstQuestionBeforeTheWindowIsShown() {
    Tf f;  // never shown: FormCreate has done its work in the constructor
    const globina::QuizState& quiz = f.Quiz();
    // The answer is the number of the button with the larger figure, so a question that has been
    // posed has 1 or 2 here.
    QVERIFY(quiz.FAnswer == 1 || quiz.FAnswer == 2);
    driver::VerifyQuestionOnDisplay(f);
    // No state is preselected: an index of -1 goes with an empty text.
    QCOMPARE(f.ComboBox1->currentIndex(), -1);
    QCOMPARE(f.ComboBox1->currentText(), QString());
}

void WindowTest::coloursOfTheDesign_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("colour");  // the design's values, written out

    // The palette role travels through the table as an int and is cast back in the test.
    const int window = QPalette::Window;
    const int text = QPalette::WindowText;
    const QColor green(0, 128, 0);
    QTest::newRow("window") << "f" << window << green;
    QTest::newRow("page control") << "PageControl1" << window << green;
    QTest::newRow("quiz page") << "TabSheet1" << window << green;
    QTest::newRow("settings page") << "TabSheet3" << window << green;
    QTest::newRow("information page") << "TabSheet2" << window << green;
    QTest::newRow("radio group") << "RadioGroup1" << window << green;
    QTest::newRow("question on green") << "Label2" << window << green;
    QTest::newRow("result line on green") << "Label14" << window << green;
    QTest::newRow("detail line on green") << "Label5" << window << green;
    QTest::newRow("credit line sky blue") << "Label1" << window << QColor(166, 202, 240);
    QTest::newRow("question yellow") << "Label2" << text << QColor(255, 255, 0);
    QTest::newRow("verdict white") << "Label3" << text << QColor(255, 255, 255);
    QTest::newRow("quiz page text black") << "TabSheet1" << text << QColor(0, 0, 0);
    QTest::newRow("heading black") << "Label16" << text << QColor(0, 0, 0);
    QTest::newRow("first result black") << "Label14" << text << QColor(0, 0, 0);
    QTest::newRow("second result black") << "Label15" << text << QColor(0, 0, 0);
    // These three texts follow the desktop's palette and have no colour of their own in the
    // design, so the expected value is read from the running application.
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    QTest::newRow("state caption window text") << "Label4" << text << windowText;
    QTest::newRow("detail window text") << "Label8" << text << windowText;
    QTest::newRow("note window text") << "Label10" << text << windowText;
}

void WindowTest::coloursOfTheDesign() {
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QColor, colour);

    Tf f;
    QWidget* control = driver::Control(f, name);
    QVERIFY(control);
    // Reads the palette without showing the window. Whether the colours really reach the screen is
    // checked by pixels in coloursHoldUnderAnyStyleAndTheme.
    QCOMPARE(control->palette().color(QPalette::ColorRole(role)), colour);
}

void WindowTest::gaugeColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("fore");
    QTest::addColumn<QColor>("back");  // the design's values, written out

    const QColor teal(0, 128, 128);
    // In the four bars of the information page, the upper one of each pair is teal and the lower
    // one navy.
    const QColor navy(0, 0, 128);
    const QColor silver(192, 192, 192);
    const QColor moneyGreen(192, 220, 192);
    QTest::newRow("Gauge1") << "Gauge1" << teal << silver;
    QTest::newRow("Gauge2") << "Gauge2" << navy << silver;
    QTest::newRow("Gauge3") << "Gauge3" << teal << silver;
    QTest::newRow("Gauge4") << "Gauge4" << navy << silver;
    QTest::newRow("Gauge5") << "Gauge5" << navy << moneyGreen;
    QTest::newRow("Gauge6") << "Gauge6" << navy << moneyGreen;
}

void WindowTest::gaugeColours() {
    QFETCH(QString, name);
    QFETCH(QColor, fore);
    QFETCH(QColor, back);

    Tf f;
    auto* gauge = qobject_cast<TGauge*>(driver::Control(f, name));
    // The cast gives null both for a missing control and for one that is not a TGauge, so this
    // line catches either.
    QVERIFY(gauge);
    QCOMPARE(gauge->ForeColor(), fore);
    QCOMPARE(gauge->BackColor(), back);
}

void WindowTest::coloursHoldUnderAnyStyleAndTheme_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("darkPalette");

    QTest::newRow("Fusion, its own palette") << "Fusion" << false;
    QTest::newRow("Windows style") << "Windows" << false;
    QTest::newRow("dark theme palette") << "Fusion" << true;
    QTest::newRow("Windows style, dark theme palette") << "Windows" << true;
}

void WindowTest::coloursHoldUnderAnyStyleAndTheme() {
    QFETCH(QString, style);
    QFETCH(bool, darkPalette);

    // A desktop's theme hands the application its own style and palette before the
    // program's set-up runs.
    const driver::ApplicationLookGuard lookGuard;
    QStyle* applicationStyle = QStyleFactory::create(style);
    // The factory returns null for a style that Qt does not have here. The row then fails at this
    // point and does not go on to test some other style.
    QVERIFY(applicationStyle);
    QApplication::setStyle(applicationStyle);  // the application owns it from here
    if (darkPalette) {
        QPalette dark(QColor(40, 40, 40), QColor(30, 30, 30));
        // The constructor is given only button and background colours. The light text is set by
        // hand to make the palette that of a dark theme.
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        QApplication::setPalette(dark);
    }
    // Has to come after the style and palette above, since the point is that the set-up prevails
    // over what the desktop handed in.
    globina::SetUpApplication();

    {
        // The window lives in an inner block, so it is gone before the guard, declared further
        // out, puts the application's style back.
        Tf f;
        driver::Show(f);
        // One style for the window and all inside it, built on Fusion.
        auto* windowStyle = qobject_cast<QProxyStyle*>(f.style());
        QVERIFY(windowStyle);
        // The base must be Fusion in the rows that start from the Windows style as well.
        QCOMPARE(windowStyle->baseStyle()->name(), QStringLiteral("fusion"));
        // Compares the style objects themselves, so a control that has an equal style of its own
        // still fails.
        for (QWidget* control : f.findChildren<QWidget*>())
            QVERIFY2(control->style() == windowStyle,
                     qPrintable(control->objectName() + " " + control->metaObject()->className()));

        const QColor green = globina::ToQColor(colours::clGreen);
        // The page control begins at y = 8, so a point at y = 3 lies in the strip above it.
        QCOMPARE(PixelAt(f, &f, QPoint(196, 3)), green);  // the band above the pages
        QCOMPARE(PixelAt(f, f.Label1, QPoint(2, 6)), globina::ToQColor(colours::clSkyBlue));
        QCOMPARE(PixelAt(f, f.TabSheet1, QPoint(8, 150)), green);
        // The buttons reach from x = 24 to 24 + 337 = 361. The point at 370 is to the right of
        // them and shows the bare page.
        QCOMPARE(PixelAt(f, f.TabSheet1, QPoint(370, 60)), green);  // beside the buttons

        driver::PressAnswer(f, f.Quiz().FAnswer);
        QCOMPARE(PixelAt(f, f.Label3, QPoint(2, 6)), green);  // a right answer on green
        // The stored answer is read again because the press before has posed a new question.
        // Taking it from 3 gives the other button, which is the wrong one.
        driver::PressAnswer(f, 3 - f.Quiz().FAnswer);
        QCOMPARE(PixelAt(f, f.Label3, QPoint(2, 6)), globina::ToQColor(colours::clRed));
        // The corner pixel belongs to the frame, so it is black however far the bar is filled.
        QCOMPARE(PixelAt(f, f.Gauge5, QPoint(0, 0)), QColor(Qt::black));

        f.PageControl1->setCurrentIndex(1);
        QCOMPARE(PixelAt(f, f.TabSheet3, QPoint(300, 150)), green);
        // Twelve pixels in from the right edge of the group, beyond the texts of the items, so the
        // background is what is seen.
        QCOMPARE(PixelAt(f, f.RadioGroup1, QPoint(f.RadioGroup1->width() - 12, 60)), green);

        f.PageControl1->setCurrentIndex(2);
        QCOMPARE(PixelAt(f, f.TabSheet2, QPoint(300, 190)), green);
        QCOMPARE(PixelAt(f, f.TabSheet2, QPoint(8, 100)), green);

        // The open list, made only when it first opens, is in the window's style too,
        // scroll bars and all.
        f.ComboBox1->showPopup();
        // The view sits inside a top-level window of its own. That window is the one to examine,
        // as it also holds the parts around the view.
        QWidget* popup = f.ComboBox1->view()->window();
        QTRY_VERIFY(popup->isVisible());
        QVERIFY(popup->style() == windowStyle);
        for (QWidget* part : popup->findChildren<QWidget*>())
            QVERIFY2(part->style() == windowStyle, part->metaObject()->className());
        // Closes the list while its window still exists.
        f.ComboBox1->hidePopup();
    }
}

void WindowTest::themeEndsWithItsTest() {
    // Kept before the guard is made, to have the untouched palette for comparison.
    const QPalette palette = QApplication::palette();
    {
        const driver::ApplicationLookGuard lookGuard;
        // The changes are made inside the block, so leaving it runs the guard's destructor, and
        // the checks below see what that restored.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        QApplication::setPalette(QPalette(QColor(40, 40, 40), QColor(30, 30, 30)));
    }
    // What comes back is the very style object the windows use, not a newly made one of the same
    // kind.
    QVERIFY(QApplication::style() == globina::WindowStyle());
    QCOMPARE(QApplication::palette(), palette);
}

void WindowTest::fontsAsDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("face");  // the design's face, which an installed one stands in for
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");

    QTest::newRow("window font") << "f"
                                 << "MS Sans Serif" << 11 << false;
    QTest::newRow("credit line") << "Label1"
                                 << "MS Sans Serif" << 11 << false;
    QTest::newRow("tabs") << "PageControl1"
                          << "MS Sans Serif" << 11 << false;
    QTest::newRow("question, Tahoma") << "Label2"
                                      << "Tahoma" << 15 << true;
    QTest::newRow("first button, Verdana") << "Button1"
                                           << "Verdana" << 12 << true;
    QTest::newRow("second button, Verdana") << "Button2"
                                            << "Verdana" << 12 << true;
    QTest::newRow("verdict") << "Label3"
                             << "MS Sans Serif" << 11 << true;
    QTest::newRow("heading") << "Label16"
                             << "MS Sans Serif" << 11 << false;
    QTest::newRow("result line") << "Label14"
                                 << "MS Sans Serif" << 11 << false;
    QTest::newRow("radio group") << "RadioGroup1"
                                 << "MS Sans Serif" << 11 << false;
    QTest::newRow("state caption") << "Label4"
                                   << "MS Sans Serif" << 11 << true;
    QTest::newRow("state list") << "ComboBox1"
                                << "MS Sans Serif" << 11 << false;
    QTest::newRow("English line") << "Label5"
                                  << "MS Sans Serif" << 11 << false;
    QTest::newRow("area caption") << "Label12"
                                  << "MS Sans Serif" << 11 << false;
    QTest::newRow("small two, Arial") << "Label13"
                                      << "Arial" << 8 << false;
    QTest::newRow("area note, Arial") << "Label10"
                                      << "Arial" << 9 << false;
    QTest::newRow("population note, Arial") << "Label11"
                                            << "Arial" << 9 << false;
    QTest::newRow("region line") << "Label9"
                                 << "MS Sans Serif" << 11 << false;
}

void WindowTest::fontsAsDesigned() {
    QFETCH(QString, name);
    QFETCH(QString, face);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);

    Tf f;
    QWidget* control = driver::Control(f, name);
    QVERIFY(control);
    // The row names the design's face. Which installed family stands in for it depends on the
    // machine, so it is looked up at run time.
    const QString standIn = StandInFor(face, bold);
    QVERIFY2(!standIn.isEmpty(), qPrintable(face));
    QCOMPARE(control->font().family(), standIn);
    // QFont repeats what was asked for, while QFontInfo tells what the font system found. Size and
    // weight are checked on the latter, as a request alone proves nothing.
    const QFontInfo resolved(control->font());
    QCOMPARE(resolved.pixelSize(), pixelSize);
    QCOMPARE(resolved.bold(), bold);
    // A fixed-pitch match would mean the font system fell back on something unlike the
    // proportional faces of the design.
    QVERIFY2(!resolved.fixedPitch(), qPrintable(resolved.family()));
}

// DejaVu's mathematical face (fonts-dejavu-extra) has one style, a regular, as a face
// that the system maps a missing one to may have.
void WindowTest::boldStandInHasABoldFace_data() {
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("chosen");

    const QStringList mathFirst{"DejaVu Math TeX Gyre", "DejaVu Sans"};
    // The order of the candidates counts only among faces that have the style asked for: the first
    // is installed but has no bold, so the second is taken.
    QTest::newRow("one-style face passed over for bold") << mathFirst << true << "DejaVu Sans";
    QTest::newRow("one-style face kept for regular")
        << mathFirst << false << "DejaVu Math TeX Gyre";
    // Two reasons to pass a candidate over in one row: the first is not installed, the second has
    // no bold style. The third has both.
    QTest::newRow("missing and one-style faces passed over")
        << QStringList{"No Such Face", "DejaVu Math TeX Gyre", "Liberation Sans"} << true
        << "Liberation Sans";
    // When no candidate has a bold style, an installed one without it is still better than none,
    // and the missing one is skipped.
    QTest::newRow("no bold anywhere: the first installed")
        << QStringList{"No Such Face", "DejaVu Math TeX Gyre"} << true << "DejaVu Math TeX Gyre";
    // With nothing installed the result is an empty string, which callers can test for.
    QTest::newRow("none installed") << QStringList{"No Such Face"} << true << QString();
}

void WindowTest::boldStandInHasABoldFace() {
    QFETCH(QStringList, candidates);
    QFETCH(bool, bold);
    QFETCH(QString, chosen);

    QCOMPARE(globina::FirstInstalledFamily(candidates, bold), chosen);
}

void WindowTest::textsFitTheirBoxes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    driver::AddFixedBoxTexts();
}

void WindowTest::textsFitTheirBoxes() {
    QFETCH(QString, name);
    QFETCH(QString, text);

    Tf f;
    QWidget* control = driver::Control(f, name);
    QVERIFY(control);
    // An empty text in a row stands for whatever the label shows in a new window. Such rows have
    // to name a QLabel, as the cast would give null for another kind of control.
    if (text.isEmpty()) text = qobject_cast<QLabel*>(control)->text();
    const QFontMetrics metrics(control->font());
    const int width = metrics.horizontalAdvance(text);
    // The message gives the family and size that were measured, since the width depends on the
    // fonts installed on the machine.
    QVERIFY2(width <= control->width(),
             qPrintable(QStringLiteral("%1 px in %2 (%3) for a box of %4 px")
                            .arg(width)
                            .arg(QFontInfo(control->font()).family())
                            .arg(control->font().pixelSize())
                            .arg(control->width())));
    // A font can be narrow enough and still too tall for its box, so the height is checked
    // separately.
    QVERIFY(metrics.height() <= control->height());
}

void WindowTest::everyNameFitsAnAnswerButton() {
    Tf f;
    for (QPushButton* button : {f.Button1, f.Button2}) {
        const QFontMetrics metrics(button->font());
        for (const globina::CountryRow& row : globina::Countries) {
            QStyleOptionButton option;
            // Takes over the button's rectangle, state and font metrics, so the style computes
            // with the button as it is. Only the text is exchanged for each state.
            option.initFrom(button);
            option.text = driver::Text(row.Name);
            // The room for the text is what the style leaves inside the button's border and
            // margins, which is less than the full width of 337.
            const QRect contents =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const int width = metrics.horizontalAdvance(option.text);
            QVERIFY2(width <= contents.width(),
                     qPrintable(QStringLiteral("%1: %2 px, room for %3 px")
                                    .arg(option.text)
                                    .arg(width)
                                    .arg(contents.width())));
            QVERIFY(metrics.height() <= contents.height());
        }
    }
}

namespace {

// The small "2" reads as the square of "km": it starts where "km" ends, ends
// before the colon begins, and is raised, its foot between the top of the
// capitals and the middle of the small letters of the caption.
void CheckSuperscript(const QPoint& basePosition, const QFont& baseFont, const QPoint& position,
                      const QFont& smallFont) {
    const QFontMetrics base(baseFont);
    const QFontMetrics small(smallFont);
    // Both limits are measured with the caption's own font: "km" ends here, and the colon begins
    // two blanks further on. The small digit has to fit in that gap.
    const int kmEnd = basePosition.x() + base.horizontalAdvance(QStringLiteral("Rozloha v km"));
    const int colonStart =
        basePosition.x() + base.horizontalAdvance(QStringLiteral("Rozloha v km  "));
    QVERIFY2(position.x() >= kmEnd,
             qPrintable(QStringLiteral("%1 < %2").arg(position.x()).arg(kmEnd)));
    QVERIFY2(position.x() + small.horizontalAdvance(QLatin1Char('2')) <= colonStart,
             qPrintable(QStringLiteral("runs into the colon at %1").arg(colonStart)));

    // With the caption at y = 80, an ascent of 10, capitals 8 high and small letters 6 high, the
    // base line is at 90 and the capitals' top at 82. The foot of the digit must then lie below 82
    // and above 90 - 3 = 87, that is from 83 to 86.
    const int baseLine = basePosition.y() + base.ascent();
    const int capitalsTop = baseLine - base.capHeight();
    const int smallBaseLine = position.y() + small.ascent();
    QVERIFY2(smallBaseLine > capitalsTop,
             qPrintable(QStringLiteral("foot %1 above the capitals' top %2")
                            .arg(smallBaseLine)
                            .arg(capitalsTop)));
    QVERIFY2(
        smallBaseLine < baseLine - base.xHeight() / 2,
        qPrintable(QStringLiteral("foot %1 not raised over %2").arg(smallBaseLine).arg(baseLine)));
    // A raised digit must not stick out over the top of its parent, where it would be cut off.
    QVERIFY(position.y() >= 0);
}

}  // namespace

void WindowTest::superscriptTwoInTheWindow() {
    Tf f;
    // Choosing a state is what brings up the details. Label13 is hidden until then.
    f.ComboBox1->setCurrentIndex(0);
    QVERIFY(!f.Label13->isHidden());
    // The place in the window must be the one SuperscriptPosition gives for the two labels' fonts.
    // CheckSuperscript then judges that place by its own rules, so an error in the function is not
    // hidden by using it here.
    QCOMPARE(f.Label13->pos(),
             globina::SuperscriptPosition(f.Label12->pos(), f.Label12->font(),
                                          QStringLiteral("Rozloha v km"), f.Label13->font()));
    QCOMPARE(f.Label13->size(), f.Label13->sizeHint());
    CheckSuperscript(f.Label12->pos(), f.Label12->font(), f.Label13->pos(), f.Label13->font());
    // Painted over the caption, as the later control of the design.
    const QWidgetList children = [&] {
        // Gathers the page's widgets in the order of children(), leaving out objects that are not
        // widgets.
        QWidgetList list;
        for (QObject* child : f.TabSheet2->children())
            if (auto* widget = qobject_cast<QWidget*>(child)) list << widget;
        return list;
    }();
    // Siblings are painted in this order. The gap for the digit lies inside the caption's box, so
    // if the caption came later, its green background would cover the digit.
    QVERIFY(children.indexOf(f.Label13) > children.indexOf(f.Label12));
}

void WindowTest::superscriptPlacementForAnyFont_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("basePixels");
    QTest::addColumn<QString>("smallFamily");
    QTest::addColumn<int>("smallPixels");

    // The first three rows have the window's own sizes of 11 and 8. The others vary size and
    // family, so that the placement has to come from the metrics and not from fixed offsets.
    QTest::newRow("Liberation Sans 11 and 8") << "Liberation Sans" << 11 << "Liberation Sans" << 8;
    QTest::newRow("DejaVu Sans 11 and 8") << "DejaVu Sans" << 11 << "DejaVu Sans" << 8;
    // The two fonts come from different families, so the ascent of one can't be derived from that
    // of the other.
    QTest::newRow("DejaVu Sans Condensed 11, Liberation 8")
        << "DejaVu Sans Condensed" << 11 << "Liberation Sans" << 8;
    QTest::newRow("Liberation Sans 16 and 11")
        << "Liberation Sans" << 16 << "Liberation Sans" << 11;
    QTest::newRow("DejaVu Sans 14 and 10") << "DejaVu Sans" << 14 << "DejaVu Sans" << 10;
    QTest::newRow("Liberation Serif 11 and 8")
        << "Liberation Serif" << 11 << "Liberation Serif" << 8;
}

void WindowTest::superscriptPlacementForAnyFont() {
    QFETCH(QString, family);
    QFETCH(int, basePixels);
    QFETCH(QString, smallFamily);
    QFETCH(int, smallPixels);

    QFont base(family);
    base.setPixelSize(basePixels);
    QFont small(smallFamily);
    small.setPixelSize(smallPixels);
    // The place of Label12 in the design. No window is needed, as the position is computed from
    // fonts and text alone.
    const QPoint basePosition(24, 80);
    const QPoint position =
        globina::SuperscriptPosition(basePosition, base, QStringLiteral("Rozloha v km"), small);
    CheckSuperscript(basePosition, base, position, small);
}

void WindowTest::switchingPagesChangesNothing() {
    Tf f;
    driver::Show(f);
    driver::ClickTab(f, 2);
    // A chosen state and an answered question give both pages something to lose. With empty pages
    // a reset would go unnoticed.
    driver::ChooseState(f, QStringLiteral("Slovensko"));
    // Back to the quiz page before pressing an answer there, as a user would have to go.
    driver::ClickTab(f, 0);
    driver::PressAnswer(f, 2);
    const QStringList quiz = QuizSnapshot(f);
    const QStringList information = Snapshot(f.TabSheet2);
    const QStringList settings = Snapshot(f.TabSheet3);

    // Starting from page 0, the six clicks make each possible change between two different pages
    // once: 0 to 1, 1 to 2, 2 to 0, 0 to 2, 2 to 1 and 1 to 0.
    for (int page : {1, 2, 0, 2, 1, 0}) driver::ClickTab(f, page);
    // The keys go through the same pages again: forwards to 1 and 2, then back to 1.
    QTest::keyClick(f.PageControl1->tabBar(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.PageControl1->currentIndex(), 1);
    QTest::keyClick(f.PageControl1->tabBar(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.PageControl1->currentIndex(), 2);
    QTest::keyClick(f.PageControl1->tabBar(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.PageControl1->currentIndex(), 1);

    // The settings page is in front now, while the first snapshots were taken with the quiz page
    // in front. They can still be equal because a line records a control's own state and not that
    // of its page.
    QCOMPARE(QuizSnapshot(f), quiz);
    QCOMPARE(Snapshot(f.TabSheet2), information);
    QCOMPARE(Snapshot(f.TabSheet3), settings);
}

void WindowTest::quizAndInformationPageAreIndependent() {
    Tf f;
    driver::Show(f);
    driver::ChooseState(f, QStringLiteral("Nauru"));
    const QStringList information = Snapshot(f.TabSheet2);
    // Five answers with buttons 1, 2, 1, 2, 1 change the quiz page several times over, while the
    // information page must stay at Nauru.
    for (int answer = 0; answer < 5; ++answer) driver::PressAnswer(f, 1 + answer % 2);
    QCOMPARE(Snapshot(f.TabSheet2), information);

    // Taken after the answers, so that it describes a filled result panel and the question now
    // waiting.
    const QStringList quiz = QuizSnapshot(f);
    driver::ChooseState(f, QStringLiteral("Čína"));
    driver::ChooseState(f, QStringLiteral("Slovensko"));
    // The snapshot includes the stored answer and figures, so a choice on the other page that
    // touched the quiz state without changing the display would fail as well.
    QCOMPARE(QuizSnapshot(f), quiz);
}

GLOBINA_UI_TEST_MAIN(WindowTest)
#include "WindowTest.moc"
