// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ErrorGuard.h"

#include <QMessageBox>

#include "ui/Titles.h"

namespace globina {

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(QWidget* owner, const QString& message) {
#ifdef __EMSCRIPTEN__
    // A page in the browser cannot wait inside a handler: the box blocks the program as
    // on the desktop, but the handler returns while it is open. Application modal:
    // Qt 6.4's WebAssembly platform raises a window-modal box and its owner in turn
    // without end.
    auto* box = new QMessageBox(QMessageBox::Critical, QString::fromUtf8(ApplicationTitle),
                                ErrorBoxText(message), QMessageBox::Ok, owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // The platform gives the window back neither its activation nor its focus when the
    // box closes: the keys, and the page's screen reader, would meet nothing.
    if (owner)
        QObject::connect(box, &QDialog::finished, owner->window(),
                         [window = owner->window()] { window->activateWindow(); });
    box->show();
#else
    QMessageBox::critical(owner, QString::fromUtf8(ApplicationTitle), ErrorBoxText(message),
                          QMessageBox::Ok);
#endif
}

}  // namespace globina
