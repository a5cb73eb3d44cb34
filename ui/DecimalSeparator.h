// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's decimal separator, as the toolkit's system locale knows it.

#include <string>

namespace globina {

// QLocale::system()'s decimal point as UTF-8, whole ("," on Slovak settings, "."
// in the C locale, two bytes for Pashto's U+066B). Qt follows LC_ALL, LC_NUMERIC
// and LANG and knows every locale without the C library's locale files.
const std::string& DecimalSeparator();

}  // namespace globina
