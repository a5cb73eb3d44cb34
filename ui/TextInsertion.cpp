// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextInsertion.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace globina {

void InsertAsKeys(QWidget* control, const QString& text) {
    const QPointer<QWidget> target(control);
    // By code point, so a letter outside the BMP stays one key.
    for (const char32_t codePoint : text.toUcs4()) {
        if (!target) return;
        const QString character = QString::fromUcs4(&codePoint, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(target, &press);
        if (!target) return;
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(target, &release);
    }
}

}  // namespace globina
