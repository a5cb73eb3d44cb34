// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quiz's random numbers: one generator, seeded once from the clock.

#include <chrono>
#include <random>

namespace globina {

using RandomEngine = std::mt19937_64;

using SeedClock = std::chrono::high_resolution_clock;

// A generator seeded from a reading of the clock, its tick count; the program makes
// one at start-up from the clock's reading then.
RandomEngine ClockSeededEngine(SeedClock::time_point now = SeedClock::now());

// A uniformly distributed integer from 0 to bound - 1; bound must be positive.
int RandomBelow(RandomEngine& engine, int bound);

}  // namespace globina
