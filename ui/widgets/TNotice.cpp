// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/TNotice.h"

#include <utility>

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

TNoticeBar::TNoticeBar(QWidget* parent) : QWidget(parent) { KeepOffScreen(this); }

TNotice::TNotice(QWidget* parent) : QWidget(new TNoticeBar(parent)) { KeepOffScreen(this); }

void TNotice::Announce(const QString& text) {
    // Orca speaks a notification when it is shown, after the focus it has just been
    // told of: the notice stays and only says so again. It speaks the names of the
    // notification's labels.
    NewLine(text, true);
    if (QAccessible::isActive()) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void TNotice::Present(const QString& text) {
    // Nameless: Orca shows a focused label's name before its text in braille.
    NewLine(text, false);
    if (QAccessible::isActive()) {
        QAccessibleEvent focus(FLine, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void TNotice::NewLine(const QString& text, bool named) {
    // A new line each time: a reader that still holds the old line's text (Qt 6.4's
    // bridge sends a changed name in a form Orca cannot read) meets a line it has
    // never seen. The old one is kept a while: Orca reads what it was told in turn,
    // and an object gone before its turn is an error in Orca's log; several letters
    // typed into the state list choose several states in a moment.
    constexpr qsizetype Kept = 16;
    if (FLine) {
        FLine->hide();
        FLine->setParent(parentWidget());
        FRetired.append(FLine);
        if (FRetired.size() > Kept) delete FRetired.takeFirst();
    }
    FLine = new TNoticeLine(text, named, this);
    FLine->show();
    emit Spoken(text);
}

QString TNotice::Text() const { return FLine ? FLine->Text() : QString(); }

TNoticeLine::TNoticeLine(QString text, bool named, QWidget* parent)
    : QWidget(parent), FText(std::move(text)) {
    KeepOffScreen(this);
    if (named) setAccessibleName(FText);
}

QString TNoticeLine::Text() const { return FText; }

}  // namespace globina
