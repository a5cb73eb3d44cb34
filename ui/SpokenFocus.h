// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says of a control that takes the focus, as one Slovak text:
// its name, its role, its state and its value, from what the control tells
// assistive technology. For the browser page, where the screen reader meets
// nothing of Qt's.

#include <QString>

class QWidget;

namespace globina {

// "Mexiko, tlačidlo"; "Rozloha, prepínač, vybraný"; "Štát, zoznam, Slovensko";
// "Kvíz, záložka". Empty for a control that tells nothing.
QString SpokenFocus(QWidget* control);

}  // namespace globina
