#pragma once
// The quiz's random numbers: one generator, seeded once from the clock.

#include <random>

namespace globina {

using RandomEngine = std::mt19937_64;

// A generator seeded from the clock; the program makes one at start-up.
RandomEngine ClockSeededEngine();

// A uniformly distributed integer from 0 to bound - 1; bound must be positive.
int RandomBelow(RandomEngine& engine, int bound);

}  // namespace globina
