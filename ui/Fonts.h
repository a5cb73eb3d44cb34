// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The faces the form was designed with, and the installed faces that stand in for them.

#include <QFont>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace globina {

// The design's four faces. Each is looked up as itself first, then as the
// nearest faces of the same kind that a Linux desktop usually has.
enum class DesignFace { MsSansSerif, Tahoma, Verdana, Arial };

QStringList FaceCandidates(DesignFace face);

// A font of that kind at the given character height in pixels (the form's
// negative heights, without the sign).
QFont DesignFont(DesignFace face, int pixelHeight, bool bold = false);

// "MS Sans Serif", 11 pixels, regular: the window's font.
QFont WindowFont();

// Where a label in smallFont goes so that its text reads as a superscript right
// after textBefore in a label at basePosition in baseFont: at the end of that
// text, its baseline half the base font's ascent above the base line.
QPoint SuperscriptPosition(const QPoint& basePosition, const QFont& baseFont,
                           const QString& textBefore, const QFont& smallFont);

}  // namespace globina
