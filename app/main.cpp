// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Globina's start: the command line, the application, its main window f, the message loop.

#include <QApplication>
#include <string_view>

#include "app/CommandLine.h"
#include "generated/Identity.h"
#include "ui/ApplicationSetUp.h"
#include "ui/Titles.h"
#include "ui/Unit1.h"
#ifdef __EMSCRIPTEN__
#include "ui/web/PageBridge.h"
#include "ui/web/PageScale.h"
#endif

static_assert(std::string_view(globina::WindowCaption).ends_with(GLOBINA_VERSION),
              "the window's caption names the version that --version prints");

int main(int argc, char* argv[]) {
    // Before the command line is read, as --version prints the name and the version.
    globina::NameApplication();
    if (const auto code = globina::AnswerWithoutDisplay(argc, argv)) return *code;

    QApplication app(argc, argv);
    if (const auto code = globina::AnswerCommandLine(app)) return *code;
    globina::SetUpApplication();

    globina::Tf f;
#ifdef __EMSCRIPTEN__
    // A screen reader names the mirrored tab that a page turn selects, as Orca does in
    // Firefox and Chromium, wherever the focus is.
    if (globina::ConnectToPage(&f)) f.LeaveTabNamesToReader();
    globina::FollowPageScale();
#endif
    f.show();
    return QApplication::exec();
}
