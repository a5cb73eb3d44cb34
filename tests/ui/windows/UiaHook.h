// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UI Automation's other end, inside the test's own process. Qt's windows platform finds
// UIAutomationCore.dll's functions by name at run time; the hook hands it its own in
// their place, through the program's import of GetProcAddress. They keep the element
// that a window's WM_GETOBJECT returns, say that a client listens, as Windows does while
// a screen reader runs (Wine 8 says none does, and Qt then raises nothing), and write
// down every event raised, with what its element says at that moment. Nothing reaches
// Wine's UI Automation, whose threads would deadlock the program.

#include <QtCore/qt_windows.h>

#include <QString>
#include <vector>

#include <QtGui/private/qwindowsuiawrapper_p.h>

namespace uia {

// An event as it was raised: an automation event (Property 0), a property's change
// (Event 0) or a notification (NotificationText), and the element's properties then.
struct RaisedEvent {
    EVENTID Event = 0;
    PROPERTYID Property = 0;
    QString NotificationText;
    QString Name;
    int ControlType = 0;
    bool HasKeyboardFocus = false;
    int LiveSetting = 0;  // 0 off, 1 polite, 2 assertive
};

// Before the application is made: Qt resolves the functions once, when it first needs them.
// False when the program imports no GetProcAddress to replace.
bool InstallHook();

// The element that the window returns for UiaRootObjectId, with a reference for the
// caller; null when it returns none.
IRawElementProviderSimple* ElementOfWindow(HWND window);

// The events raised since the last call, oldest first.
std::vector<RaisedEvent> TakeRaisedEvents();

}  // namespace uia
