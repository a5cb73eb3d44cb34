// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/CountryProfile.h"

#include "data/Countries.h"
#include "data/NumberText.h"
#include "logic/BarValue.h"

namespace globina {
// At or above the reference the value fills its own bar, so equal figures give 100 and 100. With a
// positive reference, a zero value takes the first branch and never becomes a divisor.
BarPair CompareWithReference(std::int32_t value, std::int32_t reference) {
    // The smaller side divides, then scales; the larger side divides the
    // premultiplied reference once. The two orders round differently.
    if (value < reference) return {PercentBar(value, reference), 100};
    // The product is formed in 64 bits, since 32 bits would overflow for a reference above 21 474
    // 836. A value of 100 000 beside 49 035 gives 4 903 500 / 100 000 = 49.035, so the bar is 49.
    return {100, QuotientBar(std::int64_t{100} * reference, value)};
}

std::optional<CountryProfile> ProfileOf(std::string_view name) {
    const auto row = FindCountry(name);
    if (!row) return std::nullopt;
    const CountryRow& country = Countries[*row];

    CountryProfile profile;
    profile.EnglishLine = std::string("Anglický názov: ").append(country.EnglishName);
    profile.AreaText = std::string(country.Area);
    profile.PopulationLine = std::string("Počet ob.: ").append(country.Population);
    profile.CapitalLine = std::string("Hlavné mesto: ").append(country.Capital);
    // A row with no figure for its capital ends the line after the name, without empty
    // parentheses.
    if (!country.CapitalPopulation.empty())
        profile.CapitalLine.append(" (").append(country.CapitalPopulation).append(" ob.)");
    profile.RegionLine = std::string("Oblasť: ").append(country.Region);

    const BarPair area = CompareWithReference(ParseNumber(country.Area), ReferenceArea);
    profile.AreaBar = area.Own;
    profile.ReferenceAreaBar = area.Reference;
    const BarPair population =
        CompareWithReference(ParseNumber(country.Population), ReferencePopulation);
    profile.PopulationBar = population.Own;
    profile.ReferencePopulationBar = population.Reference;
    return profile;
}

}  // namespace globina
