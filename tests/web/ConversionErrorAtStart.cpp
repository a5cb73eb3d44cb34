// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked only into the browser check's copy of globina, never into globina itself:
// once the window is up, a figure that is no number goes through the handlers'
// guard, as a broken table row would, so that the check meets the error box in the
// browser and then plays on.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "data/NumberText.h"
#include "ui/ErrorGuard.h"

namespace {

void FailOnceTheWindowIsUp() {
    QTimer::singleShot(0, [] {
        QWidget* window = QApplication::activeWindow();
        if (!window && !QApplication::topLevelWidgets().isEmpty())
            window = QApplication::topLevelWidgets().constFirst();
        globina::RunGuarded(window, [] { static_cast<void>(globina::ParseNumber("5 42O 000")); });
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(FailOnceTheWindowIsUp)
