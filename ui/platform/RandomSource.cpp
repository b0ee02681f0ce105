/*
 * Seeds the generator from the fixed seed if one was set, else from the clock.
 */
#include "ui/platform/RandomSource.h"

#include <chrono>

void RandomSource::seedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    m_engine.seed(m_fixedSeed.value_or(static_cast<std::uint64_t>(now)));
}

int RandomSource::Random(int n) {
    // For n of 6 the result lies in 0 … 5.
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}

RandomSource& Randomness() {
    static RandomSource source;
    return source;
}
