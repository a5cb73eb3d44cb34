// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the information page shows for one state, set beside Slovakia.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/Countries.h"

namespace globina {

// Slovakia, beside which every state is set: its row of the table, read when the
// program is built.
inline constexpr const CountryRow& ReferenceRow = Countries[FindCountry("Slovensko").value()];
inline constexpr int ReferenceArea = static_cast<int>(FigureValue(ReferenceRow.Area));
inline constexpr int ReferencePopulation = static_cast<int>(FigureValue(ReferenceRow.Population));

struct CountryProfile {
    std::string EnglishLine;     // "Anglický názov: Slovakia"
    std::string AreaText;        // "49 035", as stored
    std::string PopulationLine;  // "Počet ob.: 5 420 000"
    std::string CapitalLine;     // "Hlavné mesto: Bratislava (441 453 ob.)"
    std::string RegionLine;      // "Oblasť: Stredná Európa"
    int AreaBar = 0;
    int ReferenceAreaBar = 0;
    int PopulationBar = 0;
    int ReferencePopulationBar = 0;

    bool operator==(const CountryProfile&) const = default;
};

// A figure's bar and the reference figure's bar: the larger fills its bar and
// the smaller gets its share of the larger.
struct BarPair {
    int Own = 0;
    int Reference = 0;
    bool operator==(const BarPair&) const = default;
};

BarPair CompareWithReference(std::int32_t value, std::int32_t reference);

// The profile of the state with this Name; none when no row has it.
std::optional<CountryProfile> ProfileOf(std::string_view name);

}  // namespace globina
