// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/TNotice.h"

#include <QAccessible>

namespace globina {

namespace {

// No size, no focus, no mouse: a widget for assistive technology alone.
void KeepOffScreen(QWidget* widget) {
    widget->setGeometry(0, 0, 0, 0);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace

TNotice::TNotice(QWidget* parent) : QWidget(parent) { KeepOffScreen(this); }

void TNotice::Announce(const QString& text) {
    // Orca speaks a notification when it is shown: the notice stays and only says so
    // again.
    NewLine(text);
    if (QAccessible::isActive()) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void TNotice::Present(const QString& text) {
    NewLine(text);
    if (QAccessible::isActive()) {
        QAccessibleEvent focus(FLine, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void TNotice::NewLine(const QString& text) {
    // A new line each time: a reader that still holds the old line's text (Qt 6.4's
    // bridge sends a changed name in a form Orca cannot read) meets a line it has
    // never seen.
    delete FLine;
    FLine = new TNoticeLine(text, this);
    FLine->show();
}

QString TNotice::Text() const { return FLine ? FLine->accessibleName() : QString(); }

TNoticeLine::TNoticeLine(const QString& text, QWidget* parent) : QWidget(parent) {
    KeepOffScreen(this);
    setAccessibleName(text);
}

}  // namespace globina
