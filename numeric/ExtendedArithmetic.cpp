// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/ExtendedArithmetic.h"

#include <bit>
#include <limits>

#include "numeric/BitCast.h"
#include "numeric/WideArithmetic.h"

namespace globina {
namespace {

constexpr std::uint64_t TopBit = std::uint64_t{1} << 63;

// Halves to even: a truncated significand goes up when what was cut off is more
// than half a unit of its last place, or exactly half and the significand odd.
bool RoundsUp(bool moreThanHalf, bool exactlyHalf, std::uint64_t truncated) {
    return moreThanHalf || (exactlyHalf && (truncated & 1) != 0);
}

}  // namespace

Extended Extended::Normalised(bool negative, std::uint64_t magnitude, int exponent) {
    if (magnitude == 0) return {negative, 0, 0};
    const int shift = std::countl_zero(magnitude);
    return {negative, magnitude << shift, exponent - shift};
}

Extended::Extended(std::int64_t value) {
    // The magnitude in unsigned arithmetic, where that of INT64_MIN is representable.
    const auto bits = static_cast<std::uint64_t>(value);
    *this = Normalised(value < 0, value < 0 ? 0 - bits : bits, 0);
}

Extended::Extended(double value) {
    const auto bits = BitCast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    // A subnormal has no hidden bit and the exponent of the smallest normal.
    if (biased == 0)
        *this = Normalised(negative, fraction, -1074);
    else
        *this = Normalised(negative, fraction | (std::uint64_t{1} << 52), biased - 1075);
}

Extended operator/(const Extended& dividend, const Extended& divisor) {
    const bool negative = dividend.FNegative != divisor.FNegative;
    if (dividend.FSignificand == 0) return {negative, 0, 0};
    const std::uint64_t a = dividend.FSignificand;
    const std::uint64_t b = divisor.FSignificand;
    // a / b lies in (1/2, 2); a x 2^63 or a x 2^64 over b gives a quotient of
    // exactly 64 bits, and its high word stays below b as the division needs.
    const int shift = a >= b ? 63 : 64;
    const Wide scaled = shift == 63 ? Wide{a >> 1, a << 63} : Wide{a, 0};
    const WideQuotient q = wide::Divide(scaled, b);
    const std::uint64_t rest = b - q.Remainder;  // the remainder against half of b
    const int exponent = dividend.FExponent - divisor.FExponent - shift;
    if (!RoundsUp(q.Remainder > rest, q.Remainder == rest, q.Quotient))
        return {negative, q.Quotient, exponent};
    if (q.Quotient == std::numeric_limits<std::uint64_t>::max())
        return {negative, TopBit, exponent + 1};
    return {negative, q.Quotient + 1, exponent};
}

Extended operator*(const Extended& a, const Extended& b) {
    const bool negative = a.FNegative != b.FNegative;
    if (a.FSignificand == 0 || b.FSignificand == 0) return {negative, 0, 0};
    Wide product = wide::Multiply(a.FSignificand, b.FSignificand);
    int exponent = a.FExponent + b.FExponent + 64;
    // The product of two 64-bit significands has 127 or 128 bits.
    if ((product.High & TopBit) == 0) {
        product = {(product.High << 1) | (product.Low >> 63), product.Low << 1};
        exponent -= 1;
    }
    if (!RoundsUp(product.Low > TopBit, product.Low == TopBit, product.High))
        return {negative, product.High, exponent};
    if (product.High == std::numeric_limits<std::uint64_t>::max())
        return {negative, TopBit, exponent + 1};
    return {negative, product.High + 1, exponent};
}

std::int64_t RoundHalfEven(const Extended& value) {
    constexpr std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();
    const std::uint64_t significand = value.Significand();
    const int exponent = value.Exponent();
    if (significand == 0) return 0;
    // A set top bit at 2^63 or above: no 64-bit integer but -2^63, which is INT64_MIN too.
    if (exponent >= 0) return indefinite;
    // Below 2^-1 in magnitude: nearer 0 than any other integer.
    if (exponent < -64) return 0;
    const int shift = -exponent;  // 1 to 64
    const std::uint64_t whole = shift == 64 ? 0 : significand >> shift;
    const std::uint64_t fraction =
        shift == 64 ? significand : significand & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const std::uint64_t nearest =
        whole + (RoundsUp(fraction > half, fraction == half, whole) ? 1 : 0);
    if (nearest >= TopBit) return indefinite;
    const auto magnitude = static_cast<std::int64_t>(nearest);
    return value.Negative() ? -magnitude : magnitude;
}

}  // namespace globina
