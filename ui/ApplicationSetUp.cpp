// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ApplicationSetUp.h"

#include <QApplication>
#include <QString>

#include "generated/Identity.h"
#include "ui/Accessibility.h"
#include "ui/PaletteStyle.h"
#include "ui/Titles.h"
#include "ui/Unit1.h"
#include "ui/WindowIcon.h"
#ifdef __EMSCRIPTEN__
#include "ui/Fonts.h"
#include "ui/web/BundledFonts.h"
#endif

namespace globina {

void NameApplication() {
    // No application display name: Qt would append it to every window title,
    // and the title bar must read "Globina 1.0" alone.
    QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(GLOBINA_VERSION));
}

void SetUpApplication() {
    NameApplication();
    // The installed desktop entry's name, so docks and Wayland match the window to it.
    QGuiApplication::setDesktopFileName(QStringLiteral(GLOBINA_APP_ID));
    QApplication::setWindowIcon(WindowIcon());
#ifdef __EMSCRIPTEN__
    AddBundledFonts();
    // The browser has no desktop font: a message box is drawn in the window's.
    QApplication::setFont(WindowFont());
#endif

    // Before any window exists, so that Qt asks the factory about every one of them.
    InstallAccessibleInterfaces(Tf::staticMetaObject);

    // The window's style as the application's, so that the controls are made with it
    // and so are the popups they open later. Given to each control afterwards, it
    // would make every control restyle itself, and the state list build its popup
    // before anyone opens it.
    if (QApplication::style() != WindowStyle()) QApplication::setStyle(WindowStyle());

    // Keys less than half a second apart extend the state list's typed prefix.
    QApplication::setKeyboardInputInterval(500);
}

}  // namespace globina
