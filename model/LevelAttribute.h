#pragma once

#include <cstdint>

inline constexpr std::int32_t kMaxLevel = 25;  // the game's highest hero level

// An attribute at a level: (Level − 1) × grow + initial, the product first,
// in extended precision, stored as a double.
inline long double LevelAttributeExact(std::int32_t level, double grow, std::int32_t initial) {
    return static_cast<long double>(std::int64_t{level} - 1) * grow + initial;
}
inline double LevelAttribute(std::int32_t level, double grow, std::int32_t initial) {
    return static_cast<double>(LevelAttributeExact(level, grow, initial));
}
