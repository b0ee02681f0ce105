/*
 * Checks NumberFormat's three conversions to text. fixed takes an Extended value, a minimum width
 * and a count of decimals. general takes an Extended value and gives 15 significant digits.
 * decimal takes a 32-bit integer. The cases trace: rounding of binary values just below or exactly
 * at the half; padding, and fields too long for their width; infinity; and where general switches
 * between fixed and scientific form.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "data/NumberFormat.h"

namespace {

struct FixedCase {
    const char* what;
    Extended value;
    int width, decimals;
    const char* expected;
};

TEST(NumberFormat, FixedPointForms) {
    const Extended inf = std::numeric_limits<double>::infinity();
    // The rounding works on the exact binary value, with halves going away from zero. So 1.265f,
    // widened to 1.26499998…, rounds down, while 0.125 is exact and rounds up. Width is a minimum
    // and never cuts: 9.96 carries to 10.0, four characters for width 2, and 123456.8 is printed
    // whole.
    const FixedCase cases[] = {
        {"single 1.265 is 1.26499998… and rounds down", 1.265f, 2, 2, "1.26"},
        {"exact half goes away from zero", 0.125, 2, 2, "0.13"},
        {"negative half goes away from zero", -0.125, 2, 2, "-0.13"},
        // 0.12499999999999999999 in extended precision: one last place below 0.125.
        {"digits beyond the 18th are rounded first", Extended(0.125) - 0x1p-67, 2, 2, "0.13"},
        {"double 0.045 is below the half", 0.045, 2, 2, "0.04"},
        {"width 4 pads one blank", 5, 4, 1, " 5.0"},
        {"wide enough needs no blank", 12.5, 4, 1, "12.5"},
        {"negative", -2, 4, 1, "-2.0"},
        {"single 0.14", 0.14f, 4, 1, " 0.1"},
        {"single 1.7 shows two decimals", 1.7f, 3, 2, "1.70"},
        {"single 1.3", 1.3f, 2, 1, "1.3"},
        {"minus one", -1, 2, 1, "-1.0"},
        {"carry into a new digit", 9.96, 2, 1, "10.0"},
        {"zero", 0, 4, 1, " 0.0"},
        {"rounds to zero without a sign", -0.04, 2, 1, "0.0"},
        {"below the shown decimals", 0.0004, 2, 2, "0.00"},
        {"half of the last place from below one", 0.05, 2, 1, "0.1"},
        {"longer than the width", 123456.789, 4, 1, "123456.8"},
        {"more digits than 18", 1e20, 2, 1, "100000000000000000000.0"},
        {"infinity", inf, 4, 1, " INF"},
        {"negative infinity", -inf, 2, 2, "-INF"},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NumberFormat::fixed(c.value, c.width, c.decimals), c.expected);
    }
}

struct GeneralCase {
    const char* what;
    Extended value;
    const char* expected;
};

TEST(NumberFormat, GeneralForm) {
    // Scientific form starts below 0.0001 and from 16 integer digits (1e15). Otherwise the value
    // keeps at most 15 significant digits, with trailing zeros and a bare point dropped. So 0.1 +
    // 0.2 shows as 0.3, and 99999999999999.99, with 16 significant digits, carries to
    // 100000000000000, which still has only 15 integer digits.
    const GeneralCase cases[] = {
        {"double 2.4", 2.4, "2.4"},
        {"whole number drops the point", 2.0, "2"},
        {"double 1.85", 1.85, "1.85"},
        {"extended 21 × 0.14 + 1", 21 * (Extended(14) / 100) + 2 - 1, "3.94"},
        {"extended 20 × 0.14", 20 * (Extended(14) / 100) + 1 - 1, "2.8"},
        {"exact half", 10.5, "10.5"},
        {"negative whole", -6, "-6"},
        {"zero", 0, "0"},
        {"0.0001 is still fixed", 0.0001, "0.0001"},
        {"below 0.0001 is scientific", 0.00001, "1E-5"},
        {"negative small", -2.25e-7, "-2.25E-7"},
        {"15 integer digits are fixed", 123456789012345.0, "123456789012345"},
        {"16 integer digits are scientific", 1e15, "1E15"},
        {"rounded to 15 digits", 1234567890123456.0, "1.23456789012346E15"},
        {"large with a fraction of the mantissa", 1.5e20, "1.5E20"},
        {"a third", Extended(1) / 3, "0.333333333333333"},
        {"two thirds rounds up", Extended(2) / 3, "0.666666666666667"},
        {"double sum 0.1 + 0.2", 0.1 + 0.2, "0.3"},
        {"carry through all 15 digits", 99999999999999.99, "100000000000000"},
    };
    for (const GeneralCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NumberFormat::general(c.value), c.expected);
    }
}

TEST(NumberFormat, Decimal) {
    EXPECT_EQ(NumberFormat::decimal(0), "0");
    EXPECT_EQ(NumberFormat::decimal(-5), "-5");
    // The 32-bit minimum is checked because its magnitude has no positive int32 counterpart.
    EXPECT_EQ(NumberFormat::decimal(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

}  // namespace
