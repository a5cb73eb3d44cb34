// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup/InstalledFaces.h"

#include <QFontDatabase>

namespace globina {

QString FirstInstalledFamily(const QStringList& candidates) {
    static const QStringList installed = QFontDatabase::families();
    for (const QString& candidate : candidates) {
        for (const QString& family : installed) {
            // Families that come from several foundries are listed as "Name [Foundry]".
            if (family.compare(candidate, Qt::CaseInsensitive) == 0 ||
                family.startsWith(candidate + QLatin1String(" ["), Qt::CaseInsensitive))
                return candidate;
        }
    }
    return {};
}

}  // namespace globina
