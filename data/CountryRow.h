// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row of the table of states, and the table's shape.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace globina {

// One state's seven texts, in the table's column order. Areas and populations
// are number texts ("7 692 030"); CapitalPopulation may be empty.
struct CountryRow {
    std::string_view Name;
    std::string_view EnglishName;
    std::string_view Area;
    std::string_view Population;
    std::string_view Capital;
    std::string_view CapitalPopulation;
    std::string_view Region;
};

inline constexpr std::size_t CountryCount = 198;

// The value of a number text of the table, its digits read and its spaces skipped; 64
// bits hold any text of the table's lengths, so that the build's checks
// (CountryTableChecks.cpp) can hold it to the 32-bit bound afterwards. At run time the
// program converts with ParseNumber (data/NumberText.h), which rejects what is not a number.
constexpr std::int64_t FigureValue(std::string_view numberText) {
    std::int64_t value = 0;
    for (const char c : numberText) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
        }
    }
    return value;
}

using CountryTable = std::array<CountryRow, CountryCount>;

}  // namespace globina
