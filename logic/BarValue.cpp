// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/BarValue.h"

#include "numeric/ExtendedArithmetic.h"

namespace globina {

int PercentBar(std::int64_t part, std::int64_t whole) {
    // Divide first, then scale: both steps with a 64-bit significand.
    const Extended quotient = Extended(part) / Extended(whole);
    return static_cast<int>(RoundHalfEven(quotient * Extended(std::int64_t{100})));
}

int QuotientBar(std::int64_t numerator, std::int64_t denominator) {
    return static_cast<int>(RoundHalfEven(Extended(numerator) / Extended(denominator)));
}

}  // namespace globina
