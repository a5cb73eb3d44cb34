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
    QLabel* Label1 = nullptr;
    QTabWidget* PageControl1 = nullptr;

    QWidget* TabSheet1 = nullptr;  // "Porovnaj štáty"
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label16 = nullptr;
    TGauge* Gauge5 = nullptr;
    QLabel* Label14 = nullptr;
    TGauge* Gauge6 = nullptr;
    QLabel* Label15 = nullptr;

    QWidget* TabSheet3 = nullptr;  // "Nastavenia"
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* RadioGroup1Items = nullptr;  // ids 0, 1, 2: the item index

    QWidget* TabSheet2 = nullptr;  // "Informácie o štátoch"
    QLabel* Label4 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label6 = nullptr;
    TGauge* Gauge1 = nullptr;
    TGauge* Gauge2 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label7 = nullptr;
    TGauge* Gauge3 = nullptr;
    TGauge* Gauge4 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;

    // Not of the design: what a screen reader is told after an answer or a choice.
    TNotice* Notice = nullptr;

    // The selected item of RadioGroup1, -1 when none.
    int RadioGroup1ItemIndex() const;

    const QuizState& Quiz() const noexcept { return FQuiz; }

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
    void Answer(int choice);
    // A page as a screen reader hears it when it is turned to: its name, then what it holds.
    [[nodiscard]] QString SpokenPage(int index) const;

    // The controls hidden until they first have something to show; then they stay.
    QList<QWidget*> FResultControls;
    QList<QWidget*> FStateDetails;

    QuizState FQuiz;
    RandomEngine FEngine;
    // The information page's labels sized and placed when it or its details are first shown.
    WhenFirstShown* FInformationPageLayout = nullptr;
    // The question announced once, after the window's first activation.
    bool FGreeted = false;
    QTimer* FGreeting = nullptr;
};

}  // namespace globina
