// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/NumberText.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

#include "numeric/ExtendedArithmetic.h"

namespace globina {
namespace {

std::string WithoutSpaces(std::string_view text) {
    std::string copy(text);
    std::erase(copy, ' ');
    return copy;
}

[[noreturn]] void ThrowNotAnInteger(const std::string& text) {
    throw ConversionError("'" + text + "' is not a valid integer value");
}

// Rounding to tenths with the figures of the table's platform: the quotient by a
// double tenth is kept with a 64-bit significand, so a hundredths digit of 5
// falls just below or above the half ("31 750 000" gives 31,7 but "5 650" 5,7).
std::int64_t Tenths(double v) {
    constexpr double f = 0.1;
    return RoundHalfEven(Extended(v) / Extended(f));
}

std::string Digits(std::int64_t v) {
    std::array<char, 24> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    return {buffer.data(), ec == std::errc{} ? end : buffer.data()};
}

// The figure in whole numbers and tenths, the tenths digit only when it is not 0.
// Integers alone: the text is the same on every C++ library, floating-point
// to_chars and the C library's locale aside.
std::string TenthsText(std::int64_t tenths, std::string_view decimalSeparator) {
    std::string text = Digits(tenths / 10);
    if (const std::int64_t tenth = tenths % 10; tenth != 0)
        text.append(decimalSeparator).append(Digits(tenth));
    return text;
}

Magnitude Scaled(double x, double unit, Scale scale, std::string_view decimalSeparator) {
    return {TenthsText(Tenths(x / unit), decimalSeparator), scale};
}

}  // namespace

std::int32_t ParseNumber(std::string_view text) {
    const std::string digits = WithoutSpaces(text);
    const char* first = digits.data();
    const char* last = first + digits.size();
    // from_chars takes a leading '-' but not '+'; a '+' must still be followed by digits.
    if (first != last && *first == '+') {
        ++first;
        if (first == last || *first == '-') ThrowNotAnInteger(digits);
    }
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(first, last, value, 10);
    if (ec != std::errc{} || end != last) ThrowNotAnInteger(digits);
    return value;
}

Magnitude MagnitudeOf(std::string_view text, std::string_view decimalSeparator) {
    const std::int32_t n = ParseNumber(text);
    const auto x = static_cast<double>(n);
    // The unit is chosen from n before any rounding, so 999 999 stays "1000 TIS.".
    if (n >= 1'000'000'000) return Scaled(x, 1e9, Scale::Billions, decimalSeparator);
    if (n >= 1'000'000) return Scaled(x, 1e6, Scale::Millions, decimalSeparator);
    if (n >= 1'000) return Scaled(x, 1e3, Scale::Thousands, decimalSeparator);
    return {Digits(n), Scale::Units};
}

std::string FormatMagnitude(std::string_view text, std::string_view decimalSeparator) {
    const Magnitude magnitude = MagnitudeOf(text, decimalSeparator);
    switch (magnitude.Unit) {
        case Scale::Billions:
            return magnitude.Figure + " MLD.";
        case Scale::Millions:
            return magnitude.Figure + " MIL.";
        case Scale::Thousands:
            return magnitude.Figure + " TIS.";
        case Scale::Units:
            break;
    }
    return magnitude.Figure;
}

}  // namespace globina
