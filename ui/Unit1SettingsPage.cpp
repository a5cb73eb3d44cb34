// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings page "Nastavenia" (TabSheet3) as designed: the radio group of question
// kinds, at random at start, and the item it has selected.
#include "ui/Unit1.h"

#include <initializer_list>

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/Unit1Controls.h"
#include "ui/widgets/TRadioGroup.h"

namespace globina {

void Tf::BuildSettingsPage() {
    RadioGroup1 = Named(new TRadioGroup(QStringLiteral(" Typy otázok "), TabSheet3), "RadioGroup1");
    RadioGroup1->setGeometry(24, 24, 185, 105);
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    auto* column = new QVBoxLayout;
    int index = 0;
    for (const char* item : {"Rozloha", "Počet obyvateľov", "Náhodný výber"}) {
        auto* button = new QRadioButton(QString::fromUtf8(item), RadioGroup1);
        RadioGroup1Items->addButton(button, index++);
        column->addWidget(button);
    }
    RadioGroup1->setLayout(column);
    RadioGroup1Items->button(SettingRandom)->setChecked(true);
}

int Tf::RadioGroup1ItemIndex() const { return RadioGroup1Items->checkedId(); }

}  // namespace globina
