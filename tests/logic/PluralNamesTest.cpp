// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/PluralNames.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "data/Countries.h"

namespace globina {
namespace {

// Every state of the table whose name is plural, in the table's order: a name missed
// here, or one the table no longer has, fails.
TEST(PluralNames, EveryPluralNameOfTheTable) {
    std::vector<std::string_view> plural;
    for (const CountryRow& row : Countries)
        if (IsPluralName(row.Name)) plural.push_back(row.Name);
    const std::vector<std::string_view> expected{"Šalamúnove ostrovy",
                                                 "Severné Mariány",
                                                 "Mikronézske fed. štáty",
                                                 "Marshallove ostrovy",
                                                 "Kapverdy",
                                                 "Seychely",
                                                 "Komory",
                                                 "Spojené štáty americké",
                                                 "Bahamy",
                                                 "Spojené arab. emiráty",
                                                 "Maledivy",
                                                 "Filipíny"};
    EXPECT_EQ(plural, expected);
}

// A name of one state joined by "a", and names not of the table, are singular.
TEST(PluralNames, SingularOtherwise) {
    for (const std::string_view name :
         {"Trinidad a Tobago", "Sv. Vincent a Grenadíny", "Slovensko", "Fidži", "Filipiny", ""})
        EXPECT_FALSE(IsPluralName(name)) << name;
}

}  // namespace
}  // namespace globina
