// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Console.h"

#include <QCoreApplication>
#include <cstdio>

#ifdef _WIN32
#include <windows.h>

#include <QByteArray>
#include <algorithm>
#include <limits>
#endif

namespace globina {

#ifdef _WIN32

namespace {

// The console of the process that started this one, once taken over; the standard
// handles of a windowed program started from a console lead nowhere.
HANDLE& StartingConsole() {
    static HANDLE console = INVALID_HANDLE_VALUE;
    return console;
}

// Whether HANDLE leads somewhere: a console, or a file or pipe that the program was
// started with. Wine hands a program started from a Unix shell the shell's descriptors.
bool Leads(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Where the text of STREAM (STD_OUTPUT_HANDLE, STD_ERROR_HANDLE) goes: where the
// program's own handle leads, else the starting console, else nowhere.
HANDLE Destination(DWORD stream) {
    const HANDLE given = GetStdHandle(stream);
    return Leads(given) ? given : StartingConsole();
}

// Writes COUNT units from DATA with WRITE (WriteConsoleW or WriteFile), which may
// take fewer at a time than it is given.
template <typename Unit, typename Write>
bool WriteWhole(const Unit* data, qsizetype count, Write write) {
    while (count > 0) {
        const auto chunk = static_cast<DWORD>(
            std::min<qsizetype>(count, std::numeric_limits<DWORD>::max() / sizeof(Unit)));
        DWORD written = 0;
        if (!write(data, chunk, &written) || written == 0) return false;
        data += written;
        count -= written;
    }
    return true;
}

// A console takes the text as UTF-16, which it shows whatever its code page; a file
// or pipe gets UTF-8 with Windows line ends.
bool Write(HANDLE handle, const QString& text) {
    if (DWORD mode = 0; GetConsoleMode(handle, &mode)) {
        return WriteWhole(reinterpret_cast<const wchar_t*>(text.utf16()), text.size(),
                          [handle](const wchar_t* data, DWORD count, DWORD* written) {
                              return WriteConsoleW(handle, data, count, written, nullptr);
                          });
    }
    QByteArray bytes = text.toUtf8();
    bytes.replace("\r\n", "\n").replace("\n", "\r\n");
    return WriteWhole(bytes.constData(), bytes.size(),
                      [handle](const char* data, DWORD count, DWORD* written) {
                          return WriteFile(handle, data, count, written, nullptr);
                      });
}

}  // namespace

void UseStartingConsole() {
    if ((Leads(GetStdHandle(STD_OUTPUT_HANDLE)) && Leads(GetStdHandle(STD_ERROR_HANDLE))) ||
        !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // The console's code page stays as its user set it: the text goes in as UTF-16.
    StartingConsole() =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

void ShowAnswer(const QString& text, Answer kind) {
    const bool error = kind == Answer::Error;
    if (const HANDLE destination = Destination(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
        Leads(destination) && Write(destination, text))
        return;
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
