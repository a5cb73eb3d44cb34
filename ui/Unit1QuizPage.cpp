// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz page "Porovnaj štáty" (TabSheet1) as designed: the question, the two answer
// buttons, and the result panel under them, hidden until the first answer.
#include "ui/Unit1.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/Unit1Controls.h"
#include "ui/widgets/TGauge.h"

namespace globina {

// Builds the page top to bottom from hard-coded pixel positions, with no layout. The page's font
// and text colour are set first because child widgets inherit them unless they set their own. The
// labels and gauges of the result panel are also gathered in FResultControls, so that they can be
// handled as one group.
void Tf::BuildQuizPage() {
    QWidget* page = TabSheet1;
    page->setFont(WindowFont());
    SetColour(page, QPalette::WindowText, ToQColor(colours::clBlack));

    Label2 = NewLabel(page, "Label2", 24, 16, "Ktorý z daných štátov má viac obyvateľov?",
                      Sizing::FixedCentred, 337, 25);
    Label2->setFont(DesignFont(DesignFace::Tahoma, 15, true));
    SetColour(Label2, QPalette::WindowText, ToQColor(colours::clYellow));

    // Both buttons share one font and one size; the first ends at 48 + 25 = 73, which leaves 7
    // pixels above the second at 80.
    const QFont buttonFont = DesignFont(DesignFace::Verdana, 12, true);
    Button1 = Named(new QPushButton(QStringLiteral("Kórejská republika"), page), "Button1");
    Button1->setGeometry(24, 48, 337, 25);
    Button1->setFont(buttonFont);
    Button2 = Named(new QPushButton(QStringLiteral("Spojené arabské emiráty"), page), "Button2");
    Button2->setGeometry(24, 80, 337, 25);
    Button2->setFont(buttonFont);

    Label3 = InGroup(FResultControls,
                     NewLabel(page, "Label3", 24, 128, "Predchádzajúca otázka: NESPRÁVNE",
                              Sizing::FixedCentred, 337, 13));
    Label3->setFont(DesignFont(DesignFace::MsSansSerif, 11, true));
    SetColour(Label3, QPalette::WindowText, ToQColor(colours::clWhite));
    SetColour(Label3, QPalette::Window, ToQColor(colours::clRed));

    // This must stay a reference: with a copy, the controls below would be missing from the
    // member's group.
    QList<QWidget*>& results = FResultControls;
    Label16 = InGroup(results, NewLabel(page, "Label16", 24, 158, "POČET OBYVATEĽOV",
                                        Sizing::FixedCentred, 169, 13));
    // Each gauge shares its top with the label beside it, 176 here and 192 for the next pair. The
    // gauge ends at 24 + 169 = 193, 7 pixels before its label at 200, so a wider gauge means
    // moving the labels too.
    Gauge5 = InGroup(results, NewGauge(page, "Gauge5", 24, 176, 169, 12, colours::clNavy,
                                       colours::clMoneyGreen, 50));
    Label14 = InGroup(results, NewLabel(page, "Label14", 200, 176,
                                        "Spojené štáty americké (198 mil.)", Sizing::ToText));
    Gauge6 = InGroup(results, NewGauge(page, "Gauge6", 24, 192, 169, 12, colours::clNavy,
                                       colours::clMoneyGreen, 25));
    Label15 = InGroup(results, NewLabel(page, "Label15", 200, 192, "Kambodža", Sizing::ToText));
}

}  // namespace globina
