// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The information page "Informácie o štátoch" (TabSheet2) as designed: the state list
// and, hidden until a state is chosen, its figures beside Slovakia's; and the labels
// placed once the page is first shown.
#include "ui/Unit1.h"

#include <QApplication>
#include <QComboBox>
#include <QItemDelegate>
#include <QLabel>
#include <QPalette>

#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/Unit1Controls.h"
#include "ui/startup/LazyPopupList.h"
#include "ui/startup/WhenFirstShown.h"
#include "ui/widgets/TDecorationLabel.h"
#include "ui/widgets/TGauge.h"

namespace globina {

namespace {

// The open list's rows are all 13 pixels high, as the design has them. Otherwise it
// is the list's own kind of delegate, which paints a row the same way.
class FixedRowDelegate : public QItemDelegate {
public:
    using QItemDelegate::QItemDelegate;

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& /*option*/,
                                 const QModelIndex& /*index*/) const override {
        constexpr int RowHeight = 13;
        return {0, RowHeight};
    }
};

}  // namespace

void Tf::BuildInformationPage() {
    QWidget* page = TabSheet2;

    Label4 = NewLabel(page, "Label4", 24, 20, "Štát:", Sizing::ToText);
    // Sized to this bold face when its page is first shown (LayOutInformationPage):
    // measuring it loads a face of its own, which the quiz page does not use.
    Label4->setFont(DesignFont(DesignFace::MsSansSerif, 11, true));

    ComboBox1 = Named(new LazyPopupList(new FixedRowDelegate(nullptr), page), "ComboBox1");
    ComboBox1->setGeometry(64, 16, 281, 21);
    ComboBox1->setEditable(false);
    ComboBox1->setMaxVisibleItems(8);
    // The list is white, as a drop-down list is on the desktop the form comes from.
    const QPalette system = QApplication::palette();
    SetColour(ComboBox1, QPalette::Button, system.color(QPalette::Base));

    QList<QWidget*>& details = FStateDetails;
    Label5 = InGroup(details, NewLabel(page, "Label5", 24, 56, "Anglický názov:", Sizing::ToText));
    Label12 =
        InGroup(details, NewLabel(page, "Label12", 24, 80, "Rozloha v km  :", Sizing::ToText));
    Label13 = InGroup(details, SetUpLabel(new TDecorationLabel(QStringLiteral("2"), page),
                                          "Label13", 90, 78, Sizing::ToText));
    Label13->setFont(DesignFont(DesignFace::Arial, 8));
    // Placed once its page or the details are first shown (LayOutInformationPage): one
    // more font to load, for a label hidden until a state is chosen.
    Label6 = InGroup(details, NewLabel(page, "Label6", 104, 80, "0", Sizing::ToText));
    Gauge1 = InGroup(
        details, NewGauge(page, "Gauge1", 160, 82, 185, 9, colours::clTeal, colours::clSilver, 50));
    Gauge2 = InGroup(
        details, NewGauge(page, "Gauge2", 160, 94, 185, 9, colours::clNavy, colours::clSilver, 25));
    Label10 = InGroup(details, NewLabel(page, "Label10", 160, 104, "(porovnanie s rozlohou SR)",
                                        Sizing::FixedCentred, 185, 13));
    Label10->setFont(DesignFont(DesignFace::Arial, 9));
    Label7 = InGroup(details, NewLabel(page, "Label7", 24, 128, "Počet ob.: ", Sizing::ToText));
    Gauge3 = InGroup(details, NewGauge(page, "Gauge3", 160, 130, 185, 9, colours::clTeal,
                                       colours::clSilver, 50));
    Gauge4 = InGroup(details, NewGauge(page, "Gauge4", 160, 142, 185, 9, colours::clNavy,
                                       colours::clSilver, 25));
    Label11 = InGroup(details, NewLabel(page, "Label11", 160, 152, "(porovnanie s počtom ob. SR)",
                                        Sizing::FixedCentred, 185, 13));
    Label11->setFont(DesignFont(DesignFace::Arial, 9));
    Label8 = InGroup(details, NewLabel(page, "Label8", 24, 176, "Hlavné mesto:", Sizing::ToText));
    Label9 = InGroup(details, NewLabel(page, "Label9", 24, 192, "Oblasť:", Sizing::ToText));

    FInformationPageLayout = new WhenFirstShown(page, [this] { LayOutInformationPage(); });
}

void Tf::LayOutInformationPage() {
    SetSizedText(Label4, Label4->text());
    SetSizedText(Label12, Label12->text());
    // Placed from the metrics of the fonts in use, so that the "2" sits in the gap
    // after "km" whatever face stands in for the design's.
    Label13->move(SuperscriptPosition(Label12->pos(), Label12->font(),
                                      QStringLiteral("Rozloha v km"), Label13->font()));
    SetSizedText(Label13, Label13->text());
}

}  // namespace globina
