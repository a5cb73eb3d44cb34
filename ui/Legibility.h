// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts that stay legible on the design's fixed backgrounds under any system palette:
// a text drawn in the system's colour (the design's clWindowText) on a colour the
// design fixes, such as the sky-blue credit line, may fall short under a dark palette.

#include <QRgb>

class QWidget;

namespace globina {

// The least contrast a text keeps against what is painted behind it.
inline constexpr double LeastTextContrast = 3.0;

// The contrast ratio of two opaque colours as WCAG 2 defines it, from 1 to 21.
double ContrastRatio(QRgb first, QRgb second);

// The colour for a text on the background: the preferred one where it keeps the
// least contrast, otherwise black or white, whichever contrasts more.
QRgb LegibleTextColour(QRgb preferred, QRgb background);

// Gives each label, radio item and group caption under root whose text colour falls
// short on its background the legible colour; the others keep theirs.
void KeepTextsLegible(QWidget* root);

}  // namespace globina
