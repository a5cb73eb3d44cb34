// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Countries.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace globina {
namespace {

// Checks the country table and the lookup of a row by its exact Slovak name. FindCountry takes a
// text and gives an optional row index, which the tests compare with a written index or with an
// empty result. One parameterised suite pairs a name with a text that must not be found, another
// holds whole rows to set beside the table, and a last loop looks up each name the table has. The
// indices are literals, so inserting or moving a row in the table means changing them here.
TEST(FindCountry, SlovakiaIsTheReferenceRow) {
    const std::optional<std::size_t> row = FindCountry("Slovensko");
    // Has to be an ASSERT: the lines below dereference the optional, which is undefined when it is
    // empty.
    ASSERT_EQ(row, std::optional<std::size_t>{154});
    EXPECT_EQ(Countries[*row].Area, "49 035");
    EXPECT_EQ(Countries[*row].Population, "5 420 000");
}

// These names are also region names; the lookup must look at the Name column only.
TEST(FindCountry, NamesThatAreAlsoRegionsGiveTheirOwnRow) {
    // Row 63 has this same text in its Region column too, as the documented rows further down
    // show.
    EXPECT_EQ(FindCountry("Južná Afrika"), std::optional<std::size_t>{63});
    EXPECT_EQ(FindCountry("Austrália"), std::optional<std::size_t>{0});
}

// Name stands at Row in the table, and Text is a wrong text that must find nothing. The views
// point at string literals, which live as long as the program, so copies kept by googletest stay
// valid.
struct NearMiss {
    std::string_view Name;
    std::size_t Row;
    std::string_view Text;
};

// googletest prints a failing parameter with this operator and would otherwise dump the bytes of
// the struct. It is found by argument-dependent lookup, so it has to stay in the namespace of
// NearMiss. The quotes make a leading or trailing space visible, as in "Kuvajt ".
std::ostream& operator<<(std::ostream& out, const NearMiss& miss) {
    return out << '"' << miss.Text << "\" for \"" << miss.Name << '"';
}

class FindCountryExactText : public testing::TestWithParam<NearMiss> {};

TEST_P(FindCountryExactText, ExactNameIsFoundAndNearMissIsNot) {
    const NearMiss& miss = GetParam();
    // The right name is looked up too, so that a lookup that finds nothing at all cannot pass.
    EXPECT_EQ(FindCountry(miss.Name), std::optional<std::size_t>{miss.Row});
    EXPECT_EQ(FindCountry(miss.Text), std::nullopt);
}

// Each pair becomes a test of its own, so a name is repeated for every wrong text tried with it.
// Some differences are hard to see: one "Guinea – Bissau" has an en dash where the name has a
// hyphen, and "San  Marino" has two spaces.
INSTANTIATE_TEST_SUITE_P(
    NearMisses, FindCountryExactText,
    testing::Values(
        // Names that are also capitals, and the capital texts of other rows.
        NearMiss{"Kuvajt", 113, "kuvajt"}, NearMiss{"Kuvajt", 113, "Kuvajt "},
        NearMiss{"Kuvajt", 113, " Kuvajt"}, NearMiss{"Singapur", 143, "SINGAPUR"},
        NearMiss{"Singapur", 143, "Singapore"}, NearMiss{"San Marino", 182, "SanMarino"},
        NearMiss{"San Marino", 182, "San  Marino"}, NearMiss{"Slovensko", 154, "Bratislava"},
        NearMiss{"Rusko", 197, "Moskva"},
        // Full stops, hyphens and their spaces are part of the name.
        NearMiss{"Guinea - Bissau", 28, "Guinea-Bissau"},
        NearMiss{"Guinea - Bissau", 28, "Guinea – Bissau"},
        NearMiss{"Spojené arab. emiráty", 116, "Spojené arab emiráty"},
        NearMiss{"Spojené arab. emiráty", 116, "Spojené arabské emiráty"},
        NearMiss{"Dominikánska rep.", 82, "Dominikánska rep"},
        NearMiss{"Dominikánska rep.", 82, "Dominikánska republika"},
        // Diacritics and case are significant.
        NearMiss{"Čína", 148, "Cina"}, NearMiss{"Čína", 148, "čína"},
        NearMiss{"Južná Afrika", 63, "Juzna Afrika"}, NearMiss{"Kórejská ĽDR", 150, "Kórejská ľdr"},
        // Region names that are no state, a prefix, and the empty text of an unselected list.
        NearMiss{"Slovensko", 154, "Stredná Európa"}, NearMiss{"Slovensko", 154, "Slov"},
        NearMiss{"Slovensko", 154, ""}));

TEST(FindCountry, TextWithEmbeddedNulIsNoName) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the NUL, giving a view of 10 characters. A plain literal would be
    // measured up to the NUL and become the valid name of row 154.
    EXPECT_EQ(FindCountry("Slovensko\0"sv), std::nullopt);
}

// Texts lists the columns in the order name, English name, area, population, capital, population
// of the capital, region. An empty sixth text stands for a capital without a figure, as for
// Saipan.
struct GivenRow {
    std::size_t Row;
    CountryRow Texts;
};

// The index and the name are enough to identify the case; the failing comparison itself shows
// which column differs.
std::ostream& operator<<(std::ostream& out, const GivenRow& given) {
    return out << "row " << given.Row << " \"" << given.Texts.Name << '"';
}

class CountriesGivenRow : public testing::TestWithParam<GivenRow> {};

TEST_P(CountriesGivenRow, EqualsTheTableRowInEveryColumn) {
    const GivenRow& given = GetParam();
    // at() checks the index, so a row beyond the end of the table fails this test with an
    // exception, where [] would read outside it.
    const CountryRow& row = Countries.at(given.Row);
    // EXPECT, not ASSERT, so that one run reports every column that differs.
    EXPECT_EQ(row.Name, given.Texts.Name);
    EXPECT_EQ(row.EnglishName, given.Texts.EnglishName);
    EXPECT_EQ(row.Area, given.Texts.Area);
    EXPECT_EQ(row.Population, given.Texts.Population);
    EXPECT_EQ(row.Capital, given.Texts.Capital);
    EXPECT_EQ(row.CapitalPopulation, given.Texts.CapitalPopulation);
    EXPECT_EQ(row.Region, given.Texts.Region);
}

// The rows whose texts are fixed by the program's documentation, copied here independently of the
// table, one row a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Documented, CountriesGivenRow,
    testing::Values(
        GivenRow{0, {"Austrália", "Australia", "7 692 030", "19 455 000", "Canberra", "298 847", "Austrália"}},
        GivenRow{6, {"Palau", "Palau", "508", "19 000", "Koror", "9 018", "Mikronézia"}},
        GivenRow{7, {"Severné Mariány", "Northern Mariana Islands", "477", "76 000", "Saipan", "", "Mikronézia"}},
        GivenRow{9, {"Marshallove ostrovy", "Marshall Islands", "181", "72 000", "Majuro", "", "Mikronézia"}},
        GivenRow{10, {"Nauru", "Nauru", "21", "12 000", "Yaren", "", "Mikronézia"}},
        GivenRow{15, {"Niue", "Niue", "259", "2 000", "Alofi", "682", "Polynézia"}},
        GivenRow{63, {"Južná Afrika", "South Africa", "1 219 090", "43 645 000", "Pretoria", "525 583", "Južná Afrika"}},
        GivenRow{69, {"Kanada", "Canada", "9 984 670", "31 750 000", "Ottawa", "323 340", "Severná Amerika"}},
        GivenRow{70, {"Spojené štáty americké", "United States", "9 629 091", "279 310 000", "Washington, D.C.",
                      "572 059", "Severná Amerika"}},
        GivenRow{93, {"Grenada", "Grenada", "344", "89 000", "Saint George's", "", "Stredná Amerika"}},
        GivenRow{113, {"Kuvajt", "Kuwait", "17 818", "2 075 000", "Kuvajt", "28 859", "Juhozápadná Ázia"}},
        GivenRow{116, {"Spojené arab. emiráty", "United Arab Emirates", "83 600", "2 425 000", "Abú Dhábí", "242 975",
                       "Juhozápadná Ázia"}},
        GivenRow{130, {"India", "India", "3 166 414", "1 037 955 000", "New Delhi", "294 783", "Južná Ázia"}},
        GivenRow{143, {"Singapur", "Singapore", "636", "4 375 000", "Singapur", "4 017 700", "Juhovýchodná Ázia"}},
        GivenRow{148, {"Čína", "China", "9 557 172", "1 278 720 000", "Peking", "6 690 000", "Východná Ázia"}},
        GivenRow{154, {"Slovensko", "Slovakia", "49 035", "5 420 000", "Bratislava", "441 453", "Stredná Európa"}},
        GivenRow{181, {"Monako", "Monaco", "2", "32 000", "Monaco", "32 000", "Južná Európa"}},
        GivenRow{182, {"San Marino", "San Marino", "61", "28 000", "San Marino", "2 794", "Južná Európa"}},
        GivenRow{183, {"Vatikán", "Vatican City", "1", "1 000", "Vatikán", "1 000", "Južná Európa"}},
        GivenRow{197, {"Rusko", "Russia", "17 075 400", "145 215 000", "Moskva", "8 368 449", "Východná Európa"}}));
// clang-format on

TEST(FindCountry, EveryRowIsFoundAtItsOwnIndex) {
    // This also requires the names to be unique: of two rows with the same name the lookup can
    // give only one index, and the other row would fail here.
    for (std::size_t i = 0; i < Countries.size(); ++i) {
        EXPECT_EQ(FindCountry(Countries[i].Name), std::optional<std::size_t>{i})
            << Countries[i].Name;
    }
}

}  // namespace
}  // namespace globina
