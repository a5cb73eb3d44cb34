// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form's colours by the class library's names, as red, green and blue: the one
// definition of each, for the quiz, which gives its verdict one of them, and for the
// window, which paints with all of them (ui/Colours.h turns them into Qt's colours).

#include <cstdint>

namespace globina {

struct Colour {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    bool operator==(const Colour&) const = default;
};

namespace colours {

inline constexpr Colour clGreen{0, 128, 0};
inline constexpr Colour clRed{255, 0, 0};
inline constexpr Colour clYellow{255, 255, 0};
inline constexpr Colour clWhite{255, 255, 255};
inline constexpr Colour clBlack{0, 0, 0};
inline constexpr Colour clNavy{0, 0, 128};
inline constexpr Colour clTeal{0, 128, 128};
inline constexpr Colour clSilver{192, 192, 192};
inline constexpr Colour clMoneyGreen{192, 220, 192};
inline constexpr Colour clSkyBlue{166, 202, 240};

}  // namespace colours

}  // namespace globina
