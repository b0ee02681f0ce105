#pragma once

#include <cstdint>
#include <limits>

#include "numeric/Extended.h"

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

// Clamps a real that already holds an integer value (or ±∞): the
// calculation's Extended or the optimizer's long double bounds. NaN, which no
// finite input produces, becomes 0.
template <class Real>
inline std::int32_t saturateIntegral(Real integral) {
    if (!(integral == integral)) return 0;  // NaN
    if (integral <= kMin) return kMin;
    if (integral >= kMax) return kMax;
    return static_cast<std::int32_t>(integral);
}

// Nearest integer, an exact half to the even neighbour, of the value as held
// (extended, double or single: the caller's type decides).
inline std::int32_t nearestEven(Extended value) {
#ifdef VEXLO_NATIVE_EXTENDED
    return saturateIntegral(ExtendedMath::nearestIntegral(value));
#else
    return value.nearestInt32();
#endif
}

// Truncation toward zero.
inline std::int32_t truncated(Extended value) {
#ifdef VEXLO_NATIVE_EXTENDED
    return saturateIntegral(ExtendedMath::truncated(value));
#else
    return value.truncatedInt32();
#endif
}

}  // namespace IntegerRange
