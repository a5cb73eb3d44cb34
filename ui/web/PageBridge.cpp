// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/web/PageBridge.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <string>

#include "ui/SpokenFocus.h"
#include "ui/TextInsertion.h"
#include "ui/web/AccessibleMirror.h"
#include "ui/widgets/TNotice.h"

namespace globina {
namespace {

// The page's object; undefined on a page that does not offer it (Qt's own test page).
emscripten::val Page() { return emscripten::val::global("globinaPage"); }

void Say(const QString& text) {
    const emscripten::val page = Page();
    if (text.isEmpty() || page.isUndefined()) return;
    page.call<void>("say", text.toStdString());
}

void WantText(bool wanted) {
    const emscripten::val page = Page();
    if (page.isUndefined()) return;
    page.call<void>("wantText", wanted);
}

void InsertText(const std::string& text) {
    InsertAsKeys(QApplication::focusWidget(), QString::fromStdString(text));
}

}  // namespace

bool ConnectToPage(QWidget* mainWindow) {
    const bool mirrored = MirrorIntoPage(mainWindow);
    for (TNotice* notice : mainWindow->findChildren<TNotice*>())
        QObject::connect(notice, &TNotice::Spoken, mainWindow, Say);
    QObject::connect(qApp, &QApplication::focusChanged, mainWindow,
                     [](QWidget* /*before*/, QWidget* now) {
                         if (!now) return;
                         // A message box is heard with its message, as a reader
                         // reads a dialog that opens.
                         if (auto* box = qobject_cast<QMessageBox*>(now->window()))
                             Say(box->text() + QStringLiteral(" ") + SpokenFocus(now));
                         // The mirrored element that takes the page's focus says it itself.
                         else if (!MirrorCarriesFocus(now))
                             Say(SpokenFocus(now));
                         WantText(qobject_cast<QComboBox*>(now) != nullptr);
                     });
    return mirrored;
}

}  // namespace globina

EMSCRIPTEN_BINDINGS(globina_page) {
    emscripten::function("globinaInsertText", &globina::InsertText);
}
