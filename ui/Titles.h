// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's two names: the application title that captions its error
// boxes and names it to the desktop, and the main window's caption.

#include "generated/Identity.h"

namespace globina {

inline constexpr char ApplicationTitle[] = "Globina";
inline constexpr char WindowCaption[] = "Globina " GLOBINA_VERSION;

}  // namespace globina
