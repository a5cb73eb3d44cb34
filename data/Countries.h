#pragma once
// The compiled-in table of the 198 states the program knows.

#include <array>
#include <cstddef>
#include <optional>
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

// `Countries`: rows grouped by region, in the order of the regions and of the names within them.
#include "CountryTable.h"

namespace globina {

// The first row, from 0 to 197, whose Name equals the text exactly; none when no row does.
std::optional<std::size_t> FindCountry(std::string_view name);

}  // namespace globina
