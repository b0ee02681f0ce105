#pragma once

// A decimal number read into the extended format, rounded once to nearest,
// ties to even: what the x87 holds of a typed number, worked out exactly in
// integers so that every processor reads a text alike (a binary128 long
// double, read first and rounded again, would differ on texts within its
// last place of an extended half-way point).

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "numeric/ExtendedFloat.h"

namespace ExtendedDecimal {

namespace detail {

__extension__ typedef unsigned __int128 Wide;

// A non-negative integer of any size: 32-bit limbs, lowest first, no
// leading zero limbs. Just what the exact division below needs.
class Natural {
public:
    bool isZero() const { return m_limbs.empty(); }
    int bitLength() const {
        if (m_limbs.empty()) return 0;
        return static_cast<int>(32 * m_limbs.size()) - std::countl_zero(m_limbs.back());
    }

    void multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : m_limbs) {
            carry += std::uint64_t{limb} * factor;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0) m_limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    void multiplyByPowerOfTen(std::int64_t power) {
        constexpr std::uint32_t kBillion = 1'000'000'000;
        for (; power >= 9; power -= 9) multiplyAdd(kBillion, 0);
        std::uint32_t rest = 1;
        for (; power > 0; --power) rest *= 10;
        multiplyAdd(rest, 0);
    }
    void shiftLeft(int bits) {
        if (m_limbs.empty() || bits <= 0) return;
        m_limbs.insert(m_limbs.begin(), static_cast<std::size_t>(bits / 32), 0);
        const int within = bits % 32;
        if (within == 0) return;
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : m_limbs) {
            const std::uint32_t next = limb >> (32 - within);
            limb = (limb << within) | carry;
            carry = next;
        }
        if (carry != 0) m_limbs.push_back(carry);
    }
    void shiftRightOne() {
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            const std::uint32_t above = i + 1 < m_limbs.size() ? m_limbs[i + 1] : 0;
            m_limbs[i] = (m_limbs[i] >> 1) | (above << 31);
        }
        trim();
    }
    friend bool operator>=(const Natural& a, const Natural& b) {
        if (a.m_limbs.size() != b.m_limbs.size()) return a.m_limbs.size() > b.m_limbs.size();
        return !std::lexicographical_compare(a.m_limbs.rbegin(), a.m_limbs.rend(),
                                             b.m_limbs.rbegin(), b.m_limbs.rend());
    }
    // *this − b, for b ≤ *this.
    void subtract(const Natural& b) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            std::int64_t d =
                std::int64_t{m_limbs[i]} - borrow - (i < b.m_limbs.size() ? b.m_limbs[i] : 0);
            borrow = d < 0 ? 1 : 0;
            m_limbs[i] = static_cast<std::uint32_t>(d + (borrow << 32));
        }
        trim();
    }

private:
    void trim() {
        while (!m_limbs.empty() && m_limbs.back() == 0) m_limbs.pop_back();
    }
    std::vector<std::uint32_t> m_limbs;
};

// Decimal orders of magnitude past which the value is ±∞ or rounds to ±0:
// the format's largest value is about 1.19 × 10^4932, half its smallest
// subnormal about 1.8 × 10^−4951.
inline constexpr std::int64_t kAboveRange = 4934;
inline constexpr std::int64_t kBelowRange = -4951;
// Significant digits beyond these cannot move the rounding: no value of the
// format and no half-way point between two has more (its binary fraction
// ends within 2^−16446, and 2^−k has k decimals of which about 0.7 k are
// significant). The rest only tells whether anything follows.
inline constexpr std::size_t kDigitsThatMatter = 12'000;

}  // namespace detail

// digits × 10^exponent, digits being decimal digits only ('0' … '9', any
// number, leading zeros allowed).
inline ExtendedFloat fromDecimal(bool negative, std::string_view digits, std::int64_t exponent) {
    using detail::Natural;
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    digits.remove_prefix(first);
    const ExtendedFloat zero = negative ? -ExtendedFloat() : ExtendedFloat();
    if (digits.empty()) return zero;
    const auto magnitude = static_cast<std::int64_t>(digits.size()) + exponent;
    if (magnitude >= detail::kAboveRange)  // ±∞
        return ExtendedFloat(negative ? -1.0 : 1.0) / ExtendedFloat();
    if (magnitude < detail::kBelowRange) return zero;

    // The value is numerator / denominator, both integers.
    bool tail = false;
    if (digits.size() > detail::kDigitsThatMatter) {
        const std::string_view dropped = digits.substr(detail::kDigitsThatMatter);
        tail = dropped.find_first_not_of('0') != std::string_view::npos;
        exponent += static_cast<std::int64_t>(dropped.size());
        digits = digits.substr(0, detail::kDigitsThatMatter);
    }
    Natural numerator, denominator;
    for (std::size_t i = 0; i < digits.size(); i += 9) {  // nine digits at a time
        std::uint32_t factor = 1, chunk = 0;
        for (const char digit : digits.substr(i, 9)) {
            factor *= 10;
            chunk = chunk * 10 + static_cast<std::uint32_t>(digit - '0');
        }
        numerator.multiplyAdd(factor, chunk);
    }
    if (tail) {  // something after the kept digits: a 1 one place further
        numerator.multiplyAdd(10, 1);
        --exponent;
    }
    denominator.multiplyAdd(1, 1);
    if (exponent >= 0)
        numerator.multiplyByPowerOfTen(exponent);
    else
        denominator.multiplyByPowerOfTen(-exponent);

    // Scaled by 2^scale, the quotient has 65 or 66 bits: the 64 kept and
    // one or two below them; whether a remainder is left stands for all the
    // rest.
    const int scale = 65 + denominator.bitLength() - numerator.bitLength();
    numerator.shiftLeft(scale);
    denominator.shiftLeft(-scale);
    denominator.shiftLeft(65);
    detail::Wide quotient = 0;
    for (int bit = 65; bit >= 0; --bit) {
        if (numerator >= denominator) {
            numerator.subtract(denominator);
            quotient |= detail::Wide{1} << bit;
        }
        denominator.shiftRightOne();
    }
    // quotient × 2^−scale, its top bit moved to bit 127.
    const int up = std::countl_zero(static_cast<std::uint64_t>(quotient >> 64));
    quotient <<= up;
    const auto high = static_cast<std::uint64_t>(quotient >> 64);
    const auto low = static_cast<std::uint64_t>(quotient) | (numerator.isZero() ? 0 : 1);
    return ExtendedFloat::roundedFrom(negative, 127 - up - scale, high, low);
}

}  // namespace ExtendedDecimal
