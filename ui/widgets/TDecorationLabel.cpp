// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/TDecorationLabel.h"

namespace globina {

TDecorationLabel::TDecorationLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

}  // namespace globina
