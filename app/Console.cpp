// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Console.h"

#include <QCoreApplication>
#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

namespace globina {

#ifdef _WIN32

namespace {

// Whether the stream STREAM (STD_OUTPUT_HANDLE, STD_ERROR_HANDLE) leads somewhere: a
// console, or a file or pipe that the program was started with. Wine hands a
// program started from a Unix shell the shell's descriptors.
bool Leads(DWORD stream) {
    if (GetConsoleWindow() != nullptr) return true;
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void UseStartingConsole() {
    if (Leads(STD_OUTPUT_HANDLE) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    std::FILE* reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stdout) != 0 ||
        freopen_s(&reopened, "CONOUT$", "w", stderr) != 0)
        return;
    // The help text has Slovak letters, written as UTF-8 (the manifest's code page).
    SetConsoleOutputCP(CP_UTF8);
}

void ShowAnswer(const QString& text, Answer kind) {
    const bool error = kind == Answer::Error;
    if (Leads(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE)) {
        std::FILE* stream = error ? stderr : stdout;
        std::fputs(text.toUtf8().constData(), stream);
        std::fflush(stream);
        return;
    }
    MessageBoxW(
        nullptr, reinterpret_cast<const wchar_t*>(text.utf16()),
        reinterpret_cast<const wchar_t*>(QCoreApplication::applicationName().utf16()),
        MB_OK | MB_TOPMOST | MB_SETFOREGROUND | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}

#else

void UseStartingConsole() {}

void ShowAnswer(const QString& text, Answer kind) {
    std::fputs(text.toLocal8Bit().constData(), kind == Answer::Error ? stderr : stdout);
}

#endif

}  // namespace globina
