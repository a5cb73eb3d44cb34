// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finds Globina's window as Windows sees it, run beside the program in the same Wine
// prefix, and checks what only the window manager's side can tell: the title, the
// client area's size and a fixed frame with a minimise box but no maximise box. It
// prints where the client area lies on the screen, so that a screenshot's pixels can
// be read at the design's places. Plain Win32, so that no Qt judges Qt's window.
//
//   WindowProbe [--wait SECONDS] [--close]
//
// --wait: how long the window may take to appear (30 s unless given).
// --close: then asks the window to close, as its close box does, and checks that the
// program ends.
// Exits 0 when all matches, 1 on a mismatch, 2 on wrong usage, 3 when no such window
// appeared and 4 when the program did not end on --close.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "generated/Identity.h"

namespace {

constexpr const wchar_t* ExpectedTitle = L"Globina " GLOBINA_VERSION;
constexpr LONG ExpectedWidth = 392;
constexpr LONG ExpectedHeight = 266;
constexpr DWORD PollMilliseconds = 100;
constexpr DWORD EndMilliseconds = 15000;

std::wstring TitleOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring title(static_cast<std::size_t>(length) + 1, L'\0');
    title.resize(static_cast<std::size_t>(GetWindowTextW(window, title.data(), length + 1)));
    return title;
}

// UTF-8 for the shell's log, whatever the console's code page.
std::string Utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}

// Qt has hidden top-level windows of its own; the form is the visible one titled so
// (FindWindowEx compares titles regardless of case: this compares them exactly).
HWND FindDesignedWindow() {
    HWND window = nullptr;
    while ((window = FindWindowExW(nullptr, window, nullptr, ExpectedTitle)) != nullptr)
        if (IsWindowVisible(window) != FALSE && TitleOf(window) == ExpectedTitle) return window;
    return nullptr;
}

HWND WaitForWindow(DWORD waitMilliseconds) {
    const ULONGLONG until = GetTickCount64() + waitMilliseconds;
    do {
        if (HWND found = FindDesignedWindow()) return found;
        Sleep(PollMilliseconds);
    } while (GetTickCount64() < until);
    return nullptr;
}

// Visible titles, for a failure's message: a window with another title or none at all.
BOOL CALLBACK ListVisible(HWND window, LPARAM /*unused*/) {
    if (IsWindowVisible(window) != FALSE)
        std::printf("  visible top-level window: \"%s\"\n", Utf8(TitleOf(window)).c_str());
    return TRUE;
}

bool Check(bool good, const char* what) {
    if (!good) std::printf("MISMATCH: %s\n", what);
    return good;
}

// Closes the window as its close box does and waits for its process to end.
bool CloseAndWaitForEnd(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (process == nullptr) {
        std::printf("FAIL: the window's process %lu cannot be opened\n", processId);
        return false;
    }
    const bool ended = WaitForSingleObject(process, EndMilliseconds) == WAIT_OBJECT_0;
    DWORD code = 0;
    if (ended) GetExitCodeProcess(process, &code);
    CloseHandle(process);
    if (!ended) {
        std::printf("FAIL: process %lu still runs %lu s after WM_CLOSE\n", processId,
                    EndMilliseconds / 1000);
        return false;
    }
    std::printf("closed: process %lu ended with exit code %lu\n", processId, code);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    DWORD waitSeconds = 30;
    bool close = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--wait") == 0 && i + 1 < argc) {
            waitSeconds = static_cast<DWORD>(std::strtoul(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--close") == 0) {
            close = true;
        } else {
            std::fprintf(stderr, "usage: %s [--wait SECONDS] [--close]\n", argv[0]);
            return 2;
        }
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);

    HWND window = WaitForWindow(waitSeconds * 1000);
    if (window == nullptr) {
        std::printf("FAIL: no visible window titled \"%s\" within %lu s\n",
                    Utf8(ExpectedTitle).c_str(), waitSeconds);
        EnumWindows(ListVisible, 0);
        return 3;
    }
    // Answered once the program's window thread has taken its queued messages, the
    // first paint among them.
    DWORD_PTR unused = 0;
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, EndMilliseconds, &unused);

    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    RECT frame{};
    GetWindowRect(window, &frame);
    std::printf("title: %s\n", Utf8(TitleOf(window)).c_str());
    std::printf("client size: %ld x %ld\n", client.right - client.left, client.bottom - client.top);
    std::printf("style: 0x%08lx\n", style);
    std::printf("client origin: %ld %ld\n", origin.x, origin.y);
    std::printf("window rectangle: %ld %ld %ld %ld\n", frame.left, frame.top,
                frame.right - frame.left, frame.bottom - frame.top);

    bool good = Check(
        client.right - client.left == ExpectedWidth && client.bottom - client.top == ExpectedHeight,
        "the client area is not 392 x 266");
    good = Check((style & WS_CAPTION) == WS_CAPTION, "no title bar (WS_CAPTION)") && good;
    good = Check((style & WS_SYSMENU) != 0, "no window menu (WS_SYSMENU)") && good;
    good = Check((style & WS_MINIMIZEBOX) != 0, "no minimise box (WS_MINIMIZEBOX)") && good;
    good = Check((style & WS_MAXIMIZEBOX) == 0, "a maximise box (WS_MAXIMIZEBOX)") && good;
    good = Check((style & WS_THICKFRAME) == 0, "a sizing frame (WS_THICKFRAME)") && good;
    if (good) std::printf("window: as designed\n");
    if (close && !CloseAndWaitForEnd(window)) return 4;
    return good ? 0 : 1;
}
