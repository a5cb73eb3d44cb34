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
// For bold text, the first that has a bold style: a family of one light or regular
// style (a stand-in that Windows or Wine maps a missing face to, say) would be drawn
// regular or thickened by the system. Where none has one, the first installed.
QString FirstInstalledFamily(const QStringList& candidates, bool bold = false);

}  // namespace globina
