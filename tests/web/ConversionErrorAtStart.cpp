// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked only into the browser check's copy of globina, never into globina itself:
// once the window has said its question, a figure that is no number goes through the
// handlers' guard, as a broken table row would, so that the check meets the error box in the
// browser and then plays on.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "data/NumberText.h"
#include "ui/ErrorGuard.h"
#include "ui/widgets/TNotice.h"

namespace {

// The box's owner as the handlers pass it, the main window f: the first top-level
// widget may be another, hidden one (a list's popup).
QWidget* MainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("f")) return widget;
    return nullptr;
}

// After the window's first notice, the question at start, as a handler would meet the
// error: by then the window has taken the focus that the box then takes from it.
void FailAfterTheFirstNotice() {
    QTimer::singleShot(0, [] {
        QWidget* window = MainWindow();
        auto* notice = window ? window->findChild<globina::TNotice*>() : nullptr;
        if (!notice) return;
        auto* once = new QObject(notice);
        QObject::connect(notice, &globina::TNotice::Spoken, once, [window, once] {
            once->deleteLater();
            QTimer::singleShot(0, window, [window] {
                globina::RunGuarded(window,
                                    [] { static_cast<void>(globina::ParseNumber("5 42O 000")); });
            });
        });
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(FailAfterTheFirstNotice)
