// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/Random.h"

namespace globina {

RandomEngine ClockSeededEngine(SeedClock::time_point now) {
    return RandomEngine(static_cast<RandomEngine::result_type>(now.time_since_epoch().count()));
}

int RandomBelow(RandomEngine& engine, int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(engine);
}

}  // namespace globina
