// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Arithmetic with a 64-bit significand, rounding to nearest with halves to even,
// as x87 extended precision computes. Bars and the tenth rounding are defined on
// it: double arithmetic gives other results for some exact halves (5 900 000
// against 20 000 000 gives 29 here, 30 in double).
//
// Written by hand on integers: no standard facility computes with a 64-bit
// significand on every platform (long double is that only on x86; it is the
// double on MSVC and Apple's ARM and a 113-bit quad on Linux for ARM64), and
// integers do not depend on the floating-point environment's rounding mode.

#include <cstdint>

namespace globina {

// A finite value Significand x 2^Exponent with a sign. The significand's top bit
// is set, or the significand is 0 and so is the exponent (a zero keeps its sign,
// as x87 does). Precision and rounding are x87's; the exponent has no limit that
// quotients and products of integers and doubles could reach.
class Extended {
public:
    // Exact: every 64-bit integer and every finite double fits 64 bits.
    explicit Extended(std::int64_t value);
    explicit Extended(double value);  // finite only

    bool Negative() const { return FNegative; }
    std::uint64_t Significand() const { return FSignificand; }
    int Exponent() const { return FExponent; }

    // Rounded once to 64 bits, nearest, halves to even. The divisor is not zero.
    friend Extended operator/(const Extended& dividend, const Extended& divisor);
    friend Extended operator*(const Extended& a, const Extended& b);

    bool operator==(const Extended&) const = default;

private:
    Extended(bool negative, std::uint64_t significand, int exponent)
        : FNegative(negative), FSignificand(significand), FExponent(exponent) {}
    static Extended Normalised(bool negative, std::uint64_t magnitude, int exponent);

    bool FNegative = false;
    std::uint64_t FSignificand = 0;
    int FExponent = 0;
};

// Nearest integer, an exact half going to the even neighbour. A value whose
// nearest integer lies outside 64 bits gives INT64_MIN, x87's "integer indefinite".
std::int64_t RoundHalfEven(const Extended& value);

}  // namespace globina
