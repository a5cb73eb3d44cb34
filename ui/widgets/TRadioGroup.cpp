// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/TRadioGroup.h"

namespace globina {

TRadioGroup::TRadioGroup(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

}  // namespace globina
