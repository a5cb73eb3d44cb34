// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/Random.h"

#include <gtest/gtest.h>

#include <array>

namespace globina {
namespace {

TEST(RandomBelow, ReachesEveryRowNearlyUniformly) {
    RandomEngine engine(12345);
    constexpr int rows = 198;
    constexpr int draws = 198'000;
    std::array<int, rows> counts{};
    for (int i = 0; i < draws; ++i) {
        const int row = RandomBelow(engine, rows);
        ASSERT_GE(row, 0);
        ASSERT_LT(row, rows);
        ++counts[row];
    }
    // Chi-square with 197 degrees of freedom: 290 lies beyond the 99.99th percentile.
    const double expected = static_cast<double>(draws) / rows;
    double chiSquare = 0;
    for (int count : counts) {
        EXPECT_GT(count, 0);
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    EXPECT_LT(chiSquare, 290.0);
}

TEST(RandomBelow, BoundOfOneGivesZero) {
    RandomEngine engine(1);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(RandomBelow(engine, 1), 0);
}

SeedClock::time_point Reading(SeedClock::rep ticks) {
    return SeedClock::time_point(SeedClock::duration(ticks));
}

// Two starts a clock tick apart pose different quizzes.
TEST(ClockSeededEngine, ReadingsOneTickApartDrawDifferently) {
    RandomEngine first = ClockSeededEngine(Reading(1'702'000'000'123'456'789));
    RandomEngine second = ClockSeededEngine(Reading(1'702'000'000'123'456'790));
    EXPECT_NE(first(), second());
}

}  // namespace
}  // namespace globina
