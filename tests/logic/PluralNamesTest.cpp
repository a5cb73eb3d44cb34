// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/PluralNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "data/Countries.h"

namespace globina {
namespace {

// The table's rows whose names are plural, in the table's order, each found by its name
// and known by its English one, so that a renamed row fails here rather than turning
// singular unseen.
struct PluralRow {
    std::string_view Name;
    std::string_view EnglishName;
};
constexpr std::array<PluralRow, 12> PluralRows{{
    {"Šalamúnove ostrovy", "Solomon Islands"},
    {"Severné Mariány", "Northern Mariana Islands"},
    {"Mikronézske fed. štáty", "Micronesia, Federated States of"},
    {"Marshallove ostrovy", "Marshall Islands"},
    {"Kapverdy", "Cape Verde"},
    {"Seychely", "Seychelles"},
    {"Komory", "Comoros"},
    {"Spojené štáty americké", "United States"},
    {"Bahamy", "Bahamas, The"},
    {"Spojené arab. emiráty", "United Arab Emirates"},
    {"Maledivy", "Maldives"},
    {"Filipíny", "Philippines"},
}};

TEST(PluralNames, PluralRowsArePlural) {
    for (const PluralRow& plural : PluralRows) {
        const std::optional<std::size_t> row = FindCountry(plural.Name);
        ASSERT_TRUE(row.has_value()) << plural.Name << " is no row of the table";
        EXPECT_EQ(Countries[*row].EnglishName, plural.EnglishName) << plural.Name;
        EXPECT_TRUE(IsPluralName(Countries[*row].Name)) << plural.Name;
    }
}

// Every other row is singular, two names joined by "a" among them: "Trinidad a
// Tobago" is one state.
TEST(PluralNames, NoOtherRowIsPlural) {
    for (const CountryRow& row : Countries) {
        const bool listed =
            std::any_of(PluralRows.begin(), PluralRows.end(),
                        [&](const PluralRow& plural) { return plural.Name == row.Name; });
        EXPECT_EQ(IsPluralName(row.Name), listed) << row.Name;
    }
}

// Texts that are no row's name, however close to one, are singular.
TEST(PluralNames, OtherTextsAreSingular) {
    for (const std::string_view text : {"Filipiny", "filipíny", "Filipíny ", "Bahamy a", ""}) {
        EXPECT_FALSE(FindCountry(text).has_value()) << text;
        EXPECT_FALSE(IsPluralName(text)) << text;
    }
}

}  // namespace
}  // namespace globina
