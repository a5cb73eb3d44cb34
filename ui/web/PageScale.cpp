// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/web/PageScale.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>
// Qt 6.4 has no public call that changes a screen's scale while windows are open; this
// is the one its QT_SCREEN_SCALE_FACTORS setting goes through.
#include <QtGui/private/qhighdpiscaling_p.h>
#include <string>

namespace globina {
namespace {

void SetScale(double scale) {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Before the application exists the page's scale is read at the start instead.
    if (screen == nullptr || !(scale > 0)) return;
    QHighDpiScaling::setScreenFactor(screen, scale);
    // The windows keep their sizes in their own pixels, and Qt 6.4's wasm platform does
    // not remake a backing store for new device pixels: each shown window is made anew,
    // as at the start.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        window->setWindowFlags(window->windowFlags());
        window->show();
    }
}

}  // namespace

void FollowPageScale() {
    const emscripten::val page = emscripten::val::global("globinaPage");
    // Qt's own page and the checks' page offer no scale: the window is drawn at 1.
    if (page.isUndefined() || page["scale"].typeOf().as<std::string>() != "function") return;
    SetScale(page.call<double>("scale"));
}

}  // namespace globina

EMSCRIPTEN_BINDINGS(globina_page_scale) {
    emscripten::function("globinaSetScale", &globina::SetScale);
}
