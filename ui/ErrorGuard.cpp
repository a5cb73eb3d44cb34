// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ErrorGuard.h"

#include <QMessageBox>

#include "ui/Titles.h"

namespace globina {

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(QWidget* owner, const QString& message) {
    QMessageBox::critical(owner, QString::fromUtf8(ApplicationTitle), ErrorBoxText(message),
                          QMessageBox::Ok);
}

}  // namespace globina
