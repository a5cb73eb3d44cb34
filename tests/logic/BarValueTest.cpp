// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/BarValue.h"

#include <gtest/gtest.h>

namespace globina {
namespace {

// Checks the two calculations that turn a pair of 64-bit figures into the whole number of a bar.
// PercentBar gives Part as a percentage of Whole, while QuotientBar only divides, so its
// numerators here are already multiplied by 100. Each has its own list of cases, with the expected
// bar last.
struct PercentCase {
    std::int64_t Part;
    std::int64_t Whole;
    int Bar;
};

class PercentBarIs : public testing::TestWithParam<PercentCase> {};

TEST_P(PercentBarIs, WithExtendedPrecision) {
    EXPECT_EQ(PercentBar(GetParam().Part, GetParam().Whole), GetParam().Bar);
}

// 5 900 000 / 20 000 000 x 100 lands just below 29.5 with a 64-bit
// significand, exactly on it in double: 29, not 30.
INSTANTIATE_TEST_SUITE_P(Cases, PercentBarIs,
                         testing::Values(PercentCase{5'900'000, 20'000'000, 29},
                                         PercentCase{24'517, 49'035, 50},
                                         PercentCase{2'710'000, 5'420'000, 50},
                                         PercentCase{1, 49'035, 0},
                                         PercentCase{1'000, 5'420'000, 0}, PercentCase{1, 2, 50},
                                         PercentCase{1'278'720'000, 1'278'720'000, 100}));

// Numerator is a hundredfold figure: 4 903 500 is 49 035 x 100.
struct QuotientCase {
    std::int64_t Numerator;
    std::int64_t Denominator;
    int Bar;
};

class QuotientBarIs : public testing::TestWithParam<QuotientCase> {};

TEST_P(QuotientBarIs, HalvesToEven) {
    EXPECT_EQ(QuotientBar(GetParam().Numerator, GetParam().Denominator), GetParam().Bar);
}

// Three cases are exact halves: 4 903 500 / 9 807 000 is 0.5 and gives 0, and both 4 903 500 / 1
// 961 400 and 542 000 000 / 216 800 000 are 2.5 and give 2. Rounding halves up would give 1, 3 and
// 3.
INSTANTIATE_TEST_SUITE_P(Cases, QuotientBarIs,
                         testing::Values(QuotientCase{4'903'500, 49'035, 100},
                                         QuotientCase{4'903'500, 98'070, 50},
                                         QuotientCase{4'903'500, 9'807'000, 0},
                                         QuotientCase{4'903'500, 1'961'400, 2},
                                         QuotientCase{542'000'000, 216'800'000, 2},
                                         QuotientCase{4'903'500, 17'075'400, 0},
                                         QuotientCase{542'000'000, 1'278'720'000, 0}));

}  // namespace
}  // namespace globina
