// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row of the table of states, and the table's shape.

#include <array>
#include <cstddef>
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

using CountryTable = std::array<CountryRow, CountryCount>;

}  // namespace globina
