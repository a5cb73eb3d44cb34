// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/NumberText.h"

#include <array>
#include <charconv>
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
double Tenth(double v) {
    constexpr double f = 0.1;
    const Extended r = Extended(v) / Extended(f);
    // |k| stays far below 2^53, so the conversion to double is exact.
    const auto k = static_cast<double>(RoundHalfEven(r));
    return k * f;
}

// General format, at most 15 significant digits, no exponent at these
// magnitudes and no trailing zeros; the full stop replaced by the separator.
std::string Fmt(double v, std::string_view decimalSeparator) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v,
                                         std::chars_format::general, 15);
    const std::string_view digits(
        buffer.data(), ec == std::errc{} ? static_cast<std::size_t>(end - buffer.data()) : 0);
    const std::size_t point = digits.find('.');
    if (point == std::string_view::npos) return std::string(digits);
    std::string text(digits.substr(0, point));
    text.append(decimalSeparator).append(digits.substr(point + 1));
    return text;
}

Magnitude Scaled(double x, double unit, Scale scale, std::string_view decimalSeparator) {
    return {Fmt(Tenth(x / unit), decimalSeparator), scale};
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
    return {Fmt(x, decimalSeparator), Scale::Units};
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
