// Globina's start: the application, its main window f, the message loop.

#include <QApplication>

#include "Titles.h"
#include "Unit1.h"
#include "WindowIcon.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // No application display name: Qt would append it to every window title,
    // and the title bar must read "Globina 1.0" alone.
    QApplication::setApplicationName(QString::fromUtf8(globina::ApplicationTitle));
    // The installed desktop entry's name, so docks and Wayland match the window to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("sk.globina.Globina"));
    QApplication::setWindowIcon(globina::WindowIcon());

    globina::Tf f;
    f.show();
    return QApplication::exec();
}
