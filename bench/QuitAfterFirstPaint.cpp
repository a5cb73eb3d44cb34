// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked only into the start-up measuring programs, never into globina itself:
// when the application object exists, an event filter waits for the first paint
// of a top-level window and ends the process as soon as that paint is done.

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace {

class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QObject* parent) : QObject(parent) {
        // A zero timer fires once the events at hand are done: the children's
        // paint and the flush to the screen finish first. Then out at once, as
        // the time up to here is what counts.
        FQuit.setSingleShot(true);
        FQuit.setInterval(0);
        QObject::connect(&FQuit, &QTimer::timeout, [] {
            std::fflush(nullptr);
            std::_Exit(EXIT_SUCCESS);
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!FQuit.isActive() && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            FQuit.start();
        return false;
    }

private:
    QTimer FQuit;
};

void InstallQuitAfterFirstPaint() {
    QCoreApplication::instance()->installEventFilter(
        new QuitAfterFirstPaint(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallQuitAfterFirstPaint)
