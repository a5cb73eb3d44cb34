// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/CountryProfile.h"

#include <gtest/gtest.h>

#include "data/Countries.h"

namespace globina {
namespace {

// Checks the profile made for a state from its name: the bars that compare it with Slovakia and
// the lines of text about it. ProfileOf gives an empty optional for a text that is no name, so the
// tests assert a result before they read from it. CompareWithReference is also tested alone, with
// figures chosen for their rounding. One test goes through the whole table and checks what must
// hold for each state.
struct BarsCase {
    std::string Name;
    int AreaBar;
    int ReferenceAreaBar;
    int PopulationBar;
    int ReferencePopulationBar;
};

// In each pair the larger figure has the full bar and the smaller its share of it. For Rusko, 5
// 420 000 of 145 215 000 is 3.7 %, so the reference bar is 4, while 49 035 of 17 075 400 is 0.3 %
// and gives 0.
class ProfileBars : public testing::TestWithParam<BarsCase> {};

TEST_P(ProfileBars, CompareWithSlovakia) {
    const auto profile = ProfileOf(GetParam().Name);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->AreaBar, GetParam().AreaBar);
    EXPECT_EQ(profile->ReferenceAreaBar, GetParam().ReferenceAreaBar);
    EXPECT_EQ(profile->PopulationBar, GetParam().PopulationBar);
    EXPECT_EQ(profile->ReferencePopulationBar, GetParam().ReferencePopulationBar);
}

// Equal figures take the second branch; tiny and huge states round to 0.
INSTANTIATE_TEST_SUITE_P(Table, ProfileBars,
                         testing::Values(BarsCase{"Slovensko", 100, 100, 100, 100},
                                         BarsCase{"Vatikán", 0, 100, 0, 100},
                                         BarsCase{"Rusko", 100, 0, 100, 4},
                                         BarsCase{"Čína", 100, 1, 100, 0}));

// Bars holds the bar of Value first and that of Reference second.
struct ReferenceCase {
    std::int32_t Value;
    std::int32_t Reference;
    BarPair Bars;
};

class ComparedWithReference : public testing::TestWithParam<ReferenceCase> {};

TEST_P(ComparedWithReference, GivesTheBars) {
    EXPECT_EQ(CompareWithReference(GetParam().Value, GetParam().Reference), GetParam().Bars);
}

// Shares of one half, and exact halves that go to the even neighbour.
INSTANTIATE_TEST_SUITE_P(Figures, ComparedWithReference,
                         testing::Values(ReferenceCase{24'517, ReferenceArea, {50, 100}},
                                         ReferenceCase{98'070, ReferenceArea, {100, 50}},
                                         ReferenceCase{2'710'000, ReferencePopulation, {50, 100}},
                                         ReferenceCase{9'807'000, ReferenceArea, {100, 0}},
                                         ReferenceCase{1'961'400, ReferenceArea, {100, 2}},
                                         ReferenceCase{216'800'000, ReferencePopulation, {100, 2}},
                                         ReferenceCase{ReferenceArea, ReferenceArea, {100, 100}},
                                         ReferenceCase{
                                             ReferenceArea - 1, ReferenceArea, {100, 100}}));

// A plain TEST may share the name ProfileBars, because the parameterised suite is registered as
// Table/ProfileBars.
TEST(ProfileBars, EveryBarIsAShareAndOneOfEachPairIsFull) {
    for (const CountryRow& row : Countries) {
        const auto profile = ProfileOf(row.Name);
        ASSERT_TRUE(profile) << row.Name;
        for (int bar : {profile->AreaBar, profile->ReferenceAreaBar, profile->PopulationBar,
                        profile->ReferencePopulationBar}) {
            EXPECT_GE(bar, 0) << row.Name;
            EXPECT_LE(bar, 100) << row.Name;
        }
        // Not an exclusive choice: both bars are 100 for Slovakia itself, and for a figure so
        // close to the reference that its share rounds to 100.
        EXPECT_TRUE(profile->AreaBar == 100 || profile->ReferenceAreaBar == 100) << row.Name;
        EXPECT_TRUE(profile->PopulationBar == 100 || profile->ReferencePopulationBar == 100)
            << row.Name;
    }
}

TEST(ProfileLines, OfSlovakia) {
    const auto profile = ProfileOf("Slovensko");
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->EnglishLine, "Anglický názov: Slovakia");
    // The area is the bare table text, without the label that the other lines carry.
    EXPECT_EQ(profile->AreaText, "49 035");
    EXPECT_EQ(profile->PopulationLine, "Počet ob.: 5 420 000");
    EXPECT_EQ(profile->CapitalLine, "Hlavné mesto: Bratislava (441 453 ob.)");
    EXPECT_EQ(profile->RegionLine, "Oblasť: Stredná Európa");
}

// CapitalLine is the whole expected line, label included.
struct CapitalCase {
    std::string Name;
    std::string CapitalLine;
};

class ProfileCapital : public testing::TestWithParam<CapitalCase> {};

TEST_P(ProfileCapital, ShowsThePopulationOnlyWhereKnown) {
    const auto profile = ProfileOf(GetParam().Name);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->CapitalLine, GetParam().CapitalLine);
}

// The first four states have an empty capital population in the table, and then the whole bracket
// is left out, not just the number.
INSTANTIATE_TEST_SUITE_P(
    Table, ProfileCapital,
    testing::Values(CapitalCase{"Nauru", "Hlavné mesto: Yaren"},
                    CapitalCase{"Grenada", "Hlavné mesto: Saint George's"},
                    CapitalCase{"Severné Mariány", "Hlavné mesto: Saipan"},
                    CapitalCase{"Marshallove ostrovy", "Hlavné mesto: Majuro"},
                    CapitalCase{"Vatikán", "Hlavné mesto: Vatikán (1 000 ob.)"},
                    CapitalCase{"Spojené štáty americké",
                                "Hlavné mesto: Washington, D.C. (572 059 ob.)"}));

// The three texts are an empty one, a name in the wrong case and a region that is no state.
TEST(Profile, OfATextThatIsNoNameIsNone) {
    EXPECT_FALSE(ProfileOf(""));
    EXPECT_FALSE(ProfileOf("slovensko"));
    EXPECT_FALSE(ProfileOf("Stredná Európa"));
}

TEST(Profile, TheSameStateTwiceGivesTheSameProfile) {
    EXPECT_EQ(ProfileOf("Kanada"), ProfileOf("Kanada"));
    // Two empty optionals are equal too, so the line above would pass even if Kanada were not
    // found. This one fails if neither name is.
    EXPECT_NE(ProfileOf("Kanada"), ProfileOf("Nauru"));
}

}  // namespace
}  // namespace globina
