#pragma once

// The x87 extended format (1 sign bit, 15 exponent bits, a 64-bit
// significand with an explicit integer bit) and its arithmetic at 64-bit
// precision, rounded to nearest with ties to even, in standard C++: the
// game's figures are defined by this arithmetic, and only x86 has it in
// hardware. Every value is held in the x87 encoding, so that a result can be
// compared bit for bit with a native long double on x86.
//
// What the calculation meets is covered exactly: conversions from integers,
// float and double; + − × ÷; comparisons; conversions to double, float and
// integers; signed zeros, infinities, NaN (the x87's default NaN for an
// invalid operation, an operand's NaN passed on quieted) and subnormals.
// Pseudo-denormals and unnormals, which no operation here produces, are not
// inputs.

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>

#include "numeric/BitCast.h"

class ExtendedFloat {
public:
    // The x87 encoding: the significand and the sign-and-exponent word.
    struct Bits {
        std::uint64_t significand = 0;
        std::uint16_t signExponent = 0;
        friend constexpr bool operator==(Bits, Bits) = default;
    };

    constexpr ExtendedFloat() = default;  // +0

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    constexpr ExtendedFloat(T value) {  // NOLINT: exact, as the built-in conversion
        if constexpr (std::signed_integral<T>) {
            const bool negative = value < 0;
            const auto magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                            : static_cast<std::uint64_t>(value);
            *this = fromMagnitude(negative ? kSignBit : 0, magnitude);
        } else {
            *this = fromMagnitude(0, static_cast<std::uint64_t>(value));
        }
    }
    constexpr ExtendedFloat(double value) { *this = fromBinary<Double>(BitCast<std::uint64_t>(value)); }
    constexpr ExtendedFloat(float value) { *this = fromBinary<Single>(BitCast<std::uint32_t>(value)); }

    static constexpr ExtendedFloat fromBits(Bits bits) {
        ExtendedFloat x;
        x.m_significand = bits.significand;
        x.m_signExponent = bits.signExponent;
        return x;
    }
    constexpr Bits bits() const { return {m_significand, m_signExponent}; }

    // The value nearest to (high × 2^64 + low) × 2^(exponent − 127), high's
    // top bit set and any bits beyond low folded into its lowest bit: ties
    // to even, gradual underflow, overflow to ±∞. For exact results worked
    // out elsewhere (a decimal text's value).
    static constexpr ExtendedFloat roundedFrom(bool negative, int exponent, std::uint64_t high,
                                           std::uint64_t low) {
        return roundAndPack(negative ? kSignBit : 0, exponent, (U128{high} << 64) | low);
    }

    // Nearest, ties to even; beyond the range ±∞.
    explicit constexpr operator double() const {
        return BitCast<double>(static_cast<std::uint64_t>(toBinary<Double>()));
    }
    explicit constexpr operator float() const {
        return BitCast<float>(static_cast<std::uint32_t>(toBinary<Single>()));
    }
    // Toward zero, as a cast; the value must fit (callers clamp first).
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    explicit constexpr operator T() const {
        return static_cast<T>(truncatedInteger());
    }

    constexpr bool isNan() const { return biased() == kMaxBiased && fraction() != 0; }
    constexpr bool isInf() const { return biased() == kMaxBiased && fraction() == 0; }
    constexpr bool isFinite() const { return biased() != kMaxBiased; }
    constexpr bool signBit() const { return (m_signExponent & kSignBit) != 0; }
    constexpr ExtendedFloat abs() const { return withSign(false); }
    // The integral value nearest, ties to even (rint); the integral part (trunc).
    constexpr ExtendedFloat nearestIntegral() const { return integral(true); }
    constexpr ExtendedFloat truncated() const { return integral(false); }
    // The same as a 32-bit integer, beyond its range the nearer end, NaN 0:
    // rounding to an integral value and clamping it, in one pass.
    constexpr std::int32_t nearestInt32() const { return saturatedInt32(true); }
    constexpr std::int32_t truncatedInt32() const { return saturatedInt32(false); }

    friend constexpr ExtendedFloat operator-(ExtendedFloat x) { return x.withSign(!x.signBit()); }
    friend constexpr ExtendedFloat operator+(ExtendedFloat x) { return x; }
    [[gnu::always_inline]] friend constexpr ExtendedFloat operator+(ExtendedFloat a, ExtendedFloat b) { return add(a, b, false); }
    [[gnu::always_inline]] friend constexpr ExtendedFloat operator-(ExtendedFloat a, ExtendedFloat b) { return add(a, b, true); }
    [[gnu::always_inline]] friend constexpr ExtendedFloat operator*(ExtendedFloat a, ExtendedFloat b) { return multiply(a, b); }
    [[gnu::always_inline]] friend constexpr ExtendedFloat operator/(ExtendedFloat a, ExtendedFloat b) { return divide(a, b); }
    constexpr ExtendedFloat& operator+=(ExtendedFloat b) { return *this = *this + b; }
    constexpr ExtendedFloat& operator-=(ExtendedFloat b) { return *this = *this - b; }
    constexpr ExtendedFloat& operator*=(ExtendedFloat b) { return *this = *this * b; }
    constexpr ExtendedFloat& operator/=(ExtendedFloat b) { return *this = *this / b; }

    // IEEE comparisons: NaN is unordered, −0 equals +0.
    friend constexpr bool operator==(ExtendedFloat a, ExtendedFloat b) {
        return !a.isNan() && !b.isNan() && (a.bits() == b.bits() || (a.isZero() && b.isZero()));
    }
    friend constexpr std::partial_ordering operator<=>(ExtendedFloat a, ExtendedFloat b) {
        if (a.isNan() || b.isNan()) return std::partial_ordering::unordered;
        return a.orderKey() <=> b.orderKey();
    }

private:
    __extension__ typedef unsigned __int128 U128;
    __extension__ typedef __int128 S128;

    static constexpr int kBias = 16383;
    static constexpr int kMaxBiased = 0x7FFF;
    static constexpr int kMinExponent = 1 - kBias;  // of the normal numbers
    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
    using Sign = std::uint16_t;  // kSignBit or 0, as in the encoding

    // A finite non-zero value: significand × 2^(exponent − 63), the
    // significand's top bit set (subnormals are normalised here).
    struct Unpacked {
        Sign sign;
        int exponent;
        std::uint64_t significand;
    };

    // The binary interchange formats: significand bits (with the hidden
    // one), exponent bias.
    struct Double {
        using Word = std::uint64_t;
        static constexpr int kPrecision = 53, kBias = 1023, kExponentBits = 11;
    };
    struct Single {
        using Word = std::uint32_t;
        static constexpr int kPrecision = 24, kBias = 127, kExponentBits = 8;
    };

    std::uint64_t m_significand = 0;
    std::uint16_t m_signExponent = 0;

    constexpr int biased() const { return m_signExponent & kMaxBiased; }
    // Zero, subnormal, ∞ or NaN: the values the arithmetic's main road
    // leaves to the special cases (subnormals only to be normalised).
    // (biased + 1) mod 2^15 is 1 for the one and 0 for the other.
    constexpr bool isUnusual() const { return ((m_signExponent + 1) & kMaxBiased) <= 1; }
    constexpr std::uint64_t fraction() const { return m_significand & ~kIntegerBit; }
    constexpr bool isZero() const { return biased() == 0 && m_significand == 0; }
    // A number that orders as the value, NaN aside: the encoding's
    // magnitude (exponent above significand; subnormals below the normals),
    // negated when negative, so that −0 and +0 are both 0.
    constexpr S128 orderKey() const {
        const auto magnitude = static_cast<S128>((U128{std::uint64_t(biased())} << 64) | m_significand);
        return signBit() ? -magnitude : magnitude;
    }
    constexpr ExtendedFloat withSign(bool negative) const {
        ExtendedFloat x = *this;
        x.m_signExponent = static_cast<std::uint16_t>((m_signExponent & kMaxBiased) | (negative ? kSignBit : 0));
        return x;
    }

    constexpr Sign sign() const { return m_signExponent & kSignBit; }
    static constexpr ExtendedFloat make(Sign sign, int biasedExponent, std::uint64_t significand) {
        ExtendedFloat x;
        x.m_significand = significand;
        x.m_signExponent = static_cast<std::uint16_t>(biasedExponent | sign);
        return x;
    }
    static constexpr ExtendedFloat zero(Sign sign) { return make(sign, 0, 0); }
    static constexpr ExtendedFloat infinity(Sign sign) { return make(sign, kMaxBiased, kIntegerBit); }
    // The x87's "real indefinite", the result of an invalid operation.
    static constexpr ExtendedFloat defaultNan() { return make(kSignBit, kMaxBiased, kIntegerBit | kQuietBit); }
    constexpr ExtendedFloat quieted() const {
        ExtendedFloat x = *this;
        x.m_significand |= kQuietBit;
        return x;
    }

    constexpr Unpacked unpack() const {
        if (biased() == 0) [[unlikely]] {  // subnormal: significand × 2^(kMinExponent − 63)
            const int shift = std::countl_zero(m_significand);
            return {sign(), kMinExponent - shift, m_significand << shift};
        }
        return unpackNormal();
    }
    constexpr Unpacked unpackNormal() const { return {sign(), biased() - kBias, m_significand}; }

    // An exact value in the normal range.
    static constexpr ExtendedFloat fromMagnitude(Sign sign, std::uint64_t magnitude) {
        if (magnitude == 0) return zero(0);
        const int shift = std::countl_zero(magnitude);
        return make(sign, 63 - shift + kBias, magnitude << shift);
    }

    static constexpr U128 shiftRightSticky(U128 value, int shift) {
        if (shift <= 0) return value;
        if (shift >= 128) return value != 0;
        return (value >> shift) | U128{(value << (128 - shift)) != 0};
    }
    static constexpr int leadingZeros(U128 value) {
        const auto high = static_cast<std::uint64_t>(value >> 64);
        return high != 0 ? std::countl_zero(high)
                         : 64 + std::countl_zero(static_cast<std::uint64_t>(value));
    }

    // The kept bits rounded by the rest below them (its top bit worth one
    // half of the last kept place), to nearest, ties to even; 0 when the
    // rounding carries out of 64 bits. (rest | last bit) is above one half
    // exactly when the rest is, or is the half and the last bit odd.
    [[gnu::always_inline]] static constexpr std::uint64_t rounded(std::uint64_t kept, std::uint64_t rest) {
        constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
        return kept + ((rest | (kept & 1)) > kHalf ? 1 : 0);
    }
    [[gnu::always_inline]] static constexpr std::uint64_t roundedHigh(U128 value) {
        return rounded(static_cast<std::uint64_t>(value >> 64), static_cast<std::uint64_t>(value));
    }

    // Rounds significand × 2^(exponent − 127), the significand's top bit
    // set, to the format: ties to even, gradual underflow, overflow to ∞.
    [[gnu::always_inline]] static constexpr ExtendedFloat roundAndPack(Sign sign, int exponent, U128 significand) {
        const int biasedExponent = exponent + kBias;
        if (biasedExponent < 1 || biasedExponent >= kMaxBiased) [[unlikely]]
            return roundAndPackOutside(sign, exponent, significand);
        const std::uint64_t kept = roundedHigh(significand);
        if (kept == 0) [[unlikely]]  // carried out of the significand
            return biasedExponent + 1 == kMaxBiased ? infinity(sign) : make(sign, biasedExponent + 1, kIntegerBit);
        return make(sign, biasedExponent, kept);
    }
    [[gnu::noinline]] static constexpr ExtendedFloat roundAndPackOutside(Sign sign, int exponent,
                                                                        U128 significand) {
        if (exponent + kBias >= kMaxBiased) return infinity(sign);
        // Below the normal range: the value at the smallest exponent, its
        // integer bit clear, so that rounding cannot carry out; a carry into
        // the integer bit makes it the smallest normal number.
        const std::uint64_t kept = roundedHigh(shiftRightSticky(significand, kMinExponent - exponent));
        return make(sign, (kept & kIntegerBit) != 0 ? 1 : 0, kept);
    }

    // NaN in, NaN out, quieted: of a signalling and a quiet one the quiet
    // one, of two alike the one with the larger significand.
    static constexpr ExtendedFloat propagateNan(ExtendedFloat a, ExtendedFloat b) {
        if (!a.isNan()) return b.quieted();
        if (!b.isNan()) return a.quieted();
        const bool aQuiet = (a.m_significand & kQuietBit) != 0;
        if (aQuiet != ((b.m_significand & kQuietBit) != 0)) return aQuiet ? a : b;
        const ExtendedFloat qa = a.quieted(), qb = b.quieted();
        if (qa.m_significand != qb.m_significand)
            return qa.m_significand > qb.m_significand ? qa : qb;
        return qa.signBit() ? qb : qa;
    }

    // Each operation: a short road for two normal operands, inlined where
    // it is used; zeros, subnormals, ∞ and NaN take a call to the rest.
    [[gnu::always_inline]] static constexpr ExtendedFloat add(ExtendedFloat a, ExtendedFloat b, bool subtract) {
        if (a.isUnusual() || b.isUnusual()) [[unlikely]]
            return addUnusual(a, b, subtract);
        Unpacked y = b.unpackNormal();
        y.sign ^= subtract ? kSignBit : 0;
        return addFinite(a.unpackNormal(), y);
    }
    [[gnu::noinline]] static constexpr ExtendedFloat addUnusual(ExtendedFloat a, ExtendedFloat b, bool subtract) {
        // A zero term beside a number, first: the model adds many an item's
        // empty field.
        if (b.isZero() && !a.isUnusual()) return a;
        if (a.isZero() && !b.isUnusual()) return subtract ? -b : b;
        if (a.isNan() || b.isNan()) return propagateNan(a, b);  // a NaN keeps its sign
        if (subtract) b = -b;
        if (a.isInf() || b.isInf()) {
            if (a.isInf() && b.isInf() && a.signBit() != b.signBit()) return defaultNan();
            return a.isInf() ? a : b;
        }
        if (b.isZero()) return a.isZero() ? zero(a.sign() & b.sign()) : a;
        if (a.isZero()) return b;
        return addFinite(a.unpack(), b.unpack());
    }
    [[gnu::always_inline]] static constexpr ExtendedFloat addFinite(Unpacked x, Unpacked y) {
        if (x.exponent < y.exponent) {
            const Unpacked t = x;
            x = y;
            y = t;
        }
        const int distance = x.exponent - y.exponent;
        if (x.sign == y.sign && distance < 64) {
            // The common case in 64-bit words: the other significand split
            // at the first one's last place, the bits below it kept at the
            // top of a word for the rounding. A carry out of the word moves
            // the result one place up, the bit shifted out joining the rest
            // (chosen without a branch: a carry is as likely as not).
            const std::uint64_t below = (y.significand << 1) << (63 - distance);
            const std::uint64_t sum = x.significand + (y.significand >> distance);
            const std::uint64_t carry = sum < x.significand ? 1 : 0;
            const std::uint64_t kept = (sum >> carry) | (carry << 63);
            const std::uint64_t rest =
                carry != 0 ? (sum << 63) | (below >> 1) | (below & 1) : below;
            return roundAndPack(x.sign, x.exponent + static_cast<int>(carry),
                                (U128{kept} << 64) | rest);
        }
        // Otherwise: the operand of the larger exponent with 63 bits below
        // it and one above for a carry; the other aligned to it exactly
        // while it fits, else with the bits shifted out kept as one sticky
        // bit. The result is rounded once, as if computed exactly.
        const U128 large = U128{x.significand} << 63;
        const U128 small = distance < 64 ? (U128{(y.significand >> 1) >> distance} << 64) |
                                               (y.significand << (63 - distance))
                                         : farBelow(y.significand, distance);
        if (x.sign == y.sign) {
            const U128 sum = large + small;
            const int carry = static_cast<int>(sum >> 127);
            return roundAndPack(x.sign, x.exponent + carry, sum << (1 - carry));
        }
        U128 difference = large - small;
        Sign sign = x.sign;
        if (static_cast<S128>(difference) < 0) {  // equal exponents, the second significand larger
            difference = -difference;
            sign = y.sign;
        }
        if (difference == 0) return zero(0);
        const int shift = leadingZeros(difference);
        return roundAndPack(sign, x.exponent + 1 - shift, difference << shift);
    }
    // A significand 64 or more places below the other's, aligned as in
    // addFinite: what is left of it, and a sticky bit.
    static constexpr U128 farBelow(std::uint64_t significand, int distance) {
        if (distance >= 127) return 1;
        return (significand >> (distance - 63)) | ((significand << (127 - distance)) != 0 ? 1 : 0);
    }

    [[gnu::always_inline]] static constexpr ExtendedFloat multiply(ExtendedFloat a, ExtendedFloat b) {
        if (a.isUnusual() || b.isUnusual()) [[unlikely]]
            return multiplyUnusual(a, b);
        return multiplyFinite(a.unpackNormal(), b.unpackNormal());
    }
    [[gnu::noinline]] static constexpr ExtendedFloat multiplyUnusual(ExtendedFloat a, ExtendedFloat b) {
        const Sign sign = a.sign() ^ b.sign();
        if (a.isNan() || b.isNan()) return propagateNan(a, b);
        if (a.isInf() || b.isInf()) {
            if (a.isZero() || b.isZero()) return defaultNan();
            return infinity(sign);
        }
        if (a.isZero() || b.isZero()) return zero(sign);
        return multiplyFinite(a.unpack(), b.unpack());
    }
    [[gnu::always_inline]] static constexpr ExtendedFloat multiplyFinite(Unpacked x, Unpacked y) {
        // Two significands with their top bits set: the product's top bit
        // is bit 127 or 126.
        const U128 product = U128{x.significand} * y.significand;
        const int carry = static_cast<int>(product >> 127);
        return roundAndPack(x.sign ^ y.sign, x.exponent + y.exponent + carry,
                            product << (1 - carry));
    }

    // numerator / divisor and the remainder, for a divisor with its top bit
    // set and a quotient below 2^64. Two estimates in double precision —
    // the quotient's top bits, then the quotient of what is left — each
    // kept below the true value and then corrected exactly, so the result
    // does not depend on how the estimates were rounded. (A 128-bit
    // division calls a general library routine; the processor's 64-bit one
    // is slower than two of these steps.)
    struct QuotientRemainder {
        std::uint64_t quotient, remainder;
    };
    [[gnu::always_inline]] static constexpr QuotientRemainder divideWide(U128 numerator, std::uint64_t divisor) {
        // ≈ 2^11 / divisor; its top 53 bits are exact in a double.
        const double reciprocal = 1.0 / static_cast<double>(static_cast<std::int64_t>(divisor >> 11));
        // The numerator's top 53 bits (numerator ≥ 2^126 here): the
        // quotient to within ±0.25 × 2^16, taken one step of 2^16 lower.
        const auto top = static_cast<double>(static_cast<std::int64_t>(numerator >> 75));
        const auto steps = static_cast<std::int64_t>(top * reciprocal * 0x1p48) - 1;
        std::uint64_t quotient = static_cast<std::uint64_t>(steps) << 16;
        U128 rest = numerator - U128{quotient} * divisor;  // below 2^18 divisors
        const auto restTop = static_cast<double>(static_cast<std::int64_t>(rest >> 20));
        const auto more = static_cast<std::int64_t>(restTop * reciprocal * 0x1p9);
        const std::uint64_t below = static_cast<std::uint64_t>(more > 0 ? more - 1 : 0);
        quotient += below;
        rest -= U128{below} * divisor;
        while (rest >= divisor) {  // once or twice
            ++quotient;
            rest -= divisor;
        }
        return {quotient, static_cast<std::uint64_t>(rest)};
    }

    [[gnu::always_inline]] static constexpr ExtendedFloat divide(ExtendedFloat a, ExtendedFloat b) {
        if (a.isUnusual() || b.isUnusual()) [[unlikely]]
            return divideUnusual(a, b);
        return divideFinite(a.unpackNormal(), b.unpackNormal());
    }
    [[gnu::noinline]] static constexpr ExtendedFloat divideUnusual(ExtendedFloat a, ExtendedFloat b) {
        const Sign sign = a.sign() ^ b.sign();
        if (a.isNan() || b.isNan()) return propagateNan(a, b);
        if (a.isInf()) return b.isInf() ? defaultNan() : infinity(sign);
        if (b.isInf()) return zero(sign);
        if (b.isZero()) return a.isZero() ? defaultNan() : infinity(sign);
        if (a.isZero()) return zero(sign);
        return divideFinite(a.unpack(), b.unpack());
    }
    [[gnu::always_inline]] static constexpr ExtendedFloat divideFinite(Unpacked x, Unpacked y) {
        // A power of two (halving, say) only moves the exponent.
        if (y.significand == kIntegerBit)
            return roundAndPack(x.sign ^ y.sign, x.exponent - y.exponent,
                                U128{x.significand} << 64);
        // The quotient's 64 bits, and below them where the rest r / y
        // lies against one half: all that rounding once needs, here or
        // after the shift into the subnormal range.
        const bool atLeastOne = x.significand >= y.significand;
        const QuotientRemainder q = divideWide(U128{x.significand} << (atLeastOne ? 63 : 64), y.significand);
        constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
        std::uint64_t rest = 0;
        if (q.remainder != 0) {
            const U128 twice = U128{q.remainder} << 1;
            rest = twice > y.significand ? kHalf | 1 : twice == y.significand ? kHalf : 1;
        }
        const U128 quotient = (U128{q.quotient} << 64) | rest;
        return roundAndPack(x.sign ^ y.sign, x.exponent - y.exponent - (atLeastOne ? 0 : 1),
                            quotient);
    }

    template <class Format>
    static constexpr ExtendedFloat fromBinary(typename Format::Word word) {
        constexpr int kFractionBits = Format::kPrecision - 1;
        constexpr int kWordBits = kFractionBits + Format::kExponentBits + 1;
        constexpr int kMaxFormatBiased = (1 << Format::kExponentBits) - 1;
        const auto sign = static_cast<Sign>((word >> (kWordBits - 1)) << 15);
        const int exponentField = static_cast<int>(word >> kFractionBits) & kMaxFormatBiased;
        const std::uint64_t fractionField = word & ((typename Format::Word{1} << kFractionBits) - 1);
        if (exponentField != 0 && exponentField != kMaxFormatBiased) [[likely]]
            return make(sign, exponentField - Format::kBias + kBias, kIntegerBit | (fractionField << (63 - kFractionBits)));
        if (fractionField == 0) return exponentField == 0 ? zero(sign) : infinity(sign);
        if (exponentField == 0) {  // subnormal: normal here
            const int shift = std::countl_zero(fractionField);
            const int exponent = 1 - Format::kBias - kFractionBits + 63 - shift;
            return make(sign, exponent + kBias, fractionField << shift);
        }
        // NaN, loaded as the x87 loads it: the payload on top, quieted.
        return make(sign, kMaxBiased, kIntegerBit | kQuietBit | (fractionField << (63 - kFractionBits)));
    }

    // The encoding in the format, rounded once to nearest, ties to even.
    template <class Format>
    [[gnu::always_inline]] constexpr std::uint64_t toBinary() const {
        constexpr int kFractionBits = Format::kPrecision - 1;
        constexpr std::uint64_t kMaxFormatBiased = (std::uint64_t{1} << Format::kExponentBits) - 1;
        // Normal in the format or beyond it (∞ and NaN are beyond too, and
        // go with the rest): the top bits rounded; a carry out of them is
        // one more in the exponent field.
        const int field0 = biased() - kBias + Format::kBias;
        if (field0 < 1 || field0 >= static_cast<int>(kMaxFormatBiased)) [[unlikely]]
            return toBinaryOutside<Format>();
        const std::uint64_t sign = std::uint64_t{signBit()}
                                   << (kFractionBits + Format::kExponentBits);
        const std::uint64_t kept = rounded(m_significand >> (64 - Format::kPrecision),
                                           m_significand << Format::kPrecision);
        const std::uint64_t field =
            static_cast<std::uint64_t>(field0) + (kept >> Format::kPrecision);
        if (field >= kMaxFormatBiased) return sign | (kMaxFormatBiased << kFractionBits);
        return sign | (field << kFractionBits) | (kept & ((std::uint64_t{1} << kFractionBits) - 1));
    }
    template <class Format>
    [[gnu::noinline]] constexpr std::uint64_t toBinaryOutside() const {
        constexpr int kFractionBits = Format::kPrecision - 1;
        constexpr std::uint64_t kMaxFormatBiased = (std::uint64_t{1} << Format::kExponentBits) - 1;
        constexpr int kMinFormatExponent = 1 - Format::kBias;
        const std::uint64_t sign = std::uint64_t{signBit()} << (kFractionBits + Format::kExponentBits);
        if (isNan())
            return sign | (kMaxFormatBiased << kFractionBits) |
                   ((m_significand | kQuietBit) & ~kIntegerBit) >> (63 - kFractionBits);
        if (isZero()) return sign;
        // ∞, and finite values beyond the format's range
        if (biased() - kBias >= kMinFormatExponent)
            return sign | (kMaxFormatBiased << kFractionBits);
        // Below the format's normal range: the bits kept at its smallest
        // exponent, none when all lie below one half of its last place. A
        // carry into the top bit makes the smallest normal number, whose
        // exponent field 1 is that bit.
        const Unpacked u = unpack();
        const int shift = 64 - Format::kPrecision + kMinFormatExponent - u.exponent;
        return sign | (shift <= 64 ? roundedHigh(U128{u.significand} << (64 - shift)) : 0);
    }

    constexpr ExtendedFloat integral(bool nearest) const {
        if (isUnusual()) [[unlikely]] {
            if (isNan()) return quieted();
            if (isInf() || isZero()) return *this;
        }
        const Unpacked u = unpack();
        if (u.exponent >= 63) return *this;  // no fraction
        if (u.exponent < 0) {  // 0, or 1 for more than one half
            const bool aboveHalf = u.exponent == -1 && u.significand > kIntegerBit;
            return nearest && aboveHalf ? fromMagnitude(u.sign, 1) : zero(u.sign);
        }
        // The whole part (at least 1) and the fraction, each shift below 64.
        const std::uint64_t whole = u.significand >> (63 - u.exponent);
        const std::uint64_t fraction = u.significand << (u.exponent + 1);
        return fromMagnitude(u.sign, nearest ? rounded(whole, fraction) : whole);
    }

    constexpr std::int32_t saturatedInt32(bool nearest) const {
        const int exponent = biased() - kBias;
        if (exponent < -1) return 0;  // below one half: zeros and subnormals too
        if (exponent >= 31) {  // at least 2^31 in magnitude, ∞ or NaN
            if (isNan()) return 0;
            return signBit() ? INT32_MIN : INT32_MAX;
        }
        // The whole part and the fraction below it; at 2^−1 the whole part
        // is 0 and the fraction the significand itself.
        const std::uint64_t whole = exponent >= 0 ? m_significand >> (63 - exponent) : 0;
        const std::uint64_t magnitude =
            nearest ? rounded(whole, m_significand << (exponent + 1)) : whole;
        if (!signBit())
            return magnitude > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(magnitude);
        return static_cast<std::int32_t>(std::int64_t{0} - static_cast<std::int64_t>(magnitude));
    }

    constexpr std::int64_t truncatedInteger() const {
        if (isUnusual()) return 0;  // NaN, ±∞, zeros and subnormals alike
        const Unpacked u = unpack();
        if (u.exponent < 0) return 0;
        if (u.exponent > 62) return INT64_MIN;  // the x87's "integer indefinite"
        const auto magnitude = static_cast<std::int64_t>(u.significand >> (63 - u.exponent));
        return u.sign != 0 ? -magnitude : magnitude;
    }
};
