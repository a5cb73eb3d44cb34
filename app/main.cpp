// Globina's start: the command line, the application, its main window f, the message loop.

#include <QApplication>
#include <string_view>

#include "CommandLine.h"
#include "Titles.h"
#include "Unit1.h"
#include "WindowIcon.h"

static_assert(std::string_view(globina::WindowCaption).ends_with(GLOBINA_VERSION),
              "the window's caption names the version that --version prints");

int main(int argc, char* argv[]) {
    // No application display name: Qt would append it to every window title,
    // and the title bar must read "Globina 1.0" alone. Set before the command line
    // is read, as --version prints the name and the version.
    QApplication::setApplicationName(QString::fromUtf8(globina::ApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(GLOBINA_VERSION));
    if (const auto code = globina::AnswerWithoutDisplay(argc, argv)) return *code;

    QApplication app(argc, argv);
    if (const auto code = globina::AnswerCommandLine(app)) return *code;
    // The installed desktop entry's name, so docks and Wayland match the window to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("sk.globina.Globina"));
    QApplication::setWindowIcon(globina::WindowIcon());

    globina::Tf f;
    f.show();
    return QApplication::exec();
}
