#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// The game's integers are 32-bit. Sums and products of them are formed in 64
// bits and brought back with these, so that extreme inputs (bonuses typed by
// the user, odd item rows) give the nearest 32-bit value instead of undefined
// behaviour.
namespace IntegerRange {

inline constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

constexpr std::int32_t saturate(std::int64_t value) {
    if (value < kMin) return kMin;
    if (value > kMax) return kMax;
    return static_cast<std::int32_t>(value);
}

// Clamps a real that already holds an integer value (or ±∞). NaN, which no
// finite input produces, becomes 0.
inline std::int32_t saturateIntegral(long double integral) {
    if (std::isnan(integral)) return 0;
    if (integral <= kMin) return kMin;
    if (integral >= kMax) return kMax;
    return static_cast<std::int32_t>(integral);
}

// Nearest integer, an exact half to the even neighbour, of the value as held
// (extended, double or single: the caller's type decides).
inline std::int32_t nearestEven(long double value) {
    // rint rounds in the current mode, which the program never changes from
    // round-to-nearest-even. (nearbyint gives the same values but saves and
    // restores the floating-point environment, which costs more than the
    // whole rest of a statistics step.)
    return saturateIntegral(std::rint(value));
}

// Truncation toward zero.
inline std::int32_t truncated(long double value) {
    return saturateIntegral(std::trunc(value));
}

}  // namespace IntegerRange
