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
            *this = fromMagnitude(negative, magnitude);
        } else {
            *this = fromMagnitude(false, static_cast<std::uint64_t>(value));
        }
    }
    constexpr ExtendedFloat(double value) { *this = fromBinary<Double>(std::bit_cast<std::uint64_t>(value)); }
    constexpr ExtendedFloat(float value) { *this = fromBinary<Single>(std::bit_cast<std::uint32_t>(value)); }

    static constexpr ExtendedFloat fromBits(Bits bits) {
        ExtendedFloat x;
        x.m_significand = bits.significand;
        x.m_signExponent = bits.signExponent;
        return x;
    }
    constexpr Bits bits() const { return {m_significand, m_signExponent}; }

    // Nearest, ties to even; beyond the range ±∞.
    explicit constexpr operator double() const {
        return std::bit_cast<double>(static_cast<std::uint64_t>(toBinary<Double>()));
    }
    explicit constexpr operator float() const {
        return std::bit_cast<float>(static_cast<std::uint32_t>(toBinary<Single>()));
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

    friend constexpr ExtendedFloat operator-(ExtendedFloat x) { return x.withSign(!x.signBit()); }
    friend constexpr ExtendedFloat operator+(ExtendedFloat x) { return x; }
    friend constexpr ExtendedFloat operator+(ExtendedFloat a, ExtendedFloat b) { return add(a, b, false); }
    friend constexpr ExtendedFloat operator-(ExtendedFloat a, ExtendedFloat b) { return add(a, b, true); }
    friend constexpr ExtendedFloat operator*(ExtendedFloat a, ExtendedFloat b) { return multiply(a, b); }
    friend constexpr ExtendedFloat operator/(ExtendedFloat a, ExtendedFloat b) { return divide(a, b); }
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
        if (a == b) return std::partial_ordering::equivalent;
        if (a.signBit() != b.signBit())
            return a.signBit() ? std::partial_ordering::less : std::partial_ordering::greater;
        const bool larger = a.magnitudeKey() > b.magnitudeKey();
        return larger != a.signBit() ? std::partial_ordering::greater : std::partial_ordering::less;
    }

private:
    __extension__ typedef unsigned __int128 U128;

    static constexpr int kBias = 16383;
    static constexpr int kMaxBiased = 0x7FFF;
    static constexpr int kMinExponent = 1 - kBias;  // of the normal numbers
    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

    // A finite non-zero value: significand × 2^(exponent − 63), the
    // significand's top bit set (subnormals are normalised here).
    struct Unpacked {
        bool negative;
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
    constexpr bool isUnusual() const { return biased() == 0 || biased() == kMaxBiased; }
    constexpr std::uint64_t fraction() const { return m_significand & ~kIntegerBit; }
    constexpr bool isZero() const { return biased() == 0 && m_significand == 0; }
    constexpr U128 magnitudeKey() const { return (U128{std::uint64_t(biased())} << 64) | m_significand; }
    constexpr ExtendedFloat withSign(bool negative) const {
        ExtendedFloat x = *this;
        x.m_signExponent = static_cast<std::uint16_t>((m_signExponent & kMaxBiased) | (negative ? kSignBit : 0));
        return x;
    }

    static constexpr ExtendedFloat make(bool negative, int biasedExponent, std::uint64_t significand) {
        ExtendedFloat x;
        x.m_significand = significand;
        x.m_signExponent = static_cast<std::uint16_t>(biasedExponent | (negative ? kSignBit : 0));
        return x;
    }
    static constexpr ExtendedFloat zero(bool negative) { return make(negative, 0, 0); }
    static constexpr ExtendedFloat infinity(bool negative) { return make(negative, kMaxBiased, kIntegerBit); }
    // The x87's "real indefinite", the result of an invalid operation.
    static constexpr ExtendedFloat defaultNan() { return make(true, kMaxBiased, kIntegerBit | kQuietBit); }
    constexpr ExtendedFloat quieted() const {
        ExtendedFloat x = *this;
        x.m_significand |= kQuietBit;
        return x;
    }

    constexpr Unpacked unpack() const {
        if (biased() == 0) [[unlikely]] {  // subnormal: significand × 2^(kMinExponent − 63)
            const int shift = std::countl_zero(m_significand);
            return {signBit(), kMinExponent - shift, m_significand << shift};
        }
        return {signBit(), biased() - kBias, m_significand};
    }

    // An exact value in the normal range.
    static constexpr ExtendedFloat fromMagnitude(bool negative, std::uint64_t magnitude) {
        if (magnitude == 0) return zero(false);
        const int shift = std::countl_zero(magnitude);
        return make(negative, 63 - shift + kBias, magnitude << shift);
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

    // Rounds significand × 2^(exponent − 127), the significand's top bit
    // set, to the format: ties to even, gradual underflow, overflow to ∞.
    static constexpr ExtendedFloat roundAndPack(bool negative, int exponent, U128 significand) {
        if (exponent < kMinExponent) {
            significand = shiftRightSticky(significand, kMinExponent - exponent);
            exponent = kMinExponent;
        }
        auto kept = static_cast<std::uint64_t>(significand >> 64);
        const auto rest = static_cast<std::uint64_t>(significand);
        constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
        if (rest > kHalf || (rest == kHalf && (kept & 1) != 0)) {
            if (++kept == 0) {  // carried out of the significand
                kept = kIntegerBit;
                ++exponent;
            }
        }
        if ((kept & kIntegerBit) == 0) return make(negative, 0, kept);  // subnormal or zero
        if (exponent + kBias >= kMaxBiased) return infinity(negative);
        return make(negative, exponent + kBias, kept);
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

    static constexpr ExtendedFloat add(ExtendedFloat a, ExtendedFloat b, bool subtract) {
        if (a.isUnusual() || b.isUnusual()) [[unlikely]] {
            if (a.isNan() || b.isNan()) return propagateNan(a, b);
            if (subtract) b = -b;
            if (a.isInf() || b.isInf()) {
                if (a.isInf() && b.isInf() && a.signBit() != b.signBit()) return defaultNan();
                return a.isInf() ? a : b;
            }
            if (b.isZero()) return a.isZero() ? zero(a.signBit() && b.signBit()) : a;
            if (a.isZero()) return b;
        } else if (subtract) {
            b = -b;
        }
        Unpacked x = a.unpack(), y = b.unpack();
        if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
            const Unpacked t = x;
            x = y;
            y = t;
        }
        // 62 guard bits below the significand and a sticky bit: the sum is
        // rounded once, as if computed exactly.
        const U128 large = U128{x.significand} << 62;
        const U128 small = shiftRightSticky(U128{y.significand} << 62, x.exponent - y.exponent);
        U128 sum = x.negative == y.negative ? large + small : large - small;
        if (sum == 0) return zero(false);
        const int shift = leadingZeros(sum);
        return roundAndPack(x.negative, x.exponent + 2 - shift, sum << shift);
    }

    static constexpr ExtendedFloat multiply(ExtendedFloat a, ExtendedFloat b) {
        const bool negative = a.signBit() != b.signBit();
        if (a.isUnusual() || b.isUnusual()) [[unlikely]] {
            if (a.isNan() || b.isNan()) return propagateNan(a, b);
            if (a.isInf() || b.isInf()) {
                if (a.isZero() || b.isZero()) return defaultNan();
                return infinity(negative);
            }
            if (a.isZero() || b.isZero()) return zero(negative);
        }
        const Unpacked x = a.unpack(), y = b.unpack();
        const U128 product = U128{x.significand} * y.significand;
        const int shift = leadingZeros(product);
        return roundAndPack(negative, x.exponent + y.exponent + 1 - shift, product << shift);
    }

    // (high × 2^64 + low) / divisor and the remainder, for high < divisor
    // and a divisor with its top bit set: two steps of 32-bit digits, each
    // a 64-bit division (Knuth's algorithm D, as in Hacker's Delight's
    // divlu). A 128-bit division would call a general library routine.
    struct QuotientRemainder {
        std::uint64_t quotient, remainder;
    };
    static constexpr QuotientRemainder divideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
        constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
        const std::uint64_t d1 = divisor >> 32, d0 = divisor & (kBase - 1);
        const std::uint64_t digits[2] = {low >> 32, low & (kBase - 1)};
        std::uint64_t quotient = 0, rest = high;
        for (const std::uint64_t digit : digits) {
            std::uint64_t q = rest / d1, r = rest - q * d1;
            while (q >= kBase || q * d0 > ((r << 32) | digit)) {
                --q;
                r += d1;
                if (r >= kBase) break;
            }
            rest = ((rest << 32) | digit) - q * divisor;
            quotient = (quotient << 32) | q;
        }
        return {quotient, rest};
    }

    static constexpr ExtendedFloat divide(ExtendedFloat a, ExtendedFloat b) {
        const bool negative = a.signBit() != b.signBit();
        if (a.isUnusual() || b.isUnusual()) [[unlikely]] {
            if (a.isNan() || b.isNan()) return propagateNan(a, b);
            if (a.isInf()) return b.isInf() ? defaultNan() : infinity(negative);
            if (b.isInf()) return zero(negative);
            if (b.isZero()) return a.isZero() ? defaultNan() : infinity(negative);
            if (a.isZero()) return zero(negative);
        }
        const Unpacked x = a.unpack(), y = b.unpack();
        // The quotient's 64 bits, and below them where the rest r / y
        // lies against one half: all that rounding once needs, here or
        // after the shift into the subnormal range.
        const bool atLeastOne = x.significand >= y.significand;
        const U128 numerator = U128{x.significand} << (atLeastOne ? 63 : 64);
        const QuotientRemainder q = divideWide(static_cast<std::uint64_t>(numerator >> 64),
                                               static_cast<std::uint64_t>(numerator), y.significand);
        constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
        std::uint64_t rest = 0;
        if (q.remainder != 0) {
            const U128 twice = U128{q.remainder} << 1;
            rest = twice > y.significand ? kHalf | 1 : twice == y.significand ? kHalf : 1;
        }
        const U128 quotient = (U128{q.quotient} << 64) | rest;
        return roundAndPack(negative, x.exponent - y.exponent - (atLeastOne ? 0 : 1), quotient);
    }

    template <class Format>
    static constexpr ExtendedFloat fromBinary(typename Format::Word word) {
        constexpr int kFractionBits = Format::kPrecision - 1;
        constexpr int kWordBits = kFractionBits + Format::kExponentBits + 1;
        constexpr int kMaxFormatBiased = (1 << Format::kExponentBits) - 1;
        const bool negative = (word >> (kWordBits - 1)) != 0;
        const int exponentField = static_cast<int>(word >> kFractionBits) & kMaxFormatBiased;
        const std::uint64_t fractionField = word & ((typename Format::Word{1} << kFractionBits) - 1);
        if (exponentField == kMaxFormatBiased) {
            if (fractionField == 0) return infinity(negative);
            // Loaded as the x87 loads it: the payload on top, quieted.
            return make(negative, kMaxBiased, kIntegerBit | kQuietBit | (fractionField << (63 - kFractionBits)));
        }
        if (exponentField == 0) {
            if (fractionField == 0) return zero(negative);
            const int shift = std::countl_zero(fractionField);
            const int exponent = 1 - Format::kBias - kFractionBits + 63 - shift;
            return make(negative, exponent + kBias, fractionField << shift);
        }
        return make(negative, exponentField - Format::kBias + kBias,
                     kIntegerBit | (fractionField << (63 - kFractionBits)));
    }

    // The encoding in the format, rounded once to nearest, ties to even.
    template <class Format>
    constexpr std::uint64_t toBinary() const {
        constexpr int kFractionBits = Format::kPrecision - 1;
        constexpr std::uint64_t kMaxFormatBiased = (std::uint64_t{1} << Format::kExponentBits) - 1;
        constexpr int kMinFormatExponent = 1 - Format::kBias;
        const std::uint64_t sign = std::uint64_t{signBit()} << (kFractionBits + Format::kExponentBits);
        if (isNan())
            return sign | (kMaxFormatBiased << kFractionBits) |
                   ((m_significand | kQuietBit) & ~kIntegerBit) >> (63 - kFractionBits);
        if (isInf()) return sign | (kMaxFormatBiased << kFractionBits);
        if (isZero()) return sign;
        const Unpacked u = unpack();
        int shift = 64 - Format::kPrecision;
        int exponent = u.exponent;
        if (exponent < kMinFormatExponent) {  // subnormal in the format
            shift += kMinFormatExponent - exponent;
            exponent = kMinFormatExponent;
        }
        std::uint64_t kept = 0;
        if (shift < 64) {
            kept = u.significand >> shift;
            const std::uint64_t rest = u.significand & ((std::uint64_t{1} << shift) - 1);
            const std::uint64_t half = std::uint64_t{1} << (shift - 1);
            if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
        } else if (shift == 64) {  // only the rounding bit is left: above half rounds up
            kept = u.significand > kIntegerBit ? 1 : 0;
        }
        if (kept >> Format::kPrecision) {  // carried into a new top bit
            kept >>= 1;
            ++exponent;
        }
        // Subnormals (and a carry into the smallest normal) have the
        // exponent field 0 or 1 from the top bit alone.
        const std::uint64_t exponentField =
            (kept >> kFractionBits) == 0 ? 0 : static_cast<std::uint64_t>(exponent + Format::kBias);
        if (exponentField >= kMaxFormatBiased) return sign | (kMaxFormatBiased << kFractionBits);
        return sign | (exponentField << kFractionBits) | (kept & ((std::uint64_t{1} << kFractionBits) - 1));
    }

    constexpr ExtendedFloat integral(bool nearest) const {
        if (isNan()) return quieted();
        if (isInf() || isZero()) return *this;
        const Unpacked u = unpack();
        if (u.exponent >= 63) return *this;
        std::uint64_t whole = 0;
        if (u.exponent >= 0) {
            const int shift = 63 - u.exponent;
            whole = u.significand >> shift;
            if (nearest) {
                const std::uint64_t rest = u.significand & ((std::uint64_t{1} << shift) - 1);
                const std::uint64_t half = std::uint64_t{1} << (shift - 1);
                if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
            }
        } else if (nearest && u.exponent == -1 && u.significand > kIntegerBit) {
            whole = 1;  // above one half
        }
        if (whole == 0) return zero(u.negative);
        return fromMagnitude(u.negative, whole);
    }

    constexpr std::int64_t truncatedInteger() const {
        if (!isFinite() || isZero()) return 0;
        const Unpacked u = unpack();
        if (u.exponent < 0) return 0;
        if (u.exponent > 62) return INT64_MIN;  // the x87's "integer indefinite"
        const auto magnitude = static_cast<std::int64_t>(u.significand >> (63 - u.exponent));
        return u.negative ? -magnitude : magnitude;
    }
};
