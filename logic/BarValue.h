// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bar values: how much of a horizontal bar (0 to 100) a figure fills.

#include <cstdint>

namespace globina {

// Round(part / whole x 100): the quotient and the product with a 64-bit
// significand, then to the nearest integer, halves to even.
int PercentBar(std::int64_t part, std::int64_t whole);

// Round(numerator / denominator) with a 64-bit significand, halves to even:
// for a premultiplied constant such as 4 903 500 / area.
int QuotientBar(std::int64_t numerator, std::int64_t denominator);

}  // namespace globina
