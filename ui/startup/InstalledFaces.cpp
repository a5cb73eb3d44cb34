// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup/InstalledFaces.h"

#include <QFont>
#include <QFontDatabase>
#include <algorithm>

namespace globina {

namespace {

// The installed family that CANDIDATE names, as the font database lists it; empty
// when it is not installed.
QString Installed(const QString& candidate) {
    static const QStringList installed = QFontDatabase::families();
    for (const QString& family : installed) {
        // Families that come from several foundries are listed as "Name [Foundry]".
        if (family.compare(candidate, Qt::CaseInsensitive) == 0 ||
            family.startsWith(candidate + QLatin1String(" ["), Qt::CaseInsensitive))
            return family;
    }
    return {};
}

bool HasBoldStyle(const QString& family) {
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&family](const QString& style) {
        return QFontDatabase::weight(family, style) >= QFont::DemiBold;
    });
}

}  // namespace

QString FirstInstalledFamily(const QStringList& candidates, bool bold) {
    QString first;
    for (const QString& candidate : candidates) {
        const QString family = Installed(candidate);
        if (family.isEmpty()) continue;
        if (!bold || HasBoldStyle(family)) return candidate;
        if (first.isEmpty()) first = candidate;
    }
    return first;
}

}  // namespace globina
