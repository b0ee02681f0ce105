/*
 * Checks Variant's conversions to integer, real, text and truth, the column origin that withOrigin
 * attaches, and addition, using the helpers from variant_values. toInt rounds reals half to even
 * and reads trimmed number text. toText prints reals in the general form. toBool accepts number
 * text and the words true and false in any case. The origin shows only in error messages. The +
 * operator adds numbers, joins texts and gives null when either side is null.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/DataError.h"
#include "data/Variant.h"
#include "tests/support/ExpectThrowMessage.h"
#include "tests/support/VariantValues.h"

namespace {

using namespace variant_values;

struct IntCase {
    const char* what;
    Variant value;
    std::int32_t expected;
};

TEST(VariantTest, ConvertsToInt) {
    // Half goes to even, so 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. 2147483647.4 rounds to
    // int32 max and so still fits. The text " 3.5 " is trimmed, read as 3.5 and rounded to 4.
    const IntCase cases[] = {
        {"half goes to even, down", R(2.5), 2},
        {"half goes to even, up", R(3.5), 4},
        {"negative half goes to even", R(-2.5), -2},
        {"below half", R(2.49), 2},
        {"above half", R(-2.51), -3},
        {"integer", I(-7), -7},
        {"int32 max", I(2147483647), 2147483647},
        {"int32 min", I(-2147483647 - 1), -2147483647 - 1},
        {"real just inside after rounding", R(2147483647.4), 2147483647},
        {"number text", T("12"), 12},
        {"real text with blanks", T(" 3.5 "), 4},
        {"exponent text", T("-4e2"), -400},
        {"true counts as one", B(true), 1},
        {"false", B(false), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.value.toInt(), c.expected);
    }
}

TEST(VariantTest, ConvertsToRealTextAndTruth) {
    EXPECT_EQ(I(3).toReal(), 3.0);
    EXPECT_EQ(T(" 0.25").toReal(), 0.25);
    EXPECT_EQ(B(true).toReal(), 1.0);

    const std::pair<Variant, const char*> texts[] = {
        {I(-42), "-42"},
        {R(2.5), "2.5"},
        {R(0.1), "0.1"},
        {R(3.0), "3"},
        // A real in the general format: 15 significant digits, E without a
        // plus sign or padding.
        {R(1.0 / 3), "0.333333333333333"},
        {R(-2.0 / 3), "-0.666666666666667"},
        {R(1e20), "1E20"},
        {R(1e-5), "1E-5"},
        {R(123456789012345678.0), "1.23456789012346E17"},
        {T("汉字"), "汉字"},
        {T(""), ""},
        {B(true), "True"},
        {B(false), "False"},
    };
    for (const auto& [value, expected] : texts) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(value.toText(), expected);
    }

    // Text is read by its number where it has one, so " 0 " is false and "2" is true. A non-zero
    // integer or real is true.
    const std::pair<Variant, bool> truths[] = {
        {I(0), false},       {I(-1), true},     {R(0.0), false}, {R(0.5), true},  {T("TRUE"), true},
        {T("false"), false}, {T(" 0 "), false}, {T("2"), true},  {B(true), true},
    };
    for (const auto& [value, expected] : truths) {
        SCOPED_TRACE(
            testing::PrintToString(value.kind() == Variant::Kind::Text ? value.toText() : ""));
        EXPECT_EQ(value.toBool(), expected);
    }
}

// A value read from a column names it in its messages (DataErrorsTest),
// yet the name is no part of the value.
TEST(VariantTest, TheOriginIsNoPartOfTheValue) {
    EXPECT_EQ(kNull.withOrigin("HeroData.Skill4Level3"), kNull);
    EXPECT_EQ(I(3).withOrigin("ItemData.ItemHPAdd"), I(3));
}

// A message box lays out its whole text, so a huge cell is quoted only in
// part, never cut inside a character.
TEST(VariantTest, MessageQuotesAtMostTheFirst200CharactersOfAText) {
    // The loop builds 201 copies of a three-byte UTF-8 character. The quote keeps the first 200
    // characters, which is 600 bytes, so the cut falls between characters.
    std::string chinese;
    for (int i = 0; i < 201; ++i) chinese += "甲";
    const struct {
        const char* what;
        std::string text, quoted;
    } cases[] = {
        {"200 characters whole", std::string(200, 'a'), std::string(200, 'a')},
        {"201 characters cut", std::string(201, 'a'), std::string(200, 'a') + "…"},
        {"cut between characters", chinese, chinese.substr(0, 600) + "…"},
        {"1.4 million characters", std::string(1'400'000, '7') + "x", std::string(200, '7') + "…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The x after 1.4 million digits makes the text no number, and its message still quotes
        // only 200 characters plus an ellipsis.
        EXPECT_THROW_MSG(Variant::text(c.text).withOrigin("ItemData.ItemHPAdd").toInt(), DataError,
                         "ItemData.ItemHPAdd: 文本\"" + c.quoted + "\"不是数字，无法转换为整数");
    }
}

TEST(VariantTest, Adds) {
    struct Case {
        const char* what;
        Variant a, b, sum;
    };
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    // An integer sum past int64 max becomes the real 2^63. Number text joins in arithmetic, so 1
    // plus " 0.5 " gives the real 1.5. Two texts concatenate, and a null on either side gives
    // null.
    const Case cases[] = {
        {"integers stay integer", I(2), I(3), I(5)},
        {"integer and real", I(2), R(0.5), R(2.5)},
        {"real and integer", R(0.5), I(2), R(2.5)},
        {"texts concatenate", T("甲"), T("乙"), T("甲乙")},
        {"empty text", T(""), T("x"), T("x")},
        {"number text and integer add", T("12"), I(3), I(15)},
        {"integer and real text", I(1), T(" 0.5 "), R(1.5)},
        {"truth counts as integer", B(true), I(2), I(3)},
        {"null left", kNull, I(1), kNull},
        {"null right", T("a"), kNull, kNull},
        {"overflow goes to real", I(max), I(1), R(9223372036854775808.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Variant sum = c.a + c.b;
        // The kind is checked apart from the value, so a sum of the right amount in the wrong kind
        // fails this case.
        EXPECT_EQ(sum.kind(), c.sum.kind());
        EXPECT_EQ(sum, c.sum);
    }
}

}  // namespace
