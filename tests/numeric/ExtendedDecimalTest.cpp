// Decimal texts read into the extended format against the x87's own reading
// (glibc's strtold, rounded once to nearest), bit for bit: random texts over
// the whole range, and the hard ones — half-way points between neighbouring
// values and texts a last digit above or below them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "numeric/ExtendedDecimal.h"
#include "tests/numeric/ExtendedOperands.h"
#include "tests/numeric/NativeExtended.h"

namespace {

using ExtendedOperands::Random;

// Texts per test; the sanitizer build, ten times slower, reads fewer.
#ifdef VEXLO_DIFFERENTIAL_OPERATIONS
constexpr int kTexts = 2'000;
#else
constexpr int kTexts = 20'000;
#endif

// digits × 10^exponent
struct Decimal {
    std::string digits;
    long long exponent = 0;
};

std::string textOf(bool negative, const Decimal& d) {
    return (negative ? "-" : "") + d.digits + "e" + std::to_string(d.exponent);
}

std::string compared(bool negative, const Decimal& d) {
    const std::string text = textOf(negative, d);
    const ExtendedFloat::Bits portable =
        ExtendedDecimal::fromDecimal(negative, d.digits, d.exponent).bits();
    const ExtendedFloat::Bits native = bitsOf(std::strtold(text.c_str(), nullptr));
    if (portable == native) return {};
    return text.substr(0, 60) + "…: " + hexOf(portable) + " instead of " + hexOf(native);
}

// Every digit of a positive finite long double: printf gives them exactly
// when asked for enough. x = k × 2^(e − 63), k below 2^64: a fraction
// of 63 − e binary places has as many decimals, of which about 0.7 × (63 − e)
// + 20 are significant; an integer has fewer digits than 25 + (e − 63).
Decimal exactDecimal(long double x) {
    int e = 0;
    std::frexp(x, &e);
    const int digits = 25 + std::abs(63 - (e - 1));
    std::vector<char> text(static_cast<std::size_t>(digits) + 32);
    std::snprintf(text.data(), text.size(), "%.*Le", digits, x);
    const std::string s(text.data());
    const std::size_t exponentAt = s.find('e');
    Decimal d{s.substr(0, 1) + s.substr(2, exponentAt - 2),
              std::stoll(s.substr(exponentAt + 1)) - digits};
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.exponent;
    }
    return d;
}

// (a + b) / 2, as (a + b) × 5 one place lower: exact.
Decimal halfWay(Decimal a, Decimal b) {
    const long long exponent = std::min(a.exponent, b.exponent);
    a.digits.append(static_cast<std::size_t>(a.exponent - exponent), '0');
    b.digits.append(static_cast<std::size_t>(b.exponent - exponent), '0');
    const std::size_t n = std::max(a.digits.size(), b.digits.size()) + 2;
    a.digits.insert(0, n - a.digits.size(), '0');
    b.digits.insert(0, n - b.digits.size(), '0');
    std::string sum(n, '0');
    int carry = 0;
    for (std::size_t i = n; i-- > 0;) {
        const int digit = (a.digits[i] - '0') * 5 + (b.digits[i] - '0') * 5 + carry;
        sum[i] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    return {sum, exponent - 1};
}

// One unit more or less in a further last place.
Decimal nudged(Decimal d, bool up) {
    d.digits += up ? '1' : '0';
    --d.exponent;
    if (!up) {
        std::size_t i = d.digits.size() - 1;
        for (; d.digits[i] == '0'; --i) d.digits[i] = '9';
        --d.digits[i];
    }
    return d;
}

TEST(ExtendedDecimal, RandomTextsReadAsTheX87) {
    Random r(0xDEC1);
    int failures = 0;
    for (int i = 0; i < kTexts && failures < 5; ++i) {
        Decimal d;
        const std::uint32_t length = 1 + r.below(40);
        const bool runs = r.coin();  // long runs of 0 or 9 lie near the format's values
        for (std::uint32_t k = 0; k < length; ++k) {
            const char digit = runs && k > 2 ? (d.digits[2] < '5' ? '0' : '9')
                                             : static_cast<char>('0' + r.below(10));
            d.digits += digit;
        }
        if (runs) d.digits += static_cast<char>('0' + r.below(10));
        // mostly the model's magnitudes, sometimes the ends of the range
        d.exponent = r.below(8) == 0 ? static_cast<long long>(r.below(9'900)) - 4'960
                                     : static_cast<long long>(r.below(60)) - 40;
        const bool negative = r.coin();
        const std::string difference = compared(negative, d);
        if (!difference.empty()) {
            ADD_FAILURE() << difference;
            ++failures;
        }
    }
}

TEST(ExtendedDecimal, HalfWayPointsGoToTheEvenNeighbour) {
    Random r(0x5EA);
    int failures = 0;
    for (int i = 0; i < kTexts / 20 && failures < 5; ++i) {
        // Neighbours mostly of the model's magnitudes, sometimes anywhere,
        // subnormals and the largest values included.
        const int biased = r.below(10) == 0 ? static_cast<int>(r.below(0x7FFE))
                                            : 16'383 - 40 + static_cast<int>(r.below(80));
        const std::uint64_t significand = r.next() | (biased == 0 ? 0 : std::uint64_t{1} << 63);
        const long double x =
            toNative(ExtendedOperands::fromParts(false, biased, significand >> (biased == 0)));
        const long double next = std::nextafter(x, INFINITY);
        if (x == 0 || std::isinf(next)) continue;
        const Decimal half = halfWay(exactDecimal(x), exactDecimal(next));
        for (const Decimal& d : {half, nudged(half, true), nudged(half, false)}) {
            const std::string difference = compared(r.coin(), d);
            if (!difference.empty()) {
                ADD_FAILURE() << difference;
                ++failures;
            }
        }
    }
}

// The ends of the range, where a text becomes ∞ or 0.
TEST(ExtendedDecimal, EndsOfTheRangeReadAsTheX87) {
    const long double largest = std::nextafter(INFINITY, 0.0L);
    const Decimal smallest = exactDecimal(std::nextafter(0.0L, 1.0L));
    const Decimal halfSmallest = halfWay(smallest, Decimal{"0", 0});
    const struct {
        const char* name;
        Decimal text;
    } cases[] = {
        {"largest", exactDecimal(largest)},
        {"a little above the largest", nudged(exactDecimal(largest), true)},
        {"beyond the range", {"1", 4'933}},
        {"far beyond", {"1", 1'000'000'000}},
        {"smallest subnormal", smallest},
        {"half the smallest subnormal: to 0, the even one", halfSmallest},
        {"a little above that", nudged(halfSmallest, true)},
        {"far below", {"1", -1'000'000'000}},
        {"zero", {"000", 5}},
        {"a long text of zeros after a digit", {"1" + std::string(20'000, '0') + "1", -20'001}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool negative : {false, true}) EXPECT_EQ(compared(negative, c.text), "");
    }
}

}  // namespace
