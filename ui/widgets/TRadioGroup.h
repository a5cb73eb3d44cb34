// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TRadioGroup: the settings page's radio group, as the form designer's TRadioGroup: a
// group box that screen readers name by its title without the design's surrounding
// spaces, and whose title Orca's review of the window reaches (ui/Accessibility.h).

#include <QGroupBox>
#include <QString>

class QWidget;

namespace globina {

class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit TRadioGroup(const QString& title, QWidget* parent = nullptr);
};

}  // namespace globina
