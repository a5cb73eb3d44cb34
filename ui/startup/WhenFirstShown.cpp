// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup/WhenFirstShown.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace globina {

WhenFirstShown::WhenFirstShown(QWidget* page, std::function<void()> work)
    : QObject(page), FWork(std::move(work)) {
    page->installEventFilter(this);
}

void WhenFirstShown::Run() {
    if (!FWork) return;
    // Cleared first: the work may show the page, which would call back here.
    const std::function<void()> work = std::exchange(FWork, nullptr);
    parent()->removeEventFilter(this);
    work();
}

bool WhenFirstShown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Show) Run();
    return QObject::eventFilter(watched, event);
}

}  // namespace globina
