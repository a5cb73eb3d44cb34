// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 64 x 64 -> 128-bit products and 128 / 64-bit quotients on unsigned words.
// unsigned __int128 does both where the compiler has it; MSVC has no such type,
// so a two-word path does the same with 64-bit words only. Both paths are built
// wherever __int128 exists, so that the tests can hold one against the other.

#include <cstdint>

namespace globina {

// High x 2^64 + Low.
struct Wide {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;
    bool operator==(const Wide&) const = default;
};

struct WideQuotient {
    std::uint64_t Quotient = 0;
    std::uint64_t Remainder = 0;
    bool operator==(const WideQuotient&) const = default;
};

namespace two_word {

constexpr Wide Multiply(std::uint64_t a, std::uint64_t b) {
    // Schoolbook on 32-bit halves: each partial product fits a 64-bit word.
    constexpr std::uint64_t mask = 0xffff'ffffU;
    const std::uint64_t aLow = a & mask;
    const std::uint64_t aHigh = a >> 32;
    const std::uint64_t bLow = b & mask;
    const std::uint64_t bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highHigh = aHigh * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (highLow & mask) + (lowHigh & mask);
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & mask)};
}

// Needs dividend.High < divisor, so that the quotient fits one word.
constexpr WideQuotient Divide(Wide dividend, std::uint64_t divisor) {
    // Restoring division, one quotient bit a step: the remainder stays below the
    // divisor, and a bit shifted out of it means the partial value exceeds it.
    std::uint64_t remainder = dividend.High;
    std::uint64_t low = dividend.Low;
    std::uint64_t quotient = 0;
    for (int bit = 0; bit < 64; ++bit) {
        const bool carry = (remainder >> 63) != 0;
        remainder = (remainder << 1) | (low >> 63);
        low <<= 1;
        quotient <<= 1;
        if (carry || remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1;
        }
    }
    return {quotient, remainder};
}

}  // namespace two_word

#if defined(__SIZEOF_INT128__)
#define GLOBINA_HAS_INT128 1
namespace native {

// GCC and Clang accept the type under -Wpedantic only with __extension__.
__extension__ using Word128 = unsigned __int128;

constexpr Wide Multiply(std::uint64_t a, std::uint64_t b) {
    const Word128 product = static_cast<Word128>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

// Needs dividend.High < divisor, so that the quotient fits one word.
constexpr WideQuotient Divide(Wide dividend, std::uint64_t divisor) {
    const Word128 value = (static_cast<Word128>(dividend.High) << 64) | dividend.Low;
    return {static_cast<std::uint64_t>(value / divisor),
            static_cast<std::uint64_t>(value % divisor)};
}

}  // namespace native
#endif

// The path the program uses: GLOBINA_TWO_WORD_WIDE builds the two-word one
// where __int128 exists too, as MSVC has to.
#if defined(GLOBINA_HAS_INT128) && !defined(GLOBINA_TWO_WORD_WIDE)
namespace wide = native;
#else
namespace wide = two_word;
#endif

}  // namespace globina
