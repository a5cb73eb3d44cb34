// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window `f` of class Tf: three pages built in code the way the form
// designer laid them out, and the handlers that move values between the
// controls and the comparison logic. Its files by role: ui/Unit1Form.cpp (the
// window, its page control, tab order and wiring), ui/Unit1QuizPage.cpp,
// ui/Unit1SettingsPage.cpp and ui/Unit1InformationPage.cpp (each page's controls),
// ui/Unit1Handlers.cpp (what a click, a choice or activation does), ui/Unit1Keys.cpp
// (the keys that behave as on the design's desktop) and ui/Unit1Controls.h (how the
// pages make their controls).

#include <QList>
#include <QString>
#include <QWidget>

#include "logic/Quiz.h"
#include "logic/Random.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;

namespace globina {

class TGauge;
class TNotice;
class WhenFirstShown;

class Tf : public QWidget {
    Q_OBJECT

public:
    explicit Tf(QWidget* parent = nullptr);

    // The controls under the designer's names, in the order of the design.
    QLabel* Label1 = nullptr;  // sky-blue line at the bottom: name, version, the figures' year
    QTabWidget* PageControl1 = nullptr;  // the three pages under their tabs

    QWidget* TabSheet1 = nullptr;    // "Porovnaj štáty": the quiz
    QLabel* Label2 = nullptr;        // the question, in yellow
    QPushButton* Button1 = nullptr;  // answer: the question's first state
    QPushButton* Button2 = nullptr;  // answer: the question's second state
    QLabel* Label3 = nullptr;        // verdict on the last answer, green or red
    QLabel* Label16 = nullptr;       // result heading: "ROZLOHA"/"POČET OBYVATEĽOV"
    TGauge* Gauge5 = nullptr;        // result bar of the answered question's first state
    QLabel* Label14 = nullptr;       // beside Gauge5: that state and its magnitude
    TGauge* Gauge6 = nullptr;        // result bar of the answered question's second state
    QLabel* Label15 = nullptr;       // beside Gauge6: that state and its magnitude

    QWidget* TabSheet3 = nullptr;      // "Nastavenia": which kind of question is posed
    QGroupBox* RadioGroup1 = nullptr;  // " Typy otázok ": area, population or either at random
    // Its parent RadioGroup1 owns it, as every control is owned by its parent.
    // cppcheck-suppress unsafeClassCanLeak
    QButtonGroup* RadioGroup1Items = nullptr;  // ids 0, 1, 2: the item index

    QWidget* TabSheet2 = nullptr;    // "Informácie o štátoch": one state's figures
    QLabel* Label4 = nullptr;        // "Štát:", the state list's caption
    QComboBox* ComboBox1 = nullptr;  // the state list, in Slovak collation order
    QLabel* Label5 = nullptr;        // "Anglický názov: …"
    QLabel* Label12 = nullptr;       // "Rozloha v km  :", a gap left for the raised "2"
    QLabel* Label13 = nullptr;       // the raised "2" of "km²"
    QLabel* Label6 = nullptr;        // the area's figure, as stored
    TGauge* Gauge1 = nullptr;        // area bar of the chosen state
    TGauge* Gauge2 = nullptr;        // area bar of Slovakia, under it
    QLabel* Label10 = nullptr;       // "(porovnanie s rozlohou SR)", under the area bars
    QLabel* Label7 = nullptr;        // "Počet ob.: …"
    TGauge* Gauge3 = nullptr;        // population bar of the chosen state
    TGauge* Gauge4 = nullptr;        // population bar of Slovakia, under it
    QLabel* Label11 = nullptr;       // "(porovnanie s počtom ob. SR)", under the population bars
    QLabel* Label8 = nullptr;        // "Hlavné mesto: …" with its population
    QLabel* Label9 = nullptr;        // "Oblasť: …", the state's region

    // Not of the design: what a screen reader is told after an answer or a choice.
    TNotice* Notice = nullptr;

    // The selected item of RadioGroup1, -1 when none.
    int RadioGroup1ItemIndex() const;

    const QuizState& Quiz() const noexcept { return FQuiz; }

    // A screen reader names the tab that a page turn selects, wherever the focus is (the
    // browser page's mirrored tab list): the page turned to is then told by its place.
    void LeaveTabNamesToReader() noexcept { FReaderNamesSelectedTab = true; }

    // Handlers, run on the GUI thread each to its end.
    void FormCreate();
    void ComboBox1Change();
    void Button1Click();
    void Button2Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildQuizPage();
    void BuildSettingsPage();
    void BuildInformationPage();
    void LayOutInformationPage();
    void NameForAssistiveTechnology();
    void SetTabOrder();
    void SetUpKeys();
    void FillStateList();
    // Judges choice 1 or 2 when a question is on display and shows the result panel,
    // then poses the next question.
    void Answer(int choice);
    // A page as a screen reader hears it when it is turned to, besides what Orca says of
    // the focus: its name, or what it holds.
    [[nodiscard]] QString SpokenPage(int index) const;

    // The controls hidden until they first have something to show; then they stay.
    QList<QWidget*> FResultControls;  // the result panel: Label3, Label16, Gauge5 to Label15
    QList<QWidget*> FStateDetails;    // all under the state list: Label5 to Label9

    QuizState FQuiz;       // the question on display, its states and answer
    RandomEngine FEngine;  // picks the states and, when the setting says so, the kind
    // The information page's labels sized and placed when it or its details are first shown.
    WhenFirstShown* FInformationPageLayout = nullptr;
    // The question announced once, after the window's first activation.
    bool FGreeted = false;
    bool FReaderNamesSelectedTab = false;
    QTimer* FGreeting = nullptr;
};

}  // namespace globina
