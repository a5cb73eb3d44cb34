// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The magnitude texts and bar values computed apart from the code under test, in
// x87 long double: the hardware the rules' figures come from. Meaningful only where
// long double has a 64-bit significand (reference::HasX87), and rounding as every
// program starts, to nearest with halves to even. Shared by the unit tests, the
// FormatMagnitude fuzz target and the soak.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace globina::reference {

struct Unit {
    long double Size;  // 1 for a number below 1 000
    std::string_view Suffix;
};

// Chosen from n itself, before any rounding.
inline Unit UnitFor(std::int32_t n) {
    if (n >= 1'000'000'000) return {1e9L, " MLD."};
    if (n >= 1'000'000) return {1e6L, " MIL."};
    if (n >= 1'000) return {1e3L, " TIS."};
    return {1.0L, ""};
}

// The rule's tenths: the quotient as a double, divided by the double nearest 0.1
// in long double, rounded half to even.
inline long long ReferenceTenths(std::int32_t n, double unit) {
    const double v = static_cast<double>(n) / unit;
    const long double r = static_cast<long double>(v) / static_cast<long double>(0.1);
    return std::llrint(std::nearbyint(r));
}

// The expected text, built from whole tenths with integer arithmetic.
inline std::string ReferenceText(std::int32_t n, std::string_view separator) {
    const Unit unit = UnitFor(n);
    if (unit.Suffix.empty()) return std::to_string(n);
    const long long tenths = ReferenceTenths(n, static_cast<double>(unit.Size));
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += separator;
        text += static_cast<char>('0' + tenths % 10);
    }
    text += unit.Suffix;
    return text;
}

// Round(part / whole x 100) and Round(numerator / denominator), each step in long double.
inline int ReferencePercentBar(std::int64_t part, std::int64_t whole) {
    const long double quotient = static_cast<long double>(part) / static_cast<long double>(whole);
    return static_cast<int>(std::llrint(quotient * 100.0L));
}

inline int ReferenceQuotientBar(std::int64_t numerator, std::int64_t denominator) {
    return static_cast<int>(
        std::llrint(static_cast<long double>(numerator) / static_cast<long double>(denominator)));
}

}  // namespace globina::reference
