// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts compiled into the browser build (ui/web/BundledFonts.cmake).

namespace globina {

// Adds them to Qt's font database; before the first font is looked up.
void AddBundledFonts();

}  // namespace globina
