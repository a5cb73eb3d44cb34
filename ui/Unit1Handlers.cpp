// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window does when it is made (FormCreate: the state list filled, the first
// question posed), answered (Button1Click, Button2Click, Answer), asked about a state
// (ComboBox1Change), turned to a page (SpokenPage) and first activated (the greeting).
#include "ui/Unit1.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

#include "data/Countries.h"
#include "generated/StateListOrder.h"
#include "logic/CountryProfile.h"
#include "logic/SpokenText.h"
#include "ui/Accessibility.h"
#include "ui/Colours.h"
#include "ui/DecimalSeparator.h"
#include "ui/ErrorGuard.h"
#include "ui/Unit1Controls.h"
#include "ui/startup/WhenFirstShown.h"
#include "ui/widgets/TGauge.h"
#include "ui/widgets/TNotice.h"

namespace globina {

namespace {

// A button shows "&" as a mnemonic marker; names are shown as they are.
QString ButtonCaption(const std::string& name) {
    return Text(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

void Tf::FormCreate() {
    RunGuarded(this, [this] {
        FEngine = ClockSeededEngine();
        FillStateList();
        FQuiz.FAnswer = 0;
        Answer(1);
    });
}

void Tf::FillStateList() {
    // Filling is no choice of the user's: Qt would select the first item on the way.
    const QSignalBlocker quiet(ComboBox1);
    // In the order the collator gives the names when the program is built.
    for (const std::uint16_t row : StateListOrder) ComboBox1->addItem(Text(Countries[row].Name));
    ComboBox1->setCurrentIndex(-1);
}

void Tf::ComboBox1Change() {
    RunGuarded(this, [this] {
        FInformationPageLayout->Run();  // the details may be shown before their page
        const std::optional<CountryProfile> profile =
            ProfileOf(ComboBox1->currentText().toStdString());
        if (!profile) return;  // no state selected: the page stays as it is
        const bool appearing = Label5->isHidden();
        // Appearing, the details become new objects to readers (ReviewAfresh).
        std::optional<ReadersLookAway> renewed;
        if (appearing) renewed.emplace();
        SetSizedText(Label5, Text(profile->EnglishLine));
        SetSizedText(Label6, Text(profile->AreaText));
        SetSizedText(Label7, Text(profile->PopulationLine));
        SetSizedText(Label8, Text(profile->CapitalLine));
        SetSizedText(Label9, Text(profile->RegionLine));
        Gauge1->SetProgress(profile->AreaBar);
        Gauge2->SetProgress(profile->ReferenceAreaBar);
        Gauge3->SetProgress(profile->PopulationBar);
        Gauge4->SetProgress(profile->ReferencePopulationBar);
        // A reader's review of the window reads the figures as the notice says them.
        if (const std::optional<SpokenProfileLines> spoken =
                SpokenLinesOf(ComboBox1->currentText().toStdString())) {
            Label5->setAccessibleName(Text(spoken->English));
            Label6->setAccessibleName(Text(spoken->Area));
            Label7->setAccessibleName(Text(spoken->Population));
            Label8->setAccessibleName(Text(spoken->Capital));
            Label9->setAccessibleName(Text(spoken->Region));
        }
        for (QWidget* detail : FStateDetails) detail->show();
        renewed.reset();
        // The chosen state first: the arrows name it nowhere else.
        ReviewAfresh(TabSheet2, appearing ? FStateDetails : QList<QWidget*>{});
        Notice->Present(Text(*SpokenProfile(ComboBox1->currentText().toStdString())));
    });
}

void Tf::Button1Click() {
    RunGuarded(this, [this] { Answer(1); });
}

void Tf::Button2Click() {
    RunGuarded(this, [this] { Answer(2); });
}

void Tf::Answer(int choice) {
    const QuizState answered = FQuiz;
    // The bars of the result panel are named after the states of the question answered,
    // as said: a reader's review reads a bar's name ("Kórejská ĽDR" spelled out).
    const QString answered1 = Text(SpokenName(answered.Name1));
    const QString answered2 = Text(SpokenName(answered.Name2));
    // The setting is read only here, when a question is posed.
    const std::optional<ResultPanel> panel =
        NextQuestion(FQuiz, RadioGroup1ItemIndex(), choice, DecimalSeparator(), FEngine);
    const bool appearing = Label3->isHidden();
    if (panel) {
        // Appearing, the result panel becomes new objects to readers (ReviewAfresh).
        std::optional<ReadersLookAway> renewed;
        if (appearing) renewed.emplace();
        Label3->setText(Text(panel->Verdict));
        SetColour(Label3, QPalette::Window, ToQColor(panel->VerdictColour));
        Label16->setText(Text(panel->Heading));
        SetSizedText(Label14, Text(panel->Line1));
        SetSizedText(Label15, Text(panel->Line2));
        // A reader's review of the window reads the lines as the notice says them.
        const Measure measure = MeasureOf(answered);
        Label14->setAccessibleName(
            Text(SpokenResultLine(answered.Name1, answered.FValue1, measure)));
        Label15->setAccessibleName(
            Text(SpokenResultLine(answered.Name2, answered.FValue2, measure)));
        Gauge5->setAccessibleName(answered1);
        Gauge6->setAccessibleName(answered2);
        Gauge5->SetProgress(panel->Bar1);
        Gauge6->SetProgress(panel->Bar2);
        for (QWidget* result : FResultControls) result->show();
    }
    Label2->setText(Text(FQuiz.Question));
    if (panel) {
        ReviewAfresh(TabSheet1, appearing ? FResultControls : QList<QWidget*>{});
        // Before the focused button changes: Orca fails on a new name of the control it
        // reads (Qt 6.4's bridge sends the object for the name), not on another's.
        Notice->Present(Text(SpokenRound(answered, choice, FQuiz)));
    }
    Button1->setText(ButtonCaption(FQuiz.Name1));
    Button2->setText(ButtonCaption(FQuiz.Name2));
    // The question is read with each answer button as it takes the focus.
    for (QPushButton* button : {Button1, Button2})
        if (button->accessibleDescription() != Label2->text())
            button->setAccessibleDescription(Label2->text());
}

QString Tf::SpokenPage(int index) const {
    // Orca speaks the control that has the focus and its group; the notice says the
    // rest, once. A page is a filler Orca never names: with the focus on the page, the
    // page's name and place (the place alone where the reader names the selected tab);
    // with the focus left on the tabs, which Orca names, what the page holds.
    QWidget* page = PageControl1->widget(index);
    const QWidget* focus = QApplication::focusWidget();
    if (focus && page->isAncestorOf(focus))
        return Text(SpokenPlace(
            FReaderNamesSelectedTab ? std::string() : PageControl1->tabText(index).toStdString(),
            index, PageControl1->count()));
    std::vector<std::string> said;
    if (page == TabSheet1) said.push_back(SpokenQuestion(FQuiz));
    if (page == TabSheet3) {
        said.push_back(RadioGroup1->title().trimmed().toStdString());
        if (const QAbstractButton* item = RadioGroup1Items->checkedButton())
            said.push_back(item->text().toStdString());
    }
    if (page == TabSheet2) {
        const std::optional<std::string> profile =
            SpokenProfile(ComboBox1->currentText().toStdString());
        said.push_back(profile ? *profile
                               : ComboBox1->accessibleName().toStdString() + " nie je vybraný");
    }
    return Text(Sentences(said));
}

void Tf::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The question and its states are heard at start, before any key: the focus
    // starts on the tabs, which say nothing of them. Announced once the activation's
    // focus notice has gone out, so that they are the last a pupil hears before a key.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !FGreeted) {
        FGreeted = true;
        FGreeting->start();
    }
}

}  // namespace globina
