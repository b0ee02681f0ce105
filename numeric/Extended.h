#pragma once

// The extended-precision type the calculation uses, and the few functions
// it needs besides arithmetic. The figures are defined in x87 extended
// arithmetic at 64-bit precision. Where long double is that format (x86 with
// GCC or Clang) the build may keep it (VEXLO_EXTENDED=NATIVE, faster);
// everywhere else Extended is ExtendedFloat, the same arithmetic in
// standard C++ (VEXLO_EXTENDED=PORTABLE). Both give the same bits.

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "numeric/ExtendedFloat.h"

#ifdef VEXLO_NATIVE_EXTENDED
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "VEXLO_EXTENDED=NATIVE needs long double to be the x87 extended format");
using Extended = long double;
#else
using Extended = ExtendedFloat;
#endif

namespace ExtendedMath {

// Whether long double can hold every extended value exactly: the x87 format
// itself, or binary128 (arm64, WebAssembly).
inline constexpr bool kLongDoubleHoldsExtended = LDBL_MANT_DIG >= 64 && LDBL_MAX_EXP >= 16384;

#ifdef VEXLO_NATIVE_EXTENDED
inline bool isNan(Extended x) { return std::isnan(x); }
inline bool isInf(Extended x) { return std::isinf(x); }
inline bool isFinite(Extended x) { return std::isfinite(x); }
inline bool signBit(Extended x) { return std::signbit(x); }
inline Extended abs(Extended x) { return std::fabs(x); }
// rint rounds in the current mode, which the program never changes from
// round-to-nearest-even. (nearbyint gives the same values but saves and
// restores the floating-point environment, which costs more than a whole
// statistics step.)
inline Extended nearestIntegral(Extended x) { return std::rint(x); }
inline Extended truncated(Extended x) { return std::trunc(x); }
#else
inline constexpr bool isNan(Extended x) { return x.isNan(); }
inline constexpr bool isInf(Extended x) { return x.isInf(); }
inline constexpr bool isFinite(Extended x) { return x.isFinite(); }
inline constexpr bool signBit(Extended x) { return x.signBit(); }
inline constexpr Extended abs(Extended x) { return x.abs(); }
inline constexpr Extended nearestIntegral(Extended x) { return x.nearestIntegral(); }
inline constexpr Extended truncated(Extended x) { return x.truncated(); }
#endif

// A value the long double of this target holds exactly (see
// kLongDoubleHoldsExtended), for printf's digits.
inline long double toLongDouble(ExtendedFloat x) {
    static_assert(kLongDoubleHoldsExtended, "long double cannot hold the extended values");
    const ExtendedFloat::Bits bits = x.bits();
    if constexpr (LDBL_MANT_DIG == 64) {
        long double native = 0;
        std::memcpy(&native, &bits.significand, sizeof bits.significand);
        std::memcpy(reinterpret_cast<char*>(&native) + sizeof bits.significand, &bits.signExponent,
                    sizeof bits.signExponent);
        return native;
    } else {
        const bool negative = x.signBit();
        long double magnitude = 0;
        if (x.isNan()) {
            magnitude = std::numeric_limits<long double>::quiet_NaN();
        } else if (x.isInf()) {
            magnitude = std::numeric_limits<long double>::infinity();
        } else {
            // significand × 2^(biased − 16383 − 63); a subnormal's exponent
            // field 0 stands for 1. Both factors are exact in binary128.
            const int biased = bits.signExponent & 0x7FFF;
            magnitude = std::ldexp(static_cast<long double>(bits.significand),
                                   (biased == 0 ? 1 : biased) - 16383 - 63);
        }
        return negative ? -magnitude : magnitude;
    }
}
inline long double toLongDouble(long double x) {
    return x;
}

// The extended value nearest to a long double (exact where long double is
// the x87 format): for figures the optimizer ranks in long double.
#ifdef VEXLO_NATIVE_EXTENDED
inline Extended fromLongDouble(long double x) {
    return x;
}
#else
inline Extended fromLongDouble(long double x) {
    if (std::isnan(x)) return ExtendedFloat(static_cast<double>(x));
    if (std::isinf(x) || x == 0) return ExtendedFloat(static_cast<double>(x));
    int exponent = 0;
    // |x| = fraction × 2^exponent, fraction in [0.5, 1): its first 64 bits
    // rounded to nearest are the significand.
    long double scaled = std::nearbyint(std::ldexp(std::frexp(std::fabs(x), &exponent), 64));
    if (scaled == std::ldexp(1.0L, 64)) {
        scaled /= 2;
        ++exponent;
    }
    const auto significand = static_cast<std::uint64_t>(scaled);
    const int biased = exponent - 1 + 16383;
    return ExtendedFloat::fromBits(
        {significand, static_cast<std::uint16_t>(biased | (std::signbit(x) ? 0x8000 : 0))});
}
#endif

// The x87 encoding of a value, and the value of an encoding: how results are
// compared across processors and between the two arithmetics.
#ifdef VEXLO_NATIVE_EXTENDED
inline ExtendedFloat::Bits bitsOf(Extended x) {
    ExtendedFloat::Bits bits;
    std::memcpy(&bits.significand, &x, sizeof bits.significand);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&x) + sizeof bits.significand,
                sizeof bits.signExponent);
    return bits;
}
inline Extended fromBits(ExtendedFloat::Bits bits) {
    return toLongDouble(ExtendedFloat::fromBits(bits));
}
#else
inline constexpr ExtendedFloat::Bits bitsOf(Extended x) { return x.bits(); }
inline constexpr Extended fromBits(ExtendedFloat::Bits bits) { return ExtendedFloat::fromBits(bits); }
#endif

}  // namespace ExtendedMath
