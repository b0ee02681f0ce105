#pragma once

// Operands for checking the extended arithmetic against the x87: drawn from
// the ranges the calculation meets and from the cases where rounding is hard
// (exact ties, carries out of the significand, quotients at the ends of the
// range, signed zeros, values near the 32-bit limits). The generator is its
// own, so the same seed gives the same operands on every processor (and
// each draw is a statement of its own: the order in which a call's
// arguments are evaluated differs between compilers and processors).

#include <cstdint>
#include <utility>

#include "numeric/ExtendedFloat.h"

namespace ExtendedOperands {

// splitmix64: small, fast and the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // 0 … n − 1
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>((next() >> 32) * n >> 32); }
    bool coin() { return (next() >> 63) != 0; }

private:
    std::uint64_t m_state;
};

inline ExtendedFloat fromParts(bool negative, int biasedExponent, std::uint64_t significand) {
    return ExtendedFloat::fromBits(
        {significand, static_cast<std::uint16_t>(biasedExponent | (negative ? 0x8000 : 0))});
}

// Any valid encoding: normal (top bit set), subnormal, zero, ∞, NaN (quiet
// or signalling).
inline ExtendedFloat anyEncoding(Random& r) {
    const bool negative = r.coin();
    switch (r.below(16)) {
        case 0:
            return fromParts(negative, 0, r.next() >> (1 + r.below(63)));  // subnormal or 0
        case 1:
            return fromParts(negative, 0x7FFF, std::uint64_t{1} << 63);  // ∞
        case 2:
            return fromParts(negative, 0x7FFF, (std::uint64_t{1} << 63) | (r.next() >> 1) | 1);  // NaN
        case 3:
            return fromParts(negative, 0, 0);
        default: {
            const int biased = 1 + static_cast<int>(r.below(0x7FFE));
            return fromParts(negative, biased, r.next() | (std::uint64_t{1} << 63));
        }
    }
}

// A normal number with a random significand near 2^exponent.
inline ExtendedFloat near(Random& r, int exponent, bool negative) {
    return fromParts(negative, exponent + 16383, r.next() | (std::uint64_t{1} << 63));
}

// A value the calculation meets: small integers, cents, singles and
// doubles of game figures, integers near the 32-bit limits, halves.
inline ExtendedFloat modelValue(Random& r) {
    const bool negative = r.below(4) == 0;
    const auto sign = [&](auto v) { return negative ? -v : v; };
    switch (r.below(8)) {
        case 0:
            return ExtendedFloat(sign(static_cast<std::int32_t>(r.below(100000))));
        case 1:
            return ExtendedFloat(sign(static_cast<double>(r.below(100000)) / 100));
        case 2:
            return ExtendedFloat(sign(static_cast<float>(r.below(100000)) / 100));
        case 3: {  // within 2 of a 32-bit limit, in halves and quarters
            const double limit = negative ? -2147483648.0 : 2147483647.0;
            return ExtendedFloat(limit + (static_cast<double>(r.below(17)) - 8) / 4);
        }
        case 4:
            return ExtendedFloat(sign(static_cast<double>(r.below(2000)) + 0.5));
        case 5:
            return ExtendedFloat(sign(std::int64_t(r.next() >> r.below(64))));
        case 6:
            return near(r, static_cast<int>(r.below(64)) - 32, negative);
        default:
            return ExtendedFloat(sign(0.0));
    }
}

// An operand for any operation: mostly the model's ranges and any
// encoding, sometimes the extreme exponents.
inline ExtendedFloat operand(Random& r) {
    switch (r.below(4)) {
        case 0:
        case 1:
            return modelValue(r);
        case 2:
            return anyEncoding(r);
        default: {
            const int exponent = r.coin() ? 16383 - static_cast<int>(r.below(70))
                                          : -16382 + static_cast<int>(r.below(70));
            return near(r, exponent, r.coin());
        }
    }
}

// A pair whose exact sum or difference falls on or next to a tie, or
// carries out of the significand: b is a few bits below a's last place.
inline std::pair<ExtendedFloat, ExtendedFloat> roundingPairForSum(Random& r) {
    const int exponent = static_cast<int>(r.below(200)) - 100;
    const std::uint64_t top = r.coin() ? ~std::uint64_t{0} - r.below(4) : r.next() | (std::uint64_t{1} << 63);
    const ExtendedFloat a = fromParts(r.coin(), exponent + 16383, top);
    const int below = 64 + static_cast<int>(r.below(3));  // half a last place and less
    const std::uint64_t small = r.coin() ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) | (r.next() >> 60);
    return {a, fromParts(r.coin(), exponent - below + 16383, small)};
}

// A pair of integers of about 32 bits each: their 63 … 67-bit products
// often fall exactly on a tie.
inline std::pair<ExtendedFloat, ExtendedFloat> roundingPairForProduct(Random& r) {
    const auto factor = [&] {
        return ExtendedFloat(std::int64_t((r.next() >> (29 + r.below(4))) | 1));
    };
    return {factor(), factor()};
}

// A pair whose quotient lies next to 1, on either side (where its first bit
// moves), or is exact (an integer and one of its factors): where the
// division's estimate of the quotient is corrected the most. Or a power of
// two as the divisor, normal or subnormal, which only moves the exponent:
// into the subnormals or beyond the range too.
inline std::pair<ExtendedFloat, ExtendedFloat> roundingPairForQuotient(Random& r) {
    if (r.below(4) == 0) {
        const bool negative = r.coin();
        const int biased = r.coin() ? 1 + static_cast<int>(r.below(0x7FFE)) : 0;
        const std::uint64_t significand = std::uint64_t{1} << (biased != 0 ? 63 : r.below(63));
        return {operand(r), fromParts(negative, biased, significand)};
    }
    if (r.coin()) {
        const ExtendedFloat divisor = near(r, static_cast<int>(r.below(64)) - 32, r.coin());
        const ExtendedFloat::Bits bits = divisor.bits();
        const std::uint64_t nearby = (bits.significand + r.below(9) - 4) | (std::uint64_t{1} << 63);
        return {ExtendedFloat::fromBits({nearby, bits.signExponent}), divisor};
    }
    const auto factor = static_cast<std::int64_t>((r.next() >> (44 + r.below(20))) | 1);
    const auto quotient = static_cast<std::int64_t>(r.next() >> (24 + r.below(40)));
    return {ExtendedFloat(factor * quotient), ExtendedFloat(factor)};
}

// The pair for an operation: a rounding case now and then, otherwise two
// operands.
inline std::pair<ExtendedFloat, ExtendedFloat> pairFor(char operation, Random& r) {
    if (r.below(4) == 0) {
        if (operation == '+' || operation == '-') return roundingPairForSum(r);
        if (operation == '*') return roundingPairForProduct(r);
        if (operation == '/') return roundingPairForQuotient(r);
    }
    return {operand(r), operand(r)};
}

}  // namespace ExtendedOperands
