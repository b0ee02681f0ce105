// ExtendedFloat against the x87, bit for bit: every operation the
// calculation uses, on millions of operands from the model's ranges and the
// hard cases (tests/numeric/ExtendedOperands.h).

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "tests/numeric/ExtendedOperands.h"
#include "tests/numeric/NativeExtended.h"

namespace {

using ExtendedOperands::Random;

// Operations per kind; the sanitizer build, ten times slower, runs fewer.
#ifdef VEXLO_DIFFERENTIAL_OPERATIONS
constexpr int kOperations = VEXLO_DIFFERENTIAL_OPERATIONS;
#else
constexpr int kOperations = 10'000'000;
#endif

// Runs `check` on kOperations draws; it returns an empty string or what
// differs. Stops at the first few differences.
template <class Check>
void runMany(std::uint64_t seed, Check check) {
    // A fixed seed makes each run draw the same operands, so any difference it reports can be
    // reproduced by running again.
    Random r(seed);
    int failures = 0;
    // Stopping after five differences keeps a systematic error from filling the log with millions
    // of failures, while still showing several examples.
    for (int i = 0; i < kOperations && failures < 5; ++i) {
        // The check returns an empty string when both sides agree, and otherwise the message to
        // report.
        const std::string difference = check(r);
        if (!difference.empty()) {
            ADD_FAILURE() << difference;
            ++failures;
        }
    }
}

// Compares encodings rather than values, so a result must match the x87 in the sign of a zero and
// in a NaN's payload as well as in its value.
std::string compared(const char* what, ExtendedFloat a, ExtendedFloat b, ExtendedFloat::Bits portable,
                     ExtendedFloat::Bits native) {
    if (portable == native) return {};
    return std::string(what) + " of " + hexOf(a.bits()) + ", " + hexOf(b.bits()) + ": " +
           hexOf(portable) + " instead of " + hexOf(native);
}

struct Arithmetic {
    const char* name;
    char symbol;
    ExtendedFloat (*portable)(ExtendedFloat, ExtendedFloat);
    long double (*native)(long double, long double);
};

class ExtendedAgainstX87 : public testing::TestWithParam<Arithmetic> {};

TEST_P(ExtendedAgainstX87, ArithmeticRoundsAsTheX87) {
    const Arithmetic op = GetParam();
    // Adding the symbol's character code to the base seed gives each of the four operations its
    // own stream of operands.
    runMany(0xA11CE + op.symbol, [&](Random& r) {
        // pairFor swaps in a rounding pair chosen by the symbol for about one draw in four.
        const auto [a, b] = ExtendedOperands::pairFor(op.symbol, r);
        // Both sides get the same operands: the portable result's bits are set against those of
        // the same operation on the converted long doubles.
        return compared(op.name, a, b, op.portable(a, b).bits(),
                        bitsOf(op.native(toNative(a), toNative(b))));
    });
}

// The name function makes each parameter's name the test's suffix, so a failure reads as
// ArithmeticRoundsAsTheX87/sum and so on.
INSTANTIATE_TEST_SUITE_P(
    EveryOperation, ExtendedAgainstX87,
    testing::Values(
        Arithmetic{"sum", '+', [](ExtendedFloat a, ExtendedFloat b) { return a + b; },
                   [](long double a, long double b) { return a + b; }},
        Arithmetic{"difference", '-', [](ExtendedFloat a, ExtendedFloat b) { return a - b; },
                   [](long double a, long double b) { return a - b; }},
        Arithmetic{"product", '*', [](ExtendedFloat a, ExtendedFloat b) { return a * b; },
                   [](long double a, long double b) { return a * b; }},
        Arithmetic{"quotient", '/', [](ExtendedFloat a, ExtendedFloat b) { return a / b; },
                   [](long double a, long double b) { return a / b; }}),
    [](const testing::TestParamInfo<Arithmetic>& info) { return std::string(info.param.name); });

TEST(ExtendedAgainstX87Comparisons, OrderAsTheX87) {
    runMany(0xC0FFEE, [](Random& r) -> std::string {
        const auto [a, b] = ExtendedOperands::pairFor('<', r);
        const long double x = toNative(a), y = toNative(b);
        // All six operators are checked separately because NaN operands make every ordered
        // comparison false and != true, so one operator cannot be derived from another.
        const bool same = (a < b) == (x < y) && (a <= b) == (x <= y) && (a > b) == (x > y) &&
                          (a >= b) == (x >= y) && (a == b) == (x == y) && (a != b) == (x != y);
        return same ? "" : "comparison of " + hexOf(a.bits()) + ", " + hexOf(b.bits());
    });
}

// Conversions to the binary formats and to integral values, one operand;
// the result as one word (an extended result as its sign-and-exponent word
// above its significand).
__extension__ typedef unsigned __int128 Word;

Word wordOf(ExtendedFloat::Bits bits) {
    // The sign-and-exponent word goes above bit 64, so one 128-bit comparison covers both parts;
    // narrower results zero-extend, so their upper part stays 0.
    return (Word{bits.signExponent} << 64) | bits.significand;
}

struct Conversion {
    const char* name;
    Word (*portable)(ExtendedFloat);
    Word (*native)(long double);
};

class ExtendedConversions : public testing::TestWithParam<Conversion> {};

TEST_P(ExtendedConversions, ConvertAsTheX87) {
    const Conversion c = GetParam();
    // The seed depends only on the name's length, so conversions whose names are equally long draw
    // the same operands.
    runMany(0xD0 + std::string(c.name).size(), [&](Random& r) -> std::string {
        const ExtendedFloat a = ExtendedOperands::operand(r);
        const Word portable = c.portable(a), native = c.native(toNative(a));
        if (portable == native) return {};
        return std::string(c.name) + " of " + hexOf(a.bits()) + " differs";
    });
}

// The integer conversion as the calculation uses it: of integral values it
// has clamped into the 32-bit range first, NaN taken as 0.
std::int32_t clampedToInt32(long double integral) {
    // NaN is sent to 0 first because converting NaN to an integer type is undefined.
    if (std::isnan(integral)) return 0;
    // Clamping before the cast keeps it defined: 3e9 becomes 2147483647 and −∞ becomes
    // −2147483648.
    return static_cast<std::int32_t>(std::fmin(std::fmax(integral, -2147483648.0L), 2147483647.0L));
}
// Truncates, then clamps by comparison: −2147483648.7 truncates to −2147483648 and gives
// INT32_MIN, and 2147483647.9 gives INT32_MAX.
std::int32_t clampedToInt32(ExtendedFloat v) {
    if (v.isNan()) return 0;
    const ExtendedFloat t = v.truncated();
    if (t <= -2147483648.0) return INT32_MIN;
    if (t >= 2147483647.0) return INT32_MAX;
    return static_cast<std::int32_t>(t);
}

INSTANTIATE_TEST_SUITE_P(
    EveryConversion, ExtendedConversions,
    testing::Values(
        Conversion{"double", [](ExtendedFloat a) -> Word { return std::bit_cast<std::uint64_t>(double(a)); },
                   [](long double a) -> Word { return std::bit_cast<std::uint64_t>(double(a)); }},
        Conversion{"float", [](ExtendedFloat a) -> Word { return std::bit_cast<std::uint32_t>(float(a)); },
                   [](long double a) -> Word { return std::bit_cast<std::uint32_t>(float(a)); }},
        Conversion{"nearestIntegral", [](ExtendedFloat a) { return wordOf(a.nearestIntegral().bits()); },
                   [](long double a) { return wordOf(bitsOf(std::rint(a))); }},
        Conversion{"truncated", [](ExtendedFloat a) { return wordOf(a.truncated().bits()); },
                   [](long double a) { return wordOf(bitsOf(std::trunc(a))); }},
        Conversion{"int32", [](ExtendedFloat a) -> Word { return std::uint32_t(clampedToInt32(a)); },
                   [](long double a) -> Word {
                       // The native side truncates before clamping, in the same order as the
                       // portable overload.
                       return std::uint32_t(clampedToInt32(std::trunc(a)));
                   }},
        // The calculation's rounding to a 32-bit integer, in one pass.
        Conversion{"nearestInt32",
                   [](ExtendedFloat a) -> Word { return std::uint32_t(a.nearestInt32()); },
                   [](long double a) -> Word {
                       // rint in the default rounding mode rounds ties to even, so 2.5 gives 2 and
                       // 3.5 gives 4, before the clamp.
                       return std::uint32_t(clampedToInt32(std::rint(a)));
                   }},
        Conversion{"truncatedInt32",
                   [](ExtendedFloat a) -> Word { return std::uint32_t(a.truncatedInt32()); },
                   [](long double a) -> Word {
                       // The same two-step reference as int32, here checking the one-pass method
                       // against it.
                       return std::uint32_t(clampedToInt32(std::trunc(a)));
                   }}),
    [](const testing::TestParamInfo<Conversion>& info) { return std::string(info.param.name); });

// Conversions into the extended format: exact, so every encoding of the
// source formats must come out as the x87 loads it.
TEST(ExtendedAgainstX87Loads, EveryBinaryAndIntegerLoadsExactly) {
    runMany(0x10AD, [](Random& r) -> std::string {
        // Unshifted words cover every exponent, NaN and ∞ included; shifting right by up to 63
        // clears high bits, giving small integers, subnormals and zero.
        const std::uint64_t word = r.next() >> (r.coin() ? 0 : r.below(64));
        const auto d = std::bit_cast<double>(word);
        // The float and int32 readings take only the low 32 bits of the same word.
        const auto f = std::bit_cast<float>(static_cast<std::uint32_t>(word));
        const auto i32 = static_cast<std::int32_t>(word);
        const auto i64 = static_cast<std::int64_t>(word);
        if (ExtendedFloat(d).bits() != bitsOf(d)) return "double " + std::to_string(word);
        if (ExtendedFloat(f).bits() != bitsOf(f)) return "float " + std::to_string(word);
        if (ExtendedFloat(i32).bits() != bitsOf(i32)) return "int32 " + std::to_string(i32);
        // The extended format's 64-bit significand holds every int64, so this conversion rounds
        // nothing and must be exact.
        if (ExtendedFloat(i64).bits() != bitsOf(static_cast<long double>(i64)))
            return "int64 " + std::to_string(i64);
        return {};
    });
}

}  // namespace
