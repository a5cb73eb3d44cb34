#include "Random.h"

#include <chrono>

namespace globina {

RandomEngine ClockSeededEngine() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return RandomEngine(static_cast<RandomEngine::result_type>(ticks));
}

int RandomBelow(RandomEngine& engine, int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(engine);
}

}  // namespace globina
