// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/web/BundledFonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QString>

namespace globina {

void AddBundledFonts() {
    const QDir fonts(QStringLiteral(":/globina/fonts"));
    for (const QString& name : fonts.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
}

}  // namespace globina
