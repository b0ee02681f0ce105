#pragma once

#include <cstdint>

#include "numeric/Extended.h"

inline constexpr std::int32_t kMaxLevel = 25;  // the game's highest hero level

// An attribute at a level: (Level − 1) × grow + initial, the product first,
// in extended precision, stored as a double.
inline Extended LevelAttributeExact(std::int32_t level, double grow, std::int32_t initial) {
    return static_cast<Extended>(std::int64_t{level} - 1) * grow + initial;
}
inline double LevelAttribute(std::int32_t level, double grow, std::int32_t initial) {
    return static_cast<double>(LevelAttributeExact(level, grow, initial));
}
