// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number texts: the table's digit-grouped figures ("5 420 000") as integers
// and as short magnitude texts ("5,4 MIL.").

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace globina {

// Raised when a text is not a decimal 32-bit integer; the message is shown to the user.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Removes ordinary spaces, then converts strictly: optional sign, decimal digits,
// 32-bit range. Anything else raises ConversionError
// "'<text without spaces>' is not a valid integer value".
std::int32_t ParseNumber(std::string_view text);

// The unit of a short form: none below 1 000, then thousands, millions, billions.
enum class Scale { Units, Thousands, Millions, Billions };

// A short form's figure ("17,1") and its unit, for texts that name the unit in words.
struct Magnitude {
    std::string Figure;
    Scale Unit = Scale::Units;
    bool operator==(const Magnitude&) const = default;
};

// The figure in tenths of billions, millions or thousands, or the whole number
// below 1 000, with the given decimal separator, UTF-8 text of any length (the
// user's comes from the window's toolkit, "," on Slovak settings).
Magnitude MagnitudeOf(std::string_view text, std::string_view decimalSeparator);

// The short form as the window shows it: "17,1 MIL.", "450 TIS.", "21".
std::string FormatMagnitude(std::string_view text, std::string_view decimalSeparator);

}  // namespace globina
