#pragma once

#include <cstdint>
#include <optional>
#include <random>

// The program's one pseudo-random generator. Start-up seeds it from the
// clock; the headless driver fixes the seed beforehand so that a run repeats.
class RandomSource {
public:
    void seedFromClock();
    void fixSeed(std::optional<std::uint64_t> seed) { m_fixedSeed = seed; }
    // Uniform over 0 … n − 1.
    int Random(int n);

private:
    std::mt19937_64 m_engine;
    std::optional<std::uint64_t> m_fixedSeed;
};

RandomSource& Randomness();
