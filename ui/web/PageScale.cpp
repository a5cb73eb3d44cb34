// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/web/PageScale.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <QGuiApplication>
#include <QScreen>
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
