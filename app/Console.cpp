// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Console.h"

#include <QCoreApplication>
#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

namespace globina {

#ifdef _WIN32

namespace {

// Qt's test for its own help and version: a console, or handles given at start.
bool HasOutput() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return GetConsoleWindow() != nullptr || (startup.dwFlags & STARTF_USESTDHANDLES) != 0;
}

}  // namespace

void UseStartingConsole() {
    if (HasOutput() || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    std::FILE* ignored = nullptr;
    freopen_s(&ignored, "CONOUT$", "w", stdout);
    freopen_s(&ignored, "CONOUT$", "w", stderr);
    // The help text has Slovak letters, written as UTF-8 (the manifest's code page).
    SetConsoleOutputCP(CP_UTF8);
}

void ShowUsageError(const QString& text) {
    if (HasOutput()) {
        std::fputs(text.toUtf8().constData(), stderr);
        std::fflush(stderr);
        return;
    }
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()),
                reinterpret_cast<const wchar_t*>(QCoreApplication::applicationName().utf16()),
                MB_OK | MB_ICONERROR | MB_TOPMOST | MB_SETFOREGROUND);
}

#else

void UseStartingConsole() {}

void ShowUsageError(const QString& text) { std::fputs(text.toLocal8Bit().constData(), stderr); }

#endif

}  // namespace globina
