// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up speed: the installed font families listed once, and the design's stand-in
// faces looked up in that list instead of by Qt's font matching.

#include <QString>
#include <QStringList>

namespace globina {

// The first of the candidates that is installed, as written among the candidates;
// empty when none is. Qt given the whole list would pick the same face, but it asks
// fontconfig for the fallbacks of each missing family and of the one it finds, a few
// milliseconds of every start; the installed families, which do not change while the
// program runs, are listed once, which walks the whole font database once.
QString FirstInstalledFamily(const QStringList& candidates);

}  // namespace globina
