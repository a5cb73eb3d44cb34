// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a Windows screen reader hears of the notices. Qt 6.4's bridge gives UI Automation
// a notice after an answer or a choice as the focus of an element without the keyboard's
// focus, which NVDA drops, and nothing of the one at start or at a page turn. Here each
// notice is said by a polite live region: a native child window of the main window, of no
// size, whose UI Automation element is a text named after the notice and raises a
// live-region change with each new one, which NVDA and Narrator speak. Qt's own events
// for the notices are then kept from UI Automation.

namespace globina {

class TNotice;

// From the first notice given once the main window has its native window on Qt's
// windows platform; elsewhere it does nothing.
void SpeakThroughLiveRegion(TNotice* notice);

}  // namespace globina
